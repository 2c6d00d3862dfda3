// The own name-tag decoration, announced to the other occupants.
#include "room/TheRoom.h"

#include "common/ByteBlock.h"
#include "room/UserInfo.h"

namespace {

// The decoration id as its receivers read it; nothing decided yet reads
// as no decoration.
QByteArray decorationText(qint64 lastDecoID) { return QByteArray::number(lastDecoID < 0 ? 0 : lastDecoID); }

}  // namespace

void TheRoom::broadcastDecoToRoom() {
  if (!isCurrentRoom() || user.empty()) return;
  std::vector<qint64> ids;
  for (const auto& occupant : user)
    if (occupant->userid != currentUserId && occupant->userid != 0) ids.push_back(occupant->userid);
  if (ids.empty()) return;
  ByteBlock targets(qsizetype(ids.size()) * 4);
  targets.LittleEndian = servertype;
  for (std::size_t i = 0; i < ids.size(); ++i) targets.setInt32Value(qsizetype(i) * 4, qint32(ids[i]));
  sendBlow(0, false, currentUserId, targets.Bytes(), FourLetterCode("deco"), decorationText(lastDecoID));
}

void TheRoom::sendDecoToUser(qint64 userId) {
  if (userId == 0 || userId == currentUserId) return;
  ByteBlock target(4);
  target.LittleEndian = servertype;
  target.setInt32Value(0, qint32(userId));
  sendBlow(0, false, currentUserId, target.Bytes(), FourLetterCode("deco"), decorationText(lastDecoID));
}
