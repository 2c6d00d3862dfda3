// The tab strip under the pointer: clicks, close boxes, menus, double
// clicks, drag reordering and the slide after a close.
#include "common/Clock.h"
#include "common/Strings.h"
#include "room/Main.h"
#include "services/Declares.h"
#include "tests/support/FakeAlertService.h"
#include "tests/support/TestClock.h"
#include "tests/ui/TabBarFixtures.h"

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

using TabBarTest::ShownStrip;

class StripPointer : public ShownStrip {
 protected:
  void SetUp() override {
    ShownStrip::SetUp();
    connect(&CustomTabPanelTabs::TabChanged, [this](qint64 i) { events.append(QStringLiteral("changed %1").arg(i)); });
    connect(&CustomTabPanelTabs::TabRemoved, [this](qint64 i) { events.append(QStringLiteral("removed %1").arg(i)); });
    QObject::connect(strip.get(), &CustomTabPanelTabs::TabsReordered, strip.get(), [this](qint64 from, qint64 to) {
      events.append(QStringLiteral("reordered %1 %2").arg(from).arg(to));
    });
  }

  template <class Signal, class Slot>
  void connect(Signal signal, Slot slot) {
    QObject::connect(strip.get(), signal, strip.get(), slot);
  }

  // The pointer as the user moves it, through the window system.
  void Move(int x, int y) { QTest::mouseMove(strip->windowHandle(), QPoint(x, y)); }
  void Press(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(strip->windowHandle(), button, {}, QPoint(x, y));
  }
  void Release(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseRelease(strip->windowHandle(), button, {}, QPoint(x, y));
  }
  // A press or release handed straight to the strip: the window system would
  // first move the pointer there.
  void RawMouse(QEvent::Type type, int x, int y) {
    const QPointF at(x, y);
    QMouseEvent event(type, at, strip->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(strip.get(), &event);
  }

  // The middle of a tab's close box, in strip coordinates.
  QPoint CloseBoxOf(qint64 index) {
    const CustomTab& tab = *strip->tabs()[std::size_t(index)];
    const LittleMiscButton& box = *tab.closeBoxButton();
    return {int(tab.x() + box.x + box.width() / 2), int(tab.y() + box.y + box.height() / 2)};
  }

  QStringList take() {
    QStringList out = events;
    events.clear();
    return out;
  }

  QStringList events;
};

TEST_F(StripPointer, ClickSelectsAtTheRelease) {
  AppendWideTabs(3, 100);
  take();
  Press(20, 10);
  EXPECT_TRUE(take().isEmpty());
  Release(22, 10);
  EXPECT_EQ(take(), QStringList{"changed 0"});
  // Released away from the tab: nothing.
  Press(120, 10);
  Release(120, 40);
  EXPECT_TRUE(take().isEmpty());
  EXPECT_EQ(strip->value(), 0);
}

TEST_F(StripPointer, OtherButtonsDuringAPressAreIgnored) {
  ScopedFakeAlerts alerts;
  AppendWideTabs(3, 100);
  take();
  Press(20, 10);
  Press(20, 10, Qt::RightButton);
  Release(20, 10, Qt::RightButton);
  EXPECT_TRUE(alerts->menus.empty());
  Release(20, 10);
  EXPECT_EQ(take(), QStringList{"changed 0"});
}

TEST_F(StripPointer, CloseBoxClosesThatTabOnly) {
  AppendWideTabs(3, 100, true);
  take();
  const QPoint box = CloseBoxOf(1);
  Move(box.x(), box.y());
  Press(box.x(), box.y());
  Release(box.x(), box.y());
  EXPECT_EQ(take(), QStringList{"removed 1"});
  ASSERT_EQ(strip->tabCount(), 2);
  EXPECT_EQ(strip->caption(0), QStringLiteral("Server number 0 with a long name"));
  EXPECT_EQ(strip->caption(1), QStringLiteral("Server number 2 with a long name"));
}

TEST_F(StripPointer, CloseBoxNeedsThePointerToHaveHoveredIt) {
  AppendWideTabs(3, 100, true);
  take();
  const QPoint box = CloseBoxOf(0);
  RawMouse(QEvent::MouseButtonPress, box.x(), box.y());
  RawMouse(QEvent::MouseButtonRelease, box.x(), box.y());
  EXPECT_TRUE(take().isEmpty());
  EXPECT_EQ(strip->tabCount(), 3);
}

TEST_F(StripPointer, CloseBoxPressEndingElsewhereDoesNothingAndNeverDrags) {
  AppendWideTabs(3, 100, true);
  take();
  const QPoint box = CloseBoxOf(0);
  Move(box.x(), box.y());
  Press(box.x(), box.y());
  Move(box.x() + 150, box.y());
  Release(box.x() + 150, box.y());
  EXPECT_TRUE(take().isEmpty());
  EXPECT_EQ(strip->tabCount(), 3);
}

TEST_F(StripPointer, DragOfMoreThanEightPixelsReordersSlotBySlot) {
  AppendWideTabs(3, 100);
  const CustomTab* selected = strip->tabs()[2].get();
  const CustomTab* dragged = strip->tabs()[0].get();
  take();
  Press(10, 10);
  Move(18, 10);  // 8 pixels: not yet
  EXPECT_EQ(dragged->x(), 0);
  Move(19, 10);  // 9: the tab follows the pointer
  EXPECT_EQ(dragged->x(), 9);
  EXPECT_TRUE(take().isEmpty());
  Move(46, 10);
  EXPECT_TRUE(take().isEmpty());
  Move(47, 10);
  EXPECT_EQ(take(), QStringList{"reordered 0 1"});
  Move(140, 10);
  EXPECT_TRUE(take().isEmpty());
  Move(141, 10);
  EXPECT_EQ(take(), QStringList{"reordered 1 2"});
  Release(141, 10);
  EXPECT_TRUE(take().isEmpty());
  // Snapped onto its slot; the selection is the tab selected before.
  EXPECT_EQ(strip->tabs()[2].get(), dragged);
  EXPECT_EQ(dragged->x(), 188);
  EXPECT_EQ(strip->drawOrder().back().get(), selected);
  EXPECT_EQ(strip->value(), 1);
}

TEST_F(StripPointer, EightPixelsStayAClick) {
  AppendWideTabs(3, 100);
  take();
  Press(10, 10);
  Move(18, 10);
  Release(18, 10);
  EXPECT_EQ(take(), QStringList{"changed 0"});
}

TEST_F(StripPointer, VerticalStripsDoNotReorder) {
  AppendWideTabs(3, 100);
  strip->setFacing(3);
  strip->resize(512, 20);
  take();
  Press(10, 10);
  Move(150, 10);
  Release(150, 10);
  EXPECT_TRUE(take().isEmpty());
}

TEST_F(StripPointer, ContextMenuOffersCloseOnATab) {
  ScopedFakeAlerts alerts;
  AppendWideTabs(4, 100);
  take();
  alerts->chooseFromMenu = [](QMenu& menu) { return FakeAlertService::ActionNamed(menu, Strings::closeothertabs()); };
  Press(230, 10, Qt::RightButton);
  Release(230, 10, Qt::RightButton);
  ASSERT_EQ(alerts->menus.size(), 1u);
  EXPECT_EQ(alerts->menus[0].texts, (QStringList{"New Tab", "-", "Close Tab", "Close Other Tabs"}));
  EXPECT_EQ(take(), (QStringList{"removed 3", "removed 1", "removed 0"}));
  ASSERT_EQ(strip->tabCount(), 1);
  EXPECT_EQ(strip->caption(0), QStringLiteral("Server number 2 with a long name"));

  alerts->chooseFromMenu = [](QMenu& menu) { return FakeAlertService::ActionNamed(menu, Strings::closetab()); };
  strip->appendTab(QStringLiteral("another"));
  take();
  Press(30, 10, Qt::RightButton);
  Release(30, 10, Qt::RightButton);
  EXPECT_EQ(take(), QStringList{"removed 0"});
}

TEST_F(StripPointer, CloseOtherTabsGoesOnPastATabTheOwnerKeeps) {
  ScopedFakeAlerts alerts;
  AppendWideTabs(4, 100);
  strip->CancelRemoveTab = [](qint64 index) { return index == 2; };
  take();
  alerts->chooseFromMenu = [](QMenu& menu) { return FakeAlertService::ActionNamed(menu, Strings::closeothertabs()); };
  Press(30, 10, Qt::RightButton);
  Release(30, 10, Qt::RightButton);
  EXPECT_EQ(take(), (QStringList{"removed 3", "removed 1"}));
  ASSERT_EQ(strip->tabCount(), 2);
  EXPECT_EQ(strip->caption(0), QStringLiteral("Server number 0 with a long name"));
  EXPECT_EQ(strip->caption(1), QStringLiteral("Server number 2 with a long name"));
}

TEST_F(StripPointer, ContextMenuWithOneTabOrOnEmptyStripOffersOnlyNewTab) {
  ScopedFakeAlerts alerts;
  strip->appendTab(QStringLiteral("only"));
  Press(20, 10, Qt::RightButton);
  Release(20, 10, Qt::RightButton);
  strip->appendTab(QStringLiteral("second"));
  Press(500, 10, Qt::RightButton);
  Release(500, 10, Qt::RightButton);
  ASSERT_EQ(alerts->menus.size(), 2u);
  EXPECT_EQ(alerts->menus[0].texts, QStringList{"New Tab"});
  EXPECT_EQ(alerts->menus[1].texts, QStringList{"New Tab"});

  const std::size_t rooms = Main::instance()->roomarray.size();
  alerts->chooseFromMenu = [](QMenu& menu) { return FakeAlertService::ActionNamed(menu, Strings::newtab()); };
  Press(500, 10, Qt::RightButton);
  Release(500, 10, Qt::RightButton);
  EXPECT_EQ(Main::instance()->roomarray.size(), rooms + 1);
}

TEST_F(StripPointer, DoubleClickOnTheEmptyStripAsksForANewTab) {
  TestClock clock;
  while (Declares::DoubleClicked()) {
  }
  clock.advanceMs(5000);
  AppendWideTabs(2, 100);
  const std::size_t rooms = Main::instance()->roomarray.size();
  Press(400, 10);
  Release(400, 10);
  EXPECT_EQ(Main::instance()->roomarray.size(), rooms);
  clock.advanceMs(100);
  Press(400, 10);
  Release(400, 10);
  EXPECT_EQ(Main::instance()->roomarray.size(), rooms + 1);

  // On a tab it is no double click.
  clock.advanceMs(5000);
  Press(20, 10);
  Release(20, 10);
  clock.advanceMs(100);
  Press(20, 10);
  Release(20, 10);
  EXPECT_EQ(Main::instance()->roomarray.size(), rooms + 1);

  // The click time is shared: a click elsewhere counts as the first.
  clock.advanceMs(5000);
  (void)Declares::DoubleClicked();
  clock.advanceMs(100);
  Press(400, 10);
  EXPECT_EQ(Main::instance()->roomarray.size(), rooms + 2);
  Release(400, 10);
}

TEST_F(StripPointer, MoreTabsButtonOpensTheOverflowMenuAtThePress) {
  ScopedFakeAlerts alerts;
  AppendWideTabs(5, 150);
  strip->Repaint();
  ASSERT_TRUE(strip->scrollRightIcn()->visible);
  take();
  Move(502, 9);
  Press(502, 9);
  ASSERT_EQ(alerts->menus.size(), 1u);
  EXPECT_EQ(alerts->menus[0].texts.size(), 2);
  Release(502, 9);
  EXPECT_FALSE(strip->scrollRightIcn()->armed());
  EXPECT_TRUE(take().isEmpty());
}

TEST_F(StripPointer, LeavingUnhoversTheMoreTabsButtonNotACloseBox) {
  AppendWideTabs(5, 150, true);
  strip->Repaint();
  // The first move may take the pointer off a close box, which then keeps
  // the button from being asked.
  Move(502, 9);
  Move(503, 9);
  EXPECT_TRUE(strip->scrollRightIcn()->hovered());
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(strip.get(), &leave);
  EXPECT_FALSE(strip->scrollRightIcn()->hovered());

  const QPoint box = CloseBoxOf(0);
  Move(box.x(), box.y());
  ASSERT_TRUE(strip->tabs()[0]->closeBoxButton()->hovered());
  QApplication::sendEvent(strip.get(), &leave);
  EXPECT_TRUE(strip->tabs()[0]->closeBoxButton()->hovered());
}

TEST_F(StripPointer, WheelIsLeftToOthers) {
  AppendWideTabs(2, 100);
  QWheelEvent wheel(QPointF(20, 10), strip->mapToGlobal(QPointF(20, 10)), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(strip.get(), &wheel);
  EXPECT_FALSE(wheel.isAccepted());
  EXPECT_EQ(strip->value(), 1);
}

// The x of one tab at every paint of the strip.
class PaintWatch : public QObject {
 public:
  PaintWatch(QWidget* strip, const CustomTab* tab) : mStrip(strip), mTab(tab) { strip->installEventFilter(this); }
  ~PaintWatch() override { mStrip->removeEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) xs.append(mTab->x());
    return false;
  }
  QList<qint64> xs;

 private:
  QWidget* mStrip;
  const CustomTab* mTab;
};

TEST_F(StripPointer, FollowingTabsSlideInSevenFramesThenSnap) {
  AppendWideTabs(3, 100);
  // A clock that moves on a third of a tick at every reading.
  double micros = 1e9;
  Clock::setSource({[&micros] { return micros += 1e6 / 180; }, [] { return 1.8e9; }});
  PaintWatch watch(strip.get(), strip->tabs()[2].get());
  strip->removeTab(1);
  Clock::setSource({});
  EXPECT_EQ(watch.xs, (QList<qint64>{175, 162, 149, 136, 123, 110, 97, 94}));
}

TEST_F(StripPointer, RemovingTheLastTabSlidesNothing) {
  AppendWideTabs(3, 100);
  PaintWatch watch(strip.get(), strip->tabs()[1].get());
  strip->removeTab(2);
  EXPECT_EQ(watch.xs.size(), 1);
}

TEST_F(StripPointer, AFrozenClockCannotHangTheSlide) {
  AppendWideTabs(3, 100);
  TestClock frozen;
  QElapsedTimer took;
  took.start();
  strip->removeTab(0);
  EXPECT_LT(took.elapsed(), 10000);
  EXPECT_EQ(strip->tabCount(), 2);
  EXPECT_EQ(strip->tabs()[0]->x(), 0);
}

}  // namespace
