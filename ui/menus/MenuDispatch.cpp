#include "ui/menus/MenuDispatch.h"

#include "ui/menus/EditActions.h"
#include "ui/menus/MenuBar.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <map>
#include <utility>

namespace {

struct Host {
  MenuBindings bindings;
  std::function<void()> enableStep;
};

Host& appHost() {
  static Host host;
  return host;
}

// Per window; an entry goes when its window is destroyed.
std::map<const QWidget*, Host>& windowHosts() {
  static std::map<const QWidget*, Host> hosts;
  return hosts;
}

Host& hostOf(QWidget* window) {
  if (!window) return appHost();
  auto& hosts = windowHosts();
  auto found = hosts.find(window);
  if (found == hosts.end()) {
    found = hosts.emplace(window, Host{}).first;
    QObject::connect(window, &QObject::destroyed, [window] { windowHosts().erase(window); });
  }
  return found->second;
}

const Host* existingHostOf(const QWidget* window) {
  const auto& hosts = windowHosts();
  const auto found = hosts.find(window);
  return found == hosts.end() ? nullptr : &found->second;
}

const MenuHandler* handlerFor(const QString& name, const QWidget* window) {
  if (const Host* host = existingHostOf(window))
    if (const MenuHandler* handler = host->bindings.Find(name)) return handler;
  return appHost().bindings.Find(name);
}

// The control the standard edit items act on: the focus, when it is inside
// the window that shows the bar.
QWidget* focusIn(const QWidget* window) {
  QWidget* focus = QApplication::focusWidget();
  if (!focus || (window && focus->window() != window)) return nullptr;
  return focus;
}

// The focused text control enables the standard edit items it can do, as
// its own enabling step, whatever their AutoEnable.
bool autoEnabled(const MenuItem& item, const QWidget* window, QWidget* focus) {
  if (item.IsSeparator()) return false;
  if (item.Count() > 0) return true;
  if (EditActions::Available(item.Name(), focus)) return true;
  return item.AutoEnable() && (item.ChoosingWritesSetting() || handlerFor(item.Name(), window));
}

}  // namespace

void MenuBindings::Bind(const QString& name, MenuHandler handler) {
  mHandlers.insert(name.toCaseFolded(), std::move(handler));
}

const MenuHandler* MenuBindings::Find(const QString& name) const {
  const auto found = mHandlers.constFind(name.toCaseFolded());
  return found == mHandlers.cend() ? nullptr : &*found;
}

MenuBindings& MenuDispatch::Bindings(QWidget* window) { return hostOf(window).bindings; }

void MenuDispatch::SetEnableStep(QWidget* window, std::function<void()> step) {
  hostOf(window).enableStep = std::move(step);
}

void MenuDispatch::Refresh(MenuBar& bar, QWidget* window) {
  QWidget* focus = focusIn(window);
  bar.ForEachDescendant([&](MenuItem& item) { item.SetEnabled(autoEnabled(item, window, focus)); });
  // Copies: a step may bind or unbind while it runs.
  if (const auto step = appHost().enableStep) step();
  if (const Host* host = existingHostOf(window))
    if (const auto step = host->enableStep) step();
}

void MenuDispatch::Choose(MenuItem& item, QWidget* window) {
  item.ApplyChoice();
  const QString name = item.Name();
  if (const MenuHandler* handler = handlerFor(name, window)) {
    const MenuHandler run = *handler;  // the handler may rebind its own name
    (void)run(item);
    return;
  }
  EditActions::Run(name, focusIn(window));
}
