#pragma once
// The room view container: holds the canvas that shows the active room and
// takes the room's keys, sliding the own avatar (or nudging the spot
// selected for authoring) with the arrow and diagonal keys.
#include "room/RoomCanvas.h"

#include <QString>
#include <QWidget>

#include <memory>

class DoorInfo;
class QMimeData;
class QPoint;
class TheRoom;

class ChatEnvironment : public QWidget {
  Q_OBJECT
 public:
  explicit ChatEnvironment(QWidget* parent = nullptr);

  // The room canvas.
  RoomCanvas* bg = nullptr;
  // True while the canvas has the keyboard focus.
  bool bgfocus = false;

  // The canvas's mouse, handed to the active room: presses and drags in
  // canvas pixels, moves and releases in room pixels. A press while clicks
  // are suppressed after a prompt closed (Globals::suppressBgClickUntil) is
  // answered true and goes nowhere; drags and the release belong to a
  // press that was passed on.
  bool bg_MouseDown(qint64 x, qint64 y);
  void bg_MouseDrag(qint64 x, qint64 y);
  void bg_MouseMove(qint64 x, qint64 y);
  void bg_MouseUp(qint64 x, qint64 y);
  // The pointer left the canvas: the room's hovers end.
  void bg_MouseExit();
  // Something dropped on the canvas at `at` (canvas pixels): a prop of the
  // program's own drags (its record travels in the drag), a picture cut
  // into props, or a picture or video file imported as an avatar.
  void bg_DropObject(const QMimeData& data, const QPoint& at);
  // Whether a drag carries something the canvas takes.
  [[nodiscard]] static bool AcceptsDrop(const QMimeData& data);
  // One wheel step on the main window's scroll bars (none with Control,
  // which zooms instead; the horizontal bar with Shift).
  void wheel(qint64 delta);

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
