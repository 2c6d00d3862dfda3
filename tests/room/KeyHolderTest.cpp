// The key holder: held Control and Alt (or Shift) show names (or spots)
// against the chosen state, once per press, and releasing puts it back.
#include "room/KeyHolder.h"
#include "tests/support/HeldKeys.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class KeyHolderTest : public ::testing::Test {
 protected:
  KeyHolderTest()
      : mHolder({[this] { return mNames; }, [this](bool on) { mNames = on; }},
                {[this] { return mDoors; }, [this](bool on) { mDoors = on; }}) {}

  bool mNames = true;
  bool mDoors = false;
  KeyHolder mHolder;
};

TEST_F(KeyHolderTest, StartsRepeatingWithNothingChosen) {
  EXPECT_TRUE(mHolder.isActive());
  EXPECT_FALSE(mHolder.isSingleShot());
  EXPECT_EQ(mHolder.interval(), 225);
  EXPECT_FALSE(mHolder.names);
  EXPECT_FALSE(mHolder.doors);
}

TEST_F(KeyHolderTest, HoldingControlAndAltShowsTheOppositeOnceAndReleasingRestores) {
  mHolder.resetvalues();
  ASSERT_TRUE(mHolder.names);
  {
    const HeldKeys keys({}, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(mHolder.KeyholdingAction(true));
    EXPECT_FALSE(mNames);
    EXPECT_EQ(mHolder.interval(), 1);  // quick ticks while Control is held
    // Holding longer changes nothing further.
    EXPECT_FALSE(mHolder.KeyholdingAction(true));
    EXPECT_FALSE(mNames);
    EXPECT_FALSE(mDoors);
  }
  EXPECT_TRUE(mHolder.KeyholdingAction(true));
  EXPECT_TRUE(mNames);
  EXPECT_EQ(mHolder.interval(), 225);
  EXPECT_FALSE(mHolder.KeyholdingAction(true));
}

TEST_F(KeyHolderTest, ControlAndShiftShowSpotsAndAnInactiveAppTicksSlowly) {
  mHolder.resetvalues();
  {
    const HeldKeys keys({}, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(mHolder.KeyholdingAction(false));
    EXPECT_TRUE(mDoors);
    EXPECT_TRUE(mNames);
    EXPECT_EQ(mHolder.interval(), 225);
  }
  EXPECT_TRUE(mHolder.KeyholdingAction(false));
  EXPECT_FALSE(mDoors);
}

TEST_F(KeyHolderTest, AChoiceMadeThroughTheMenuIsKept) {
  mHolder.resetvalues();
  mDoors = true;  // the menu toggles the item, then stores it
  mHolder.resetvalues();
  EXPECT_TRUE(mHolder.doors);
  EXPECT_FALSE(mHolder.KeyholdingAction(true));
  EXPECT_TRUE(mDoors);
}

}  // namespace
