#pragma once
// Native window handles: code written for a platform that names windows by
// handle gets a synthetic number per widget from this one registry, and the
// handle leads back to the widget while it lives. Handles are never reused,
// so a handle kept after its window closed finds nothing.
#include "platform/win32/Win32Types.h"

class QWidget;

namespace Win32 {

// The widget's handle, made on first request; 0 for no widget.
[[nodiscard]] HWND HandleOf(QWidget* widget);
// The widget with that handle, or nullptr when it is gone or never existed.
[[nodiscard]] QWidget* WidgetOf(HWND handle);
// The desktop's handle: reserved on first request, with no widget behind it.
[[nodiscard]] HWND DesktopHandle();

}  // namespace Win32
