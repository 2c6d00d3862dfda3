// A process killed at any step of a bag rewrite or an append leaves a bag
// that opens with every prop it held before.
#include "common/Pref.h"
#include "props/bag/PropCatagory.h"
#include "tests/props/PropBagTestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

namespace {

using BagBuilder::Entry;
using BagBuilder::Record;

class BagCrash : public BagStoreTest {
 protected:
  BagCrash() { Pref::disableIptPropNames = true; }  // no loader thread across fork()
  ~BagCrash() override { Pref::disableIptPropNames = false; }

  // Runs `work` in a child process killed at its crash point number
  // `point` (counted from 1); true when the child got that far and died.
  static bool KilledAt(int point, const std::function<void()>& work) {
    const pid_t child = ::fork();
    if (child == 0) {
      int left = point;
      PropM::BagCrashPoint = [&left] {
        if (--left == 0) ::raise(SIGKILL);
      };
      work();
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }
};

TEST_F(BagCrash, ResaveKilledAtEveryStepLeavesOldOrNewCategory) {
  const QByteArray before = Entry(1, 11, 0, 49) + Entry(2, 12, 49, 50);
  BagBuilder::WriteBag(BagPath(), {{1, 11, Record("a", 0, 5)}, {2, 12, Record("b", 0, 6)}, {3, 13, Record("c", 0, 7)}});
  BagBuilder::WriteFile(InBag(QStringLiteral("2-Hats.favs")), before);
  const QByteArray after = before + Entry(3, 13, 99, 51);
  int point = 1;
  for (; point < 20; ++point) {
    Open();
    const bool killed = KilledAt(point, [] { PropM::PropCatagories.at(2)->InsertProp(2, 3, 0, true); });
    ClosePropBagForTest();
    const QByteArray now = BagFile(QStringLiteral("2-Hats.favs"));
    EXPECT_TRUE(now == before || now == after) << "killed at step " << point;
    Open();
    EXPECT_GE(PropM::PropCatagories.at(2)->propCount(), 1) << point;
    ClosePropBagForTest();
    BagBuilder::WriteFile(InBag(QStringLiteral("2-Hats.favs")), before);
    if (!killed) break;  // the rewrite ran past its last step
  }
  EXPECT_GE(point, 3);
}

TEST_F(BagCrash, AppendKilledBetweenItsWritesKeepsTheIndexWhole) {
  BagBuilder::WriteBag(BagPath(), {{1, 11, Record("a", 0, 5)}});
  Open();
  ASSERT_TRUE(KilledAt(1, [] { (void)PropM::PropBagWrite(Record("b", 0, 6), 2, 12, 0); }));
  ClosePropBagForTest();
  Open();
  EXPECT_EQ(PropM::PBid, (std::vector<std::int32_t>{1}));
  EXPECT_FALSE(PropM::RetrieveBagProp(0, false)->isPlaceholder);
  ASSERT_TRUE(PropM::PropBagWrite(Record("c", 0, 7), 3, 13, 0));
  Reopen();
  EXPECT_EQ(PropM::PBid, (std::vector<std::int32_t>{1, 3}));
  EXPECT_EQ(PropM::PropBagRead(PropM::PBstart[1], PropM::PBlen[1]), Record("c", 0, 7));
}

TEST_F(BagCrash, MacroMigrationKilledAtEveryStepLeavesAWholeLayout) {
  QByteArray old(76, '\0');
  old[3] = 9;
  for (int point = 1; point < 10; ++point) {
    BagBuilder::WriteBag(BagPath(), {});
    BagBuilder::WriteFile(InBag(QStringLiteral("macro")), old);
    const bool killed = KilledAt(point, [] { (void)PropM::PropBagInitialize(); });
    const QByteArray now = BagFile(QStringLiteral("macro"));
    EXPECT_TRUE(now == old || now.size() == 84) << point;
    Open();
    const QByteArray opened = BagFile(QStringLiteral("macro"));
    EXPECT_TRUE(PropM::searchMacros(&opened, 9)) << point;
    ClosePropBagForTest();
    if (!killed) break;
  }
}

}  // namespace
