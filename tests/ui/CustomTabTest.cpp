// One tab: its model, its size and its answers to the pointer.
#include "graphics/ProjectPictures.h"
#include "tests/ui/TabBarFixtures.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using TabBarTest::Solid;

const QString kLong = QStringLiteral("A server with a rather long name");

TEST(CustomTab, OversizedIconIsReplacedByAFittedCopy) {
  for (const QSize size : {QSize(17, 10), QSize(10, 17), QSize(40, 40)}) {
    const auto original = Solid(size.width(), size.height(), Qt::red);
    const CustomTab tab(QStringLiteral("x"), original, false, 0);
    ASSERT_TRUE(tab.icon());
    EXPECT_NE(tab.icon(), original);
    EXPECT_EQ(tab.icon()->width(), 16);
    EXPECT_EQ(tab.icon()->height(), 16);
    EXPECT_EQ(tab.icon()->transparent(), 1);
  }
  const auto fits = Solid(16, 16, Qt::red);
  const CustomTab tab(QStringLiteral("x"), fits, false, 0);
  EXPECT_EQ(tab.icon(), fits);
}

TEST(CustomTab, OptimumWidthAddsItsParts) {
  CustomTab plain(QString(), false, 0);
  // Outline insets 6 and 6 from the shipped art, and 13 of spacing.
  EXPECT_EQ(CustomTabTestAccess::OptimumSize(plain), 25);
  CustomTab withIcon(QString(), Solid(8, 8, Qt::red), false, 0);
  EXPECT_EQ(CustomTabTestAccess::OptimumSize(withIcon), 25 + 16);
  CustomTab withClose(QString(), true, 0);
  EXPECT_EQ(CustomTabTestAccess::OptimumSize(withClose), 25 + ProjectPictures::closeBoxData()->width());
  CustomTab captioned(kLong, false, 0);
  EXPECT_EQ(CustomTabTestAccess::OptimumSize(captioned),
            25 + CustomTabGlobals::stringWidth(kLong, 13, QStringLiteral("System")));
  EXPECT_EQ(captioned.width(), CustomTabTestAccess::OptimumSize(captioned));
}

class MissingPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(mEmpty.isValid());
    ProjectPictures::UseFolder(mEmpty.path());
  }
  void TearDown() override { ProjectPictures::UseFolder({}); }

 private:
  QTemporaryDir mEmpty;
};

TEST_F(MissingPictures, PlainRectangleOfFallbackSizes) {
  CustomTab tab(QString(), true, 0);
  // No close box can be made without its image.
  EXPECT_FALSE(tab.closeBox());
  // Both outlines count 6.
  EXPECT_EQ(CustomTabTestAccess::OptimumSize(tab), 25);
  EXPECT_EQ(tab.width(), 25);
  // Without artwork a new tab is 22 high, and has no shape mask.
  EXPECT_EQ(tab.height(), 22);
  EXPECT_FALSE(tab.tabPicture()->hasMask());
}

TEST(CustomTab, RequestedWidthIsClampedToEightyAndTheOptimum) {
  CustomTab narrow(QString(), false, 0);  // optimum 25
  struct Row {
    qint64 requested;
    qint64 width;
  };
  for (const Row r : {Row{50, 80}, Row{1000, 80}, Row{0, 25}, Row{-5, 25}, Row{79, 80}}) {
    narrow.setWidth(r.requested);
    EXPECT_EQ(narrow.width(), r.width) << r.requested;
  }
  CustomTab wide(kLong, false, 0);
  const qint64 optimum = CustomTabTestAccess::OptimumSize(wide);
  ASSERT_GT(optimum, 120);
  for (const Row r : {Row{50, 80}, Row{100, 100}, Row{optimum + 50, optimum}, Row{0, optimum}}) {
    wide.setWidth(r.requested);
    EXPECT_EQ(wide.width(), r.width) << r.requested;
  }
}

TEST(CustomTab, CaptionChangeOfLetterCaseOnlyLeavesTheTabAlone) {
  CustomTab tab(QStringLiteral("Home"), false, 0);
  const MaskedPicture* before = tab.tabPicture();
  tab.setCaption(QStringLiteral("HOME"));
  EXPECT_EQ(tab.caption(), QStringLiteral("Home"));
  EXPECT_EQ(tab.tabPicture(), before);
  tab.setCaption(QStringLiteral("Elsewhere"));
  EXPECT_EQ(tab.caption(), QStringLiteral("Elsewhere"));
  EXPECT_NE(tab.tabPicture(), before);
}

TEST(CustomTab, SettingTheCloseBoxItHasRebuildsNothing) {
  CustomTab tab(QStringLiteral("Home"), true, 0);
  const MaskedPicture* before = tab.tabPicture();
  tab.setCloseBox(true);
  EXPECT_EQ(tab.tabPicture(), before);
  tab.setCloseBox(false);
  EXPECT_FALSE(tab.closeBox());
  EXPECT_EQ(tab.closeBoxButton(), nullptr);
  tab.setCloseBox(true);
  EXPECT_TRUE(tab.closeBox());
}

TEST(CustomTab, CloseBoxSitsAtTheRightEndCentred) {
  CustomTab tab(kLong, true, 0);
  const auto data = ProjectPictures::closeBoxData();
  const LittleMiscButton* box = tab.closeBoxButton();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->x, tab.width() - 6 - data->width());
  EXPECT_EQ(box->y, (tab.height() - data->height()) / 2 + 1);
}

// A tab at (100, 10) with a close box, whose far edges are known.
class TabPointer : public ::testing::Test {
 protected:
  TabPointer() : tab(kLong, true, 0) {
    tab.setX(100);
    tab.setY(10);
    const LittleMiscButton* box = tab.closeBoxButton();
    boxX = 100 + box->x + 3;
    boxY = 10 + box->y + 3;
  }

  CustomTab tab;
  qint64 boxX = 0;
  qint64 boxY = 0;
};

TEST_F(TabPointer, FarEdgesHit) {
  EXPECT_TRUE(tab.mouseDown(100 + tab.width(), 10 + tab.height()));
  EXPECT_TRUE(tab.mouseDown(100, 10));
  EXPECT_FALSE(tab.mouseDown(99, 12));
  EXPECT_FALSE(tab.mouseDown(101, 11 + tab.height()));
}

TEST_F(TabPointer, BodyPressDragAndRelease) {
  EXPECT_TRUE(tab.mouseDown(110, 12));
  EXPECT_FALSE(tab.isClosing());
  EXPECT_TRUE(tab.mouseDrag(111, 12));  // the pressed look comes on
  EXPECT_TRUE(CustomTabTestAccess::MouseHit(tab));
  EXPECT_FALSE(tab.mouseDrag(112, 12));
  EXPECT_TRUE(tab.mouseDrag(50, 12));  // off the tab
  EXPECT_FALSE(tab.mouseUp(50, 12));
  EXPECT_TRUE(tab.mouseDown(110, 12));
  EXPECT_TRUE(tab.mouseUp(115, 12));
  EXPECT_FALSE(CustomTabTestAccess::MouseHit(tab));
}

TEST_F(TabPointer, CloseBoxClosesOnlyAfterThePointerHoveredIt) {
  // No move over it first: no close.
  EXPECT_TRUE(tab.mouseDown(boxX, boxY));
  EXPECT_TRUE(tab.isClosing());
  EXPECT_FALSE(tab.mouseUp(boxX, boxY));
  EXPECT_FALSE(tab.isClosing());

  EXPECT_TRUE(tab.mouseMove(boxX, boxY));
  EXPECT_TRUE(tab.mouseDown(boxX, boxY));
  EXPECT_TRUE(tab.mouseUp(boxX, boxY));
  EXPECT_FALSE(tab.isClosing());
}

TEST_F(TabPointer, DraggingOffTheCloseBoxAndBack) {
  (void)tab.mouseMove(boxX, boxY);
  ASSERT_TRUE(tab.mouseDown(boxX, boxY));
  EXPECT_TRUE(tab.mouseDrag(110, 12));  // off: the hover changes
  EXPECT_FALSE(tab.mouseUp(110, 12));

  (void)tab.mouseMove(boxX, boxY);
  ASSERT_TRUE(tab.mouseDown(boxX, boxY));
  EXPECT_TRUE(tab.mouseDrag(110, 12));
  EXPECT_TRUE(tab.mouseDrag(boxX, boxY));  // back on: armed again
  EXPECT_TRUE(tab.mouseUp(boxX, boxY));
  EXPECT_FALSE(CustomTabTestAccess::MouseHit(tab));
}

TEST_F(TabPointer, HiddenOrDisabledTabTakesNoHitsButItsCloseBoxStillArms) {
  for (int variant = 0; variant < 2; ++variant) {
    tab.visible = variant != 0;
    tab.enabled = variant == 0;
    EXPECT_FALSE(tab.mouseDown(110, 12)) << variant;
    EXPECT_FALSE(tab.mouseMove(boxX, boxY));
    EXPECT_FALSE(tab.closeBoxButton()->hovered());
    EXPECT_FALSE(tab.mouseDrag(110, 12));
    // The press on the close box is still the tab's.
    EXPECT_TRUE(tab.mouseDown(boxX, boxY));
    EXPECT_TRUE(tab.isClosing());
    EXPECT_FALSE(tab.mouseUp(boxX, boxY));
  }
}

}  // namespace
