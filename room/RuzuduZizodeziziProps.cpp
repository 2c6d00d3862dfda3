// The script host's prop operations. Loose props change only when the
// server's echo arrives; worn props are sent and worn at once.
#include "room/RuzuduZizodezizi.h"

#include "props/PropInfo.h"
#include "props/PropM.h"
#include "room/TheRoom.h"
#include "room/UserInfo.h"

namespace {

constexpr qsizetype kMostWornProps = 9;

}  // namespace

void RuzuduZizodezizi::ADDLOOSEPROP(qint64 propId, qint64 x, qint64 y) {
  const auto room = this->room();
  const std::int64_t i = PropM::FindBagProp(std::int32_t(propId), 0);
  const quint32 checksum = i >= 0 && std::size_t(i) < PropM::PBcrc.size() ? PropM::PBcrc[std::size_t(i)] : 0;
  room->PropDrop(x, y, propId, checksum);
}

void RuzuduZizodezizi::CLEARLOOSEPROPS() { room()->sendPropDelete(-1); }

void RuzuduZizodezizi::DELETELOOSEPROP(qint64 number) {
  const auto room = this->room();
  if (number > 0) room->sendPropDelete(number - 1);
}

void RuzuduZizodezizi::REMOVELOOSEPROP(qint64 index) {
  const auto room = this->room();
  if (index >= 0) room->sendPropDelete(index);
}

void RuzuduZizodezizi::MOVELOOSEPROP(qint64 x, qint64 y, qint64 index) {
  const auto room = this->room();
  if (index >= 0) room->sendPropMove(x, y, index);
}

namespace {

// Element k + 1 of a loose-prop list (element 0 holds no prop); 0 outside.
qint64 looseField(const TheRoom& room, const std::vector<qint64>& list, qint64 k) {
  const qint64 count = qint64(room.loosepropsid.size()) - 1;
  if (k < 0 || k >= count || std::size_t(k + 1) >= list.size()) return 0;
  return list[std::size_t(k + 1)];
}

}  // namespace

qint64 RuzuduZizodezizi::LOOSEPROP(qint64 index) {
  const auto room = this->room();
  return looseField(*room, room->loosepropsid, index);
}

qint64 RuzuduZizodezizi::LOOSEPROPX(qint64 index) {
  const auto room = this->room();
  return looseField(*room, room->loosepropsx, index);
}

qint64 RuzuduZizodezizi::LOOSEPROPY(qint64 index) {
  const auto room = this->room();
  return looseField(*room, room->loosepropsy, index);
}

qint64 RuzuduZizodezizi::LOOSEPROPIDX(qint64 propId) {
  const auto room = this->room();
  for (std::size_t i = 1; i < room->loosepropsid.size(); ++i)
    if (room->loosepropsid[i] == propId) return qint64(i - 1);
  return 0;
}

qint64 RuzuduZizodezizi::NBRLOOSEPROPS() { return qint64(room()->loosepropsid.size()) - 1; }

void RuzuduZizodezizi::SHOWLOOSEPROPS() {
  for (qint64 k = NBRLOOSEPROPS() - 1; k >= 0; --k)
    LOGMSG(QString::number(LOOSEPROP(k)) + u' ' + QString::number(LOOSEPROPX(k)) + u' ' +
           QString::number(LOOSEPROPY(k)) + QStringLiteral(" ADDLOOSEPROP"));
}

void RuzuduZizodezizi::DONPROP(qint64 propId) {
  const auto room = this->room();
  if (!room->currentUser) return;
  QList<qint64> ids = room->currentUser->toPropIds();
  if (ids.size() >= kMostWornProps) return;
  ids.append(propId);
  room->Setprops(ids, false);
}

void RuzuduZizodezizi::DOFFPROP() {
  const auto room = this->room();
  if (!room->currentUser) return;
  QList<qint64> ids = room->currentUser->toPropIds();
  if (!ids.isEmpty()) ids.removeLast();
  room->Setprops(ids, false);
}

void RuzuduZizodezizi::REMOVEPROP(qint64 propId) {
  const auto room = this->room();
  if (!room->currentUser) return;
  QList<qint64> ids = room->currentUser->toPropIds();
  const qsizetype at = ids.indexOf(propId);
  if (at < 0) return;
  ids.removeAt(at);
  room->Setprops(ids, false);
}

void RuzuduZizodezizi::NAKED() { room()->Setprops({}, false); }

void RuzuduZizodezizi::SETPROPS(QList<qint64>& ids) {
  const auto room = this->room();
  while (ids.size() > kMostWornProps) ids.removeLast();
  room->Setprops(ids, false);
}

void RuzuduZizodezizi::DROPPROP(qint64 x, qint64 y) {
  const auto room = this->room();
  if (!room->currentUser) return;
  const QList<qint64> ids = room->currentUser->toPropIds();
  if (!ids.isEmpty()) room->PropDrop(x, y, ids.last(), 0);
  DOFFPROP();
}

qint64 RuzuduZizodezizi::HASPROP(qint64 propId) {
  const auto room = this->room();
  return room->currentUser && room->currentUser->HasProp(propId) ? 1 : 0;
}

qint64 RuzuduZizodezizi::NBRUSERPROPS() {
  const auto room = this->room();
  return room->currentUser ? qint64(room->currentUser->props.size()) : 0;
}

qint64 RuzuduZizodezizi::TOPPROP() {
  const auto room = this->room();
  if (!room->currentUser) return 0;
  const QList<qint64> ids = room->currentUser->toPropIds();
  return ids.isEmpty() ? 0 : ids.last();
}

qint64 RuzuduZizodezizi::USERPROP(qint64 position) {
  const auto room = this->room();
  if (!room->currentUser) return 0;
  const QList<qint64> ids = room->currentUser->toPropIds();
  return position >= 1 && position <= ids.size() ? ids[position - 1] : 0;
}
