#include "services/Declares.h"

#include <QWidget>

namespace Declares {

bool IsMaximized(const QWidget* window) { return window && window->isMaximized(); }
bool IsMinimized(const QWidget* window) { return window && window->isMinimized(); }

void BringWindowToFront(QWidget* window) {
  if (!window) return;
  window->raise();
  window->activateWindow();
}

}  // namespace Declares
