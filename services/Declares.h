#pragma once
// Window-state questions the program asks of the system.
class QWidget;

namespace Declares {

[[nodiscard]] bool IsMaximized(const QWidget* window);
[[nodiscard]] bool IsMinimized(const QWidget* window);
// Raises the top-level window above the others and gives it the focus;
// nothing for no window.
void BringWindowToFront(QWidget* window);

}  // namespace Declares
