// The tab strip: its tab operations and events, its layout and overflow, and
// how it paints.
#include "graphics/ProjectPictures.h"
#include "tests/support/FakeAlertService.h"
#include "tests/ui/TabBarFixtures.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using TabBarTest::Blend;
using TabBarTest::Near;
using TabBarTest::ShownStrip;
using TabBarTest::Solid;

// Every event the strip raises, in order, as text.
class EventLog {
 public:
  explicit EventLog(CustomTabPanelTabs& strip) {
    QObject::connect(&strip, &CustomTabPanelTabs::TabChanged, &strip,
                     [this](qint64 i) { events.append(QStringLiteral("changed %1").arg(i)); });
    QObject::connect(&strip, &CustomTabPanelTabs::TabRemoved, &strip,
                     [this](qint64 i) { events.append(QStringLiteral("removed %1").arg(i)); });
    QObject::connect(&strip, &CustomTabPanelTabs::TabsReordered, &strip, [this](qint64 from, qint64 to) {
      events.append(QStringLiteral("reordered %1 %2").arg(from).arg(to));
    });
    strip.CancelRemoveTab = [this](qint64 i) {
      events.append(QStringLiteral("cancel? %1").arg(i));
      return keep;
    };
  }
  QStringList take() {
    QStringList out = events;
    events.clear();
    return out;
  }

  QStringList events;
  bool keep = false;
};

TEST(TabStripModel, NewStripHasNothing) {
  CustomTabPanelTabs strip;
  EXPECT_EQ(strip.value(), -1);
  EXPECT_EQ(strip.tabCount(), 0);
  EXPECT_EQ(strip.caption(0), QString());
  EXPECT_FALSE(strip.closeBox(0));
  EXPECT_FALSE(strip.enabled(0));
  EXPECT_EQ(strip.icon(0), nullptr);
  EXPECT_EQ(strip.tabIndexAtX(10), -1);
  EXPECT_EQ(strip.drawIndex(3), 0);
  EXPECT_FALSE(strip.focusPolicy() & Qt::TabFocus);
}

class TabStrip : public ShownStrip {
 protected:
  void SetUp() override {
    ShownStrip::SetUp();
    log = std::make_unique<EventLog>(*strip);
  }
  std::unique_ptr<EventLog> log;
};

TEST_F(TabStrip, AppendingSelectsEachNewTab) {
  strip->appendTab(QStringLiteral("zero"));
  strip->appendTab(QStringLiteral("one"), true);
  strip->appendTab(QStringLiteral("two"), Solid(16, 16, Qt::red), true);
  EXPECT_EQ(log->take(), (QStringList{"changed 0", "changed 1", "changed 2"}));
  EXPECT_EQ(strip->value(), 2);
  EXPECT_EQ(strip->caption(1), QStringLiteral("one"));
  EXPECT_FALSE(strip->closeBox(0));
  EXPECT_TRUE(strip->closeBox(1));
  EXPECT_TRUE(strip->icon(2));
  for (qint64 i = 0; i < 3; ++i) EXPECT_EQ(strip->tabs()[std::size_t(i)]->index(), i);
}

TEST_F(TabStrip, SettingValueSelectsByTheRules) {
  for (const char* caption : {"zero", "one", "two"}) strip->appendTab(QLatin1String(caption));
  log->take();
  strip->setValue(0);
  EXPECT_EQ(log->take(), QStringList{"changed 0"});
  strip->setValue(0);  // already selected: nothing
  EXPECT_TRUE(log->take().isEmpty());
  strip->setValue(5);  // beyond the last: the first, even when selected
  EXPECT_EQ(log->take(), QStringList{"changed 0"});
  strip->setValue(-1);  // below 0: the last
  EXPECT_EQ(log->take(), QStringList{"changed 2"});
  EXPECT_EQ(strip->value(), 2);

  strip->setEnabled(1, false);
  EXPECT_FALSE(strip->enabled(1));
  strip->setValue(1);  // a disabled tab only repaints
  EXPECT_TRUE(log->take().isEmpty());
  EXPECT_EQ(strip->value(), 2);
}

TEST_F(TabStrip, RemovingTheSelectedTabSelectsThePreviousSelection) {
  for (const char* caption : {"zero", "one", "two"}) strip->appendTab(QLatin1String(caption));
  strip->setValue(0);
  strip->setValue(2);
  log->take();
  strip->removeTab(2);
  EXPECT_EQ(log->take(), (QStringList{"cancel? 2", "removed 2"}));
  EXPECT_EQ(strip->value(), 0);
  EXPECT_EQ(strip->tabCount(), 2);
}

TEST_F(TabStrip, RemovingAnEarlierTabKeepsTheSelectedOne) {
  for (const char* caption : {"zero", "one", "two", "three"}) strip->appendTab(QLatin1String(caption));
  strip->setValue(2);
  const CustomTab* selected = strip->tabs()[2].get();
  strip->removeTab(1);
  EXPECT_EQ(strip->value(), 1);
  EXPECT_EQ(strip->tabs()[1].get(), selected);
  EXPECT_EQ(strip->caption(1), QStringLiteral("two"));
}

TEST_F(TabStrip, TheOwnerCanKeepATab) {
  for (const char* caption : {"zero", "one"}) strip->appendTab(QLatin1String(caption));
  log->take();
  log->keep = true;
  strip->removeTab(0);
  EXPECT_EQ(log->take(), QStringList{"cancel? 0"});
  EXPECT_EQ(strip->tabCount(), 2);
  // Asked even for an index out of range.
  log->keep = false;
  strip->removeTab(7);
  EXPECT_EQ(log->take(), QStringList{"cancel? 7"});
  EXPECT_EQ(strip->tabCount(), 2);
}

TEST_F(TabStrip, RemovedEventSeesTheStripAlreadyUpdated) {
  for (const char* caption : {"zero", "one", "two"}) strip->appendTab(QLatin1String(caption));
  qint64 countSeen = -1;
  qint64 valueSeen = -2;
  QObject::connect(strip.get(), &CustomTabPanelTabs::TabRemoved, strip.get(), [&](qint64) {
    countSeen = strip->tabCount();
    valueSeen = strip->value();
  });
  strip->removeTab(2);
  EXPECT_EQ(countSeen, 2);
  EXPECT_EQ(valueSeen, 1);
}

TEST_F(TabStrip, ClearRaisesNothing) {
  for (const char* caption : {"zero", "one"}) strip->appendTab(QLatin1String(caption));
  log->take();
  strip->clear();
  EXPECT_TRUE(log->take().isEmpty());
  EXPECT_EQ(strip->value(), -1);
  EXPECT_EQ(strip->tabCount(), 0);
  // The stale overflow state is not looked for afterwards.
  strip->appendTab(QStringLiteral("again"));
  EXPECT_EQ(strip->value(), 0);
}

TEST_F(TabStrip, PerTabSettersIgnoreIndexesOutOfRange) {
  strip->appendTab(QStringLiteral("zero"));
  strip->setCaption(3, QStringLiteral("x"));
  strip->setCloseBox(-1, true);
  strip->setIcon(1, Solid(4, 4, Qt::red));
  strip->setEnabled(9, false);
  EXPECT_EQ(strip->caption(0), QStringLiteral("zero"));
  strip->setCaption(0, QStringLiteral("renamed"));
  strip->setCloseBox(0, true);
  strip->setIcon(0, Solid(4, 4, Qt::red));
  EXPECT_EQ(strip->caption(0), QStringLiteral("renamed"));
  EXPECT_TRUE(strip->closeBox(0));
  EXPECT_TRUE(strip->icon(0));
}

TEST_F(TabStrip, EventsRaisedOnlyWhenHandled) {
  CustomTabPanelTabs bare;
  EXPECT_FALSE(bare.IsEventImplemented(QStringLiteral("TabChanged")));
  EXPECT_FALSE(bare.IsEventImplemented(QStringLiteral("CancelRemoveTab")));
  EXPECT_TRUE(strip->IsEventImplemented(QStringLiteral("TabChanged")));
  EXPECT_TRUE(strip->IsEventImplemented(QStringLiteral("tabsreordered")));
  EXPECT_TRUE(strip->IsEventImplemented(QStringLiteral("CancelRemoveTab")));
  EXPECT_FALSE(strip->IsEventImplemented(QStringLiteral("Open")));
  // Unhandled, a removal goes ahead.
  bare.appendTab(QStringLiteral("zero"));
  bare.removeTab(0);
  EXPECT_EQ(bare.tabCount(), 0);
}

TEST_F(TabStrip, PaintingOrderIsTheOrderOfSelection) {
  for (const char* caption : {"zero", "one", "two"}) strip->appendTab(QLatin1String(caption));
  strip->setValue(0);
  QStringList order;
  for (const auto& tab : strip->drawOrder()) order.append(tab->caption());
  EXPECT_EQ(order, (QStringList{"one", "two", "zero"}));
  EXPECT_EQ(strip->drawIndex(0), 2);
  EXPECT_EQ(strip->drawIndex(1), 0);
}

TEST_F(TabStrip, FacingChangeLaysOutVerticalStripsOnly) {
  strip->setFacing(0);
  EXPECT_EQ(strip->width(), 512);
  strip->setFacing(2);
  EXPECT_EQ(strip->width(), ProjectPictures::tabBackground()->height() + ProjectPictures::tabSeparator()->height());
  strip->resize(512, 200);
  strip->setFacing(2);  // unchanged: no new fit
  EXPECT_EQ(strip->width(), 512);
}

TEST_F(TabStrip, OpensOnceWithTheButtonAndTheIcons) {
  EXPECT_TRUE(strip->scrollRightIcn());
  QSignalSpy opened(strip.get(), &CustomTabPanelTabs::Open);
  strip->Event_Open();
  EXPECT_EQ(opened.count(), 0);
  for (const auto& icon : {strip->tab_chat, strip->tab_offline, strip->tab_killed, strip->tab_active,
                           strip->tab_whisper, strip->tab_page}) {
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->width(), 16);
  }
  CustomTabPanelTabs fresh;
  QSignalSpy freshOpened(&fresh, &CustomTabPanelTabs::Open);
  EXPECT_FALSE(fresh.scrollRightIcn());
  fresh.Event_Open();
  EXPECT_EQ(freshOpened.count(), 1);
  EXPECT_TRUE(fresh.scrollRightIcn());
}

// ---- Layout ----

TEST(TabStripLayout, FourWideTabsShrinkTogetherIntoTheStrip) {
  // Not shown, so no paint has marked a tab as beyond the edge.
  CustomTabPanelTabs strip;
  strip.resize(512, 20);
  for (int i = 0; i < 4; ++i) strip.appendTab(QStringLiteral("Server number %1 with a long name").arg(i));
  for (const auto& tab : strip.tabs()) tab->setWidth(150);
  strip.fixLocations();
  QList<qint64> xs;
  for (const auto& tab : strip.tabs()) xs.append(tab->x());
  EXPECT_EQ(xs, (QList<qint64>{0, 144, 288, 432}));
  // Free space 512 − (432 + 150) − 6 = −76: each tab 19 narrower.
  strip.sizeChanged();
  xs.clear();
  for (const auto& tab : strip.tabs()) {
    EXPECT_EQ(tab->width(), 131);
    xs.append(tab->x());
  }
  EXPECT_EQ(xs, (QList<qint64>{0, 125, 250, 375}));
}

TEST_F(TabStrip, TabsAtTheirBestWidthDoNotGrow) {
  strip->appendTab(QStringLiteral("a"));
  strip->appendTab(QStringLiteral("b"));
  // Best widths below 80: a positive request gives 80, never more.
  for (const auto& tab : strip->tabs()) EXPECT_EQ(tab->width(), 80);
  strip->sizeChanged();
  for (const auto& tab : strip->tabs()) EXPECT_EQ(tab->width(), 80);
  EXPECT_EQ(strip->tabs()[1]->x(), 74);
}

TEST_F(TabStrip, SlotsUnderAPosition) {
  AppendWideTabs(3, 100);
  struct Row {
    qint64 position;
    qint64 slot;
  };
  for (const Row r : {Row{0, 0}, Row{46, 0}, Row{47, 1}, Row{140, 1}, Row{141, 2}, Row{5000, 2}, Row{-20, 0}})
    EXPECT_EQ(strip->tabIndexAtX(r.position), r.slot) << r.position;
}

TEST_F(TabStrip, WithoutTheOutlinePictureTabsOverlapBySix) {
  QTemporaryDir empty;
  ASSERT_TRUE(empty.isValid());
  AppendWideTabs(3, 100);
  ProjectPictures::UseFolder(empty.path());
  EXPECT_EQ(strip->RightOutlineW(), 6);
  strip->fixLocations();
  ProjectPictures::UseFolder({});
  QList<qint64> xs;
  for (const auto& tab : strip->tabs()) xs.append(tab->x());
  EXPECT_EQ(xs, (QList<qint64>{0, 94, 188}));
}

TEST_F(TabStrip, OverflowHidesTabsBeyondTheEdgeAndShowsTheButton) {
  AppendWideTabs(5, 150);
  strip->Repaint();
  for (qint64 i = 0; i < 5; ++i) EXPECT_EQ(strip->tabs()[std::size_t(i)]->visible, i < 3) << i;
  EXPECT_EQ(strip->hiddenIndex(), 3);
  const LittleMiscButton* button = strip->scrollRightIcn();
  ASSERT_TRUE(button);
  EXPECT_TRUE(button->visible);
  EXPECT_EQ(button->x, 495);
  EXPECT_EQ(button->y, 2);
  // The selected tab (4) stays hidden while selected.
  EXPECT_EQ(strip->value(), 4);

  // The layout pass only looks at the tabs that showed.
  strip->sizeChanged();
  EXPECT_EQ(strip->tabs()[4]->width(), 150);
}

TEST_F(TabStrip, WhenAllFitNothingIsHidden) {
  AppendWideTabs(3, 100);
  strip->Repaint();
  EXPECT_EQ(strip->hiddenIndex(), 2);
  EXPECT_FALSE(strip->scrollRightIcn()->visible);
  for (const auto& tab : strip->tabs()) EXPECT_TRUE(tab->visible);
}

TEST_F(TabStrip, OverflowMenuListsTheHiddenTabsAndSelectsTheChoice) {
  ScopedFakeAlerts alerts;
  AppendWideTabs(5, 150);
  strip->Repaint();
  strip->setCaption(4, QStringLiteral("A & B\tC"));  // outside text shows literally
  strip->fixLocations();
  strip->Repaint();
  log->take();
  alerts->chooseFromMenu = [](QMenu& menu) { return menu.actions().value(0); };
  strip->doContextualMissingTabs();
  ASSERT_EQ(alerts->menus.size(), 1u);
  EXPECT_EQ(alerts->menus[0].texts, (QStringList{strip->caption(3), QStringLiteral("A && B C")}));
  EXPECT_EQ(alerts->menus[0].checked, (std::vector<bool>{false, true}));
  EXPECT_EQ(log->take(), QStringList{"changed 3"});
  EXPECT_EQ(strip->value(), 3);
}

TEST_F(TabStrip, OverflowChoiceOfATabClosedMeanwhileDoesNothing) {
  ScopedFakeAlerts alerts;
  AppendWideTabs(5, 150);
  strip->Repaint();
  alerts->chooseFromMenu = [this](QMenu& menu) {
    strip->removeTab(3);  // the tab goes while the menu is open
    return menu.actions().value(0);
  };
  log->take();
  strip->doContextualMissingTabs();
  EXPECT_EQ(log->take(), (QStringList{"cancel? 3", "removed 3"}));
  EXPECT_EQ(strip->tabCount(), 4);
}

// ---- Painting ----

TEST_F(TabStrip, BandAlongTheTopOfAFacingOneStrip) {
  strip->setFacing(1);
  strip->appendTab(QStringLiteral("zero"));
  const auto band = ProjectPictures::tabSeparatorS();
  EXPECT_EQ(strip->tabs()[0]->y(), band->height());
  const QImage shot = Shot();
  const QColor lines(0xAA, 0xAA, 0xAA);
  EXPECT_TRUE(Near(shot.pixel(0, 1), lines, 0));
  EXPECT_TRUE(Near(shot.pixel(511, 1), lines, 0));
  EXPECT_TRUE(Near(shot.pixel(300, 1), band->pixels().pixel(0, 1), 0));
}

TEST_F(TabStrip, MoreTabsButtonOfAFacingThreeStripSitsLeftOfTheBand) {
  strip->setFacing(3);
  strip->resize(strip->width(), 20);
  strip->appendTab(QStringLiteral("zero"));
  strip->appendTab(QStringLiteral("one"));
  strip->Repaint();
  const LittleMiscButton* button = strip->scrollRightIcn();
  ASSERT_TRUE(button->visible);
  const qint64 w = strip->width();
  EXPECT_EQ(button->x, w - 17 - ProjectPictures::tabSeparatorW()->width() - 1);
  EXPECT_EQ(button->y, 20 - button->height() - 2);
}

TEST_F(TabStrip, PaintRunsTheLayoutOnlyAfterAResize) {
  AppendWideTabs(2, 100);
  strip->Repaint();
  EXPECT_EQ(strip->tabs()[0]->width(), 100);  // same size: no layout pass
  strip->resize(300, 20);
  strip->Repaint();
  EXPECT_NE(strip->tabs()[0]->width(), 100);
}

TEST_F(TabStrip, EmptyStripShowsOnlyItsBackground) {
  AppendWideTabs(5, 150);
  strip->Repaint();
  ASSERT_TRUE(strip->scrollRightIcn()->visible);
  strip->clear();
  const QImage shot = Shot();
  const QColor chrome(0xC8, 0xC8, 0xC8);
  for (const QPoint p : {QPoint(0, 0), QPoint(100, 10), QPoint(502, 9), QPoint(511, 19)})
    EXPECT_TRUE(Near(shot.pixel(p), chrome, 0)) << p.x() << "," << p.y();
}

TEST_F(TabStrip, ThreeTabsWithAnIconAndABadge) {
  CustomTabTestAccess::UseBadgeArt(nullptr, nullptr);
  strip->appendTab(QStringLiteral("One"));
  strip->appendTab(QStringLiteral("Two"), strip->tab_chat, true);
  strip->appendTab(QStringLiteral("Three"));
  strip->setValue(0);
  const auto& tabs = strip->tabs();
  tabs[1]->pendingShown = 12;
  tabs[2]->pendingShown = 5;  // no icon: no badge
  const QImage shot = Shot();
  CustomTabTestAccess::ForgetBadgeArt();

  const QColor panel(0xDC, 0xDC, 0xDC);
  const QColor dimmed = Blend(panel, QColor(0x88, 0x88, 0x88), 119);
  // Beyond the last tab: the strip's background.
  ASSERT_LT(tabs[2]->x() + tabs[2]->width(), 500);
  EXPECT_TRUE(Near(shot.pixel(505, 10), QColor(0xC8, 0xC8, 0xC8), 0));
  // The selected tab is never dimmed; its accent line runs along the bottom.
  const int frontRight = int(tabs[0]->x() + tabs[0]->width());
  EXPECT_TRUE(Near(shot.pixel(frontRight - 8, 2), panel, 0));
  EXPECT_TRUE(Near(shot.pixel(frontRight - 8, 19), QColor(0x00, 0x66, 0xCC), 0));
  // Back tabs are dimmed.
  EXPECT_TRUE(Near(shot.pixel(int(tabs[2]->x() + tabs[2]->width()) - 8, 2), dimmed));
  // The badge replaces the icon: a circle labelled "9+", not dimmed.
  const int left = int(tabs[1]->x()) + 6;
  EXPECT_TRUE(Near(shot.pixel(left + 8, 17), QColor(0x2B, 0x91, 0xC8), 0));
  int white = 0;
  for (int y = 7; y < 17; ++y)
    for (int x = left + 2; x < left + 14; ++x)
      white += qRed(shot.pixel(x, y)) > 235 && qGreen(shot.pixel(x, y)) > 235 && qBlue(shot.pixel(x, y)) > 235;
  EXPECT_GT(white, 8);
  // The tab without an icon shows no badge.
  for (int x = int(tabs[2]->x()) + 6; x < int(tabs[2]->x()) + 22; ++x)
    EXPECT_FALSE(Near(shot.pixel(x, 4), QColor(0x2B, 0x91, 0xC8), 30)) << x;
}

TEST_F(TabStrip, ThemeChangeShowsAtTheNextPaint) {
  AppendWideTabs(2, 100);
  strip->setValue(0);
  const QPoint backFace(int(strip->tabs()[1]->x() + 92), 2);
  Theme::SetTheme(QStringLiteral("dark"));
  strip->ApplyTheme();
  // Only the colours change: the tabs keep their places and widths.
  EXPECT_EQ(strip->tabs()[0]->width(), 100);
  EXPECT_EQ(strip->tabs()[1]->x(), 94);
  const QImage shot = Shot();
  EXPECT_TRUE(Near(shot.pixel(505, 10), QColor(0x25, 0x25, 0x26), 0));
  EXPECT_TRUE(Near(shot.pixel(backFace), Blend(QColor(0x25, 0x25, 0x26), Qt::black, 119)));
  EXPECT_TRUE(Near(shot.pixel(90, 2), QColor(0x25, 0x25, 0x26), 0));
}

TEST_F(TabStrip, RepaintPaintsBeforeItReturns) {
  int paints = 0;
  struct PaintCounter : QObject {
    int* count;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) ++*count;
      return false;
    }
  } counter;
  counter.count = &paints;
  strip->installEventFilter(&counter);
  strip->Repaint();
  EXPECT_EQ(paints, 1);
  strip->ApplyTheme();  // only scheduled
  EXPECT_EQ(paints, 1);
  strip->removeEventFilter(&counter);
}

}  // namespace
