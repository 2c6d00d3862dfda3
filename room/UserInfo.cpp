#include "room/UserInfo.h"

#include "room/RuzuduZizodezizi.h"
#include "room/TheRoom.h"

QList<qint64> UserInfo::blockPIDs2Ary(const ByteBlock& block) {
  QList<qint64> ids;
  for (qsizetype offset = 0; offset < block.Size(); offset += 8) ids.append(block.Int32Value(offset));
  return ids;
}

namespace {

// Stores a changed value and runs its event in the occupant's room.
void changeValue(UserInfo& occupant, quint8& field, qint64 value, const QString& event) {
  if (value == qint64(field)) return;
  field = quint8(value & 0xFF);
  const std::shared_ptr<TheRoom> room = occupant.parentroom.lock();
  if (!room) return;
  room->tempInt = occupant.userid;
  room->DaveveViridaz->triggerEvents(event);
}

}  // namespace

void UserInfo::changeFace(qint64 value) { changeValue(*this, face, value, QStringLiteral("FACECHANGE")); }

void UserInfo::changeColor(qint64 value) { changeValue(*this, facecolor, value, QStringLiteral("COLORCHANGE")); }

void UserInfo::updatename(const QString& newName, bool repaint) {
  Q_UNUSED(repaint);
  name = newName;
}
