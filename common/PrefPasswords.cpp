#include "common/PrefPasswords.h"

#include "common/Pref.h"
#include "common/PrefNotice.h"
#include "common/Strings.h"

#include <QSet>

namespace Pref {
namespace {

qsizetype indexOfKey(const QStringList& keys, const QString& key) {
  for (qsizetype i = 0; i < keys.size(); ++i) {
    if (keys[i].compare(key, Qt::CaseInsensitive) == 0) return i;
  }
  return -1;
}

// Keys whose "save this password?" question is still open.
QSet<QString>& openQuestions() {
  static QSet<QString> keys;
  return keys;
}

}  // namespace

void AddAutoOperator(const QString& connectionKey, const QString& encipheredPassword) {
  if (!autoop) return;
  const qsizetype at = indexOfKey(autooplist, connectionKey);
  if (at >= 0) {
    while (autooplistPass.size() <= at) autooplistPass << QString();
    autooplistPass[at] = encipheredPassword;
    return;
  }
  const QString folded = connectionKey.toCaseFolded();
  if (openQuestions().contains(folded)) return;
  openQuestions().insert(folded);
  AskQuestion(Strings::wouldyoulikesavepass(), Strings::yes(), Strings::no(),
              [connectionKey, encipheredPassword, folded](bool yes) {
                openQuestions().remove(folded);
                // The list may have changed while the question was open.
                if (!yes || indexOfKey(autooplist, connectionKey) >= 0) return;
                while (autooplistPass.size() < autooplist.size()) autooplistPass << QString();
                autooplist << connectionKey;
                autooplistPass << encipheredPassword;
              });
}

void AutoOperator(AutoLoginTarget& room) {
  if (!autoop) return;
  const qsizetype at = indexOfKey(autooplist, room.ConnectionKey());
  if (at < 0) return;
  const QString password = autooplistPass.value(at);
  room.SetOperatorPassword(password);
  room.sendOperatorRequest(password);
  if (autostar) {
    QString name = room.RoomUserName();
    if (name.isEmpty()) name = nametext();
    if (!name.startsWith(u'*')) name.prepend(u'*');
    room.sendUserName(name, true);
  }
}

bool AutoAuthenticate(AutoLoginTarget& room) {
  const qsizetype at = indexOfKey(autoauthlist, room.ConnectionKey());
  if (at < 0) return false;
  room.sendSavedCredential(autoauthlistPass.value(at));
  return true;
}

}  // namespace Pref
