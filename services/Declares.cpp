#include "services/Declares.h"

#include <QWidget>

namespace Declares {

bool IsMaximized(const QWidget* window) { return window && window->isMaximized(); }
bool IsMinimized(const QWidget* window) { return window && window->isMinimized(); }

}  // namespace Declares
