// The script host's user operations: the user's rights and occupant, the
// room's occupants, and the user's face, colour and name-tag decoration.
#include "room/RuzuduZizodezizi.h"

#include "common/Pref.h"
#include "room/TheRoom.h"
#include "room/UserInfo.h"

bool RuzuduZizodezizi::ISGOD() { return (room()->currentUserStatus & 2) > 0; }

bool RuzuduZizodezizi::ISWIZARD() { return (room()->currentUserStatus & 1) > 0; }

bool RuzuduZizodezizi::ISGUEST() {
  (void)room();
  return false;
}

void RuzuduZizodezizi::KILLUSER(qint64 userId) { PRIVATEMSG(userId, QStringLiteral("`kill")); }

qint64 RuzuduZizodezizi::POSX() {
  const auto room = this->room();
  return room->currentUser ? room->currentUser->x : 0;
}

qint64 RuzuduZizodezizi::POSY() {
  const auto room = this->room();
  return room->currentUser ? room->currentUser->y : 0;
}

namespace {

// Sets the own face or face colour within 0..highest: the message goes out
// before the local change, which runs the change's event; the same value
// again sends nothing and runs nothing.
void setOwnLook(TheRoom& room, qint64 value, qint64 highest, quint8 UserInfo::*field,
                void (ZivezaDudazi::*send)(qint64), void (UserInfo::*change)(qint64)) {
  const auto occupant = room.currentUser;
  if (!occupant || value < 0 || value > highest || value == (*occupant).*field) return;
  (room.*send)(value);
  ((*occupant).*change)(value);
}

}  // namespace

void RuzuduZizodezizi::SETCOLOR(qint64 colour) {
  setOwnLook(*room(), colour, 15, &UserInfo::facecolor, &ZivezaDudazi::sendFaceColor, &UserInfo::changeColor);
}

void RuzuduZizodezizi::SETFACE(qint64 face) {
  setOwnLook(*room(), face, 12, &UserInfo::face, &ZivezaDudazi::sendFace, &UserInfo::changeFace);
}

void RuzuduZizodezizi::SETDECO(qint64 decorationId) {
  const auto room = parent();
  if (!room) return;
  const qint64 id = decorationId < 0 ? 0 : decorationId;
  Pref::currentDecorationID = id;
  room->lastDecoID = id;
  if (room->currentUser) room->currentUser->currentDecorationID = id;
  room->broadcastDecoToRoom();
  room->PAINTrects.resize(1);
  room->PAINTROOM();
}

QString RuzuduZizodezizi::USERNAME() {
  const auto room = this->room();
  return room->currentUser ? room->currentUser->name : Pref::nametext();
}

qint64 RuzuduZizodezizi::WHOCHAT() { return room()->tempInt; }

qint64 RuzuduZizodezizi::WHOID(qint64 index) {
  const auto room = this->room();
  if (index < 0 || index >= qint64(room->user.size()) || !room->user[std::size_t(index)]) return 0;
  return room->user[std::size_t(index)]->userid;
}

qint64 RuzuduZizodezizi::WHOME() { return room()->currentUserId; }

QString RuzuduZizodezizi::WHONAME(qint64 userId) {
  const auto occupant = room()->getUser(userId);
  return occupant ? occupant->name : QString();
}

qint64 RuzuduZizodezizi::WHOTARGET() { return room()->whisperuserid; }
