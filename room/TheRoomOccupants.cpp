#include "room/TheRoom.h"

#include "common/CrashRing.h"
#include "common/DebugCategories.h"
#include "common/Pref.h"
#include "common/Strings.h"
#include "props/PropInfo.h"
#include "props/PropM.h"
#include "room/RoomHost.h"
#include "room/RoomMessageFields.h"
#include "room/RuzuduZizodezizi.h"
#include "room/UserInfo.h"

#include <QColor>

#include <algorithm>

namespace {

// One occupant record of "rprs" (and of "nprs" from its offset 12).
constexpr qsizetype kRecordSize = 124;

}  // namespace

std::shared_ptr<UserInfo> TheRoom::getUser(qint64 userId) const {
  for (const auto& occupant : user)
    if (occupant->userid == userId) return occupant;
  return nullptr;
}

void TheRoom::AppendRoomuser(const QString& name, qint64 userId, qint64 x, qint64 y, qint64 facecolor, qint64 face,
                             const ByteBlock& props, bool entering) {
  Q_UNUSED(entering);
  auto occupant = std::make_shared<UserInfo>();
  occupant->userid = userId;
  occupant->x = x;
  occupant->y = y;
  occupant->face = quint8(face & 0xFF);
  occupant->facecolor = quint8(facecolor & 0xFF);
  occupant->parentroom = weak_from_this();
  user.push_back(occupant);
  userLayered.push_back(occupant);
  if (userId == currentUserId) currentUser = occupant;
  occupant->CacheSmiley();
  occupant->updatename(name, false);
  dressprops(occupant, false, UserInfo::blockPIDs2Ary(props), false, false);
  Globals::DebugLogCat(Globals::DebugCat::USR,
                       QStringLiteral("user joined: ") + name + QStringLiteral(" id=") + QString::number(userId));
}

void TheRoom::processroomusers(const ByteBlock& records, qint64 count) {
  for (qint64 k = 0; k < count; ++k) {
    const qsizetype at = qsizetype(k) * kRecordSize;
    const qint64 propCount = std::clamp<qint64>(records.Int16Value(at + 90), 0, 9);
    const ByteBlock props(records.StringValue(at + 8, propCount * 8), records.LittleEndian);
    AppendRoomuser(decodeServerText(RoomMessageFields::LengthPrefixed(records, at + 92)), records.Int32Value(at),
                   records.Int16Value(at + 6), records.Int16Value(at + 4), records.Int16Value(at + 84),
                   records.Int16Value(at + 82), props, false);
  }
  usercount();
}

void TheRoom::ROOMUserLeft(const std::shared_ptr<UserInfo>& occupant, bool signedOff) {
  if (!occupant) return;
  logmsg(occupant->name + u' ' + (signedOff ? Strings::hassignedoff() : Strings::haslefttheroom()));
  tempInt = occupant->userid;
  DaveveViridaz->triggerEvents(QStringLiteral("USERLEAVE"));
  Globals::DebugLogCat(Globals::DebugCat::USR, QStringLiteral("user left: ") + occupant->name + QStringLiteral(" id=") +
                                                   QString::number(occupant->userid));
  std::erase(user, occupant);
  std::erase(userLayered, occupant);
  if (currentUser == occupant) currentUser.reset();
  occupant->StopAnimation();
  occupant->parentroom.reset();
}

void TheRoom::ROOMUserMove(const std::shared_ptr<UserInfo>& occupant, qint64 x, qint64 y) {
  if (!occupant) return;
  Globals::DebugLogCat(Globals::DebugCat::USR, QStringLiteral("user moved: ") + occupant->name +
                                                   QStringLiteral(" -> (") + QString::number(x) + u',' +
                                                   QString::number(y) + u')');
  occupant->x = x;
  occupant->y = y;
}

void TheRoom::AutoResolveSelfNickConflict() {
  if (!currentUser || currentUser->name.isEmpty()) return;
  const QString own = currentUser->name.toLower();
  std::set<QString> taken;
  bool clash = false;
  for (const auto& occupant : user) {
    if (occupant->userid == currentUserId) continue;
    const QString name = occupant->name.toLower();
    taken.insert(name);
    if (name == own && IsMyOwnActiveConnection(occupant->userid)) clash = true;
  }
  if (!clash) return;
  QString candidate = currentUser->name + u'1';
  for (int added = 0; added < 20 && taken.contains(candidate.toLower()); ++added) candidate += u'1';
  // The server's echo renames the occupant; the connection keeps its name.
  sendUserName(candidate, false);
}

void TheRoom::dressprops(const std::shared_ptr<UserInfo>& occupant, bool repaint, const QList<qint64>& props,
                         bool repaintFace, bool flush) {
  Q_UNUSED(repaint);
  Q_UNUSED(repaintFace);
  Q_UNUSED(flush);
  if (!occupant) return;
  // A prop not in the cache is worn without its picture until it arrives.
  occupant->props.clear();
  for (const qint64 id : props) {
    std::shared_ptr<PropInfo> worn = PropM::PROPfind(id, 0);
    if (!worn) worn = std::make_shared<PropInfo>(id);
    occupant->props.push_back(std::move(worn));
  }
  occupant->InitAnimate();
}

void TheRoom::usercount() {
  if (!isCurrentRoom()) return;
  if (const auto& show = RoomHosting::Host().UserCountText)
    show(Strings::users() + QStringLiteral(": ") + QString::number(user.size()) + u'/' +
         QString::number(serverusercount));
}

void TheRoom::MarkUserOnline(qint64 userId) {
  // Until the first user list every id counts as online; a log-on alone
  // must not make everybody else offline.
  if (userId <= 0 || !mOnlineUserIds) return;
  mOnlineUserIds->insert(userId);
}

void TheRoom::MarkUserOffline(qint64 userId) {
  if (userId <= 0 || !mOnlineUserIds) return;
  mOnlineUserIds->erase(userId);
}

bool TheRoom::IsUserOnlineGlobally(qint64 userId) const {
  if (userId <= 0) return false;
  return !mOnlineUserIds || mOnlineUserIds->contains(userId);
}

void TheRoom::PopulateOnlineFromUserList(const std::optional<ByteBlock>& list) {
  if (!list) return;
  std::set<qint64> ids;
  const qint64 count = list->Int32Value(8);
  qsizetype at = 12;
  for (qint64 k = 0; k < count; ++k) {
    ids.insert(list->Int32Value(at));
    const qint64 length = list->UInt8Value(at + 8);
    at += 12 + length - (length % 4);
  }
  mOnlineUserIds = std::move(ids);
}
