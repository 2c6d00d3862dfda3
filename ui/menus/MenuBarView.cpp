#include "ui/menus/MenuBarView.h"

#include "ui/menus/MenuDispatch.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <vector>

namespace {

std::vector<MenuBarView*>& views() {
  static std::vector<MenuBarView*> all;
  return all;
}

QKeySequence shortcutOf(const MenuItem& item) {
  return QKeySequence::fromString(item.CommandKey(), QKeySequence::PortableText);
}

}  // namespace

// Sees the ShortcutOverride that Qt sends to the focus before it looks a key
// up among the shortcuts, and brings the bar of that window up to date when
// the key is one of its shortcuts. The event goes on untouched.
class MenuShortcutWatch final : public QObject {
 public:
  static void EnsureInstalled() {
    static MenuShortcutWatch* watch = nullptr;
    if (watch || !qApp) return;
    watch = new MenuShortcutWatch(qApp);
    qApp->installEventFilter(watch);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ShortcutOverride) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const int combination = QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())).toCombined();
    const auto* widget = qobject_cast<QWidget*>(watched);
    const QWidget* window = widget ? widget->window() : QApplication::activeWindow();
    // A copy: a refresh may close a window and its view.
    const auto all = views();
    for (MenuBarView* view : all)
      if (view->mWindow.data() == window && view->hasShortcut(combination)) view->Refresh();
    return false;
  }

 private:
  using QObject::QObject;
};

MenuBarView* MenuBarView::Install(QWidget* window, MenuBar* bar) {
  if (!window) return nullptr;
  delete Of(window);
  auto* mainWindow = qobject_cast<QMainWindow*>(window);
  QLayout* layout = mainWindow ? nullptr : window->layout();
  QMenuBar* widget = bar ? new QMenuBar(window) : nullptr;
  if (mainWindow) {
    mainWindow->setMenuBar(widget);
  } else if (layout) {
    if (QWidget* old = layout->menuBar()) old->deleteLater();
    layout->setMenuBar(widget);
  }
  if (!widget) return nullptr;
  MenuShortcutWatch::EnsureInstalled();
  return new MenuBarView(window, bar, widget);
}

MenuBarView* MenuBarView::Of(const QWidget* window) {
  for (MenuBarView* view : views())
    if (view->mWindow.data() == window) return view;
  return nullptr;
}

QString MenuBarView::ShownCaption(const QString& caption) {
  QString shown = caption;
  shown.replace(QLatin1Char('&'), QLatin1String("&&"));
  for (const QChar c : {QChar(u'\t'), QChar(u'\r'), QChar(u'\n')}) shown.replace(c, QLatin1Char(' '));
  return shown;
}

MenuItem* MenuBarView::FindItem(const QWidget* window, const QString& name) {
  const MenuBarView* view = Of(window);
  return view && view->mBar ? view->mBar->FindItem(name) : nullptr;
}

MenuBarView::MenuBarView(QWidget* window, MenuBar* bar, QMenuBar* widget)
    : QObject(widget), mWindow(window), mBar(bar), mWidget(widget) {
  views().push_back(this);
  mBar->AddWatcher(this);
  syncChildren(*mBar);
  syncAll();
}

MenuBarView::~MenuBarView() {
  std::erase(views(), this);
  if (mBar) mBar->RemoveWatcher(this);
}

QMenuBar* MenuBarView::Widget() const { return mWidget; }

QAction* MenuBarView::ActionOf(const MenuItem* item) const { return mActions.value(item); }

QMenu* MenuBarView::MenuOf(const MenuItem* item) const { return mMenus.value(item); }

void MenuBarView::Refresh() {
  if (!mBar) return;
  MenuDispatch::Refresh(*mBar, mWindow);
  syncAll();
}

QAction* MenuBarView::makeAction(MenuItem& item) {
  QAction* action = nullptr;
  if (item.Count() > 0) {
    auto* menu = new QMenu(mWidget);
    connect(menu, &QMenu::aboutToShow, this, &MenuBarView::Refresh);
    mMenus.insert(&item, menu);
    action = menu->menuAction();
  } else {
    action = new QAction(mWidget);
    action->setSeparator(item.IsSeparator());
    connect(action, &QAction::triggered, this, [this, &item] { choose(item); });
  }
  // Items are placed where the bar puts them, never in an application menu.
  action->setMenuRole(QAction::NoRole);
  action->setShortcutContext(Qt::WindowShortcut);
  mActions.insert(&item, action);
  sync(item);
  if (item.Count() > 0) syncChildren(item);
  return action;
}

void MenuBarView::disposeOwn(MenuItem& item) {
  QAction* action = mActions.take(&item);
  if (!action) return;
  action->disconnect(this);
  if (QMenu* menu = mMenus.take(&item)) {
    menu->disconnect(this);
    menu->deleteLater();  // it may be the menu that is open
  } else {
    action->deleteLater();
  }
}

void MenuBarView::syncChildren(MenuItem& parent) {
  QWidget* container = &parent == mBar ? static_cast<QWidget*>(mWidget) : mMenus.value(&parent);
  if (!container) return;
  for (QAction* action : container->actions()) container->removeAction(action);
  for (int i = 0; i < parent.Count(); ++i) {
    MenuItem* child = parent.Item(i);
    QAction* action = mActions.value(child);
    container->addAction(action ? action : makeAction(*child));
  }
}

void MenuBarView::sync(MenuItem& item) {
  QAction* action = mActions.value(&item);
  if (!action) return;
  if (!item.IsSeparator()) action->setText(ShownCaption(item.Text()));
  const QKeySequence shortcut = shortcutOf(item);
  if (action->shortcut() != shortcut) action->setShortcut(shortcut);
  if (!shortcut.isEmpty()) mKeys.insert(shortcut[0].toCombined());
  // Menus and submenus can always be opened, whatever their flag says.
  action->setEnabled(item.Count() > 0 || item.Enabled());
  action->setVisible(item.Visible());
  const bool checked = item.Checked();
  action->setCheckable(checked || item.HasCheckBinding());
  action->setChecked(checked);
}

void MenuBarView::syncAll() {
  if (!mBar) return;
  mBar->ForEachDescendant([this](MenuItem& item) { sync(item); });
}

void MenuBarView::choose(MenuItem& item) {
  const QPointer<MenuBarView> self(this);
  MenuDispatch::Choose(item, mWindow);
  if (self) syncAll();  // a ticked action Qt toggled shows the model again
}

void MenuBarView::ItemChanged(MenuItem& item) { sync(item); }

void MenuBarView::ChildrenChanged(MenuItem& parent) {
  // An item that gained its first child or lost its last changes between a
  // command and a menu.
  if (&parent != mBar && mActions.contains(&parent) && (parent.Count() > 0) != mMenus.contains(&parent)) {
    disposeOwn(parent);
    if (MenuItem* above = parent.Parent()) syncChildren(*above);
    return;
  }
  syncChildren(parent);
}

void MenuBarView::ItemRemoved(MenuItem& item) {
  item.ForEachDescendant([this](MenuItem& below) { disposeOwn(below); });
  disposeOwn(item);
}

void MenuBarView::BarDestroyed(MenuBar&) {
  mBar = nullptr;
  for (QAction* action : std::as_const(mActions)) action->disconnect(this);
  mActions.clear();
  mMenus.clear();
  if (mWidget) mWidget->clear();
}
