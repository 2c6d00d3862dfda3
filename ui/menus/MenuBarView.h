#pragma once
// Shows a menu bar model in a window: a QMenuBar with one QMenu per menu and
// submenu and one QAction per command and separator, which follow every
// change of the model. A menu's enabling and ticks are brought up to date
// just before it opens, and just before a shortcut of the bar fires (an
// application event filter sees the ShortcutOverride that precedes every
// shortcut), so shortcuts of items that only an enabling step enables work.
//
// Shortcuts belong to the window that shows the bar. Captions are shown as
// they are: "&" is no mnemonic, and tabs and line breaks show as spaces.
#include "ui/menus/MenuBar.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

class MenuBarView final : public QObject, private MenuBarWatcher {
  Q_OBJECT
 public:
  // Shows the bar as the menu bar of the window (a QMainWindow, or a widget
  // with a layout), replacing any bar it showed; nullptr takes the menu bar
  // away. Returns the new view, which lives as long as its QMenuBar.
  static MenuBarView* Install(QWidget* window, MenuBar* bar);
  // The view that shows a bar in the window, or nullptr.
  [[nodiscard]] static MenuBarView* Of(const QWidget* window);
  // The item of that name, at any depth, in the bar the window shows now;
  // nullptr when it shows none or the bar has no such item.
  [[nodiscard]] static MenuItem* FindItem(const QWidget* window, const QString& name);
  // The QAction text that shows a caption literally: "&" doubled (no
  // mnemonic), and tab, CR and LF as spaces (a tab would start the shortcut
  // column). For every menu that shows outside text.
  [[nodiscard]] static QString ShownCaption(const QString& caption);

  ~MenuBarView() override;

  [[nodiscard]] MenuBar* Bar() const { return mBar; }
  [[nodiscard]] QMenuBar* Widget() const;
  // The action that shows the item (a menu's is its QMenu's menuAction), or
  // nullptr.
  [[nodiscard]] QAction* ActionOf(const MenuItem* item) const;
  // The menu that shows the item's children, or nullptr.
  [[nodiscard]] QMenu* MenuOf(const MenuItem* item) const;

  // Enabling brought up to date for the window, then every action made to
  // show its item.
  void Refresh();

 private:
  MenuBarView(QWidget* window, MenuBar* bar, QMenuBar* widget);

  void ItemChanged(MenuItem& item) override;
  void ChildrenChanged(MenuItem& parent) override;
  void ItemRemoved(MenuItem& item) override;
  void BarDestroyed(MenuBar& bar) override;

  QAction* makeAction(MenuItem& item);
  void disposeOwn(MenuItem& item);
  void syncChildren(MenuItem& parent);
  void sync(MenuItem& item);
  void syncAll();
  void choose(MenuItem& item);
  [[nodiscard]] bool hasShortcut(int keyCombination) const { return mKeys.contains(keyCombination); }

  friend class MenuShortcutWatch;

  QPointer<QWidget> mWindow;
  MenuBar* mBar;
  QPointer<QMenuBar> mWidget;
  QHash<const MenuItem*, QAction*> mActions;
  QHash<const MenuItem*, QMenu*> mMenus;
  QSet<int> mKeys;  // the bar's shortcuts, as key combinations
};
