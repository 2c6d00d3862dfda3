#include "ui/tabbar/CustomTabPanelTabs.h"

#include "graphics/ProjectPictures.h"

#include <QMetaMethod>

#include <algorithm>

CustomTabPanelTabs::CustomTabPanelTabs(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

CustomTabPanelTabs::~CustomTabPanelTabs() = default;

CustomTab* CustomTabPanelTabs::tabAt(qint64 index) const {
  return index >= 0 && index < tabCount() ? mTabs[std::size_t(index)].get() : nullptr;
}

qint64 CustomTabPanelTabs::indexOf(const CustomTab* tab) const {
  const auto found = std::find_if(mTabs.begin(), mTabs.end(), [tab](const auto& t) { return t.get() == tab; });
  return found == mTabs.end() ? -1 : qint64(found - mTabs.begin());
}

void CustomTabPanelTabs::dropFromDrawOrder(const CustomTab* tab) {
  const auto found =
      std::find_if(mDrawOrder.begin(), mDrawOrder.end(), [tab](const auto& t) { return t.get() == tab; });
  if (found != mDrawOrder.end()) mDrawOrder.erase(found);
}

void CustomTabPanelTabs::appendTab(const std::shared_ptr<CustomTab>& tab) {
  switch (mTabFacing) {
    case 0:
      tab->setX(mNextLoc);
      tab->setY(0);
      break;
    case 1: {
      const Picture band = ProjectPictures::tabSeparatorS();
      tab->setX(mNextLoc);
      tab->setY(band ? band->height() : 0);
      break;
    }
    case 2: {
      const Picture band = ProjectPictures::tabSeparatorW();
      tab->setX(band ? band->width() : 0);
      tab->setY(mNextLoc);
      break;
    }
    case 3:
      tab->setX(0);
      tab->setY(mNextLoc);
      break;
    default: break;
  }
  mTabs.push_back(tab);
  mDrawOrder.push_back(tab);
  tab->setIndex(tabCount() - 1);
  sizeChanged();
  Repaint();
  emit TabChanged(value());
}

void CustomTabPanelTabs::appendTab(const QString& caption) { appendTab(caption, nullptr, false); }

void CustomTabPanelTabs::appendTab(const QString& caption, bool closeBox) { appendTab(caption, nullptr, closeBox); }

void CustomTabPanelTabs::appendTab(const QString& caption, Picture icon) { appendTab(caption, std::move(icon), false); }

void CustomTabPanelTabs::appendTab(const QString& caption, Picture icon, bool closeBox) {
  appendTab(std::make_shared<CustomTab>(caption, std::move(icon), closeBox, mTabFacing));
}

void CustomTabPanelTabs::removeTab(qint64 index) {
  if (CancelRemoveTab && CancelRemoveTab(index)) return;
  if (!tabAt(index)) return;
  const std::shared_ptr<CustomTab> removed = mTabs[std::size_t(index)];
  mTabs.erase(mTabs.begin() + index);
  // By the object itself: its index may be stale if a handler reordered.
  dropFromDrawOrder(removed.get());

  qint64 target = 0;
  if (index > 0) {
    const CustomTab& previous = *mTabs[std::size_t(index - 1)];
    target = horizontal() ? previous.x() + previous.width() - RightOutlineW()
                          : previous.y() + previous.height() - RightOutlineW();
  }
  if (horizontal())
    animateTabsLeft(index, target);
  else
    animateTabsUp(index, target);
  doTabRemove(index);
}

void CustomTabPanelTabs::clear() {
  mTabs.clear();
  mDrawOrder.clear();
  // Nothing hidden is left: the next layout pass must not look for it.
  mHiddenIndex = 0;
  if (mScrollRightIcn) mScrollRightIcn->visible = false;
  Repaint();
}

qint64 CustomTabPanelTabs::value() const { return mDrawOrder.empty() ? -1 : mDrawOrder.back()->index(); }

void CustomTabPanelTabs::setValue(qint64 n) {
  const qint64 last = tabCount() - 1;
  const qint64 current = value();
  qint64 target = 0;
  if (n >= 0 && n <= last) {
    if (n == current) return;
    target = n;
  } else if (n > last) {
    target = 0;
  } else {
    if (n == current) return;
    target = last;
  }
  if (enabled(target)) {
    moveTabToFront(target);
    doTabChange(target);
  }
  Repaint();
}

void CustomTabPanelTabs::moveTabToFront(qint64 index) {
  if (mTabs.empty() || !tabAt(index)) return;
  const std::shared_ptr<CustomTab> tab = mTabs[std::size_t(index)];
  dropFromDrawOrder(tab.get());
  mDrawOrder.push_back(tab);
}

void CustomTabPanelTabs::setFacing(qint64 facing) {
  if (facing == mTabFacing) return;
  mTabFacing = facing;
  fitSize();
}

QString CustomTabPanelTabs::caption(qint64 index) const {
  const CustomTab* tab = tabAt(index);
  return tab ? tab->caption() : QString();
}

void CustomTabPanelTabs::setCaption(qint64 index, const QString& text) {
  CustomTab* tab = tabAt(index);
  if (!tab) return;
  tab->setCaption(text);
  sizeChanged();
  Repaint();
}

bool CustomTabPanelTabs::closeBox(qint64 index) const {
  const CustomTab* tab = tabAt(index);
  return tab && tab->closeBox();
}

void CustomTabPanelTabs::setCloseBox(qint64 index, bool on) {
  CustomTab* tab = tabAt(index);
  if (!tab) return;
  tab->setCloseBox(on);
  sizeChanged();
  Repaint();
}

CustomTabPanelTabs::Picture CustomTabPanelTabs::icon(qint64 index) const {
  const CustomTab* tab = tabAt(index);
  return tab ? tab->icon() : nullptr;
}

void CustomTabPanelTabs::setIcon(qint64 index, Picture icon) {
  CustomTab* tab = tabAt(index);
  if (!tab) return;
  tab->setIcon(std::move(icon));
  sizeChanged();
  Repaint();
}

bool CustomTabPanelTabs::enabled(qint64 index) const {
  const CustomTab* tab = tabAt(index);
  return tab && tab->enabled;
}

void CustomTabPanelTabs::setEnabled(qint64 index, bool on) {
  CustomTab* tab = tabAt(index);
  if (!tab) return;
  tab->enabled = on;
  Repaint();
}

void CustomTabPanelTabs::doTabChange(qint64 index) { emit TabChanged(index); }

void CustomTabPanelTabs::doTabRemove(qint64 index) {
  sizeChanged();
  emit TabRemoved(index);
}

bool CustomTabPanelTabs::IsEventImplemented(const QString& name) const {
  if (name.compare(QLatin1String("CancelRemoveTab"), Qt::CaseInsensitive) == 0) return bool(CancelRemoveTab);
  const QMetaObject* meta = metaObject();
  for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
    const QMetaMethod method = meta->method(i);
    if (method.methodType() == QMetaMethod::Signal &&
        QString::fromLatin1(method.name()).compare(name, Qt::CaseInsensitive) == 0)
      return isSignalConnected(method);
  }
  return false;
}
