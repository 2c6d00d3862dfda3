#include "platform/win32/GuiResources.h"

#include "common/LiveCounter.h"
#include "platform/win32/ProcessMemory.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

namespace Win32 {

DWORD GetGuiResources(HANDLE process, DWORD flags) {
  if (process != GetCurrentProcess()) return 0;
  switch (flags) {
    case GR_GDIOBJECTS: return DWORD(std::max<qint64>(0, LiveObjects::Total(LiveKind::GdiObject)));
    case GR_USEROBJECTS:
      if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return 0;
      return DWORD(QApplication::allWidgets().size());
    default: return 0;
  }
}

}  // namespace Win32
