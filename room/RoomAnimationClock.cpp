#include "room/RoomAnimationClock.h"

#include "common/Clock.h"
#include "room/DoorInfo.h"
#include "room/PictureInfo.h"
#include "room/TheRoom.h"

#include <algorithm>

namespace {

constexpr double kMicrosPerMs = 1000.0;

}  // namespace

RoomAnimationClock::RoomAnimationClock(const std::shared_ptr<TheRoom>& room, QString name)
    : name(std::move(name)), parentroom(room) {
  mTimer.setSingleShot(true);
  QObject::connect(&mTimer, &QTimer::timeout, [this] { Tick(); });
}

RoomAnimationClock::~RoomAnimationClock() = default;

void RoomAnimationClock::RequestPause() {
  mPaused = true;
  mTimer.stop();
}

void RoomAnimationClock::Start() {
  mStarted = true;
  mDueMicros = Clock::Microseconds() + double(DelayOf(mFrame)) * kMicrosPerMs;
  arm();
}

void RoomAnimationClock::Tick() {
  if (mPaused || !mStarted || parentroom.expired()) return;
  const qint64 count = FrameCount();
  if (count < 2) {
    // Later frames are still being decoded: look again a frame later.
    mTimer.start(int(std::clamp<qint64>(DelayOf(mFrame), 16, 60000)));
    return;
  }
  const double now = Clock::Microseconds();
  if (now < mDueMicros) {
    arm();
    return;
  }
  // Frames missed while the loop was busy are passed over, not played in
  // a burst; at most one cycle is walked.
  qint64 next = mFrame;
  for (qint64 steps = 0; now >= mDueMicros && steps < count; ++steps) {
    next = (next + 1) % count;
    mDueMicros += double(DelayOf(next)) * kMicrosPerMs;
  }
  if (now >= mDueMicros) mDueMicros = now + double(DelayOf(next)) * kMicrosPerMs;
  mFrame = next;
  ShowFrame(mFrame);
  Repaint();
  arm();
}

void RoomAnimationClock::arm() {
  if (mPaused) return;
  const double wait = std::max(1.0, (mDueMicros - Clock::Microseconds()) / kMicrosPerMs);
  mTimer.start(int(std::min(wait, 60000.0)));
}

void RoomAnimationClock::Repaint() {
  const std::shared_ptr<TheRoom> room = parentroom.lock();
  if (!room) return;
  if (name.isEmpty()) {
    room->paintrect(0, 0, room->RoomWidth(), room->RoomHeight(), true);
    return;
  }
  const MyPicture* shown = Shown();
  const std::vector<std::shared_ptr<DoorInfo>> spots = room->door;
  for (const auto& spot : spots) {
    if (!spot) continue;
    const std::shared_ptr<PictureInfo> entry = room->RETURNdoorpicINDEX(*spot, spot->state);
    if (entry && entry->image.get() == shown) spot->PictureDrawprep(entry, true);
  }
}
