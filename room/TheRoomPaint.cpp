// The room's repaint queue: rectangles in room coordinates gathered in
// PAINTrects and drawn by one frame per burst through the single-shot flush
// timer (or the shorter slide timer). Also the screen's scale and the web
// views that follow the zoom.
#include "common/CrashRing.h"
#include "common/DebugCategories.h"
#include "common/Globals.h"
#include "common/PaintBench.h"
#include "graphics/MyPicture.h"
#include "room/DoorInfo.h"
#include "room/RoomHost.h"
#include "room/TheRoom.h"

#include <QTimer>

#include <algorithm>

namespace {

constexpr int kPaintFlushMs = 33;
constexpr int kSlidePaintMs = 20;
// A burst of this many rectangles, or covering this share of the canvas, is
// drawn as one full canvas.
constexpr qint64 kFullCanvasRects = 6;
constexpr double kFullCanvasShare = 0.6;

QTimer* singleShotTimer(QObject* owner, int ms, Qt::TimerType type, const std::function<void()>& fire) {
  auto* timer = new QTimer(owner);
  timer->setSingleShot(true);
  timer->setInterval(ms);
  timer->setTimerType(type);
  QObject::connect(timer, &QTimer::timeout, owner, fire);
  return timer;
}

// Clears the flag however the flush ends, so a failed frame does not stop
// later flushes.
class FlushGuard final {
 public:
  explicit FlushGuard(bool& flag) : mFlag(flag) { mFlag = true; }
  ~FlushGuard() { mFlag = false; }
  FlushGuard(const FlushGuard&) = delete;
  FlushGuard& operator=(const FlushGuard&) = delete;

 private:
  bool& mFlag;
};

}  // namespace

qint64 TheRoom::RoomWidth() const { return CurrentBG ? CurrentBG->Width() : 0; }

qint64 TheRoom::RoomHeight() const { return CurrentBG ? CurrentBG->Height() : 0; }

void TheRoom::paintrect(qint64 x, qint64 y, qint64 width, qint64 height, bool flush) {
  if (Globals::mPaintBenchActive) ++Globals::mPaintBenchPaintRectCount;
  const qint64 W = RoomWidth();
  const qint64 H = RoomHeight();
  // Only the part inside the background is ever drawn. Before a room has
  // a background (its tab gives it one) nothing is drawn at all and the
  // request is kept as it came.
  if (width >= 1 && height >= 1 && (!CurrentBG || (x < W && y < H && x + width > 0 && y + height > 0))) {
    qint64 x0 = x, y0 = y, w = width, h = height;
    if (CurrentBG) {
      x0 = std::max<qint64>(x, 0);
      y0 = std::max<qint64>(y, 0);
      w = x < 0 ? width + x : width;
      h = y < 0 ? height + y : height;
      if (x0 + w > W) w = W - x0;
      if (y0 + h > H) h = H - y0;
    }
    if (!CheckInsideRects(x0, y0, w, h)) PAINTrects.insert(PAINTrects.end(), {x0, y0, w, h});
  }
  if (flush) StartPaintFlushTimer();
}

bool TheRoom::CheckRects(qint64 x, qint64 y, qint64 width, qint64 height, qint64 count) const {
  const qint64 last = std::min<qint64>(count, qint64(PAINTrects.size()) - 4);
  for (qint64 i = 1; i <= last; i += 4) {
    const std::size_t k = std::size_t(i);
    if (Globals::CheckRegion(PAINTrects[k], PAINTrects[k + 1], PAINTrects[k + 2], PAINTrects[k + 3], x, y, width,
                             height))
      return true;
  }
  return false;
}

bool TheRoom::CheckInsideRects(qint64 x, qint64 y, qint64 width, qint64 height) {
  // From the last rectangle to the first: those the new one swallows go,
  // one that holds the new one ends the walk.
  for (qint64 i = qint64(PAINTrects.size()) - 4; i >= 1; i -= 4) {
    const std::size_t k = std::size_t(i);
    const qint64 l = PAINTrects[k], t = PAINTrects[k + 1], w = PAINTrects[k + 2], h = PAINTrects[k + 3];
    if (l >= x && t >= y && l + w <= x + width && t + h <= y + height) {
      PAINTrects.erase(PAINTrects.begin() + std::ptrdiff_t(k), PAINTrects.begin() + std::ptrdiff_t(k + 4));
    } else if (x >= l && y >= t && x + width <= l + w && y + height <= t + h) {
      return true;
    }
  }
  return false;
}

int TheRoom::ComputePaintFlushPeriod() { return kPaintFlushMs; }

void TheRoom::StartPaintFlushTimer() {
  if (!mPaintFlushTimer)
    mPaintFlushTimer = singleShotTimer(this, ComputePaintFlushPeriod(), Qt::CoarseTimer, [this] { PaintFlushTick(); });
  // The first request of a burst fixes when the flush happens.
  if (mPaintFlushTimer->isActive()) return;
  mPaintFlushTimer->setInterval(ComputePaintFlushPeriod());
  mPaintFlushTimer->start();
}

void TheRoom::StartSlidePaintTimer() {
  if (!mSlidePaintTimer)
    mSlidePaintTimer = singleShotTimer(this, kSlidePaintMs, Qt::PreciseTimer, [this] { SlidePaintFlush(); });
  if (!mSlidePaintTimer->isActive()) mSlidePaintTimer->start();
}

void TheRoom::PaintFlushTick() {
  // A tick from nested event processing during a frame does nothing.
  if (mPaintInProgress) return;
  const FlushGuard guard(mPaintInProgress);
  const qint64 last = qint64(PAINTrects.size()) - 1;
  const qint64 W = RoomWidth();
  const qint64 H = RoomHeight();
  if (last > 0 && W >= 1 && H >= 1) {
    const qint64 n = last / 4;
    qint64 area = 0;
    if (n < kFullCanvasRects)
      for (qint64 i = 1; i + 3 <= last; i += 4) area += PAINTrects[std::size_t(i + 2)] * PAINTrects[std::size_t(i + 3)];
    if (n >= kFullCanvasRects || double(area) >= double(W) * double(H) * kFullCanvasShare) {
      if (Globals::mPaintBenchActive)
        Globals::DebugLogCat(
            Globals::DebugCat::UI,
            QStringLiteral("[paintCoalesce] %1 rects \u2192 1 full canvas (%2x%3)").arg(n).arg(W).arg(H),
            QColor(128, 0, 255));
      PAINTrects.assign(1, 0);
      paintrect(0, 0, W, H, false);
    }
  }
  PAINTnow();
}

void TheRoom::SlidePaintFlush() { PAINTnow(); }

void TheRoom::PAINTnow() {
  if (PAINTrects.size() > 1) PAINTROOM();
}

void TheRoom::forceRoomRepaintNow() { PAINTROOM(); }

void TheRoom::EraseDoorHighlite() {
  if (!highlitedoor) return;
  highlitedoor.reset();
  if (const auto& status = RoomHosting::Host().StatusMsg) status(whispertext);
}

bool TheRoom::isAuthoring() const {
  // A room in a background tab is never authored.
  if (!isCurrentRoom()) return false;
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

bool TheRoom::IsWhisperTarget(qint64 userId) const {
  return std::find(whisperIds.begin(), whisperIds.end(), userId) != whisperIds.end();
}
