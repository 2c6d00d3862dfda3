#include "ui/PrefWindows.h"

#include "common/PrefWindowPosition.h"
#include "services/Declares.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace Pref {

void loadwindowposition(QWidget* window, const Position& position) {
  if (!window) return;
  std::vector<ScreenArea> screens;
  if (QScreen* primary = QGuiApplication::primaryScreen()) {
    screens.push_back({primary->geometry(), primary->availableGeometry()});
  }
  for (QScreen* s : QGuiApplication::screens()) {
    if (s != QGuiApplication::primaryScreen()) screens.push_back({s->geometry(), s->availableGeometry()});
  }
  const WindowPlacement p = PlaceWindow(position, screens, window->maximumSize());
  // Frame and client geometry must not be mixed, or the window drifts by
  // its frame at every run: pos() and move() both work on the frame.
  if (p.topLeft && !QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) window->move(*p.topLeft);
  if (p.height || p.width) window->resize(p.width.value_or(window->width()), p.height.value_or(window->height()));
}

void savewindowposition(QWidget* window, Position& position) {
  if (!window || Declares::IsMaximized(window) || Declares::IsMinimized(window)) return;
  if (position.size() > 0) position[0] = window->pos().y();
  if (position.size() > 1) position[1] = window->pos().x();
  if (position.size() > 2) position[2] = window->height();
  if (position.size() > 3) position[3] = window->width();
}

}  // namespace Pref
