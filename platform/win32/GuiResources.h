#pragma once
// Stand-in for user32 GetGuiResources: the number of GDI objects (flag 0)
// or USER objects (flag 1) the process holds.
#include "platform/win32/Win32Types.h"

namespace Win32 {

inline constexpr DWORD GR_GDIOBJECTS = 0;
inline constexpr DWORD GR_USEROBJECTS = 1;

// GDI objects: the live GDI+ wrapper objects of the program. USER objects:
// the application's widgets. Only the current process's pseudo handle is
// accepted; 0 otherwise, as Windows answers a failed query.
[[nodiscard]] DWORD GetGuiResources(HANDLE process, DWORD flags);

}  // namespace Win32
