// The shared animator of animated props: frame timing with the delay floor,
// frame-rate cap and speed, looping and bouncing, frame locks, the props in
// use in the active room and its repaint requests.
#include "common/Pref.h"
#include "graphics/MyPicture.h"
#include "props/PropInfo.h"
#include "props/PropM.h"
#include "props/codec/PropWebPAnim.h"
#include "tests/props/PropRoomsFake.h"
#include "tests/support/TestClock.h"

#include <gtest/gtest.h>

namespace {

class PropWebPAnimTest : public testing::Test {
 protected:
  ~PropWebPAnimTest() override {
    PropM::prop.clear();
    PropM::mAnimPropLockedFrame.reset();
    PropM::webpPropAnimator.reset();
    Pref::animation = mAnimation;
    Pref::animPropsFps = mFps;
  }
  // A cached animated prop in use in the current room, with frames of
  // widths 1, 2, 3 … (so the frame shown is known by its width).
  std::shared_ptr<PropInfo> Animated(qint64 id, int frames, std::vector<qint64> delays = {}, qint64 flags = 0,
                                     quint32 crc = 1) {
    auto p = std::make_shared<PropInfo>(id, crc, 0, 0, flags | PropM::kFlagWebP, nullptr);
    for (int i = 0; i < frames; ++i)
      p->webpFrames.push_back(std::make_shared<MyPicture>(i + 1, 4, MyPicture::PixelFormat32bppARGB));
    p->webpDelays = std::move(delays);
    p->PROP = p->webpFrames.front();
    PropM::prop.insert(PropM::prop.begin(), p);
    mRooms.inUse.insert(id);
    return p;
  }
  // Ticks every 15 ms for `ms` and returns the frame shown after each tick.
  std::vector<qint64> Run(const PropInfo& p, int ticks) {
    std::vector<qint64> shown;
    for (int i = 0; i < ticks; ++i) {
      mAnim.TimerFired();
      shown.push_back(p.webpFrameIndex);
      mClock.advanceMs(PropWebPAnim::kPeriodMs);
    }
    return shown;
  }
  // The number of frame moves in the ms after a first, immediate move.
  int MovesWithin(const PropInfo& p, int ms) {
    mAnim.TimerFired();
    int moves = 0;
    qint64 before = p.webpFrameIndex;
    for (int t = 1; t <= ms; ++t) {
      mClock.advanceMs(1);
      mAnim.TimerFired();
      if (p.webpFrameIndex != before) ++moves;
      before = p.webpFrameIndex;
    }
    return moves;
  }

  TestClock mClock;
  PropRoomsFake mRooms;
  PropWebPAnim mAnim;

 private:
  bool mAnimation = Pref::animation;
  std::int64_t mFps = Pref::animPropsFps;
};

TEST_F(PropWebPAnimTest, LoopsOrBouncesByFlagAndFrameCount) {
  const auto bounce3 = Animated(1, 3, {20, 20, 20}, PropM::kFlagBounce);
  const auto bounce2 = Animated(2, 2, {20, 20}, PropM::kFlagBounce);
  const auto loop3 = Animated(3, 3, {20, 20, 20});
  // A 20 ms frame moves on every second 15 ms tick; the first tick moves.
  std::vector<qint64> b3, b2, l3;
  for (int i = 0; i < 14; ++i) {
    mAnim.TimerFired();
    if (i % 2 == 0) {
      b3.push_back(bounce3->webpFrameIndex);
      b2.push_back(bounce2->webpFrameIndex);
      l3.push_back(loop3->webpFrameIndex);
    }
    mClock.advanceMs(PropWebPAnim::kPeriodMs);
  }
  EXPECT_EQ(b3, (std::vector<qint64>{1, 2, 1, 0, 1, 2, 1}));
  EXPECT_EQ(b2, (std::vector<qint64>{1, 0, 1, 0, 1, 0, 1}));
  EXPECT_EQ(l3, (std::vector<qint64>{1, 2, 0, 1, 2, 0, 1}));
  EXPECT_EQ(bounce3->PROP, bounce3->webpFrames[1]);
}

TEST_F(PropWebPAnimTest, FrameDelayFloorCapAndSpeed) {
  struct Case {
    qint64 delay;
    std::int64_t fps;
    qint16 speed;
    int expectMs;  // the effective delay
  };
  const Case cases[] = {
      {0, 0, 100, 20},     {10, 0, 100, 20},  {100, 0, 100, 100}, {10, 30, 100, 33},
      {200, 30, 100, 200}, {100, 0, 200, 50}, {100, 10, 200, 50}, {30, 0, 200, 20},
      {100, 0, 50, 200},   {100, 0, 0, 100},  {100, 0, -5, 100},
  };
  qint64 id = 10;
  for (const Case& c : cases) {
    Pref::animPropsFps = c.fps;
    const auto p = Animated(++id, 2, {c.delay, c.delay});
    p->speedPercent = c.speed;
    // Exactly one more move at the effective delay, none a ms before.
    mAnim.TimerFired();
    const qint64 first = p->webpFrameIndex;
    mClock.advanceMs(c.expectMs - 1);
    mAnim.TimerFired();
    EXPECT_EQ(p->webpFrameIndex, first) << c.delay << " " << c.fps << " " << c.speed;
    mClock.advanceMs(1);
    mAnim.TimerFired();
    EXPECT_NE(p->webpFrameIndex, first) << c.delay << " " << c.fps << " " << c.speed;
    mRooms.inUse.erase(id);
  }
}

TEST_F(PropWebPAnimTest, AFrameWithoutADelayLasts100Ms) {
  const auto p = Animated(4, 3, {20});
  mAnim.TimerFired();  // frame 1, which has no delay
  EXPECT_EQ(p->webpFrameIndex, 1);
  EXPECT_EQ(MovesWithin(*p, 99), 0);
  mClock.advanceMs(1);
  mAnim.TimerFired();
  EXPECT_EQ(p->webpFrameIndex, 2);
}

TEST_F(PropWebPAnimTest, LocksHoldTheFrameClampedToTheFramesAndStillAskForPaint) {
  const auto p = Animated(5, 3);
  PropM::mAnimPropLockedFrame.emplace();
  (*PropM::mAnimPropLockedFrame)[5] = 5;
  EXPECT_EQ(Run(*p, 4), (std::vector<qint64>{2, 2, 2, 2}));
  EXPECT_EQ(p->PROP, p->webpFrames[2]);
  EXPECT_EQ(PropM::GetAnimLockedFrame(5), 5);
  EXPECT_EQ(mRooms.paintsSoon, 4);
  // Only a change of frame refreshes the prop.
  EXPECT_EQ(mRooms.shown.size(), 1U);
}

TEST_F(PropWebPAnimTest, SameIdOtherChecksumKeepsItsOwnTimingButObeysTheSameLock) {
  const auto a = Animated(6, 4, {100, 100, 100, 100}, 0, 1);
  mAnim.TimerFired();
  mClock.advanceMs(50);
  const auto b = Animated(6, 4, {100, 100, 100, 100}, 0, 2);
  mAnim.TimerFired();
  EXPECT_EQ(a->webpFrameIndex, 1);
  EXPECT_EQ(b->webpFrameIndex, 1);
  EXPECT_TRUE(mAnim.mLastAdvance.contains(PropWebPAnim::AdvanceKey(6, 1)));
  EXPECT_TRUE(mAnim.mLastAdvance.contains(PropWebPAnim::AdvanceKey(6, 2)));
  PropM::SeekPropFrame(6, 3);
  mAnim.TimerFired();
  EXPECT_EQ(a->webpFrameIndex, 3);
  EXPECT_EQ(b->webpFrameIndex, 3);
}

TEST_F(PropWebPAnimTest, OnlyPropsInUseInTheCurrentRoomMoveAndAskForPaint) {
  const auto p = Animated(7, 3);
  mRooms.inUse.clear();
  Run(*p, 3);
  EXPECT_EQ(p->webpFrameIndex, 0);
  EXPECT_EQ(mRooms.paintsSoon, 0);
  mRooms.inUse.insert(7);
  mRooms.hasCurrentRoom = false;
  Run(*p, 3);
  EXPECT_EQ(p->webpFrameIndex, 0);
  mRooms.hasCurrentRoom = true;
  // Back in use after a long absence: due at once.
  Run(*p, 1);
  EXPECT_EQ(p->webpFrameIndex, 1);
  EXPECT_EQ(mRooms.paintsSoon, 1);
}

TEST_F(PropWebPAnimTest, DisabledAnimationsMoveNothingAndPaintNothing) {
  const auto p = Animated(8, 3);
  Pref::animation = true;
  Run(*p, 3);
  EXPECT_EQ(p->webpFrameIndex, 0);
  EXPECT_EQ(mRooms.paintsSoon, 0);
}

TEST_F(PropWebPAnimTest, AnEmptyFrameMovesTheIndexButKeepsThePicture) {
  const auto p = Animated(9, 3, {20, 20, 20});
  p->webpFrames[1] = std::make_shared<MyPicture>(0, 0, MyPicture::PixelFormat32bppARGB);
  const auto before = p->PROP;
  mAnim.TimerFired();
  EXPECT_EQ(p->webpFrameIndex, 1);
  EXPECT_EQ(p->PROP, before);
  EXPECT_TRUE(mRooms.shown.empty());
}

TEST_F(PropWebPAnimTest, ASingleFrameStaysButRefreshesWhenDue) {
  const auto p = Animated(11, 1, {20});
  Run(*p, 4);
  EXPECT_EQ(p->webpFrameIndex, 0);
  EXPECT_EQ(mRooms.shown.size(), 2U);
}

TEST_F(PropWebPAnimTest, KeysAndTheSharedAnimatorStartedOnce) {
  EXPECT_EQ(PropWebPAnim::AdvanceKey(-5, 3000000000U), QStringLiteral("-5:3000000000"));
  PropInfo still(1, 1, 0, 0, 0, nullptr);
  PropM::EnsurePropAnimator(still, QStringLiteral("CacheProp"));
  EXPECT_FALSE(PropM::webpPropAnimator);
  const auto p = Animated(12, 2);
  PropM::EnsurePropAnimator(*p, QStringLiteral("CacheProp"));
  ASSERT_TRUE(PropM::webpPropAnimator);
  EXPECT_TRUE(PropM::webpPropAnimator->IsRunning());
  const auto first = PropM::webpPropAnimator;
  PropM::EnsurePropAnimator(*p, QStringLiteral("CacheProp"));
  EXPECT_EQ(PropM::webpPropAnimator, first);
  PropM::webpPropAnimator->Stop();
  EXPECT_FALSE(PropM::webpPropAnimator->IsRunning());
}

}  // namespace
