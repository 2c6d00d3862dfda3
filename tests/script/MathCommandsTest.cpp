#include "script/valuecommands/IptRandom.h"
#include "tests/script/ScriptRunSupport.h"
#include "tests/support/TestClock.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class IptMathCommandsTest : public ::testing::Test {
 protected:
  QStringList stackOf(const char* script) {
    const ValueScriptRun run = runValueScript(manager, script);
    EXPECT_EQ(run.error, QString()) << script;
    return run.stack;
  }

  TestIptManager manager;
};

TEST_F(IptMathCommandsTest, AnglesScaledByAThousand) {
  EXPECT_EQ(stackOf("30 SINE 90 SINE -90 SINE 0 SINE \"30\" SINE"), QStringList({"500", "1000", "-1000", "0", "500"}));
  EXPECT_EQ(stackOf("0 COSINE 60 COSINE 180 COSINE 90 COSINE"), QStringList({"1000", "500", "-1000", "0"}));
  EXPECT_EQ(stackOf("45 TANGENT 0 TANGENT 90 TANGENT"), QStringList({"1000", "0", "-9223372036854775808"}));
  EXPECT_EQ(stackOf("16 SQUAREROOT 15 SQUAREROOT 0 SQUAREROOT -4 SQUAREROOT"),
            QStringList({"4", "3", "0", "-9223372036854775808"}));
  const ValueScriptRun refused = runValueScript(manager, "[ 1 ] SINE");
  EXPECT_EQ(refused.error, "Expected IntegerToken element.  Got ArrayToken element instead.");
  EXPECT_EQ(refused.errorClass, "SINECommand");
  EXPECT_EQ(runValueScript(manager, "SQUAREROOT").error, "Cannot pop from an empty stack.");
}

TEST_F(IptMathCommandsTest, RandomStaysInRangeAndRepeatsUnderOneSeed) {
  IptRandom::seed(1234);
  const QStringList first = stackOf("1000000 RANDOM 1000000 RANDOM 1000000 RANDOM");
  IptRandom::seed(1234);
  EXPECT_EQ(stackOf("1000000 RANDOM 1000000 RANDOM 1000000 RANDOM"), first);
  EXPECT_NE(first[0], first[1]);
  QByteArray script;
  for (int i = 0; i < 300; ++i) script += "6 RANDOM -6 RANDOM 0 RANDOM ";
  const QStringList values = stackOf(script.constData());
  QSet<QString> seen;
  for (int i = 0; i < values.size(); i += 3) {
    const int up = values[i].toInt();
    const int down = values[i + 1].toInt();
    EXPECT_TRUE(up >= 0 && up <= 5) << up;
    EXPECT_TRUE(down >= -5 && down <= 0) << down;
    EXPECT_EQ(values[i + 2], "0");
    seen.insert(values[i]);
  }
  EXPECT_EQ(seen.size(), 6) << "every value 0 to 5 comes up";
}

TEST_F(IptMathCommandsTest, TicksAndTimeFollowTheClock) {
  TestClock clock(10e6, 1.7e9 + 0.75);
  EXPECT_EQ(stackOf("TICKS DATETIME UNIXTIME"), QStringList({"600", "1700000000", "1700000000"}));
  clock.advanceMs(1500);
  EXPECT_EQ(stackOf("TICKS UNIXTIME"), QStringList({"690", "1700000002"}));
}

TEST_F(IptMathCommandsTest, TimeIsUnixSecondsInAPartHourZone) {
  const QByteArray oldZone = qgetenv("TZ");
  qputenv("TZ", "Asia/Kolkata");
  tzset();
  TestClock clock(10e6, 1.7e9);
  const QStringList stack = stackOf("DATETIME");
  if (oldZone.isEmpty())
    qunsetenv("TZ");
  else
    qputenv("TZ", oldZone);
  tzset();
  EXPECT_EQ(stack, QStringList({"1700000000"}));
}

}  // namespace
