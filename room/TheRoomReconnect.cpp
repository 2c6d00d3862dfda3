#include "room/TheRoom.h"

#include "common/KeyboardMap.h"
#include "common/Pref.h"
#include "common/Strings.h"
#include "platform/keyboard/Keyboard.h"
#include "room/Connection.h"

#include <QTimer>

namespace {

constexpr quint32 kReconnectColour = 0x0000FF;
constexpr quint32 kReconnectedColour = 0x00AA00;
constexpr qint64 kFirstPauseSeconds = 10;

// Fills %1 to %4 in one pass, so a value that holds a placeholder stays
// as it is.
QString fill(const QString& text, const QStringList& values) {
  QString out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'%' && i + 1 < text.size() && text[i + 1] >= u'1' && text[i + 1] <= u'4') {
      const qsizetype n = text[i + 1].digitValue() - 1;
      if (n < values.size()) {
        out += values[n];
        ++i;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

}  // namespace

qint64 TheRoom::AutoReconnectTryLimit() {
  const qint64 tries = Pref::autoReconnectTries;
  return tries == 3 || tries == 10 ? tries : 5;
}

bool TheRoom::AutoReconnectPending() const { return mARActive && mARTimer && mARTimer->isActive(); }

void TheRoom::ScheduleAutoReconnect() {
  if (mDestroyed) return;
  const qint64 minutes = Pref::autoReconnectMinutes;
  if (minutes != 1 && minutes != 2 && minutes != 5) {
    StopAutoReconnect();
    return;
  }
  if (Paddy.isEmpty()) return;
  if (!mARActive) {
    mARActive = true;
    mARTries = 0;
  }
  const qint64 limit = AutoReconnectTryLimit();
  if (mARTries >= limit) {
    logmsg(fill(Strings::autoreconnect_gaveup(), {QString::number(mARTries)}), kReconnectColour);
    StopAutoReconnect();
    return;
  }
  ++mARTries;
  const qint64 pause = mARTries == 1 ? kFirstPauseSeconds : minutes * 60;
  const QString pauseText =
      pause < 60 ? QString::number(pause) + QStringLiteral(" s") : QString::number(pause / 60) + QStringLiteral(" min");
  logmsg(fill(Strings::autoreconnect_wait(),
              {pauseText, QString::number(mARTries), QString::number(limit), QStringLiteral("Ctrl+Shift+R")}),
         kReconnectColour);
  if (!mARTimer) {
    // A child of the room: it goes with it, and a late firing finds
    // mDestroyed set.
    mARTimer = new QTimer(this);
    mARTimer->setSingleShot(true);
    QTimer* timer = mARTimer;
    connect(timer, &QTimer::timeout, this, [this, timer] { AutoReconnectTick(timer); });
  }
  mARTimer->start(int(pause * 1000));
}

void TheRoom::AutoReconnectTick(QTimer* timer) {
  Q_UNUSED(timer);
  if (mDestroyed || !mARActive) return;
  if (!error) {
    StopAutoReconnect();
    return;
  }
  logmsg(fill(Strings::autoreconnect_trying(), {QString::number(mARTries), QString::number(AutoReconnectTryLimit())}),
         kReconnectColour);
  reconnect();
}

void TheRoom::AutoReconnectNow() {
  if (mARTimer) mARTimer->stop();
  AutoReconnectTick(nullptr);
}

void TheRoom::AutoReconnectSucceeded() {
  if (!mARActive) return;
  logmsg(Strings::autoreconnect_done(), kReconnectedColour);
  StopAutoReconnect();
}

void TheRoom::StopAutoReconnect() {
  mARActive = false;
  mARTries = 0;
  if (mARTimer) mARTimer->stop();
}

void TheRoom::reconnect() {
  if (!error) return;
  if (Keyboard::AsyncKeyDown(Globals::Keys.Esc)) return;
  const std::shared_ptr<TheRoom> self = weak_from_this().lock();
  if (!self) return;
  guest = false;
  const QString address = Paddy + u':' + QString::number(Pport) + u'/' + QString::number(ROOMINFOid);
  Globals::newconnection(false, true, address, sessionNick, self);
  error = false;
}
