#pragma once
// What the room media asks of the room's scripts, kept behind a small
// interface so the media code and the script host do not need each other:
// the script host implements it, tests put a recorder.
class TheRoom;

class IRoomScriptEvents {
 public:
  virtual ~IRoomScriptEvents() = default;
  // The room's background is in place: the spots' ROOMREADY handlers run,
  // then the user's own.
  virtual void RoomReady(TheRoom& room) = 0;
};
