#include "services/Declares.h"

#include "common/Clock.h"
#include "platform/win32/ExportTable.h"
#include "platform/win32/User32.h"

#include <QWidget>

#include <cstdint>

namespace Declares {

bool IsMaximized(const QWidget* window) { return window && window->isMaximized(); }
bool IsMinimized(const QWidget* window) { return window && window->isMinimized(); }

void BringWindowToFront(QWidget* window) {
  if (!window) return;
  window->raise();
  window->activateWindow();
}

bool DoubleClicked() {
  static std::int64_t lastClick = 0;
  const auto getDoubleClickTime = Win32::Resolve<decltype(Win32::GetDoubleClickTime)>("user32", "GetDoubleClickTime");
  // Milliseconds to ticks of 1/60 second, the fraction dropped.
  const auto interval = std::int64_t(getDoubleClickTime() / 1000.0 * 60.0);
  const std::int64_t now = Clock::Ticks();
  if (now - interval < lastClick) {
    lastClick = 0;
    return true;
  }
  lastClick = now;
  return false;
}

}  // namespace Declares
