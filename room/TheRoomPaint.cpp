// The room's repaint queue: rectangles in room coordinates gathered in
// PAINTrects, painted at once or coalesced by the paint timers. The painter
// itself lives above the room and paints through the room host. Also the
// screen's scale and the web views that follow the zoom.
#include "graphics/MyPicture.h"
#include "room/DoorInfo.h"
#include "room/RoomHost.h"
#include "room/TheRoom.h"

#include <QTimer>

#include <algorithm>

namespace {

// The paint timers coalesce the rectangles of one burst of changes.
constexpr int kPaintFlushMs = 1;
constexpr int kSlidePaintMs = 20;

QTimer* singleShotTimer(QObject* owner, int ms, Qt::TimerType type, const std::function<void()>& fire) {
  auto* timer = new QTimer(owner);
  timer->setSingleShot(true);
  timer->setInterval(ms);
  timer->setTimerType(type);
  QObject::connect(timer, &QTimer::timeout, owner, fire);
  return timer;
}

}  // namespace

qint64 TheRoom::RoomWidth() const { return CurrentBG ? CurrentBG->Width() : 0; }

qint64 TheRoom::RoomHeight() const { return CurrentBG ? CurrentBG->Height() : 0; }

void TheRoom::paintrect(qint64 x, qint64 y, qint64 width, qint64 height, bool flush) {
  // The display area is the background picture; before one is shown the
  // rectangle is kept whole.
  qint64 left = x, top = y, right = x + width, bottom = y + height;
  if (CurrentBG) {
    left = std::max<qint64>(left, 0);
    top = std::max<qint64>(top, 0);
    right = std::min<qint64>(right, CurrentBG->Width());
    bottom = std::min<qint64>(bottom, CurrentBG->Height());
  }
  if (width >= 1 && height >= 1 && right > left && bottom > top) {
    bool covered = false;
    for (std::size_t i = 1; i + 3 < PAINTrects.size() && !covered; i += 4)
      covered = PAINTrects[i] <= left && PAINTrects[i + 1] <= top && PAINTrects[i] + PAINTrects[i + 2] >= right &&
                PAINTrects[i + 1] + PAINTrects[i + 3] >= bottom;
    if (!covered) PAINTrects.insert(PAINTrects.end(), {left, top, right - left, bottom - top});
  }
  if (flush) StartPaintFlushTimer();
}

void TheRoom::PAINTnow() {
  if (PAINTrects.size() > 1) PAINTROOM();
}

void TheRoom::PAINTROOM() {
  if (mHasPinnedDoors && !isAuthoring() && DoorPinsOutOfOrder()) ApplyDoorPins();
  if (const auto& paint = RoomHosting::Host().PaintRoom) paint(*this);
  PAINTrects.assign(1, 0);
}

void TheRoom::StartPaintFlushTimer() {
  if (!mPaintFlushTimer)
    mPaintFlushTimer = singleShotTimer(this, kPaintFlushMs, Qt::PreciseTimer, [this] { PAINTnow(); });
  mPaintFlushTimer->start();
}

void TheRoom::StartSlidePaintTimer() {
  if (!mSlidePaintTimer)
    mSlidePaintTimer = singleShotTimer(this, kSlidePaintMs, Qt::PreciseTimer, [this] { PAINTnow(); });
  if (!mSlidePaintTimer->isActive()) mSlidePaintTimer->start();
}

bool TheRoom::isAuthoring() const {
  const RoomHost& host = RoomHosting::Host();
  return host.isAuthoring && host.isAuthoring();
}

void TheRoom::SetEditModePaused(bool paused) { editModePaused = paused; }

double TheRoom::winDpiScale() const {
  const auto& scale = RoomHosting::Host().DpiScale;
  return scale ? scale() : 1.0;
}

void TheRoom::zoomWebEmbeds() {
  for (const auto& spot : door)
    if (spot && spot->webViewerActive) spot->moveWebViewer();
}
