#pragma once
// One item of a menu bar: a top-level menu, a submenu title, a command or a
// separator (caption "-"). The tree holds no widgets: a MenuBarView shows it
// through QMenuBar and QAction, and follows every change made here.
//
// An item is known by its name, which need not be unique: the members of an
// item array share one name and differ by Index. Names compare ignoring
// letter case. The tick of an item may stand for a setting (BindCheck): the
// value then lives in the setting, and the item only shows and writes it.
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

class MenuBar;

class MenuItem {
 public:
  // Quit, preferences and application-menu items are placed and bound like
  // any other item; the view keeps Qt from moving them into an application
  // menu.
  enum class Kind { Plain, Quit, Prefs, Apple };

  // What choosing an item does to the setting its tick stands for, before
  // the item's handler runs.
  enum class OnChoose {
    Nothing,  // the handler (or the window it opens) writes the setting
    Toggle,   // the tick flips
    Check,    // the tick is set (one of several choices of one setting)
  };

  // A tick that stands for a setting: `read` gives the setting's value as a
  // tick, `write` stores a tick into the setting.
  struct CheckBinding {
    std::function<bool()> read;
    std::function<void(bool)> write;
    OnChoose onChoose = OnChoose::Nothing;

    // A yes/no setting.
    static CheckBinding Flag(bool& setting, OnChoose onChoose = OnChoose::Toggle) {
      return {[&setting] { return setting; }, [&setting](bool on) { setting = on; }, onChoose};
    }
    // One of several values of a setting: ticked while the setting holds the
    // value; ticking stores it (unticking leaves the setting alone).
    template <class T>
    static CheckBinding Choice(T& setting, T value) {
      return {[&setting, value] { return setting == value; },
              [&setting, value](bool on) {
                if (on) setting = value;
              },
              OnChoose::Check};
    }
  };

  explicit MenuItem(Kind kind = Kind::Plain);
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;
  virtual ~MenuItem();

  [[nodiscard]] Kind ItemKind() const { return mKind; }

  [[nodiscard]] const QString& Name() const { return mName; }
  // Renaming keeps the item findable under its new name only.
  void SetName(const QString& name);
  // The place in an item array; -1 for an item that belongs to none.
  [[nodiscard]] int Index() const { return mIndex; }
  void SetIndex(int index);
  [[nodiscard]] const QString& Text() const { return mText; }
  void SetText(const QString& text);
  [[nodiscard]] bool IsSeparator() const { return mText == QLatin1String("-"); }
  // Keyboard shortcut as text ("Ctrl+Shift+R"); empty for none.
  [[nodiscard]] const QString& CommandKey() const { return mCommandKey; }
  void SetCommandKey(const QString& key);
  [[nodiscard]] bool AutoEnable() const { return mAutoEnable; }
  void SetAutoEnable(bool on);
  [[nodiscard]] bool Enabled() const { return mEnabled; }
  void SetEnabled(bool on);
  [[nodiscard]] bool Visible() const { return mVisible; }
  void SetVisible(bool on);
  [[nodiscard]] const QVariant& Tag() const { return mTag; }
  void SetTag(const QVariant& tag) { mTag = tag; }

  // The tick: the setting's value for an item bound to one, else the item's own.
  [[nodiscard]] bool Checked() const;
  void SetChecked(bool on);
  void BindCheck(CheckBinding binding);
  [[nodiscard]] bool HasCheckBinding() const { return bool(mCheck.read); }
  // True when choosing the item writes the setting its tick stands for.
  [[nodiscard]] bool ChoosingWritesSetting() const { return mCheck.read && mCheck.onChoose != OnChoose::Nothing; }
  // Applies the binding's OnChoose step; the item has just been chosen.
  void ApplyChoice();

  // ---- The tree ----------------------------------------------------------

  [[nodiscard]] MenuItem* Parent() const { return mParent; }
  // The bar the item stands in, or nullptr while it is not on one.
  [[nodiscard]] MenuBar* Bar() const;
  [[nodiscard]] int Count() const { return int(mChildren.size()); }
  // Child `position` (from 0); raises OutOfBoundsException out of range.
  [[nodiscard]] MenuItem* Item(int position) const;
  // The position of a direct child, or -1.
  [[nodiscard]] int PositionOf(const MenuItem* child) const;
  // The first direct child of that name (ignoring case), or nullptr.
  [[nodiscard]] MenuItem* Child(const QString& name) const;

  // Appends the item as the last child and gives it back.
  MenuItem* AddMenu(std::unique_ptr<MenuItem> item);
  // Puts the item at `position` (0 to Count()); raises OutOfBoundsException
  // for any other position.
  MenuItem* Insert(int position, std::unique_ptr<MenuItem> item);
  // Takes child `position` off and destroys it with everything under it;
  // raises OutOfBoundsException out of range.
  void Remove(int position);
  // Takes this item off its parent and destroys it. Nothing happens to an
  // item without a parent. The item must not be used afterwards.
  void Close();

  // Calls `visit` on every item below this one, depth first in menu order.
  void ForEachDescendant(const std::function<void(MenuItem&)>& visit);

 protected:
  // Tells the bar that a shown property changed.
  void Changed();

 private:
  friend class MenuBar;

  Kind mKind;
  QString mName;
  int mIndex = -1;
  QString mText;
  QString mCommandKey;
  bool mAutoEnable = true;
  bool mEnabled = true;
  bool mVisible = true;
  bool mChecked = false;
  QVariant mTag;
  CheckBinding mCheck;
  MenuItem* mParent = nullptr;
  std::vector<std::unique_ptr<MenuItem>> mChildren;
};
