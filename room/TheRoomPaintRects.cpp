// The room's list of areas to repaint, which occupants, balloons and
// strokes feed as they change, and the room's size that bounds it.
#include "graphics/MyPicture.h"
#include "room/TheRoom.h"
#include "room/UserInfo.h"

#include <algorithm>

qint64 TheRoom::RoomWidth() const { return CurrentBG ? CurrentBG->Width() : 0; }

qint64 TheRoom::RoomHeight() const { return CurrentBG ? CurrentBG->Height() : 0; }

void TheRoom::paintrect(qint64 x, qint64 y, qint64 width, qint64 height, bool flush) {
  // Starting the flush is the painter's; the rectangles wait for it here.
  Q_UNUSED(flush);
  const qint64 left = std::max<qint64>(x, 0);
  const qint64 top = std::max<qint64>(y, 0);
  const qint64 right = std::min(x + width, RoomWidth());
  const qint64 bottom = std::min(y + height, RoomHeight());
  if (right <= left || bottom <= top) return;
  // Entries hold x, y, width, height after the placeholder at 0.
  for (std::size_t k = 1; k + 3 < PAINTrects.size(); k += 4) {
    const qint64 rx = PAINTrects[k];
    const qint64 ry = PAINTrects[k + 1];
    if (left >= rx && top >= ry && right <= rx + PAINTrects[k + 2] && bottom <= ry + PAINTrects[k + 3]) return;
  }
  PAINTrects.insert(PAINTrects.end(), {left, top, right - left, bottom - top});
}

void TheRoom::Setprops(const QList<qint64>& ids, bool checkRank) {
  // The room's refusal of prop changes by rank is the room model's; the
  // occupant's own requests come without it.
  Q_UNUSED(checkRank);
  sendPropDress(ids);
  if (currentUser) dressprops(currentUser, true, ids, false, true);
}
