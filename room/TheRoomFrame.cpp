// The room frame: the one painter of every room at every zoom. It draws the
// phases in a fixed order into `buffer` through `g`, copies the result
// scaled into bufferDbl in zoomed mode and asks the room view to repaint.
#include "common/Clock.h"
#include "common/CrashRing.h"
#include "common/DebugCategories.h"
#include "common/Globals.h"
#include "common/PaintBench.h"
#include "common/RuntimeException.h"
#include "graphics/FrameworkGraphics.h"
#include "graphics/MyGraphics.h"
#include "graphics/MyPicture.h"
#include "graphics/PicturePlus.h"
#include "room/ChatEnvironment.h"
#include "room/Main.h"
#include "room/PerfLog.h"
#include "room/RoomCanvas.h"
#include "room/RoomHost.h"
#include "room/RoomPasses.h"
#include "room/TheRoom.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace {

// Frames open at once across all rooms, and the tick of the last entry.
qint64 prDepth = 0;
qint64 prLastTick = 0;

ChatEnvironment* roomView() {
  Main* main = Main::existing();
  return main ? main->ChatEnvironment1.data() : nullptr;
}

// Asks the room view canvas to show the new frame (the erase flag has no
// meaning for an opaque canvas).
void refreshCanvas() {
  if (ChatEnvironment* view = roomView(); view && view->bg) view->bg->ShowFrame();
}

// Exactly 2.0 doubles every pixel (nearest neighbour, hard edges); every
// other zoom is interpolated.
bool smoothCopy(float zoom) { return zoom != 2.0F; }

}  // namespace

void TheRoom::PAINTROOM() {
  if (const auto& watch = RoomHosting::Host().PaintRoom) watch(*this);
  if (Globals::mPaintBenchActive) {
    ++Globals::mPaintBenchPaintRoomCount;
    const qint64 last = qint64(PAINTrects.size()) - 1;
    if (last > 0) Globals::mPaintBenchRectsCumul += last / 4;
  }
  if (mHasPinnedDoors && !isAuthoring() && DoorPinsOutOfOrder()) ApplyDoorPins();
  if (updateLater) return;
  // A room without a background has nothing to show yet (its tab gives it
  // one when it opens).
  if (!isCurrentRoom() || roomloading || transfering || !CurrentBG) {
    PAINTrects.assign(1, 0);
    return;
  }
  const PerfPaintScope timing;
  const qint64 tick = Clock::Ticks();
  if (tick - prLastTick > 60) prDepth = 0;
  prLastTick = Clock::Ticks();
  ++prDepth;
  if (prDepth >= 3)
    Globals::DebugLogCat(Globals::DebugCat::UI,
                         QStringLiteral("[PAINTROOM] DEEP re-entry depth=%1 inPaintEvent=%2")
                             .arg(prDepth)
                             .arg(inPaintEvent ? QStringLiteral("True") : QStringLiteral("False")),
                         QColor(0xFF, 0, 0));
  if (error) PAINTrects.assign(1, 0);
  // The room opens its buffers with its tab; a room painted before that, or
  // whose background changed size since, gets them here.
  if (!g || !buffer || (GraphicsToggle ? !buffer->AsMyPicture() : !buffer->AsFramework()) ||
      buffer->Width() != RoomWidth() || buffer->Height() != RoomHeight())
    resetBufferGraphics();
  qint64 count = qint64(PAINTrects.size()) - 1;

  // Scaled copies blur the rectangles' edges: widen them so the copy's
  // edge pixels come from drawn content.
  if (GraphicsToggle && zoom != 2.0F) {
    const qint64 pad = zoom > 0.5F ? 6 : 8;
    for (qint64 i = 1; i + 3 <= count; i += 4) {
      const auto k = std::size_t(i);
      PAINTrects[k] -= pad / 2;
      PAINTrects[k + 1] -= pad / 2;
      PAINTrects[k + 2] += pad;
      PAINTrects[k + 3] += pad;
    }
  }

  // Held for the whole frame: a nested frame may make new buffers.
  const std::shared_ptr<MyGraphics> drawing = g;
  const std::shared_ptr<PicturePlus> kept = buffer;
  MyGraphics& surface = *drawing;
  paintBackground(count);
  PAINTdoorpics(surface, 0, count);
  if (DimRoomAlpha > 0 && CurrentBG) {
    surface.FillColor(DimRoomAlpha, quint8(DimRoomColor >> 16), quint8(DimRoomColor >> 8), quint8(DimRoomColor));
    surface.AntiAlias(false);
    surface.FillRect(0, 0, CurrentBG->Width(), CurrentBG->Height());
    surface.AntiAlias(true);
  }
  PAINTdraws(surface, false, count);
  surface.SetInterpolationMode(GdiPlus::InterpolationMode::NearestNeighbor);
  RoomPasses::LooseProps(*this, surface, count);
  RoomPasses::SpotNames(*this, surface, count);
  if (!hideUsers) RoomPasses::Avatars(*this, surface, count);
  PAINTdoorpics(surface, 1, count);
  if (RoomPasses::MenuChecked("ViewShowNames") && !hideUsers) RoomPasses::NameTags(*this, surface, count);
  PAINTdraws(surface, true, count);
  PAINTdoorpics(surface, 2, count);
  RoomPasses::Balloons(*this, surface, count);
  PAINTdoorpics(surface, 3, count);
  RoomPasses::SpotOutlines(*this, surface);
  Downloadfileprogress(&surface);
  surface.Flush(GdiPlus::FlushIntention::Sync);

  if (GraphicsToggle) {
    if (!copyIntoCanvas(count)) {
      --prDepth;
      return;
    }
  } else if (!inPaintEvent) {
    refreshCanvas();
  }
  RenderCompositionOverlay();
  PAINTrects.assign(1, 0);
  --prDepth;
}

void TheRoom::paintBackground(qint64 count) {
  std::shared_ptr<MyPicture> picture = BackgroundFrame();
  if (const auto& players = RoomHosting::Host().AnimatedBackgroundFrame)
    if (auto frame = players(*this)) picture = *frame;
  if (!picture) return;
  g->SetCompositingMode(GdiPlus::CompositingMode::SourceCopy);
  if (count == 0) {
    g->DrawPicture1(picture.get(), 0, 0, 0, 0, 0, 0, 0, 0);
  } else {
    for (qint64 i = 1; i + 3 <= count; i += 4) {
      const auto k = std::size_t(i);
      const auto x = float(PAINTrects[k]), y = float(PAINTrects[k + 1]);
      const auto w = float(PAINTrects[k + 2]), h = float(PAINTrects[k + 3]);
      g->DrawPicture1(picture.get(), x, y, w, h, x, y, w, h);
    }
  }
  g->SetCompositingMode(GdiPlus::CompositingMode::SourceOver);
}

bool TheRoom::copyIntoCanvas(qint64 count) {
  try {
    if (simulateOOMOnPaintRoom) {
      simulateOOMOnPaintRoom = false;
      Globals::DebugLogCat(
          Globals::DebugCat::UI,
          QStringLiteral("[PAINTROOM] ~xt oomroom: forcing OutOfMemoryException at MyGraphics creation"),
          QColor(0xFF, 0x80, 0));
      throw OutOfMemoryException(QStringLiteral("simulated out of memory"));
    }
    if (!bufferDbl) {
      // Re-created after an out-of-memory recovery: at the canvas's size,
      // and copied to its origin like every later frame.
      ChatEnvironment* view = roomView();
      const int w = view && view->bg ? view->bg->width() : 0;
      const int h = view && view->bg ? view->bg->height() : 0;
      if (w <= 0 || h <= 0) return false;
      const double s = effRenderScale();
      auto made = std::make_shared<QImage>(int(std::lround(w * s)), int(std::lround(h * s)),
                                           QImage::Format_ARGB32_Premultiplied);
      if (made->isNull()) throw OutOfMemoryException(QStringLiteral("no memory for the zoomed room"));
      made->fill(Qt::black);
      bufferDbl = made;
    }
  } catch (const OutOfMemoryException&) {
    bufferDbl.reset();
    Globals::DebugLogCat(Globals::DebugCat::UI,
                         QStringLiteral("[PAINTROOM] OOM creating MyGraphics/buffer; bufferDbl dropped, frame skipped"),
                         QColor(0xCC, 0, 0));
    return false;
  }
  // The room picture's pixels, read in place; source copy replaces what
  // the zoomed picture held.
  const QImage& source = mBufferContext->picture();
  QPainter canvas(bufferDbl.get());
  canvas.setCompositionMode(QPainter::CompositionMode_Source);
  canvas.setRenderHint(QPainter::SmoothPixmapTransform, smoothCopy(zoom));
  if (effRenderScale() > 1.0) count = 0;
  const auto z = double(zoom);
  if (count == 0) {
    canvas.drawImage(QRectF(0, 0, source.width() * z, source.height() * z), source);
  } else {
    // Off exactly 2.0 the outermost pixel of each destination is left out:
    // the scaled copy blurs it with what lies outside the rectangle.
    const double inset = zoom == 2.0F ? 0.0 : 1.0;
    const double shrink = zoom == 2.0F ? 0.0 : 2.0;
    for (qint64 i = 1; i + 3 <= count; i += 4) {
      const auto k = std::size_t(i);
      const QRectF from(double(PAINTrects[k]), double(PAINTrects[k + 1]), double(PAINTrects[k + 2]),
                        double(PAINTrects[k + 3]));
      const QRectF to(from.x() * z, from.y() * z, from.width() * z, from.height() * z);
      canvas.setClipRect(QRectF(to.x() + inset, to.y() + inset, to.width() - shrink, to.height() - shrink));
      canvas.drawImage(to, source, from);
      canvas.setClipping(false);
    }
  }
  canvas.end();
  if (!inPaintEvent) refreshCanvas();
  return true;
}
