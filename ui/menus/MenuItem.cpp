#include "ui/menus/MenuItem.h"

#include "common/RuntimeException.h"
#include "ui/menus/MenuBar.h"

#include <utility>

MenuItem::MenuItem(Kind kind) : mKind(kind) {}

MenuItem::~MenuItem() = default;

MenuBar* MenuItem::Bar() const {
  const MenuItem* root = this;
  while (root->mParent) root = root->mParent;
  // Only a bar is a root with children that can be found by name.
  return dynamic_cast<MenuBar*>(const_cast<MenuItem*>(root));
}

void MenuItem::Changed() {
  if (MenuBar* bar = Bar()) bar->NotifyChanged(*this);
}

void MenuItem::SetName(const QString& name) {
  if (name == mName) return;
  const QString old = std::exchange(mName, name);
  MenuBar* bar = Bar();
  if (bar && bar != this) bar->Renamed(*this, old);
}

void MenuItem::SetIndex(int index) { mIndex = index; }

void MenuItem::SetText(const QString& text) {
  if (text == mText) return;
  mText = text;
  Changed();
}

void MenuItem::SetCommandKey(const QString& key) {
  if (key == mCommandKey) return;
  mCommandKey = key;
  Changed();
}

void MenuItem::SetAutoEnable(bool on) { mAutoEnable = on; }

void MenuItem::SetEnabled(bool on) {
  if (on == mEnabled) return;
  mEnabled = on;
  Changed();
}

void MenuItem::SetVisible(bool on) {
  if (on == mVisible) return;
  mVisible = on;
  Changed();
}

bool MenuItem::Checked() const { return mCheck.read ? mCheck.read() : mChecked; }

void MenuItem::SetChecked(bool on) {
  if (mCheck.write) {
    mCheck.write(on);
  } else {
    if (on == mChecked) return;
    mChecked = on;
  }
  Changed();
}

void MenuItem::BindCheck(CheckBinding binding) {
  mCheck = std::move(binding);
  Changed();
}

void MenuItem::ApplyChoice() {
  switch (mCheck.onChoose) {
    case OnChoose::Nothing: return;
    case OnChoose::Toggle: SetChecked(!Checked()); return;
    case OnChoose::Check: SetChecked(true); return;
  }
}

MenuItem* MenuItem::Item(int position) const {
  if (position < 0 || position >= Count())
    throw OutOfBoundsException(QStringLiteral("menu position %1 of %2").arg(position).arg(Count()));
  return mChildren[size_t(position)].get();
}

int MenuItem::PositionOf(const MenuItem* child) const {
  for (size_t i = 0; i < mChildren.size(); ++i)
    if (mChildren[i].get() == child) return int(i);
  return -1;
}

MenuItem* MenuItem::Child(const QString& name) const {
  for (const auto& child : mChildren)
    if (child->mName.compare(name, Qt::CaseInsensitive) == 0) return child.get();
  return nullptr;
}

MenuItem* MenuItem::AddMenu(std::unique_ptr<MenuItem> item) { return Insert(Count(), std::move(item)); }

MenuItem* MenuItem::Insert(int position, std::unique_ptr<MenuItem> item) {
  if (!item) throw NilObjectException(QStringLiteral("no menu item to insert"));
  if (position < 0 || position > Count())
    throw OutOfBoundsException(QStringLiteral("menu position %1 of %2").arg(position).arg(Count()));
  MenuItem* added = item.get();
  added->mParent = this;
  mChildren.insert(mChildren.begin() + position, std::move(item));
  if (MenuBar* bar = Bar()) {
    bar->Indexed(*added);
    added->ForEachDescendant([bar](MenuItem& below) { bar->Indexed(below); });
    bar->NotifyChildrenChanged(*this);
  }
  return added;
}

void MenuItem::Remove(int position) {
  MenuItem* going = Item(position);
  if (MenuBar* bar = Bar()) {
    bar->NotifyRemoved(*going);
    going->ForEachDescendant([bar](MenuItem& below) { bar->Unindexed(below, below.Name()); });
    bar->Unindexed(*going, going->Name());
  }
  const std::unique_ptr<MenuItem> owned = std::move(mChildren[size_t(position)]);
  mChildren.erase(mChildren.begin() + position);
  owned->mParent = nullptr;
  if (MenuBar* bar = Bar()) bar->NotifyChildrenChanged(*this);
}

void MenuItem::Close() {
  if (mParent) mParent->Remove(mParent->PositionOf(this));
}

void MenuItem::ForEachDescendant(const std::function<void(MenuItem&)>& visit) {
  for (const auto& child : mChildren) {
    visit(*child);
    child->ForEachDescendant(visit);
  }
}
