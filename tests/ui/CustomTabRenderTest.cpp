// How a tab looks: its pictures, dimming, pressed and disabled looks, icon
// and unread badge.
#include "graphics/ProjectPictures.h"
#include "tests/ui/TabBarFixtures.h"

#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using TabBarTest::Blend;
using TabBarTest::Near;
using TabBarTest::Solid;

const QColor kPanel(0xDC, 0xDC, 0xDC);  // "bg_panel" of "classic"
const QColor kAccent(0x00, 0x66, 0xCC);
const QColor kDarkPanel(0x25, 0x25, 0x26);
const QColor kChatBadge(0x2B, 0x91, 0xC8);
const QColor kWhisperBadge(0xC2, 0x55, 0xB1);
const QColor kBackground(0x10, 0x80, 0x10);

// The tab painted at (0, 0) on a green picture of its size.
QImage Painted(CustomTab& tab, bool front) {
  QImage image(int(tab.width()), int(tab.height()), QImage::Format_ARGB32_Premultiplied);
  image.fill(kBackground);
  QPainter g(&image);
  tab.paint(g, front);
  return image;
}

// Pixels of the box that are white (a badge label's ink).
int WhitePixels(const QImage& image, const QRect& box) {
  int count = 0;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) {
      const QRgb p = image.pixel(x, y);
      count += qRed(p) > 235 && qGreen(p) > 235 && qBlue(p) > 235;
    }
  return count;
}

class TabLook : public ::testing::Test {
 protected:
  void SetUp() override {
    Theme::SetTheme(QStringLiteral("classic"));
    CustomTabTestAccess::ForgetLabels();
    CustomTabTestAccess::UseBadgeArt(nullptr, nullptr);
  }
  void TearDown() override {
    Theme::SetTheme(QStringLiteral("classic"));
    CustomTabTestAccess::ForgetBadgeArt();
  }
};

TEST_F(TabLook, FaceIsPanelWithAccentLineAndShapedEnds) {
  CustomTab tab(QStringLiteral("Home"), false, 0);
  const QImage front = Painted(tab, true);
  const int w = int(tab.width());
  EXPECT_TRUE(Near(front.pixel(w - 8, 2), kPanel, 0));
  EXPECT_TRUE(Near(front.pixel(w / 2, tab.height() - 1), kAccent, 0));
  EXPECT_TRUE(Near(front.pixel(w / 2, tab.height() - 2), kAccent, 0));
  // The slanted ends leave the top corners out.
  EXPECT_TRUE(Near(front.pixel(0, 0), kBackground, 0));
  EXPECT_TRUE(Near(front.pixel(w - 1, 0), kBackground, 0));
  EXPECT_TRUE(Near(front.pixel(0, tab.height() - 1), kAccent, 0));
}

TEST_F(TabLook, BackTabsAreDimmedTheFrontTabNever) {
  CustomTab tab(QStringLiteral("Home"), false, 0);
  const int x = int(tab.width()) - 8;
  EXPECT_TRUE(Near(Painted(tab, false).pixel(x, 2), Blend(kPanel, QColor(0x88, 0x88, 0x88), 119)));
  EXPECT_TRUE(Near(Painted(tab, true).pixel(x, 2), kPanel, 0));
  // The overlay is black again after every paint of an enabled tab.
  EXPECT_EQ(CustomTabTestAccess::OverlayColour(tab), QColor(Qt::black));

  Theme::SetTheme(QStringLiteral("dark"));
  tab.ApplyTheme();
  EXPECT_TRUE(Near(Painted(tab, false).pixel(x, 2), Blend(kDarkPanel, Qt::black, 119)));
  EXPECT_TRUE(Near(Painted(tab, true).pixel(x, 2), kDarkPanel, 0));
}

TEST_F(TabLook, PressedLookIsABlackLayerBehindTheSelectedTabOnly) {
  CustomTab tab(QStringLiteral("Home"), false, 0);
  const int x = int(tab.width()) - 8;
  ASSERT_TRUE(tab.mouseDown(x, 2));
  ASSERT_TRUE(tab.mouseDrag(x, 3));
  EXPECT_TRUE(Near(Painted(tab, false).pixel(x, 2), Blend(kPanel, Qt::black, 119)));
  EXPECT_TRUE(Near(Painted(tab, true).pixel(x, 2), kPanel, 0));
  // In a dark theme a pressed back tab looks like an unpressed one.
  Theme::SetTheme(QStringLiteral("dark"));
  tab.ApplyTheme();
  const QRgb pressed = Painted(tab, false).pixel(x, 2);
  (void)tab.mouseUp(x, 3);
  EXPECT_EQ(Painted(tab, false).pixel(x, 2), pressed);
}

TEST_F(TabLook, DisabledTabsAreWhitened) {
  CustomTab tab(QStringLiteral("Home"), false, 0);
  tab.enabled = false;
  const int x = int(tab.width()) - 8;
  EXPECT_TRUE(Near(Painted(tab, true).pixel(x, 2), Blend(kPanel, Qt::white, 119)));
  EXPECT_TRUE(
      Near(Painted(tab, false).pixel(x, 2), Blend(Blend(kPanel, QColor(0x88, 0x88, 0x88), 119), Qt::white, 119)));
  EXPECT_EQ(CustomTabTestAccess::OverlayColour(tab), QColor(Qt::white));
}

TEST_F(TabLook, InvisibleTabDrawsNothing) {
  CustomTab tab(QStringLiteral("Home"), false, 0);
  tab.visible = false;
  EXPECT_TRUE(Near(Painted(tab, true).pixel(int(tab.width()) / 2, 5), kBackground, 0));
}

TEST_F(TabLook, UnchangedWidthWithoutForceRebuildsNothing) {
  CustomTab tab(QStringLiteral("Home"), false, 0);
  tab.enabled = false;
  (void)Painted(tab, true);
  const MaskedPicture* picture = tab.tabPicture();
  const MaskedPicture* face = CustomTabTestAccess::TabData(tab);
  tab.setWidth(tab.width());
  EXPECT_EQ(tab.tabPicture(), picture);
  EXPECT_EQ(CustomTabTestAccess::TabData(tab), face);
  EXPECT_EQ(CustomTabTestAccess::OverlayColour(tab), QColor(Qt::white));
  tab.ApplyTheme();  // forced
  EXPECT_NE(tab.tabPicture(), picture);
}

TEST_F(TabLook, IconOrBadgeByUnreadCount) {
  CustomTab tab(QStringLiteral("Home"), Solid(16, 16, Qt::red), false, 0);
  const int h = int(tab.height());
  const int top = (h - 16) / 2 + 1;
  // 6 is the left outline's width; a point of the circle below its label.
  const QPoint disc(6 + 8, top + 14);

  tab.pendingShown = 0;
  EXPECT_TRUE(Near(Painted(tab, true).pixel(disc), Qt::red, 0));
  tab.pendingShown = -3;
  EXPECT_TRUE(Near(Painted(tab, true).pixel(disc), Qt::red, 0));

  struct Row {
    qint64 count;
    qint64 status;
    QColor circle;
  };
  for (const Row r :
       {Row{1, 0, kChatBadge}, Row{9, 2, kChatBadge}, Row{10, 6, kWhisperBadge}, Row{500, 0, kChatBadge}}) {
    tab.pendingShown = r.count;
    tab.wtfstatus = r.status;
    const QImage shown = Painted(tab, true);
    EXPECT_TRUE(Near(shown.pixel(disc), r.circle, 0)) << r.count;
    EXPECT_GT(WhitePixels(shown, QRect(6 + 3, top + 4, 10, 9)), 4) << "label of " << r.count;
  }
}

TEST_F(TabLook, NoIconNoBadge) {
  CustomTab tab(QStringLiteral("Home"), false, 0);
  tab.pendingShown = 5;
  const QImage shown = Painted(tab, true);
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < 6 + 16; ++x) EXPECT_FALSE(Near(shown.pixel(x, y), kChatBadge, 30)) << x << "," << y;
}

TEST_F(TabLook, BadgeArtTakesThePlaceOfTheCircle) {
  CustomTabTestAccess::UseBadgeArt(Solid(16, 16, QColor(0x10, 0x20, 0x30)), Solid(16, 16, QColor(0x30, 0x20, 0x10)));
  CustomTab tab(QStringLiteral("Home"), Solid(16, 16, Qt::red), false, 0);
  const int top = (int(tab.height()) - 16) / 2 + 1;
  tab.pendingShown = 3;
  EXPECT_TRUE(Near(Painted(tab, true).pixel(6, top), QColor(0x10, 0x20, 0x30), 0));
  tab.wtfstatus = 6;
  EXPECT_TRUE(Near(Painted(tab, true).pixel(6, top), QColor(0x30, 0x20, 0x10), 0));
}

TEST_F(TabLook, BadgeArtLoadsOnceFromTheResourceFolder) {
  CustomTabTestAccess::ForgetBadgeArt();
  CustomTab tab(QStringLiteral("Home"), Solid(16, 16, Qt::red), false, 0);
  tab.pendingShown = 2;
  (void)Painted(tab, true);
  EXPECT_TRUE(CustomTabTestAccess::BadgeArtTried());
  const auto art = CustomTabTestAccess::BadgeChatPic();
  ASSERT_TRUE(art);
  EXPECT_EQ(art->width(), 16);
  (void)Painted(tab, true);
  EXPECT_EQ(CustomTabTestAccess::BadgeChatPic(), art);
}

TEST_F(TabLook, LongCaptionIsCutBeforeTheCloseBox) {
  CustomTab tab(QStringLiteral("An extremely long server name that cannot fit"), true, 0);
  tab.setWidth(80);
  ASSERT_EQ(tab.width(), 80);
  const QImage shown = Painted(tab, true);
  const int boxLeft = int(tab.closeBoxButton()->x);
  const int room = 80 - (6 + 7 + int(ProjectPictures::closeBoxData()->width()) + 6);
  const auto ink = [&shown](int x0, int x1) {
    int count = 0;
    for (int y = 2; y < shown.height() - 2; ++y)
      for (int x = x0; x < x1; ++x) count += qGray(shown.pixel(x, y)) < 100;
    return count;
  };
  EXPECT_GT(ink(9, 9 + room), 10);
  EXPECT_EQ(ink(9 + room, boxLeft), 0);
  // The close box is drawn whole: its grey disc shows at its left edge.
  EXPECT_TRUE(Near(shown.pixel(boxLeft + 1, int(tab.closeBoxButton()->y) + 6), QColor(0xEE, 0xEE, 0xEE), 40));
}

// A painter on a picture, set up as a badge label is drawn: bold at 11.
class BadgeLabel : public TabLook {
 protected:
  void SetUp() override {
    TabLook::SetUp();
    QFont font = CustomTabGlobals::TextFont(QStringLiteral("System"), 11);
    font.setBold(true);
    g.setFont(font);
  }

  MaskedPicture scratch{40, 40};
  QPainter g{&scratch.pixels()};
};

TEST_F(BadgeLabel, MeasuredOncePerLabel) {
  const qint64 first = CustomTabTestAccess::BadgeTextX(g, QStringLiteral("7"), 16);
  EXPECT_EQ(g.font().pointSizeF(), 11);
  EXPECT_GT(first, 0);
  EXPECT_LT(first, 16);
  // Another size and font: the first answer and size come back.
  g.setFont(CustomTabGlobals::TextFont(QStringLiteral("System"), 20));
  EXPECT_EQ(CustomTabTestAccess::BadgeTextX(g, QStringLiteral("7"), 16), first);
  EXPECT_EQ(g.font().pointSizeF(), 11);
}

TEST_F(BadgeLabel, WideLabelShrinksPointByPointDownToEight) {
  (void)CustomTabTestAccess::BadgeTextX(g, QStringLiteral("WWWW"), 16);
  EXPECT_EQ(g.font().pointSizeF(), 8);
}

// Tabs 22 high: no tab artwork, and a 16 × 16 close box.
class PlainTabs : public TabLook {
 protected:
  void SetUp() override {
    TabLook::SetUp();
    ASSERT_TRUE(mDir.isValid());
    const auto save = [this](const char* name, QColor colour) {
      QImage image(16, 16, QImage::Format_RGB32);
      image.fill(colour);
      ASSERT_TRUE(image.save(mDir.filePath(QLatin1String(name)), "BMP"));
    };
    save("closeBoxData.bmp", Qt::red);
    save("closeBoxMask.bmp", Qt::black);
    save("closeBoxMaskOver.bmp", Qt::black);
    save("closeBoxMaskClicked.bmp", Qt::black);
    ProjectPictures::UseFolder(mDir.path());
  }
  void TearDown() override {
    ProjectPictures::UseFolder({});
    TabLook::TearDown();
  }

 private:
  QTemporaryDir mDir;
};

// The first row (from the top) in column x whose colour is near `colour`.
int FirstRow(const QImage& image, int x, QColor colour, int tolerance = 0) {
  for (int y = 0; y < image.height(); ++y)
    if (Near(image.pixel(x, y), colour, tolerance)) return y;
  return -1;
}

TEST_F(PlainTabs, BadgeCloseBoxAndIconsCentredInTwentyTwoPixels) {
  CustomTab tab(QStringLiteral("Home"), Solid(16, 16, Qt::blue), true, 0);
  ASSERT_EQ(tab.height(), 22);
  EXPECT_EQ(tab.closeBoxButton()->y, 4);
  EXPECT_EQ(FirstRow(Painted(tab, true), 6 + 8, Qt::blue), 4);
  EXPECT_EQ(FirstRow(Painted(tab, true), int(tab.closeBoxButton()->x) + 8, Qt::red), 4);
  tab.pendingShown = 4;
  // The circle's edge is smoothed: its first row is nearly, not exactly, the
  // badge colour.
  EXPECT_EQ(FirstRow(Painted(tab, true), 6 + 8, kChatBadge, 12), 4);

  // A 15-pixel icon lands half a pixel lower: at 4.5.
  CustomTab odd(QStringLiteral("Home"), Solid(15, 15, Qt::blue), false, 0);
  const QImage shown = Painted(odd, true);
  const int firstBlue = FirstRow(shown, 6 + 7, Qt::blue);
  EXPECT_TRUE(firstBlue == 4 || firstBlue == 5) << firstBlue;
  EXPECT_FALSE(Near(shown.pixel(6 + 7, 3), Qt::blue, 10));
}

}  // namespace
