#include "room/RoomCanvas.h"

#include "common/CrashRing.h"
#include "common/DebugCategories.h"
#include "common/Pref.h"
#include "common/RuntimeException.h"
#include "graphics/MyPicture.h"
#include "graphics/PicturePlus.h"
#include "platform/keyboard/Keyboard.h"
#include "room/ChatEnvironment.h"
#include "room/Main.h"
#include "room/RoomInput.h"
#include "room/RoomPasses.h"
#include "room/TheRoom.h"

#include <QDropEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>

namespace {

const QColor kPaintLogColour(255, 128, 0);

// Gives the room's flag back its value on entry however the paint ends, so
// a nested paint never leaves an outer one unguarded.
class PaintGuard final {
 public:
  PaintGuard(RoomCanvas& canvas, TheRoom& room) : mCanvas(canvas), mRoom(room), mSaved(room.inPaintEvent) {
    mCanvas.paintDepthPeak = std::max(mCanvas.paintDepthPeak, ++mCanvas.paintDepth);
    if (mCanvas.paintDepth >= 2)
      Globals::DebugLogCat(Globals::DebugCat::UI,
                           QStringLiteral("[bg.Paint] NESTED depth=%1 wasPainting=%2")
                               .arg(mCanvas.paintDepth)
                               .arg(mSaved ? QStringLiteral("True") : QStringLiteral("False")),
                           QColor(255, 0, 0));
    mRoom.inPaintEvent = true;
  }
  ~PaintGuard() {
    mRoom.inPaintEvent = mSaved;
    --mCanvas.paintDepth;
  }
  PaintGuard(const PaintGuard&) = delete;
  PaintGuard& operator=(const PaintGuard&) = delete;

 private:
  RoomCanvas& mCanvas;
  TheRoom& mRoom;
  bool mSaved;
};

void dropZoomedCopy(TheRoom& room, const QString& why) {
  room.bufferDbl.reset();
  Globals::DebugLogCat(Globals::DebugCat::UI,
                       QStringLiteral("[bg.Paint] %1 in DrawPicture; bufferDbl dropped for recovery").arg(why),
                       kPaintLogColour);
}

}  // namespace

RoomCanvas::RoomCanvas(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("bg"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::ClickFocus);
  // Moves without a button reach the room's hover.
  setMouseTracking(true);
  setAcceptDrops(true);
}

ChatEnvironment* RoomCanvas::container() const { return qobject_cast<ChatEnvironment*>(parentWidget()); }

void RoomCanvas::keyPressEvent(QKeyEvent* event) {
  ChatEnvironment* view = container();
  if (view && view->bg_KeyDown(Keyboard::KeyText(*event)))
    event->accept();
  else
    event->ignore();
}

void RoomCanvas::keyReleaseEvent(QKeyEvent* event) {
  if (event->isAutoRepeat()) return;
  if (ChatEnvironment* view = container()) view->bg_KeyUp(Keyboard::KeyText(*event));
}

void RoomCanvas::focusInEvent(QFocusEvent* event) {
  if (ChatEnvironment* view = container()) view->bgfocus = true;
  QWidget::focusInEvent(event);
}

void RoomCanvas::focusOutEvent(QFocusEvent* event) {
  if (ChatEnvironment* view = container()) view->bgfocus = false;
  QWidget::focusOutEvent(event);
}

void RoomCanvas::mousePressEvent(QMouseEvent* event) {
  ChatEnvironment* view = container();
  if (!view) return;
  RoomInput::SetCurrent({event->button() == Qt::RightButton, event->modifiers().testFlag(Qt::AltModifier)});
  const QPoint at = event->position().toPoint();
  mPressTaken = view->bg_MouseDown(at.x(), at.y());
}

void RoomCanvas::mouseMoveEvent(QMouseEvent* event) {
  ChatEnvironment* view = container();
  if (!view) return;
  const QPoint at = event->position().toPoint();
  if (event->buttons() == Qt::NoButton)
    view->bg_MouseMove(at.x(), at.y());
  else if (mPressTaken)
    view->bg_MouseDrag(at.x(), at.y());
}

void RoomCanvas::mouseReleaseEvent(QMouseEvent* event) {
  ChatEnvironment* view = container();
  if (!view || !std::exchange(mPressTaken, false)) return;
  RoomInput::SetCurrent({event->button() == Qt::RightButton, event->modifiers().testFlag(Qt::AltModifier)});
  const QPoint at = event->position().toPoint();
  view->bg_MouseUp(at.x(), at.y());
}

void RoomCanvas::leaveEvent(QEvent* event) {
  if (ChatEnvironment* view = container()) view->bg_MouseExit();
  QWidget::leaveEvent(event);
}

void RoomCanvas::wheelEvent(QWheelEvent* event) {
  ChatEnvironment* view = container();
  // With Control held the wheel zooms: the main window's own handler
  // takes it.
  if (!view || Keyboard::AsyncControlKey()) {
    event->ignore();
    return;
  }
  view->wheel(-event->angleDelta().y() / 120);
  event->accept();
}

void RoomCanvas::dragEnterEvent(QDragEnterEvent* event) {
  if (ChatEnvironment::AcceptsDrop(*event->mimeData()))
    event->acceptProposedAction();
  else
    event->ignore();
}

void RoomCanvas::dragMoveEvent(QDragMoveEvent* event) {
  if (ChatEnvironment::AcceptsDrop(*event->mimeData()))
    event->acceptProposedAction();
  else
    event->ignore();
}

void RoomCanvas::dropEvent(QDropEvent* event) {
  ChatEnvironment* view = container();
  if (!view) return;
  event->acceptProposedAction();
  view->bg_DropObject(*event->mimeData(), event->position().toPoint());
}

void RoomCanvas::ShowFrame() {
  mFrameReady = true;
  update();
}

void RoomCanvas::nestedPaintTest(TheRoom& room) {
  room.simulateNestedPaintOnce = false;
  paintDepthPeak = paintDepth;
  repaint();  // Qt refuses a paint nested in a paint of the same widget
  if (paintDepthPeak <= paintDepth)
    room.paintNestVerdict = QStringLiteral(
        "NONEST -- the outer paint ran, but the platform refused to deliver a nested paint to the same window, so "
        "the guard was never exercised. Nothing proven either way.");
  else if (room.inPaintEvent)
    room.paintNestVerdict =
        QStringLiteral("PASS -- nested to depth %1 and inPaintEvent SURVIVED the inner paint.").arg(paintDepthPeak);
  else
    room.paintNestVerdict = QStringLiteral(
                                "FAIL -- nested to depth %1 and the inner paint CLEARED inPaintEvent; from here the "
                                "outer paint runs unguarded.")
                                .arg(paintDepthPeak);
  Globals::DebugLogCat(Globals::DebugCat::UI, QStringLiteral("[bg.Paint] ~xt paintnest: ") + room.paintNestVerdict,
                       kPaintLogColour);
}

void RoomCanvas::paintEvent(QPaintEvent*) {
  Main* main = Main::existing();
  if (!main || main->interfaceBusy || !main->currentroom) return;
  const std::shared_ptr<TheRoom> room = main->currentroom;
  {
    const PaintGuard guard(*this, *room);
    if (room->simulateNestedPaintOnce) nestedPaintTest(*room);
    // A paint that follows a frame shows it; any other (uncovered, resized)
    // has the whole room drawn first.
    if (!mFrameReady) {
      room->PAINTrects.assign(1, 0);
      room->PAINTROOM();
    }
    mFrameReady = false;
  }
  QPainter painter(this);
  try {
    if (room->simulateOOMOnNextPaint) {
      room->simulateOOMOnNextPaint = false;
      throw OutOfMemoryException(QStringLiteral("simulated out of memory"));
    }
    showRoom(painter, *room);
  } catch (const OutOfMemoryException&) {
    dropZoomedCopy(*room, QStringLiteral("OutOfMemory"));
  } catch (const std::bad_alloc&) {
    dropZoomedCopy(*room, QStringLiteral("OutOfMemory"));
  } catch (const RuntimeException& e) {
    dropZoomedCopy(*room, e.Message);
  }
  strokePreview(painter, *room);
}

void RoomCanvas::showRoom(QPainter& painter, TheRoom& room) {
  const auto& zoomed = room.bufferDbl;
  if (zoomed && zoomed->width() > 0 && zoomed->height() > 0) {
    if (room.effRenderScale() > 1.0) {
      // At 100 % on a scaled screen: the room picture pixel for pixel.
      const std::shared_ptr<MyPicture>& picture = room.buffer ? room.buffer->AsMyPicture() : nullptr;
      if (!picture || picture->Width() <= 0 || picture->Height() <= 0) return;
      const double ratio = devicePixelRatioF();
      const QRectF target(0, 0, std::round(double(picture->Width()) * room.zoom) / ratio,
                          std::round(double(picture->Height()) * room.zoom) / ratio);
      painter.drawImage(target, picture->RBPicture(false));
    } else {
      painter.drawImage(rect(), *zoomed);
    }
  } else if (room.buffer && room.buffer->AsFramework() && !room.buffer->AsFramework()->isNull()) {
    painter.drawImage(0, 0, *room.buffer->AsFramework());
  }
}

void RoomCanvas::strokePreview(QPainter& painter, const TheRoom& room) const {
  const Main* main = Main::existing();
  if (!main || !RoomPasses::MenuChecked("OptionsDraw") || main->paintpoints.size() < 3) return;
  const double z = room.zoom;
  const double o = Pref::painttool ? 0.0 : double(Pref::paintsize / 2);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(QPen(Pref::paintcolor, double(Pref::paintsize) * z));
  const auto& p = main->paintpoints;
  for (std::size_t k = 2; k + 1 < p.size(); k += 2)
    painter.drawLine(QPointF((double(p[k - 2]) + o) * z, (double(p[k - 1]) + o) * z),
                     QPointF((double(p[k]) + o) * z, (double(p[k + 1]) + o) * z));
}
