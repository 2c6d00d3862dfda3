#include "platform/win32/User32.h"

#include "platform/win32/CallRecorder.h"
#include "platform/win32/ClassWindow.h"
#include "platform/win32/WindowHandles.h"

#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QRegion>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace Win32 {
namespace {

QWidget* widget(HWND hwnd) { return WidgetOf(hwnd); }

// Extended styles stored per handle: they change nothing on this platform
// but read back as written.
QHash<HWND, LONG_PTR>& exStyles() {
  static QHash<HWND, LONG_PTR> styles;
  return styles;
}
QHash<HWND, LONG>& styles() {
  static QHash<HWND, LONG> stored;
  return stored;
}

bool& creationRefused() {
  static bool refused = false;
  return refused;
}

std::int64_t address(const void* p) { return std::int64_t(reinterpret_cast<std::intptr_t>(p)); }

void record(const char* function, std::vector<std::int64_t> args, std::int64_t result) {
  if (Recording()) Record({function, std::move(args), result, {}, {}});
}

// The native window of a top-level widget, made if needed (never for a
// child widget: a native child window breaks stacking and translucency).
QWindow* topLevelWindow(QWidget* w) {
  if (!w || !w->isWindow()) return nullptr;
  if (!w->windowHandle()) w->createWinId();
  return w->windowHandle();
}

// What InvalidateRect marked and UpdateWindow has not painted yet.
struct PendingPaint {
  QPointer<QWidget> widget;
  QRegion region;
};
std::vector<PendingPaint>& pendingPaints() {
  static std::vector<PendingPaint> pending;
  return pending;
}

}  // namespace

UINT GetDpiForWindow(HWND hwnd) {
  QWidget* w = widget(hwnd);
  if (!w) return 0;
  return UINT(std::lround(96.0 * w->devicePixelRatioF()));
}

LONG_PTR GetWindowLongPtrW(HWND hwnd, int index) {
  QWidget* w = widget(hwnd);
  if (!w) return 0;
  if (index == GWL_EXSTYLE) return exStyles().value(hwnd, 0);
  if (index == GWLP_HWNDPARENT) {
    QWindow* owner = w->isWindow() && w->windowHandle() ? w->windowHandle()->transientParent() : nullptr;
    if (!owner) return 0;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->windowHandle() == owner) return HandleOf(top);
  }
  return 0;
}

LONG_PTR SetWindowLongPtrW(HWND hwnd, int index, LONG_PTR value) {
  QWidget* w = widget(hwnd);
  if (!w) return 0;
  const LONG_PTR previous = GetWindowLongPtrW(hwnd, index);
  if (index == GWL_EXSTYLE) {
    exStyles().insert(hwnd, value);
  } else if (index == GWLP_HWNDPARENT) {
    if (QWindow* window = topLevelWindow(w))
      window->setTransientParent(value ? topLevelWindow(widget(value)) : nullptr);
  }
  return previous;
}

LONG GetWindowLongW(HWND hwnd, int index) {
  LONG value = 0;
  if (ClassWindow* window = ClassWindowOf(hwnd)) {
    if (index == GWL_STYLE) value = window->Style();
    if (index == GWL_EXSTYLE) value = window->ExStyle();
  } else if (widget(hwnd)) {
    if (index == GWL_STYLE) value = styles().value(hwnd, 0);
    if (index == GWL_EXSTYLE) value = LONG(exStyles().value(hwnd, 0));
  }
  record("GetWindowLongW", {hwnd, index}, value);
  return value;
}

LONG SetWindowLongW(HWND hwnd, int index, LONG value) {
  LONG previous = 0;
  if (ClassWindow* window = ClassWindowOf(hwnd)) {
    if (index == GWL_STYLE) {
      previous = window->Style();
      window->SetStyle(value);
    } else if (index == GWL_EXSTYLE) {
      previous = window->ExStyle();
      window->SetExStyle(value);
    }
  } else if (widget(hwnd)) {
    if (index == GWL_STYLE) {
      previous = styles().value(hwnd, 0);
      styles().insert(hwnd, value);
    } else if (index == GWL_EXSTYLE) {
      previous = LONG(exStyles().value(hwnd, 0));
      exStyles().insert(hwnd, value);
    }
  }
  record("SetWindowLongW", {hwnd, index, value}, previous);
  return previous;
}

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
  QWidget* w = widget(hwnd);
  BOOL result = 0;
  if (w) {
    if (!(flags & SWP_NOMOVE)) w->move(x, y);
    if (!(flags & SWP_NOSIZE)) w->resize(std::max(cx, 0), std::max(cy, 0));
    result = 1;
  }
  record("SetWindowPos", {hwnd, insertAfter, x, y, cx, cy, flags}, result);
  return result;
}

BOOL IsIconic(HWND hwnd) {
  QWidget* w = widget(hwnd);
  return w && w->isMinimized() ? 1 : 0;
}

BOOL IsWindow(HWND hwnd) { return widget(hwnd) || (hwnd != 0 && hwnd == DesktopHandle()) ? 1 : 0; }

BOOL ShowWindow(HWND hwnd, int command) {
  QWidget* w = widget(hwnd);
  if (!w) return 0;
  const BOOL wasVisible = w->isVisible() ? 1 : 0;
  switch (command) {
    case SW_HIDE: w->hide(); break;
    case SW_SHOW: w->show(); break;
    case SW_MINIMIZE: w->showMinimized(); break;
    case SW_RESTORE: w->showNormal(); break;
    default: break;
  }
  return wasVisible;
}

BOOL SetForegroundWindow(HWND hwnd) {
  QWidget* w = widget(hwnd);
  if (!w) return 0;
  w->window()->raise();
  w->window()->activateWindow();
  return 1;
}

HWND FindWindowA(const char*, const char*) { return 0; }

int GetWindowTextW(HWND hwnd, char16_t* text, int maxCount) {
  if (!text || maxCount < 1) return 0;
  QWidget* w = widget(hwnd);
  const QString title = w ? w->windowTitle() : QString();
  const int n = int(std::min<qsizetype>(title.size(), maxCount - 1));
  std::copy_n(reinterpret_cast<const char16_t*>(title.utf16()), n, text);
  text[n] = u'\0';
  return n;
}

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL) {
  QWidget* w = widget(hwnd);
  if (!w) return 0;
  const QRect area =
      rect ? QRect(QPoint(rect->left, rect->top), QPoint(rect->right - 1, rect->bottom - 1)) & w->rect() : w->rect();
  w->update(area);
  auto& pending = pendingPaints();
  const auto found = std::find_if(pending.begin(), pending.end(), [w](const PendingPaint& p) { return p.widget == w; });
  if (found != pending.end())
    found->region += area;
  else
    pending.push_back({w, QRegion(area)});
  return 1;
}

BOOL UpdateWindow(HWND hwnd) {
  QWidget* top = widget(hwnd);
  if (!top) return 0;
  // Taken out before painting: a paint may mark windows again.
  std::vector<PendingPaint> due;
  auto& pending = pendingPaints();
  for (auto it = pending.begin(); it != pending.end();) {
    if (!it->widget) {
      it = pending.erase(it);
    } else if (it->widget == top || top->isAncestorOf(it->widget)) {
      due.push_back(*it);
      it = pending.erase(it);
    } else {
      ++it;
    }
  }
  for (const PendingPaint& p : due)
    if (p.widget) p.widget->repaint(p.region);
  return 1;
}

HWND CreateWindowExW(DWORD exStyle, const char16_t* className, const char16_t* windowName, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance, void* param) {
  HWND made = 0;
  if (className && !creationRefused()) made = CreateClassWindow(className, LONG(style), LONG(exStyle), parent);
  if (Recording()) {
    RecordedCall call{"CreateWindowExW",
                      {exStyle, address(className), address(windowName), std::int64_t(style), x, y, width, height,
                       parent, menu, instance, address(param)},
                      made,
                      className ? std::u16string(className) : std::u16string(),
                      {}};
    Record(std::move(call));
  }
  return made;
}

BOOL DestroyWindow(HWND hwnd) {
  // At exit, after the application is gone, there are no windows left to
  // destroy (and the handle registry may be gone with it).
  if (!QCoreApplication::instance()) return 0;
  ClassWindow* window = ClassWindowOf(hwnd);
  if (window) window->Destroy();
  record("DestroyWindow", {hwnd}, window ? 1 : 0);
  return window ? 1 : 0;
}

HWND GetDesktopWindow() {
  const HWND desktop = DesktopHandle();
  record("GetDesktopWindow", {}, desktop);
  return desktop;
}

LRESULT SendMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  ClassWindow* window = ClassWindowOf(hwnd);
  RecordedCall call;
  const bool recording = Recording();
  if (recording) {
    call.function = "SendMessageW";
    call.args = {hwnd, message, std::int64_t(wParam), lParam};
    // Decoded now: what lParam points to lives only until the call returns.
    if (window) window->Describe(message, wParam, lParam, call);
  }
  const LRESULT result = window ? window->WindowProc(message, wParam, lParam) : 0;
  if (recording) {
    call.result = result;
    Record(std::move(call));
  }
  return result;
}

void SetWindowCreationRefused(bool refused) { creationRefused() = refused; }

UINT GetDoubleClickTime() { return UINT(std::max(0, QGuiApplication::styleHints()->mouseDoubleClickInterval())); }

}  // namespace Win32
