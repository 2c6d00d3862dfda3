#include "platform/win32/ClassWindow.h"

#include "platform/win32/WindowHandles.h"

#include <QWidget>

#include <cctype>

namespace Win32 {
namespace {

bool sameClassName(std::u16string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] > 0x7F || std::tolower(int(a[i])) != std::tolower(int(static_cast<unsigned char>(b[i])))) return false;
  }
  return true;
}

}  // namespace

ClassWindow* ClassWindowOf(HWND hwnd) { return dynamic_cast<ClassWindow*>(WidgetOf(hwnd)); }

HWND CreateClassWindow(std::u16string_view className, LONG style, LONG exStyle, HWND owner) {
  // An owner that is neither a live window nor the desktop fails the call,
  // as an invalid window handle does.
  if (owner != 0 && owner != DesktopHandle() && !WidgetOf(owner)) return 0;
  if (sameClassName(className, "tooltips_class32")) return CreateTooltipWindow(owner, style, exStyle);
  return 0;
}

}  // namespace Win32
