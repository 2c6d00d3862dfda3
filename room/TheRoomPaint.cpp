// The room's repaint bookkeeping: rectangles to repaint, the flush request,
// the screen's scale and the web views that follow the zoom.
#include "room/TheRoom.h"

#include "room/DoorInfo.h"
#include "room/RoomHost.h"

void TheRoom::paintrect(qint64 x, qint64 y, qint64 width, qint64 height, bool flush) {
  if (flush) ++mPaintFlushRequests;
  if (width < 1 || height < 1) return;
  // A listed rectangle that covers this one already repaints it.
  for (std::size_t i = 1; i + 3 < PAINTrects.size(); i += 4) {
    const qint64 lx = PAINTrects[i], ly = PAINTrects[i + 1], lw = PAINTrects[i + 2], lh = PAINTrects[i + 3];
    if (x >= lx && y >= ly && x + width <= lx + lw && y + height <= ly + lh) return;
  }
  PAINTrects.insert(PAINTrects.end(), {x, y, width, height});
}

void TheRoom::PAINTnow() {
  if (PAINTrects.size() <= 1) return;
  ++mPaintsDone;
  PAINTrects.assign(1, 0);
}

double TheRoom::winDpiScale() const {
  const auto& scale = RoomHosting::Host().DpiScale;
  return scale ? scale() : 1.0;
}

void TheRoom::zoomWebEmbeds() {
  for (const auto& spot : door)
    if (spot && spot->webViewerActive) spot->moveWebViewer();
}
