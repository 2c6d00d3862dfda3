#pragma once
// The room view container: holds the canvas that shows the active room and
// takes the room's keys, sliding the own avatar (or nudging the spot
// selected for authoring) with the arrow and diagonal keys.
#include "room/RoomCanvas.h"

#include <QString>
#include <QWidget>

#include <memory>

class DoorInfo;
class TheRoom;

class ChatEnvironment : public QWidget {
  Q_OBJECT
 public:
  explicit ChatEnvironment(QWidget* parent = nullptr);

  // The room canvas.
  RoomCanvas* bg = nullptr;
  // True while the canvas has the keyboard focus.
  bool bgfocus = false;

  // A mouse-down on the canvas: consumed (true) while clicks are suppressed
  // after a prompt closed (Globals::suppressBgClickUntil), else handled.
  bool bg_MouseDown(int x, int y);

  // A key pressed on the canvas (its key text); true when it was used here,
  // false when it goes on to the main window's key event.
  bool bg_KeyDown(const QString& key);
  void bg_KeyUp(const QString& key);
  // Slides by the key (28-31 arrows, others by the held arrows and
  // diagonals); true when something moved or was asked to.
  bool SlideKey(qint64 code);

  // ---- The chat row under the canvas (ui/ChatEnvironmentPlacement.cpp) ----
  // Moves the canvas to (left, top), kept within the container and the
  // main window's scroll bars, unless a live resize runs; then lays out the
  // main window's label row, chat input row and horizontal scroll bar under
  // it, inside the window as far as its height allows. True only when the
  // canvas stood at its place already and no live resize runs.
  virtual bool SetEnvoLocation(qint64 left, qint64 top, bool liveResize);
  // Gives the chat input the keyboard focus back while the main window is
  // in front but another of its widgets (a web view) holds the focus.
  void ReassertChatInputFocus();

 private:
  // One slide step of the own avatar, repainted through the slide timer.
  bool UserKeySlide(qint64 dx, qint64 dy);
  // The spot selected for authoring in the room, or none.
  [[nodiscard]] static std::shared_ptr<DoorInfo> selectedSpot(const TheRoom& room);
};
