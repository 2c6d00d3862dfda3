// The room's repaint bookkeeping: rectangles to repaint, painted at once or
// by the paint-flush timer through the room host, the screen's scale and the
// web views that follow the zoom.
#include "room/TheRoom.h"

#include "room/DoorInfo.h"
#include "room/RoomHost.h"

#include <QTimer>

void TheRoom::paintrect(qint64 x, qint64 y, qint64 width, qint64 height, bool flush) {
  if (width >= 1 && height >= 1) {
    // A listed rectangle that covers this one already repaints it.
    bool covered = false;
    for (std::size_t i = 1; i + 3 < PAINTrects.size() && !covered; i += 4)
      covered = PAINTrects[i] <= x && PAINTrects[i + 1] <= y && PAINTrects[i] + PAINTrects[i + 2] >= x + width &&
                PAINTrects[i + 1] + PAINTrects[i + 3] >= y + height;
    if (!covered) PAINTrects.insert(PAINTrects.end(), {x, y, width, height});
  }
  if (flush) StartPaintFlushTimer();
}

void TheRoom::PAINTnow() {
  if (PAINTrects.size() <= 1) return;
  if (const auto& paint = RoomHosting::Host().PaintRoom) paint(*this);
  PAINTrects.assign(1, 0);
}

void TheRoom::StartPaintFlushTimer() {
  if (!mPaintFlushTimer) {
    // One burst of changes is painted together once the event loop runs.
    mPaintFlushTimer = new QTimer(this);
    mPaintFlushTimer->setSingleShot(true);
    mPaintFlushTimer->setInterval(1);
    mPaintFlushTimer->setTimerType(Qt::PreciseTimer);
    connect(mPaintFlushTimer, &QTimer::timeout, this, [this] { PAINTnow(); });
  }
  mPaintFlushTimer->start();
}

double TheRoom::winDpiScale() const {
  const auto& scale = RoomHosting::Host().DpiScale;
  return scale ? scale() : 1.0;
}

void TheRoom::zoomWebEmbeds() {
  for (const auto& spot : door)
    if (spot && spot->webViewerActive) spot->moveWebViewer();
}
