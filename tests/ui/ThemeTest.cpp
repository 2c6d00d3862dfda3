#include "ui/theme/Theme.h"

#include "common/Pref.h"

#include <gtest/gtest.h>

namespace {

class ThemeChoice : public ::testing::Test {
 protected:
  void TearDown() override { Theme::SetTheme(QStringLiteral("classic")); }
};

TEST_F(ThemeChoice, SlotsAndColoursOfTheCurrentTheme) {
  EXPECT_EQ(Theme::GetColor(QStringLiteral("bg_window")), QColor(0xD4, 0xD4, 0xD4));
  EXPECT_EQ(Theme::GetColor(QStringLiteral("BG_WINDOW")), QColor(0xD4, 0xD4, 0xD4));
  EXPECT_EQ(Theme::GetColor(QStringLiteral("bg_chrome")), QColor(0xC8, 0xC8, 0xC8));
  EXPECT_EQ(Theme::GetColor(QStringLiteral("no such slot")), QColor(Qt::black));
  EXPECT_EQ(Theme::GetColor(QString()), QColor(Qt::black));
  EXPECT_EQ(Theme::GetSlotNames().size(), 14);
  EXPECT_EQ(Theme::GetSlotNames().first(), QStringLiteral("bg_window"));
  EXPECT_EQ(Theme::GetSlotNames().last(), QStringLiteral("bg_chrome"));
}

TEST_F(ThemeChoice, SettingARegisteredThemeIgnoringCase) {
  Theme::SetTheme(QStringLiteral("OCEAN"));
  EXPECT_EQ(Theme::Current(), QStringLiteral("OCEAN"));
  EXPECT_TRUE(Theme::IsDark);
  EXPECT_TRUE(Pref::chatLogDark);
  EXPECT_EQ(Pref::themeName, QStringLiteral("OCEAN"));
  EXPECT_EQ(Theme::GetColor(QStringLiteral("bg_panel")), QColor(0x14, 0x26, 0x40));
  EXPECT_EQ(Theme::GetColor(QStringLiteral("bg_chrome")), QColor(0x0C, 0x17, 0x26));

  // An unknown name changes nothing.
  Theme::SetTheme(QStringLiteral("custom"));
  EXPECT_EQ(Theme::Current(), QStringLiteral("OCEAN"));
  EXPECT_TRUE(Theme::IsDark);
  EXPECT_EQ(Pref::themeName, QStringLiteral("OCEAN"));

  Theme::SetTheme(QStringLiteral("Sunset"));
  EXPECT_FALSE(Theme::IsDark);
  EXPECT_FALSE(Pref::chatLogDark);
  EXPECT_EQ(Theme::GetColor(QStringLiteral("shadow")), QColor(0x7A, 0x4B, 0x2A));
}

}  // namespace
