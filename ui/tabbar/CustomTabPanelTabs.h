#pragma once
// The tab strip at the top of the main window: one tab per open server
// connection, with status icons, unread badges, close boxes, a menu of the
// tabs that do not fit, a context menu, drag reordering and a slide of the
// following tabs after a close. The main window keeps its rooms in the same
// order as the tabs and follows the strip's events, which are raised
// synchronously inside the operation that causes them.
//
// There is no stored selection: the tabs are also kept in painting order,
// least recently selected first, and the last of that order is the selected
// (front) tab. Per-index accessors never fail: an index out of range makes a
// getter answer "", false or no picture and a setter do nothing.
//
// The strip paints itself whole at every paint, and Repaint() paints it at
// once: when it returns the tabs' visibility, the overflow index and the
// more-tabs button are up to date. It takes no keyboard focus.
#include "ui/tabbar/CustomTab.h"
#include "ui/tabbar/LittleMiscButton.h"

#include <QPainter>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class CustomTabPanelTabs final : public QWidget {
  Q_OBJECT
 public:
  using Picture = std::shared_ptr<const MaskedPicture>;
  using TabList = std::vector<std::shared_ptr<CustomTab>>;

  explicit CustomTabPanelTabs(QWidget* parent = nullptr);
  ~CustomTabPanelTabs() override;

  // ---- Tabs ----
  // Each appends the tab at the end, selects it and raises TabChanged with
  // its index.
  void appendTab(const std::shared_ptr<CustomTab>& tab);
  void appendTab(const QString& caption);
  void appendTab(const QString& caption, bool closeBox);
  void appendTab(const QString& caption, Picture icon);
  void appendTab(const QString& caption, Picture icon, bool closeBox);
  // Asks the owner first (CancelRemoveTab, also for an index out of range);
  // slides the following tabs into place, then raises TabRemoved. The tab
  // selected before the removed one becomes selected when the removed one
  // was; no TabChanged is raised.
  void removeTab(qint64 index);
  // Removes every tab; raises nothing.
  void clear();
  [[nodiscard]] qint64 tabCount() const { return qint64(mTabs.size()); }
  // Index of the selected tab; -1 while there are no tabs.
  [[nodiscard]] qint64 value() const;
  // Selects tab n: beyond the last tab means the first, below 0 the last.
  // Selecting an enabled tab other than the selected one raises TabChanged;
  // a disabled one only repaints.
  void setValue(qint64 n);
  // Makes the tab (index in range) the front tab; raises nothing, paints
  // nothing.
  void moveTabToFront(qint64 index);
  // 0: horizontal (the main window's); 1: horizontal under a separator band;
  // 2 and 3: vertical, the band along the left or right edge. Tabs already
  // present keep their places.
  [[nodiscard]] qint64 Facing() const { return mTabFacing; }
  void setFacing(qint64 facing);

  [[nodiscard]] QString caption(qint64 index) const;
  void setCaption(qint64 index, const QString& text);
  [[nodiscard]] bool closeBox(qint64 index) const;
  void setCloseBox(qint64 index, bool on);
  [[nodiscard]] Picture icon(qint64 index) const;
  void setIcon(qint64 index, Picture icon);
  [[nodiscard]] bool enabled(qint64 index) const;
  using QWidget::setEnabled;
  void setEnabled(qint64 index, bool on);

  // The tabs in strip order; the main window writes their status and unread
  // counters directly.
  [[nodiscard]] const TabList& tabs() const { return mTabs; }
  // The same tabs in painting order; the last is the selected tab.
  [[nodiscard]] const TabList& drawOrder() const { return mDrawOrder; }

  void doTabChange(qint64 index);
  void doTabRemove(qint64 index);
  // Whether the owner handles the named event.
  [[nodiscard]] bool IsEventImplemented(const QString& name) const;

  // ---- Painting ----
  // Paints the strip now (see above).
  void Repaint();
  // Re-colours the tabs; the strip shows the new colours at the next paint.
  void ApplyTheme();
  // Loads each status icon still missing from the resource folder.
  void EnsureIconsLoaded();
  // Runs the layout pass when the size changed since the last paint.
  void CheckBackBuffer();
  // Position in painting order of the tab with that index; 0 when none.
  [[nodiscard]] qint64 drawIndex(qint64 index) const;
  // Lowest index of a tab that did not fit at the last paint with tabs, or
  // the last index when all fitted.
  [[nodiscard]] qint64 hiddenIndex() const { return mHiddenIndex; }
  // The more-tabs button; nullptr until the strip opens (or when its image
  // is missing).
  [[nodiscard]] const LittleMiscButton* scrollRightIcn() const { return mScrollRightIcn.get(); }

  // ---- Layout ----
  // Stretches or shrinks the tabs one step towards the free space (never
  // below 80 pixels nor beyond a tab's best width), then places them.
  void sizeChanged();
  // Places the tabs end to end, overlapping by RightOutlineW, and renumbers
  // them.
  void fixLocations();
  [[nodiscard]] qint64 RightOutlineW() const;
  [[nodiscard]] bool tabFits(const CustomTab& tab) const;
  // The slot a position along the strip falls into; the last index beyond
  // all tabs, -1 without tabs.
  [[nodiscard]] qint64 tabIndexAtX(qint64 position) const;
  // Sets the width of a vertical strip from the tab artwork.
  void fitSize();
  // Shows the menu of the tabs that did not fit and selects the chosen one.
  void doContextualMissingTabs();

  // ---- Pointer ----
  // A press; contextual for the right button. True takes the press: its
  // drags and release follow.
  bool Event_MouseDown(qint64 x, qint64 y, bool contextual);
  void Event_MouseDrag(qint64 x, qint64 y);
  void Event_MouseUp(qint64 x, qint64 y);
  void Event_MouseMove(qint64 x, qint64 y);
  void Event_MouseExit();
  // The strip does nothing with the wheel.
  [[nodiscard]] bool Event_MouseWheel() const { return false; }
  // Slide the tabs from `start` on until the tab at `start` is at `target`,
  // in seven frames at least a tick apart, painting each at once.
  void animateTabsLeft(qint64 start, qint64 target);
  void animateTabsUp(qint64 start, qint64 target);

  // Runs once, when the strip is first shown (or when its owner asks first):
  // lays out a vertical strip, makes the more-tabs button, loads the icons,
  // then raises Open.
  void Event_Open();
  // The whole strip: background, separator band, tabs, more-tabs button.
  void Event_Paint(QPainter& g);

  // Status icons for the owner to put on tabs; empty until loaded.
  Picture tab_active;
  Picture tab_chat;
  Picture tab_killed;
  Picture tab_offline;
  Picture tab_page;
  Picture tab_whisper;

  // The owner's answer to a removal: true keeps the tab. Unset counts as
  // false.
  std::function<bool(qint64 index)> CancelRemoveTab;

 signals:
  void Open();
  void TabChanged(qint64 index);
  void TabRemoved(qint64 index);
  void TabsReordered(qint64 fromIndex, qint64 toIndex);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  [[nodiscard]] bool horizontal() const { return mTabFacing == 0 || mTabFacing == 1; }
  [[nodiscard]] bool vertical() const { return mTabFacing == 2 || mTabFacing == 3; }
  [[nodiscard]] CustomTab* tabAt(qint64 index) const;
  // Current index of the tab, or -1 when it is no longer on the strip.
  [[nodiscard]] qint64 indexOf(const CustomTab* tab) const;
  void dropFromDrawOrder(const CustomTab* tab);
  void Repaint(QPainter& g);
  void runContextMenu(qint64 x, qint64 y);
  void slideTabs(qint64 start, qint64 target, bool alongX);

  TabList mTabs;
  TabList mDrawOrder;
  qint64 mTabFacing = 0;
  qint64 mNextLoc = 0;
  qint64 mHiddenIndex = 0;
  std::unique_ptr<LittleMiscButton> mScrollRightIcn;
  qint64 mLastWidth = 0;
  qint64 mLastHeight = 0;
  bool mOpened = false;

  std::shared_ptr<CustomTab> mCurrentActionTab;
  std::shared_ptr<CustomTab> mDragActiveTab;
  qint64 mDragStartX = 0;
  qint64 mGrabOffset = 0;
  bool mReordering = false;
  // A left or contextual press the strip took (drags and release follow).
  bool mPressTaken = false;
};
