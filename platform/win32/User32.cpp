#include "platform/win32/User32.h"

#include "platform/win32/WindowHandles.h"

#include <QApplication>
#include <QHash>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace User32 {
namespace {

QWidget* widget(qint64 hwnd) { return WindowHandles::WidgetOf(hwnd); }

// Extended styles stored per handle: they change nothing on this platform
// but read back as written.
QHash<qint64, qint64>& exStyles() {
  static QHash<qint64, qint64> styles;
  return styles;
}

// The native window of a top-level widget, made if needed (never for a
// child widget: a native child window breaks stacking and translucency).
QWindow* topLevelWindow(QWidget* w) {
  if (!w || !w->isWindow()) return nullptr;
  if (!w->windowHandle()) w->createWinId();
  return w->windowHandle();
}

}  // namespace

quint32 GetDpiForWindow(qint64 hwnd) {
  QWidget* w = widget(hwnd);
  if (!w) return 0;
  return quint32(std::lround(96.0 * w->devicePixelRatioF()));
}

qint64 GetWindowLongPtrW(qint64 hwnd, qint32 index) {
  QWidget* w = widget(hwnd);
  if (!w) return 0;
  if (index == GWL_EXSTYLE) return exStyles().value(hwnd, 0);
  if (index == GWLP_HWNDPARENT) {
    QWindow* owner = w->isWindow() && w->windowHandle() ? w->windowHandle()->transientParent()
                                                         : nullptr;
    if (!owner) return 0;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->windowHandle() == owner) return WindowHandles::HandleOf(top);
  }
  return 0;
}

qint64 SetWindowLongPtrW(qint64 hwnd, qint32 index, qint64 value) {
  QWidget* w = widget(hwnd);
  if (!w) return 0;
  const qint64 previous = GetWindowLongPtrW(hwnd, index);
  if (index == GWL_EXSTYLE) {
    exStyles().insert(hwnd, value);
  } else if (index == GWLP_HWNDPARENT) {
    if (QWindow* window = topLevelWindow(w))
      window->setTransientParent(value ? topLevelWindow(widget(value)) : nullptr);
  }
  return previous;
}

qint32 SetWindowPos(qint64 hwnd, qint64 insertAfter, qint32 x, qint32 y, qint32 cx, qint32 cy,
                    quint32 flags) {
  QWidget* w = widget(hwnd);
  if (!w) return 0;
  if (!(flags & SWP_NOMOVE)) w->move(x, y);
  if (!(flags & SWP_NOSIZE)) w->resize(std::max(cx, 0), std::max(cy, 0));
  return 1;
}

qint32 IsIconic(qint64 hwnd) {
  QWidget* w = widget(hwnd);
  return w && w->isMinimized() ? 1 : 0;
}

qint32 IsWindow(qint64 hwnd) { return widget(hwnd) ? 1 : 0; }

qint32 ShowWindow(qint64 hwnd, qint32 command) {
  QWidget* w = widget(hwnd);
  if (!w) return 0;
  const qint32 wasVisible = w->isVisible() ? 1 : 0;
  switch (command) {
    case SW_HIDE: w->hide(); break;
    case SW_SHOW: w->show(); break;
    case SW_MINIMIZE: w->showMinimized(); break;
    case SW_RESTORE: w->showNormal(); break;
    default: break;
  }
  return wasVisible;
}

qint32 SetForegroundWindow(qint64 hwnd) {
  QWidget* w = widget(hwnd);
  if (!w) return 0;
  w->window()->raise();
  w->window()->activateWindow();
  return 1;
}

qint64 FindWindowA(const char*, const char*) { return 0; }

qint32 GetWindowTextW(qint64 hwnd, char16_t* text, qint32 maxCount) {
  if (!text || maxCount < 1) return 0;
  QWidget* w = widget(hwnd);
  const QString title = w ? w->windowTitle() : QString();
  const qint32 n = qint32(std::min<qsizetype>(title.size(), maxCount - 1));
  std::copy_n(reinterpret_cast<const char16_t*>(title.utf16()), n, text);
  text[n] = u'\0';
  return n;
}

}  // namespace User32
