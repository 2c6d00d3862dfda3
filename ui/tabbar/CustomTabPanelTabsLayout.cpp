// How the strip sizes and places its tabs, and the menu of the tabs that did
// not fit.
#include "graphics/ProjectPictures.h"
#include "ui/AlertService.h"
#include "ui/menus/MenuBarView.h"
#include "ui/tabbar/CustomTabGlobals.h"
#include "ui/tabbar/CustomTabPanelTabs.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

#include <cmath>

void CustomTabPanelTabs::sizeChanged() {
  // The last tab to lay out: the one before the first that did not fit, when
  // the more-tabs button shows. Without the button (not open yet) nothing
  // counts as hidden; after a clear the stored index may be stale.
  qint64 lastLaidOut = tabCount() - 1;
  if (mScrollRightIcn && mScrollRightIcn->visible) lastLaidOut = std::min(mHiddenIndex - 1, tabCount() - 1);
  if (lastLaidOut >= 0) {
    const CustomTab& end = *mTabs[std::size_t(lastLaidOut)];
    const qint64 freeSpace = vertical() ? height() - (end.y() + end.height()) - RightOutlineW()
                                        : width() - (end.x() + end.width()) - RightOutlineW();
    const auto step = qint64(std::lround(double(freeSpace) / double(tabCount())));
    if (step != 0) {
      for (qint64 i = 0; i <= lastLaidOut; ++i) {
        CustomTab& tab = *mTabs[std::size_t(i)];
        if (vertical())
          tab.setHeight(tab.height() + step);
        else
          tab.setWidth(tab.width() + step);
      }
    }
  }
  fixLocations();
}

void CustomTabPanelTabs::fixLocations() {
  mNextLoc = 0;
  if (!horizontal() && !vertical()) return;
  for (std::size_t i = 0; i < mTabs.size(); ++i) {
    CustomTab& tab = *mTabs[i];
    if (horizontal())
      tab.setX(mNextLoc);
    else
      tab.setY(mNextLoc);
    tab.setIndex(qint64(i));
    mNextLoc += (horizontal() ? tab.width() : tab.height()) - RightOutlineW();
  }
}

qint64 CustomTabPanelTabs::RightOutlineW() const {
  return CustomTabGlobals::OutlineWidth(ProjectPictures::rightTabOutline());
}

bool CustomTabPanelTabs::tabFits(const CustomTab& tab) const {
  if (horizontal()) return tab.x() + tab.width() <= width();
  if (vertical()) return tab.y() + tab.height() <= height();
  return false;
}

qint64 CustomTabPanelTabs::tabIndexAtX(qint64 position) const {
  qint64 sum = 0;
  for (std::size_t i = 0; i < mTabs.size(); ++i) {
    const qint64 step = mTabs[i]->width() - RightOutlineW();
    if (position < sum + step / 2) return qint64(i);
    sum += step;
  }
  return tabCount() - 1;
}

void CustomTabPanelTabs::fitSize() {
  if (!vertical()) return;
  const Picture background = ProjectPictures::tabBackground();
  const Picture band = ProjectPictures::tabSeparator();
  if (!background || !band) return;
  resize(background->height() + band->height(), height());
}

void CustomTabPanelTabs::doContextualMissingTabs() {
  QMenu menu;
  // Each row stands for a tab object, looked up again after the menu: tabs
  // can come and go while it is open.
  std::vector<std::weak_ptr<CustomTab>> rows;
  for (qint64 i = std::max<qint64>(mHiddenIndex, 0); i < tabCount(); ++i) {
    const auto& tab = mTabs[std::size_t(i)];
    QAction* action = menu.addAction(MenuBarView::ShownCaption(tab->caption()));
    action->setData(qint64(rows.size()));
    if (i == value()) {
      action->setCheckable(true);
      action->setChecked(true);
    }
    rows.push_back(tab);
  }
  const qint64 buttonY = mScrollRightIcn ? mScrollRightIcn->y : 0;
  const QPointer<CustomTabPanelTabs> self(this);
  QAction* chosen = AlertService::Current().PopUpMenu(menu, mapToGlobal(QPoint(width(), int(buttonY))));
  if (!self || !chosen) return;
  const auto row = chosen->data().toLongLong();
  if (row < 0 || row >= qint64(rows.size())) return;
  const std::shared_ptr<CustomTab> tab = rows[std::size_t(row)].lock();
  const qint64 index = tab ? indexOf(tab.get()) : -1;
  if (index >= 0) setValue(index);
}
