// How the strip answers the pointer: selecting and closing tabs, the menus,
// a new tab on a double click, drag reordering, and the slide of the tabs
// that follow a closed one.
#include "common/Clock.h"
#include "common/Strings.h"
#include "room/Main.h"
#include "services/Declares.h"
#include "ui/AlertService.h"
#include "ui/menus/MenuBarView.h"
#include "ui/tabbar/CustomTabPanelTabs.h"

#include <QAction>
#include <QElapsedTimer>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>

#include <cstdlib>

namespace {

// A press on a tab turns into a reordering drag once the pointer is more
// than this far sideways from the press.
constexpr qint64 kDragThreshold = 8;
constexpr int kSlideFrames = 7;
// A frame waits for the tick counter to move on, but never longer than two
// ticks of real time, so a clock that stands still cannot hang the slide.
constexpr qint64 kFrameWaitLimitMs = 2 * 1000 / 60;

void askForNewTab() { Main::instance()->ROOMappend(false); }

}  // namespace

void CustomTabPanelTabs::mousePressEvent(QMouseEvent* event) {
  // Another button pressed during a press the strip took belongs to it.
  if (mPressTaken) return;
  const QPoint at = event->position().toPoint();
  mPressTaken = Event_MouseDown(at.x(), at.y(), event->button() == Qt::RightButton);
}

void CustomTabPanelTabs::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (event->buttons() == Qt::NoButton)
    Event_MouseMove(at.x(), at.y());
  else if (mPressTaken)
    Event_MouseDrag(at.x(), at.y());
}

void CustomTabPanelTabs::mouseReleaseEvent(QMouseEvent* event) {
  if (!mPressTaken || event->buttons() != Qt::NoButton) return;
  mPressTaken = false;
  const QPoint at = event->position().toPoint();
  Event_MouseUp(at.x(), at.y());
}

void CustomTabPanelTabs::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  Event_MouseExit();
}

void CustomTabPanelTabs::wheelEvent(QWheelEvent* event) {
  if (!Event_MouseWheel()) event->ignore();
}

bool CustomTabPanelTabs::Event_MouseDown(qint64 x, qint64 y, bool contextual) {
  if (!isEnabled()) return false;
  if (contextual) {
    runContextMenu(x, y);
    return false;
  }
  mCurrentActionTab.reset();
  if (mScrollRightIcn && mScrollRightIcn->mouseDown(x, y)) {
    Repaint();
    doContextualMissingTabs();
    return true;
  }
  const TabList order = mDrawOrder;
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    if ((*it)->mouseDown(x, y)) {
      mCurrentActionTab = *it;
      break;
    }
  }
  mReordering = false;
  if (mCurrentActionTab) {
    mDragStartX = x;
    mGrabOffset = x - mCurrentActionTab->x();
  }
  if (!mDrawOrder.empty()) mDragActiveTab = mDrawOrder.back();
  if (!mCurrentActionTab && Declares::DoubleClicked()) askForNewTab();
  Repaint();
  return mCurrentActionTab != nullptr;
}

void CustomTabPanelTabs::runContextMenu(qint64 x, qint64 y) {
  QMenu menu;
  QAction* newTab = menu.addAction(MenuBarView::ShownCaption(Strings::newtab()));
  QAction* closeTab = nullptr;
  QAction* closeOthers = nullptr;
  // The tab object, looked up again after the menu: tabs can go while it is
  // open.
  std::weak_ptr<CustomTab> clicked;
  if (tabCount() >= 2) {
    const TabList order = mDrawOrder;
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
      if ((*it)->mouseDown(x, y)) {
        clicked = *it;
        break;
      }
    }
    if (!clicked.expired()) {
      menu.addSeparator();
      closeTab = menu.addAction(MenuBarView::ShownCaption(Strings::closetab()));
      closeOthers = menu.addAction(MenuBarView::ShownCaption(Strings::closeothertabs()));
    }
  }
  const QPointer<CustomTabPanelTabs> self(this);
  QAction* chosen = AlertService::Current().PopUpMenu(menu, mapToGlobal(QPoint(int(x), int(y))));
  if (!self || !chosen) return;
  if (chosen == newTab) {
    askForNewTab();
    return;
  }
  const std::shared_ptr<CustomTab> tab = clicked.lock();
  if (!tab || indexOf(tab.get()) < 0) return;
  if (chosen == closeTab) {
    removeTab(indexOf(tab.get()));
  } else if (chosen == closeOthers) {
    // Downwards, so every index still to visit stays valid; the clicked tab
    // and any the owner keeps stay.
    for (qint64 i = tabCount() - 1; i >= 0 && self; --i) {
      if (i < tabCount() && mTabs[std::size_t(i)] != tab) removeTab(i);
    }
  }
}

void CustomTabPanelTabs::Event_MouseDrag(qint64 x, qint64 y) {
  if (!mCurrentActionTab) return;
  const bool canReorder = horizontal() && !mCurrentActionTab->isClosing();
  if (canReorder) {
    if (!mReordering && std::llabs(x - mDragStartX) > kDragThreshold) mReordering = true;
    if (mReordering) {
      const qint64 from = mCurrentActionTab->index();
      const qint64 to = tabIndexAtX(x);
      if (to >= 0 && to < tabCount() && to != from && tabAt(from) == mCurrentActionTab.get()) {
        const std::shared_ptr<CustomTab> moved = mCurrentActionTab;
        mTabs.erase(mTabs.begin() + from);
        mTabs.insert(mTabs.begin() + to, moved);
        fixLocations();
        moveTabToFront(to);
        emit TabsReordered(from, to);
      }
      // The tab follows the pointer, over its neighbours.
      if (mCurrentActionTab) mCurrentActionTab->setX(x - mGrabOffset);
      Repaint();
      return;
    }
  }
  if (mCurrentActionTab->mouseDrag(x, y)) Repaint();
}

void CustomTabPanelTabs::Event_MouseUp(qint64 x, qint64 y) {
  if (!mCurrentActionTab) {
    if (mScrollRightIcn) (void)mScrollRightIcn->mouseUp(x, y);
    Repaint();
    return;
  }
  const std::shared_ptr<CustomTab> tab = mCurrentActionTab;
  if (mReordering) {
    mReordering = false;
    (void)tab->mouseUp(x, y);
    fixLocations();
    // The tab selected before the press is in front again: a reordering
    // drag never changes the selection.
    if (mDragActiveTab && indexOf(mDragActiveTab.get()) >= 0) moveTabToFront(mDragActiveTab->index());
    Repaint();
    return;
  }
  const bool closing = tab->isClosing();
  const bool completed = tab->mouseUp(x, y);
  const qint64 index = indexOf(tab.get());
  if (completed && index >= 0) {
    if (closing)
      removeTab(index);
    else
      setValue(index);
  }
  Repaint();
}

void CustomTabPanelTabs::Event_MouseMove(qint64 x, qint64 y) {
  bool changed = false;
  for (const auto& tab : TabList(mTabs)) changed = tab->mouseMove(x, y) || changed;
  if (!changed && mScrollRightIcn) changed = mScrollRightIcn->mouseMove(x, y);
  if (changed) Repaint();
}

void CustomTabPanelTabs::Event_MouseExit() {
  if (mScrollRightIcn && mScrollRightIcn->mouseMove(-1, -1)) Repaint();
}

void CustomTabPanelTabs::animateTabsLeft(qint64 start, qint64 target) { slideTabs(start, target, true); }

void CustomTabPanelTabs::animateTabsUp(qint64 start, qint64 target) { slideTabs(start, target, false); }

void CustomTabPanelTabs::slideTabs(qint64 start, qint64 target, bool alongX) {
  if (start > tabCount() - 1) {
    Repaint();
    return;
  }
  const auto along = [alongX](const CustomTab& tab) { return alongX ? tab.x() : tab.y(); };
  const auto shiftFollowing = [&](qint64 by) {
    for (qint64 i = start; i < tabCount(); ++i) {
      CustomTab& tab = *mTabs[std::size_t(i)];
      if (alongX)
        tab.setX(tab.x() - by);
      else
        tab.setY(tab.y() - by);
    }
  };
  const auto step = qint64(double(along(*mTabs[std::size_t(start)]) - target) / 7.0);
  std::int64_t lastFrame = 0;
  for (int frame = 0; frame < kSlideFrames; ++frame) {
    shiftFollowing(step);
    if (frame > 0) {
      QElapsedTimer waited;
      waited.start();
      while (Clock::Ticks() < lastFrame + 1 && waited.elapsed() < kFrameWaitLimitMs) {
      }
    }
    lastFrame = Clock::Ticks();
    Repaint();
    if (start > tabCount() - 1) return;
  }
  // What dropping the fractions lost; a vertical strip's next layout pass
  // puts its tabs in place instead.
  if (!alongX) return;
  const qint64 remainder = along(*mTabs[std::size_t(start)]) - target;
  if (remainder != 0) {
    shiftFollowing(remainder);
    Repaint();
  }
}
