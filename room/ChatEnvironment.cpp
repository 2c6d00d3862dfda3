#include "room/ChatEnvironment.h"

#include "common/Clock.h"
#include "common/Globals.h"
#include "common/KeyboardMap.h"
#include "platform/keyboard/Keyboard.h"
#include "room/DoorInfo.h"
#include "room/Main.h"
#include "room/RoomCanvas.h"
#include "room/RoomHost.h"
#include "room/RoomInput.h"
#include "room/RuzuduZizodezizi.h"
#include "room/TheRoom.h"
#include "room/UserInfo.h"

#include <QScrollBar>

namespace {

// Key codes of the key texts, and the held diagonal keys by their
// Macintosh virtual key codes.
constexpr qint64 kLeft = 28, kRight = 29, kUp = 30, kDown = 31;
constexpr int kHome = 0x73, kPageUp = 0x74, kEnd = 0x77, kPageDown = 0x79;
constexpr double kSpotSendGapMicros = 100000;

std::shared_ptr<TheRoom> activeRoom() {
  Main* main = Main::existing();
  return main ? main->currentroom : nullptr;
}

qint64 codeOf(const QString& key) { return key.isEmpty() ? 0 : qint64(key.at(0).unicode()); }

// A macro key or a face key goes on to the main window's key event.
bool mainWindowKey(TheRoom& room, qint64 code) {
  const auto& claims = RoomHosting::Host().MacroOrFaceKey;
  return claims && claims(room, code);
}

}  // namespace

ChatEnvironment::ChatEnvironment(QWidget* parent) : QWidget(parent), bg(new RoomCanvas(this)) {}

bool ChatEnvironment::bg_MouseDown(qint64 x, qint64 y) {
  // The click that closed a prompt over the room must not reach the room.
  if (Clock::Microseconds() < Globals::suppressBgClickUntil) return true;
  Globals::bgMouseDownReceived = true;
  const std::shared_ptr<TheRoom> room = activeRoom();
  return room && room->bgmousedown(x, y);
}

void ChatEnvironment::bg_MouseDrag(qint64 x, qint64 y) {
  if (!Globals::bgMouseDownReceived) return;
  if (const std::shared_ptr<TheRoom> room = activeRoom()) room->bgmousedrag(x, y);
}

void ChatEnvironment::bg_MouseMove(qint64 x, qint64 y) {
  if (const std::shared_ptr<TheRoom> room = activeRoom())
    room->BGmousemove(RoomInput::ToRoom(x, room->zoom), RoomInput::ToRoom(y, room->zoom));
}

void ChatEnvironment::bg_MouseUp(qint64 x, qint64 y) {
  Main* main = Main::existing();
  if (Clock::Microseconds() >= Globals::suppressBgClickUntil && Globals::bgMouseDownReceived) {
    Globals::bgMouseDownReceived = false;
    if (const std::shared_ptr<TheRoom> room = activeRoom())
      room->bgmouseup(RoomInput::ToRoom(x, room->zoom), RoomInput::ToRoom(y, room->zoom));
  }
  if (main) main->blegging = false;
}

void ChatEnvironment::bg_MouseExit() {
  const std::shared_ptr<TheRoom> room = activeRoom();
  if (!room || room->error) return;
  // A point under which no occupant and no spot can lie.
  constexpr qint64 kNowhere = -2147483647;
  (void)room->MouseOverUser(kNowhere, kNowhere);
  (void)room->MouseOverDoor(kNowhere, kNowhere);
}

void ChatEnvironment::wheel(qint64 delta) {
  Main* main = Main::existing();
  if (!main || Keyboard::AsyncControlKey()) return;
  QScrollBar* bar = Keyboard::AsyncShiftKey() ? main->hBar.data() : main->vBar.data();
  if (bar) bar->setValue(int(bar->value() + delta * bar->singleStep()));
}

std::shared_ptr<DoorInfo> ChatEnvironment::selectedSpot(const TheRoom& room) {
  if (!room.isAuthoring()) return nullptr;
  const auto& selection = RoomHosting::Host().SelectedSpotIndex;
  const qint64 index = selection ? selection() : -1;
  if (index <= -1 || qint32(index) > qint64(room.door.size()) - 1) return nullptr;
  return room.door[std::size_t(index)];
}

bool ChatEnvironment::bg_KeyDown(const QString& key) {
  const std::shared_ptr<TheRoom> room = activeRoom();
  if (!room) return false;
  const qint64 code = codeOf(key);
  if (mainWindowKey(*room, code)) return false;
  room->chatstr = key;
  if (!room->isAuthoring()) {
    const bool ran = room->DaveveViridaz->triggerHotspotEvents(QStringLiteral("KEYDOWN"));
    // A handler that empties the key swallows it.
    if (ran && room->chatstr.isEmpty()) return true;
  }
  if (SlideKey(code)) return true;
  const auto& chat = RoomHosting::Host().KeyDownChat;
  return chat && chat(key);
}

void ChatEnvironment::bg_KeyUp(const QString& key) {
  const std::shared_ptr<TheRoom> room = activeRoom();
  if (!room) return;
  if (mainWindowKey(*room, codeOf(key))) return;
  if (!room->isAuthoring()) {
    room->chatstr = key;
    room->DaveveViridaz->triggerHotspotEvents(QStringLiteral("KEYUP"));
  }
  // The spot nudged by the keys is reported once the key is let go, at
  // most ten times a second.
  const std::shared_ptr<DoorInfo> spot = selectedSpot(*room);
  if (!spot || Clock::Microseconds() <= Globals::lastAuthorKeyMoveTime + kSpotSendGapMicros) return;
  Globals::lastAuthorKeyMoveTime = Clock::Microseconds();
  room->sendDoorLoc(room->ROOMINFOid, spot->id, spot->x, spot->y);
}

bool ChatEnvironment::SlideKey(qint64 code) {
  const std::shared_ptr<TheRoom> room = activeRoom();
  const std::shared_ptr<DoorInfo> spot = room ? selectedSpot(*room) : nullptr;
  const qint64 step = Keyboard::AsyncOptionKey() || spot ? 1 : 4;
  const bool vertical = code == kUp || code == kDown;
  const bool horizontal = code == kLeft || code == kRight;
  const bool up = vertical ? code == kUp : Keyboard::AsyncKeyDown(Globals::Keys.Up);
  const bool down = vertical ? code == kDown : Keyboard::AsyncKeyDown(Globals::Keys.Down);
  const bool left = horizontal ? code == kLeft : Keyboard::AsyncKeyDown(Globals::Keys.Left);
  const bool right = horizontal ? code == kRight : Keyboard::AsyncKeyDown(Globals::Keys.Right);
  const qint64 dy = (up ? -step : 0) + (down ? step : 0);
  const qint64 dx = (left ? -step : 0) + (right ? step : 0);
  if (dx != 0 || dy != 0) {
    if (!spot) return UserKeySlide(dx, dy);
    spot->x += dx;
    spot->y += dy;
    spot->doorPrep();
    room->PAINTrects.assign(1, 0);
    room->PAINTROOM();
    return true;
  }
  // The diagonal keys always move the avatar.
  if (Keyboard::AsyncKeyDown(kHome)) return UserKeySlide(-step, -step);
  if (Keyboard::AsyncKeyDown(kPageUp)) return UserKeySlide(step, -step);
  if (Keyboard::AsyncKeyDown(kEnd)) return UserKeySlide(-step, step);
  if (Keyboard::AsyncKeyDown(kPageDown)) return UserKeySlide(step, step);
  return false;
}

bool ChatEnvironment::UserKeySlide(qint64 dx, qint64 dy) {
  const std::shared_ptr<TheRoom> room = activeRoom();
  if (!room || !room->currentUser || (dx == 0 && dy == 0)) return false;
  room->slideBatchPaint = true;
  struct Clear {
    TheRoom& r;
    ~Clear() { r.slideBatchPaint = false; }
  } clear{*room};
  room->setpos(room->currentUser->x + dx, room->currentUser->y + dy, true, false, false);
  return true;
}
