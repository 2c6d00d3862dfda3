#pragma once
// What a chosen menu item runs, and which items can be chosen. Handlers are
// bound by item name (ignoring case) to a window or to the application; a
// chosen item runs the binding of the window that shows its bar for the
// item's current name, else the application's, else, for the standard edit
// items, the focused text control's own command. The handler's answer
// ("handled") is not used.
//
// Enabling is brought up to date before a menu opens and before a shortcut
// fires (MenuBarView): an item with AutoEnable on is enabled when a binding
// can act on it or choosing it writes the setting its tick stands for; one with AutoEnable off is disabled until a
// menu-enabling step (the application's, then the window's) enables it. The focused text control enables the standard
// edit items it can do now, as its own step. Menus and submenu titles can always be opened; separators never chosen.
#include <QHash>
#include <QString>

#include <functional>

class MenuBar;
class MenuItem;
class QWidget;

// Gets the chosen item (an item array's member tells itself by its Index).
using MenuHandler = std::function<bool(MenuItem& item)>;

class MenuBindings final {
 public:
  void Bind(const QString& name, MenuHandler handler);
  [[nodiscard]] const MenuHandler* Find(const QString& name) const;

 private:
  QHash<QString, MenuHandler> mHandlers;  // case-folded name to handler
};

namespace MenuDispatch {

// The handlers bound for a window, kept while it lives; nullptr gives the
// application's.
[[nodiscard]] MenuBindings& Bindings(QWidget* window);
// The menu-enabling step of a window (nullptr: the application's).
void SetEnableStep(QWidget* window, std::function<void()> step);

// Brings every item of the bar up to date for the window that shows it.
void Refresh(MenuBar& bar, QWidget* window);
// Runs the item, chosen in `window`: first the tick's own step (a tick that
// stands for a setting writes it), then the handler. The handler may remove
// the item.
void Choose(MenuItem& item, QWidget* window);

}  // namespace MenuDispatch
