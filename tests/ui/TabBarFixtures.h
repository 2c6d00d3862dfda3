#pragma once
// Shared pieces of the tab bar tests: a look inside a tab, solid test
// pictures, pixel comparison, and a strip shown offscreen at a known size.
#include "graphics/MaskedPicture.h"
#include "ui/tabbar/CustomTab.h"
#include "ui/tabbar/CustomTabPanelTabs.h"
#include "ui/theme/Theme.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

// The private state of a tab that the tests look at and set.
struct CustomTabTestAccess {
  using Picture = CustomTab::Picture;

  // The badge images as if they had been loaded (nullptr: missing).
  static void UseBadgeArt(Picture chat, Picture whisper) {
    CustomTab::badgeArtTried = true;
    CustomTab::badgeChatPic = std::move(chat);
    CustomTab::badgeWhisperPic = std::move(whisper);
  }
  static void ForgetBadgeArt() {
    CustomTab::badgeArtTried = false;
    CustomTab::badgeChatPic.reset();
    CustomTab::badgeWhisperPic.reset();
  }
  static bool BadgeArtTried() { return CustomTab::badgeArtTried; }
  static Picture BadgeChatPic() { return CustomTab::badgeChatPic; }
  static void ForgetLabels() {
    CustomTab::badgeFitX.reset();
    CustomTab::badgeFitSize.reset();
  }
  static qint64 BadgeTextX(QPainter& g, const QString& label, qint64 box) {
    return CustomTab::BadgeTextX(g, label, box);
  }
  static qint64 OptimumSize(CustomTab& tab) { return tab.optimumSize(); }
  static bool MouseHit(const CustomTab& tab) { return tab.mMouseHit; }
  static const MaskedPicture* TabData(const CustomTab& tab) { return tab.mTabData.get(); }
  static const MaskedPicture* HitOverlay(const CustomTab& tab) { return tab.mHitOverlay.get(); }
  static QColor OverlayColour(const CustomTab& tab) { return tab.mOverlayColour; }
};

namespace TabBarTest {

// A picture of one colour, opaque.
inline std::shared_ptr<const MaskedPicture> Solid(int w, int h, QColor colour) {
  auto pic = std::make_shared<MaskedPicture>(w, h);
  pic->pixels().fill(colour);
  return pic;
}

// Colours equal within `tolerance` in each channel (alpha ignored).
inline ::testing::AssertionResult Near(QRgb actual, QColor expected, int tolerance = 2) {
  const int dr = std::abs(qRed(actual) - expected.red());
  const int dg = std::abs(qGreen(actual) - expected.green());
  const int db = std::abs(qBlue(actual) - expected.blue());
  if (dr <= tolerance && dg <= tolerance && db <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << QColor(actual).name().toStdString() << " is not "
                                       << expected.name().toStdString();
}

// `over` laid over `under` at opacity alpha / 255.
inline QColor Blend(QColor under, QColor over, int alpha) {
  const auto mix = [alpha](int u, int o) { return (u * (255 - alpha) + o * alpha + 127) / 255; };
  return QColor(mix(under.red(), over.red()), mix(under.green(), over.green()), mix(under.blue(), over.blue()));
}

// A strip shown offscreen (so Repaint paints at once), in the "classic"
// theme, with no badge labels remembered from other tests.
class ShownStrip : public ::testing::Test {
 protected:
  void SetUp() override {
    Theme::SetTheme(QStringLiteral("classic"));
    CustomTabTestAccess::ForgetLabels();
    strip = std::make_unique<CustomTabPanelTabs>();
    strip->resize(512, 20);
    strip->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(strip.get()));
  }
  void TearDown() override {
    strip.reset();
    Theme::SetTheme(QStringLiteral("classic"));
  }

  // Appends tabs whose best width is well above `width` and then gives each
  // that width, placed end to end.
  void AppendWideTabs(int count, qint64 width, bool closeBoxes = false) {
    for (int i = 0; i < count; ++i)
      strip->appendTab(QStringLiteral("Server number %1 with a long name").arg(i), closeBoxes);
    for (const auto& tab : strip->tabs()) {
      tab->setWidth(width);
      EXPECT_EQ(tab->width(), width);
    }
    strip->fixLocations();
  }

  // The strip as it paints now.
  QImage Shot() {
    QImage image(strip->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    strip->render(&image);
    return image;
  }

  std::unique_ptr<CustomTabPanelTabs> strip;
};

}  // namespace TabBarTest
