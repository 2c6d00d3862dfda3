#pragma once
// The root of a menu tree: its children are the top-level menus. A bar keeps
// an index of its items by name, so a lookup at any depth costs one hash
// probe; the index follows every insertion, removal and rename below it.
//
// Every bar class of the program has the same shape: a constructor that runs
// one builder per top-level menu in bar order, each builder declaring its
// items from a table of rows (Build), and one shared instance made on first
// use (SharedMenuBar).
#include "ui/menus/MenuItem.h"

#include <QHash>
#include <QStringView>

#include <memory>
#include <span>
#include <vector>

// Told of every change of a bar, so that what shows it can follow.
class MenuBarWatcher {
 public:
  virtual ~MenuBarWatcher() = default;
  // A shown property of the item changed (caption, tick, enabling, ...).
  virtual void ItemChanged(MenuItem& item) = 0;
  // A child was inserted under the parent, or removed from it.
  virtual void ChildrenChanged(MenuItem& parent) = 0;
  // The item, with everything under it, is about to be destroyed.
  virtual void ItemRemoved(MenuItem& item) = 0;
  // The bar is about to be destroyed.
  virtual void BarDestroyed(MenuBar& bar) = 0;
};

// One row of a menu's declaration table.
struct MenuRow {
  // The caption: a text of the UI text table, looked up while the bar is
  // built, or a literal.
  struct Caption {
    constexpr Caption(QString (*key)(QStringView)) : key(key) {}  // NOLINT: rows read better without a wrapper
    constexpr Caption(const char* literal) : literal(literal) {}  // NOLINT
    QString (*key)(QStringView) = nullptr;
    const char* literal = nullptr;
    [[nodiscard]] QString Text() const;
  };

  const char* name;
  const char* under;  // the parent as a path of names from the bar ("FileMenu/FilePropFile"); "" for the bar
  Caption caption;
  const char* commandKey;  // "" for none
  bool autoEnable;
  MenuItem::Kind kind = MenuItem::Kind::Plain;
  bool visible = true;
  int index = -1;  // the place in an item array; -1 for none
};

// The Edit menu of the editor windows' bars (named EditMenu): Undo, -, Cut,
// Copy, Paste, Delete, -, Select All, and with `withFind` a separator and
// Find (Ctrl+F). Menu title and separators have AutoEnable on; Undo takes
// `undoAutoEnable`, the other commands `commandsAutoEnable`, Find on.
[[nodiscard]] std::vector<MenuRow> EditMenuRows(bool undoAutoEnable, bool commandsAutoEnable, bool withFind);

class MenuBar : public MenuItem {
 public:
  MenuBar();
  ~MenuBar() override;

  // Declares the rows in order: each item is made, given its properties and
  // appended to its parent, found afresh by name from the bar down. A parent
  // that is not found raises NilObjectException, and the rows before it
  // stay built.
  void Build(std::span<const MenuRow> rows);
  // Declares a menu whose first row is its title, with the title put on the
  // bar at `position` (0 to Count()) instead of appended.
  void BuildAt(int position, std::span<const MenuRow> rows);
  // Makes one item from a row, not yet placed.
  [[nodiscard]] static std::unique_ptr<MenuItem> MakeItem(const MenuRow& row);
  // The item a path of names leads to from the bar, each step a direct child
  // ("" is the bar itself); raises NilObjectException when a step is missing.
  [[nodiscard]] MenuItem& ItemAt(QStringView path);

  // The first item of that name (ignoring case) at any depth, in menu order;
  // nullptr when there is none.
  [[nodiscard]] MenuItem* FindItem(const QString& name) const;
  // The member of an item array with that name and index, or nullptr.
  [[nodiscard]] MenuItem* FindItem(const QString& name, int index) const;
  // The same, raising NilObjectException when there is no such item.
  [[nodiscard]] MenuItem& RequireItem(const QString& name, int index = -1) const;

  void AddWatcher(MenuBarWatcher* watcher);
  void RemoveWatcher(MenuBarWatcher* watcher);

 private:
  friend class MenuItem;

  void Indexed(MenuItem& item);
  void Unindexed(MenuItem& item, const QString& name);
  void Renamed(MenuItem& item, const QString& oldName);
  void NotifyChanged(MenuItem& item);
  void NotifyChildrenChanged(MenuItem& parent);
  void NotifyRemoved(MenuItem& item);

  QHash<QString, std::vector<MenuItem*>> mByName;  // case-folded name to items
  std::vector<MenuBarWatcher*> mWatchers;
};

// The one shared instance of a bar class. It is kept only once its
// constructor has finished: a build that fails leaves none, and the next
// request starts over.
template <class Bar>
class SharedMenuBar {
 public:
  // The shared bar, built on the first call.
  static Bar* instance() {
    if (!slot()) {
      auto bar = std::make_unique<Bar>();
      slot() = std::move(bar);
    }
    return slot().get();
  }
  // The shared bar if it has been built; never builds it.
  [[nodiscard]] static Bar* existing() { return slot().get(); }

 private:
  static std::unique_ptr<Bar>& slot() {
    static std::unique_ptr<Bar> bar;
    return bar;
  }
};
