// The History menu's steps through the current room's history, its entries
// of visited places, and Home.
#include "app/App.h"
#include "common/Pref.h"
#include "common/StringUtils.h"
#include "room/Connection.h"
#include "room/Main.h"
#include "room/RuzuduZizodezizi.h"
#include "room/TheRoom.h"
#include "ui/menus/Menu.h"
#include "ui/menus/MenuItem.h"

#include <cmath>

namespace {

std::shared_ptr<TheRoom> currentRoom() {
  const Main* main = Main::existing();
  return main ? main->currentroom : nullptr;
}

// An entry is "host:port/room": the same server navigates inside the
// connection, another one reconnects the tab there.
void goToEntry(TheRoom& room, const QString& entry) {
  const QString key = room.Paddy + u':' + QString::number(room.Pport);
  const QString server = StringUtils::hackoffdata(entry, u"/");
  if (key.compare(server, Qt::CaseInsensitive) != 0) {
    Globals::newconnection(false, true, entry, QString(), nullptr);
    return;
  }
  const double roomId = StringUtils::hackoffdata1(entry, u"/").toDouble();
  if (room.DaveveViridaz) room.DaveveViridaz->GOTOROOM(qint64(std::trunc(roomId)));
}

bool step(int direction) {
  const std::shared_ptr<TheRoom> room = currentRoom();
  if (!room || room->DONTsaveroomID) return false;
  const qint64 target = room->RoomHistoryINDEX + direction;
  if (target <= 0 || target > qint64(room->RoomHistory.size()) - 1) return false;
  room->RoomHistoryINDEX = target;
  // The room the step reaches is not recorded again.
  room->DONTsaveroomID = true;
  goToEntry(*room, room->RoomHistory.at(target));
  room->backforthbuttonenabler();
  return true;
}

}  // namespace

bool App::backaroom() { return step(-1); }

bool App::forwardaroom() { return step(+1); }

bool App::OptionsBack_Action() { return backaroom(); }

bool App::optionsforth_Action() { return forwardaroom(); }

bool App::HistoryItem_Action(qint64 index) {
  const std::shared_ptr<TheRoom> room = currentRoom();
  const MenuItem* entry = Menu::instance()->FindItem(QStringLiteral("HistoryItem"), int(index));
  if (room && entry) goToEntry(*room, entry->Tag().toString());
  return false;
}

bool App::HistoryHome_Action() {
  // No home server: nothing to open (never a connection to an empty address).
  if (Pref::homevivivu.isEmpty() || !currentRoom()) return false;
  Globals::newconnection(false, true, Pref::homevivivu, QString(), nullptr);
  return false;
}
