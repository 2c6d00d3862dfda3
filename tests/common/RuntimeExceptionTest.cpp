#include "common/RuntimeException.h"

#include <gtest/gtest.h>

namespace {
[[noreturn]] void raiseOutOfBounds() { throw OutOfBoundsException(QStringLiteral("index 9"), 7); }
}  // namespace

TEST(RuntimeException, CarriesKindMessageNumberAndStack) {
  try {
    raiseOutOfBounds();
    FAIL() << "nothing thrown";
  } catch (const RuntimeException& e) {
    EXPECT_EQ(e.Type(), QStringLiteral("OutOfBoundsException"));
    EXPECT_EQ(e.Message, QStringLiteral("index 9"));
    EXPECT_EQ(e.ErrorNumber, 7);
    EXPECT_STREQ(e.what(), "index 9");
    EXPECT_FALSE(e.Stack().isEmpty());
  }
}

TEST(RuntimeException, SubkindsAreCaughtAsTheirBase) {
  EXPECT_THROW(throw JSONException(QStringLiteral("bad")), UnsupportedFormatException);
  EXPECT_THROW(throw IOException(QStringLiteral("disk"), 28), RuntimeException);
}
