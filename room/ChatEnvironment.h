#pragma once
// The room view container: holds the canvas that shows the active room.
#include <QWidget>

class ChatEnvironment : public QWidget {
  Q_OBJECT
 public:
  explicit ChatEnvironment(QWidget* parent = nullptr);

  // The room canvas.
  QWidget* bg = nullptr;

  // A mouse-down on the canvas: consumed (true) while clicks are suppressed
  // after a prompt closed (Globals::suppressBgClickUntil), else handled.
  bool bg_MouseDown(int x, int y);
};
