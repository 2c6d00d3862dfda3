#include "platform/win32/ExportTable.h"

#include "common/RuntimeException.h"
#include "platform/win32/Clipboard.h"
#include "platform/win32/Comctl32.h"
#include "platform/win32/Gdi32.h"
#include "platform/win32/GuiResources.h"
#include "platform/win32/ProcessMemory.h"
#include "platform/win32/User32.h"

#include <QString>

#include <strings.h>

namespace Win32 {
namespace {

struct Export {
  const char* library;
  const char* name;
  void* address;
  const std::type_info* type;
};

#define QH_EXPORT(lib, fn) \
  Export { lib, #fn, reinterpret_cast<void*>(&fn), &typeid(decltype(fn)) }

const Export kExports[] = {
    QH_EXPORT("comctl32", InitCommonControlsEx),
    QH_EXPORT("gdi32", GetObjectA),
    QH_EXPORT("kernel32", GetCurrentProcess),
    QH_EXPORT("kernel32", GetModuleHandleW),
    QH_EXPORT("kernel32", GlobalAlloc),
    QH_EXPORT("kernel32", GlobalFree),
    QH_EXPORT("kernel32", GlobalLock),
    QH_EXPORT("kernel32", GlobalMemoryStatusEx),
    QH_EXPORT("kernel32", GlobalSize),
    QH_EXPORT("kernel32", GlobalUnlock),
    QH_EXPORT("kernel32", K32GetProcessMemoryInfo),
    QH_EXPORT("user32", CloseClipboard),
    QH_EXPORT("user32", CreateWindowExW),
    QH_EXPORT("user32", DestroyWindow),
    QH_EXPORT("user32", EmptyClipboard),
    QH_EXPORT("user32", FindWindowA),
    QH_EXPORT("user32", GetClipboardData),
    QH_EXPORT("user32", GetDesktopWindow),
    QH_EXPORT("user32", GetDoubleClickTime),
    QH_EXPORT("user32", GetDpiForWindow),
    QH_EXPORT("user32", GetGuiResources),
    QH_EXPORT("user32", GetWindowLongPtrW),
    QH_EXPORT("user32", GetWindowLongW),
    QH_EXPORT("user32", GetWindowTextW),
    QH_EXPORT("user32", InvalidateRect),
    QH_EXPORT("user32", IsClipboardFormatAvailable),
    QH_EXPORT("user32", IsIconic),
    QH_EXPORT("user32", IsWindow),
    QH_EXPORT("user32", OpenClipboard),
    QH_EXPORT("user32", SendMessageW),
    QH_EXPORT("user32", SetClipboardData),
    QH_EXPORT("user32", SetForegroundWindow),
    QH_EXPORT("user32", SetWindowLongPtrW),
    QH_EXPORT("user32", SetWindowLongW),
    QH_EXPORT("user32", SetWindowPos),
    QH_EXPORT("user32", ShowWindow),
    QH_EXPORT("user32", UpdateWindow),
};

#undef QH_EXPORT

// Library names compare like Windows file names: without letter case and
// with or without ".dll".
bool sameLibrary(std::string_view wanted, std::string_view known) {
  if (wanted.size() >= 4 && strncasecmp(wanted.data() + wanted.size() - 4, ".dll", 4) == 0) wanted.remove_suffix(4);
  return wanted.size() == known.size() && strncasecmp(wanted.data(), known.data(), wanted.size()) == 0;
}

}  // namespace

void* Resolve(std::string_view library, std::string_view name, const std::type_info& type) {
  for (const Export& e : kExports)
    if (sameLibrary(library, e.library) && name == e.name && *e.type == type) return e.address;
  throw FunctionNotFoundException(QStringLiteral("Function not found: %1 in %2")
                                      .arg(QString::fromUtf8(name.data(), qsizetype(name.size())),
                                           QString::fromUtf8(library.data(), qsizetype(library.size()))));
}

}  // namespace Win32
