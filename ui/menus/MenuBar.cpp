#include "ui/menus/MenuBar.h"

#include "common/RuntimeException.h"
#include "common/Strings.h"

#include <algorithm>

namespace {

QString key(const QString& name) { return name.toCaseFolded(); }

}  // namespace

QString MenuRow::Caption::Text() const { return key ? key({}) : QString::fromUtf8(literal); }

std::vector<MenuRow> EditMenuRows(bool undoAutoEnable, bool commandsAutoEnable, bool withFind) {
  const bool commands = commandsAutoEnable;
  std::vector<MenuRow> rows = {
      {"EditMenu", "", Strings::edit, "", true},
      {"EditUndo", "EditMenu", Strings::undo, "Ctrl+Z", undoAutoEnable},
      {"UntitledMenu1", "EditMenu", "-", "", true},
      {"EditCut", "EditMenu", Strings::cut, "Ctrl+X", commands},
      {"EditCopy", "EditMenu", Strings::copy, "Ctrl+C", commands},
      {"EditPaste", "EditMenu", Strings::paste, "Ctrl+V", commands},
      {"EditClear", "EditMenu", Strings::delete_, "", commands},
      {"UntitledMenu0", "EditMenu", "-", "", true},
      {"EditSelectAll", "EditMenu", Strings::selectall, "Ctrl+A", commands},
  };
  if (withFind) {
    rows.push_back({"UntitledSeparator", "EditMenu", "-", "", true});
    rows.push_back({"EditFind", "EditMenu", Strings::find, "Ctrl+F", true});
  }
  return rows;
}

MenuBar::MenuBar() = default;

MenuBar::~MenuBar() {
  // A copy: a watcher may stop watching while it is told.
  const auto watchers = mWatchers;
  for (MenuBarWatcher* watcher : watchers) watcher->BarDestroyed(*this);
}

std::unique_ptr<MenuItem> MenuBar::MakeItem(const MenuRow& row) {
  auto item = std::make_unique<MenuItem>(row.kind);
  item->SetName(QString::fromLatin1(row.name));
  item->SetAutoEnable(row.autoEnable);
  // Until the first enabling, an item nothing enables automatically is off.
  item->SetEnabled(row.autoEnable);
  item->SetIndex(row.index);
  item->SetText(row.caption.Text());
  item->SetVisible(row.visible);
  item->SetCommandKey(QString::fromLatin1(row.commandKey));
  return item;
}

MenuItem& MenuBar::ItemAt(QStringView path) {
  MenuItem* item = this;
  if (path.isEmpty()) return *item;
  for (const QStringView step : path.split(u'/')) {
    item = item->Child(step.toString());
    if (!item) throw NilObjectException(QStringLiteral("no menu item \"%1\" on the way to \"%2\"").arg(step, path));
  }
  return *item;
}

void MenuBar::Build(std::span<const MenuRow> rows) {
  for (const MenuRow& row : rows) {
    std::unique_ptr<MenuItem> item = MakeItem(row);
    ItemAt(QString::fromLatin1(row.under)).AddMenu(std::move(item));
  }
}

void MenuBar::BuildAt(int position, std::span<const MenuRow> rows) {
  if (rows.empty()) return;
  Insert(position, MakeItem(rows.front()));
  Build(rows.subspan(1));
}

MenuItem* MenuBar::FindItem(const QString& name) const {
  const auto found = mByName.constFind(key(name));
  if (found == mByName.cend() || found->empty()) return nullptr;
  if (found->size() == 1) return found->front();
  // Members of an item array: the first in menu order.
  MenuItem* first = nullptr;
  const_cast<MenuBar*>(this)->ForEachDescendant([&](MenuItem& item) {
    if (!first && std::find(found->begin(), found->end(), &item) != found->end()) first = &item;
  });
  return first;
}

MenuItem* MenuBar::FindItem(const QString& name, int index) const {
  const auto found = mByName.constFind(key(name));
  if (found == mByName.cend()) return nullptr;
  for (MenuItem* item : *found)
    if (item->Index() == index) return item;
  return nullptr;
}

MenuItem& MenuBar::RequireItem(const QString& name, int index) const {
  MenuItem* item = index < 0 ? FindItem(name) : FindItem(name, index);
  if (!item) throw NilObjectException(QStringLiteral("no menu item \"%1\" (%2)").arg(name).arg(index));
  return *item;
}

void MenuBar::AddWatcher(MenuBarWatcher* watcher) {
  if (std::find(mWatchers.begin(), mWatchers.end(), watcher) == mWatchers.end()) mWatchers.push_back(watcher);
}

void MenuBar::RemoveWatcher(MenuBarWatcher* watcher) { std::erase(mWatchers, watcher); }

void MenuBar::Indexed(MenuItem& item) { mByName[key(item.Name())].push_back(&item); }

void MenuBar::Unindexed(MenuItem& item, const QString& name) {
  const auto found = mByName.find(key(name));
  if (found == mByName.end()) return;
  std::erase(*found, &item);
  if (found->empty()) mByName.erase(found);
}

void MenuBar::Renamed(MenuItem& item, const QString& oldName) {
  Unindexed(item, oldName);
  Indexed(item);
  NotifyChanged(item);
}

void MenuBar::NotifyChanged(MenuItem& item) {
  const auto watchers = mWatchers;
  for (MenuBarWatcher* watcher : watchers) watcher->ItemChanged(item);
}

void MenuBar::NotifyChildrenChanged(MenuItem& parent) {
  const auto watchers = mWatchers;
  for (MenuBarWatcher* watcher : watchers) watcher->ChildrenChanged(parent);
}

void MenuBar::NotifyRemoved(MenuItem& item) {
  const auto watchers = mWatchers;
  for (MenuBarWatcher* watcher : watchers) watcher->ItemRemoved(item);
}
