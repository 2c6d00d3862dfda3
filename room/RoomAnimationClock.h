#pragma once
// What the room's animation players share: frames are due by the
// microsecond clock (so a test clock steps them), a single-shot timer wakes
// the player when the next frame is due, and a player made without a spot
// name is the background's, repainting the whole room, while a spot
// player repaints every spot whose current state shows its picture.
#include <QString>
#include <QTimer>

#include <memory>
#include <vector>

class MyPicture;
class TheRoom;

class RoomAnimationClock {
 public:
  RoomAnimationClock(const std::shared_ptr<TheRoom>& room, QString name);
  virtual ~RoomAnimationClock();
  RoomAnimationClock(const RoomAnimationClock&) = delete;
  RoomAnimationClock& operator=(const RoomAnimationClock&) = delete;

  QString name;  // the picture entry's name; empty for the background
  std::weak_ptr<TheRoom> parentroom;

  // Records that a pause was asked for and stops the timer.
  void RequestPause();
  [[nodiscard]] bool Paused() const { return mPaused; }
  [[nodiscard]] qint64 CurrentFrame() const { return mFrame; }
  // Shows the frame whose time has come by the clock, if any; the timer
  // calls it, tests call it after moving their clock.
  void Tick();

 protected:
  // Frames and the delay of one (ms) as the player holds them now.
  [[nodiscard]] virtual qint64 FrameCount() const = 0;
  [[nodiscard]] virtual qint64 DelayOf(qint64 frame) const = 0;
  // Puts frame `frame` into the shown picture.
  virtual void ShowFrame(qint64 frame) = 0;
  // The picture the spots show, to find them for the repaint.
  [[nodiscard]] virtual const MyPicture* Shown() const = 0;
  // Starts timing from now with the current frame showing.
  void Start();
  void Repaint();

 private:
  void arm();
  qint64 mFrame = 0;
  double mDueMicros = 0;
  bool mPaused = false;
  bool mStarted = false;
  QTimer mTimer;
};
