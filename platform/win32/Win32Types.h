#pragma once
// The Windows API's integer types, as the stand-ins in this folder take and
// fill them (64-bit Windows sizes).
#include <cstdint>

namespace Win32 {

using BOOL = std::int32_t;
using DWORD = std::uint32_t;
using DWORDLONG = std::uint64_t;
using SIZE_T = std::uint64_t;
// A kernel object handle; only the pseudo handle of the current process
// means anything here.
using HANDLE = std::intptr_t;
using UINT = std::uint32_t;
using LONG = std::int32_t;
using LONG_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
// Window-message arguments and result.
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
// A window handle: a synthetic number from WindowHandles, 0 for none.
using HWND = std::intptr_t;
// A module handle (HINSTANCE, HMODULE): only the program's own exists here.
using HINSTANCE = std::intptr_t;
using HMENU = std::intptr_t;
// A colour as 0x00BBGGRR: red in the low byte.
using COLORREF = std::uint32_t;

// A rectangle by its edges; right and bottom lie just outside it.
struct RECT {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
};

}  // namespace Win32
