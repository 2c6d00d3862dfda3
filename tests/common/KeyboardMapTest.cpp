#include "common/KeyboardMap.h"

#include "common/StringUtils.h"
#include "tests/support/HeldKeys.h"

#include <gtest/gtest.h>

namespace {

constexpr int kKP0 = 0x52, kKP2 = 0x54, kKP3 = 0x55, kKPPoint = 0x41, kKPStar = 0x43;
constexpr int kKPMinus = 0x4E, kKPPlus = 0x45, kF1 = 0x7A, kF12 = 0x6F, kA = 0x00, kQ = 0x0C;

class KeyboardMap : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override {
    reset();
    Keyboard::StopInjecting();
  }
  static void reset() {
    Globals::Keys = Globals::KeyCodes{};
    Globals::FunctionKeys = Globals::UnfilledKeys<12>();
    Globals::NumberKeys = Globals::UnfilledKeys<10>();
    Globals::NumberPadKeys = Globals::UnfilledKeys<13>();
  }
  static void load() { Globals::LoadKeyboardMap(); }
};

TEST_F(KeyboardMap, EveryEntryGetsTheCodeOfItsKey) {
  load();
  const Globals::KeyCodes& k = Globals::Keys;
  EXPECT_EQ(k.Left, 0x7B);
  EXPECT_EQ(k.Right, 0x7C);
  EXPECT_EQ(k.Down, 0x7D);
  EXPECT_EQ(k.Up, 0x7E);
  EXPECT_EQ(k.Return, 0x24);
  EXPECT_EQ(k.Enter, 0x4C);
  EXPECT_EQ(k.Delete, 0x75);
  EXPECT_EQ(k.Backspace, 0x33);
  EXPECT_EQ(k.Esc, 0x35);
  EXPECT_EQ(k.KPMinus, kKPMinus);
  EXPECT_EQ(k.KPPlus, kKPPlus);
  EXPECT_EQ(k.Space, 0x31);
  EXPECT_EQ(k.Tab, 0x30);
  EXPECT_EQ(Globals::FunctionKeys,
            (std::array<std::uint8_t, 12>{0x7A, 0x78, 0x63, 0x76, 0x60, 0x61, 0x62, 0x64, 0x65, 0x6D, 0x67, 0x6F}));
  EXPECT_EQ(Globals::NumberKeys,
            (std::array<std::uint8_t, 10>{0x1D, 0x12, 0x13, 0x14, 0x15, 0x17, 0x16, 0x1A, 0x1C, 0x19}));
  EXPECT_EQ(Globals::NumberPadKeys, (std::array<std::uint8_t, 13>{0x52, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5B,
                                                                  0x5C, 0x41, 0x4B, 0x43}));
}

TEST_F(KeyboardMap, AlsoLoadsTheTextHelpersTables) {
  StringUtils::AccentFilters.clear();
  StringUtils::AsciiConverter.reset();
  load();
  EXPECT_EQ(StringUtils::AccentFilters.size(), 76);  // 38 pairs
  ASSERT_TRUE(StringUtils::AsciiConverter.has_value());
  EXPECT_EQ(StringUtils::AsciiConverter->Size(), 4);
}

TEST_F(KeyboardMap, FaceKeysChooseTheHighestHeldFace) {
  load();
  struct Row {
    std::initializer_list<int> held;
    qint64 face;
  };
  const Row rows[] = {
      {{kKP3}, 3}, {{kKPStar}, 12}, {{kKP2, kKPPoint}, 10}, {{kKP0}, 0}, {{}, -1}, {{kA, kQ}, -1},
  };
  for (const Row& r : rows) {
    HeldKeys held(r.held);
    EXPECT_EQ(Globals::KeyDownFaceChange(), r.face);
  }
}

TEST_F(KeyboardMap, KeypadMinusWinsTheColourStep) {
  load();
  struct Row {
    std::initializer_list<int> held;
    qint64 step;
  };
  for (const Row& r : {Row{{kKPMinus, kKPPlus}, -1}, Row{{kKPMinus}, -1}, Row{{kKPPlus}, 1}, Row{{}, 0},
                       Row{{0x1B, 0x18}, 0}}) {  // main-row minus and equals are not the keypad's
    HeldKeys held(r.held);
    EXPECT_EQ(Globals::KeyDownFaceColorChange(), r.step);
  }
}

TEST_F(KeyboardMap, FunctionKeysAreHeldOnlyForF1ToF12) {
  load();
  {
    HeldKeys held({kF12});
    EXPECT_TRUE(Globals::FunctionKeyHeld());
  }
  {
    HeldKeys held({kF1});
    EXPECT_TRUE(Globals::FunctionKeyHeld());
  }
  {
    HeldKeys held({kA, 0x69});  // a letter and F13
    EXPECT_FALSE(Globals::FunctionKeyHeld());
  }
}

TEST_F(KeyboardMap, UnfilledEntriesNeverReadAsHeldEvenWithTheAKeyDown) {
  // Code 0 is the A key: a map entry left at 0 would read A as Esc, F1 or a face.
  HeldKeys held({kA});
  EXPECT_FALSE(Globals::FunctionKeyHeld());
  EXPECT_EQ(Globals::KeyDownFaceChange(), -1);
  EXPECT_EQ(Globals::KeyDownFaceColorChange(), 0);
  EXPECT_FALSE(Keyboard::AsyncKeyDown(Globals::Keys.Esc));
  EXPECT_FALSE(Keyboard::AsyncKeyDown(Globals::Keys.Return));
}

TEST_F(KeyboardMap, AfterLoadingTheAKeyIsStillNotEsc) {
  load();
  HeldKeys held({kA});
  EXPECT_FALSE(Keyboard::AsyncKeyDown(Globals::Keys.Esc));
  EXPECT_FALSE(Globals::FunctionKeyHeld());
  EXPECT_EQ(Globals::KeyDownFaceChange(), -1);
}

}  // namespace
