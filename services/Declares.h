#pragma once
// Window-state questions the program asks of the system.
class QWidget;

namespace Declares {

[[nodiscard]] bool IsMaximized(const QWidget* window);
[[nodiscard]] bool IsMinimized(const QWidget* window);

}  // namespace Declares
