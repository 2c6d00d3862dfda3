// The script host's navigation and position operations: moving the user,
// going to rooms and addresses, moving spots and their pictures, and where
// pictures and the mouse are.
#include "room/RuzuduZizodezizi.h"

#include "common/Pref.h"
#include "platform/keyboard/Keyboard.h"
#include "room/Connection.h"
#include "room/DoorInfo.h"
#include "room/DoorStateInfo.h"
#include "room/TheRoom.h"
#include "room/UserInfo.h"

#include <QDesktopServices>
#include <QTimer>
#include <QUrl>

#include <cmath>

void RuzuduZizodezizi::SETPOS(qint64 x, qint64 y) { room()->setpos(x, y, true, true, false); }

void RuzuduZizodezizi::MOVE(qint64 dx, qint64 dy) {
  const auto room = this->room();
  if (!room->currentUser) return;
  room->setpos(room->currentUser->x + dx, room->currentUser->y + dy, true, true, false);
}

void RuzuduZizodezizi::GOTOROOM(qint64 roomId) { room()->gotoroom(roomId, false); }

void RuzuduZizodezizi::SETLOC(qint64 spotId, qint64 x, qint64 y) {
  const auto room = this->room();
  room->sendDoorLoc(room->ROOMINFOid, spotId, x, y);
}

void RuzuduZizodezizi::SETLOCLOCAL(qint64 spotId, qint64 x, qint64 y) {
  const auto room = this->room();
  room->spotmove(room->ROOMINFOid, spotId, x, y);
}

void RuzuduZizodezizi::SETPICLOC(qint64 spotId, qint64 x, qint64 y) {
  const auto room = this->room();
  room->sendSetPicLoc(room->ROOMINFOid, spotId, y, x);
}

void RuzuduZizodezizi::SETPICLOCLOCAL(qint64 spotId, qint64 state, qint64 x, qint64 y) {
  const auto room = this->room();
  room->setpicloc(room->ROOMINFOid, spotId, state, y, x);
}

namespace {

// The picture offset of the first spot with that id whose current state has
// a picture entry; 0 when none has.
template <typename Field>
qint64 pictureOffset(const TheRoom& room, qint64 spotId, Field field) {
  for (const auto& spot : room.door) {
    if (!spot || spot->id != spotId) continue;
    if (const DoorStateInfo* info = spot->getStateInfo()) return field(*info);
  }
  return 0;
}

}  // namespace

qint64 RuzuduZizodezizi::PICLOCX(qint64 spotId) {
  return pictureOffset(*room(), spotId, [](const DoorStateInfo& info) { return info.picX; });
}

qint64 RuzuduZizodezizi::PICLOCY(qint64 spotId) {
  return pictureOffset(*room(), spotId, [](const DoorStateInfo& info) { return info.picY; });
}

void RuzuduZizodezizi::GOTOURL(const QString& address) {
  static const QString kMarker = QStringLiteral("vivivu://");
  const qsizetype at = address.indexOf(kMarker, 0, Qt::CaseInsensitive);
  if (at >= 0) {
    QString rest = address;
    rest.remove(at, kMarker.size());
    // The script's own tab connects unless a new tab is asked for: a script
    // never reconnects another server's tab. The connection starts after the
    // script's step, so nothing of it runs inside the script.
    const bool newTab = Pref::tabLinks || Keyboard::AsyncControlKey();
    const std::weak_ptr<TheRoom> weak = parent();
    const auto room = weak.lock();
    if (!room) return;
    QTimer::singleShot(0, room.get(), [weak, rest, newTab] {
      const auto target = weak.lock();
      if (!target) return;
      Globals::newconnection(newTab, true, rest, QString(), newTab ? nullptr : target);
    });
    return;
  }
  if (address.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
      address.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
    QDesktopServices::openUrl(QUrl(address));
}
