#include "platform/win32/Gdi32.h"

namespace Win32 {

int GetObjectA(std::uintptr_t, int, void*) { return 0; }

}  // namespace Win32
