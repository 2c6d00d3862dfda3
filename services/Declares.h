#pragma once
// Window-state questions the program asks of the system.
class QWidget;

namespace Declares {

[[nodiscard]] bool IsMaximized(const QWidget* window);
[[nodiscard]] bool IsMinimized(const QWidget* window);
// Raises the top-level window above the others and gives it the focus;
// nothing for no window.
void BringWindowToFront(QWidget* window);

// The application-wide double-click test, with one remembered click time
// shared by every caller: true when this click comes within the desktop's
// double-click interval of the remembered one (which is then forgotten),
// else false (and this click is remembered). So a click anywhere that asks,
// followed quickly by another, counts as a double click.
[[nodiscard]] bool DoubleClicked();

}  // namespace Declares
