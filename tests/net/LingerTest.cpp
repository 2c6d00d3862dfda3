#include "net/Linger.h"

#include "tests/support/TestClock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QNetworkReply>

#include <gtest/gtest.h>

namespace {

// A reply that runs until the test finishes it, and tells whether it was
// aborted.
class FakeReply final : public QNetworkReply {
 public:
  explicit FakeReply(bool* aborted) : mAborted(aborted) { setOpenMode(QIODevice::ReadOnly); }
  void abort() override {
    *mAborted = true;
    setFinished(true);
  }
  void finishNow() {
    setFinished(true);
    emit finished();
  }

 protected:
  qint64 readData(char*, qint64) override { return -1; }

 private:
  bool* mAborted;
};

class LingerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset();
    Globals::setLingerScheduler([this](int ms, std::function<void()> call) {
      EXPECT_EQ(ms, 1000);
      mScheduled.push_back(std::move(call));
    });
  }
  void TearDown() override {
    Globals::setLingerScheduler({});
    for (auto& c : Globals::LingeringURLConnections()) delete c.data();
    reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  static void reset() { Globals::LingerReset(); }
  // Runs the one scheduled sweep.
  void runScheduledReap() {
    ASSERT_EQ(mScheduled.size(), 1u);
    auto call = std::move(mScheduled.front());
    mScheduled.clear();
    call();
  }
  static void deleteLaterNow() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  TestClock mClock;
  std::vector<std::function<void()>> mScheduled;
};

TEST_F(LingerTest, NothingHandedOverChangesNothing) {
  Globals::LingerURLConnection(nullptr);
  EXPECT_TRUE(Globals::LingeringURLConnections().empty());
  EXPECT_TRUE(Globals::LingeringSince().empty());
  EXPECT_FALSE(Globals::LingerSweepScheduled());
  EXPECT_TRUE(mScheduled.empty());
}

TEST_F(LingerTest, TwoHandOversWithinASecondScheduleOneReap) {
  bool a1 = false, a2 = false;
  Globals::LingerURLConnection(new FakeReply(&a1));
  mClock.advanceMs(400);
  Globals::LingerURLConnection(new FakeReply(&a2));
  EXPECT_EQ(mScheduled.size(), 1u);
  EXPECT_TRUE(Globals::LingerSweepScheduled());
  ASSERT_EQ(Globals::LingeringSince().size(), 2u);
  EXPECT_DOUBLE_EQ(Globals::LingeringSince()[1] - Globals::LingeringSince()[0], 400000.0);
}

TEST_F(LingerTest, KeepsFor300SecondsThenAbortsAndStopsSweeping) {
  bool oldAborted = false, youngAborted = false;
  Globals::LingerURLConnection(new FakeReply(&oldAborted));
  mClock.advanceMs(2000);
  QPointer<QNetworkReply> young = new FakeReply(&youngAborted);
  Globals::LingerURLConnection(young);

  // 299 s after the first hand-over: both stay, the sweep re-arms.
  mClock.advanceMs(297000);
  runScheduledReap();
  EXPECT_EQ(Globals::LingeringURLConnections().size(), 2u);
  EXPECT_TRUE(Globals::LingerSweepScheduled());

  // 301 s after the first: only the second (299 s old) is left.
  mClock.advanceMs(2000);
  runScheduledReap();
  deleteLaterNow();
  ASSERT_EQ(Globals::LingeringURLConnections().size(), 1u);
  ASSERT_EQ(Globals::LingeringSince().size(), 1u);
  EXPECT_EQ(Globals::LingeringURLConnections()[0].data(), young.data());
  EXPECT_TRUE(oldAborted);
  EXPECT_FALSE(youngAborted);
  ASSERT_TRUE(young);

  mClock.advanceMs(2000);
  runScheduledReap();
  deleteLaterNow();
  EXPECT_TRUE(Globals::LingeringURLConnections().empty());
  EXPECT_TRUE(youngAborted);
  EXPECT_FALSE(young);
  // Nothing left: no further sweep.
  EXPECT_FALSE(Globals::LingerSweepScheduled());
  EXPECT_TRUE(mScheduled.empty());
}

TEST_F(LingerTest, RemovingSeveralInOneSweepKeepsTheListsAligned) {
  bool flags[5] = {};
  std::vector<QPointer<QNetworkReply>> replies;
  // Hand-overs at 0, 1, 2, 3 and 4 minutes.
  for (int i = 0; i < 5; ++i) {
    replies.emplace_back(new FakeReply(&flags[i]));
    Globals::LingerURLConnection(replies.back());
    mClock.advanceMs(60000);
  }
  mClock.advanceMs(61000);
  runScheduledReap();
  deleteLaterNow();
  // Ages now: 361, 301, 241, 181, 121 s.
  ASSERT_EQ(Globals::LingeringURLConnections().size(), 3u);
  ASSERT_EQ(Globals::LingeringSince().size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Globals::LingeringURLConnections()[size_t(i)].data(), replies[size_t(i) + 2].data());
    EXPECT_DOUBLE_EQ(Globals::LingeringSince()[size_t(i)], 1e9 + (i + 2) * 60e6);
  }
  EXPECT_TRUE(flags[0] && flags[1]);
  EXPECT_FALSE(flags[2] || flags[3] || flags[4]);
}

TEST_F(LingerTest, AReplyThatFinishesWhileKeptGoesAtOnceAndItsEntryLater) {
  bool aborted = false;
  auto* reply = new FakeReply(&aborted);
  QPointer<QNetworkReply> watch = reply;
  Globals::LingerURLConnection(reply);
  reply->finishNow();
  deleteLaterNow();
  EXPECT_FALSE(watch);
  EXPECT_FALSE(aborted);
  ASSERT_EQ(Globals::LingeringURLConnections().size(), 1u);

  mClock.advanceMs(301000);
  runScheduledReap();
  EXPECT_TRUE(Globals::LingeringURLConnections().empty());
  EXPECT_TRUE(mScheduled.empty());
}

}  // namespace
