#pragma once
// The room canvas `bg` of the room view: shows the active room's picture
// (the zoomed copy, or the room picture itself at 100 %). A paint that no
// frame asked for (the window was uncovered or resized) first has the room
// draw a whole frame; a paint that follows a frame shows it as it is, so
// each change costs one frame.
#include <QWidget>

class ChatEnvironment;
class QPainter;
class TheRoom;

class RoomCanvas final : public QWidget {
  Q_OBJECT
 public:
  explicit RoomCanvas(QWidget* parent = nullptr);

  // The room has drawn a frame: show it without drawing it again.
  void ShowFrame();

  // Paints in progress and the deepest nesting seen.
  qint64 paintDepth = 0;
  qint64 paintDepthPeak = 0;

 protected:
  void paintEvent(QPaintEvent* event) override;
  // Keys and focus go to the room view container; a key it declines is
  // ignored here, so the main window's key event sees it.
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  // The mouse goes to the room view container. Qt grabs the mouse at every
  // press, but a drag and a release belong only to a press answered true.
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  // Drops go to the room view container.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // "~xt paintnest": asks for a paint nested in this one and records what
  // the guard saw.
  void nestedPaintTest(TheRoom& room);
  void showRoom(QPainter& painter, TheRoom& room);
  // The paint stroke being drawn, over the room at its zoom.
  void strokePreview(QPainter& painter, const TheRoom& room) const;

  [[nodiscard]] ChatEnvironment* container() const;

  bool mFrameReady = false;
  bool mPressTaken = false;
};
