#pragma once
// Stand-ins for the user32 clipboard functions and the kernel32 global
// memory blocks they hand out, over the framework's clipboard. CF_DIB is a
// 32-bit bottom-up device-independent bitmap made from the clipboard's
// picture (premultiplied, as the clipboard's 32-bit bitmaps are), or the
// raw one a program put there; CF_HDROP a wide file list made from the
// clipboard's URLs; CF_BITMAP, written only, takes a GDI+ bitmap handle
// (an HBITMAP here) whose pixels become the clipboard's picture.
//
// Memory handles are numbers that lead to blocks of a known size: every
// read through them can be bounded (GlobalSize). Blocks the clipboard
// hands out live until the clipboard is opened again.
#include "platform/win32/Win32Types.h"

namespace Win32 {

using HGLOBAL = std::intptr_t;

inline constexpr UINT CF_BITMAP = 2;
inline constexpr UINT CF_DIB = 8;
inline constexpr UINT CF_HDROP = 15;
inline constexpr UINT GMEM_MOVEABLE = 0x2;

// Always succeeds (the clipboard is this process's view of the desktop's).
BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard();
// Clears the clipboard; non-zero.
BOOL EmptyClipboard();
[[nodiscard]] BOOL IsClipboardFormatAvailable(UINT format);
// A memory handle for CF_DIB or CF_HDROP, 0 when the clipboard has none.
[[nodiscard]] HANDLE GetClipboardData(UINT format);
// CF_BITMAP: the GDI+ bitmap's pixels become the clipboard's picture and
// the bitmap is released (the clipboard owns it). CF_DIB: the block's bytes
// are put on the clipboard as they are. Returns the handle, 0 on failure.
HANDLE SetClipboardData(UINT format, HANDLE data);

// A new zero-filled block of that size; 0 for a negative or huge size.
[[nodiscard]] HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes);
// The block's first byte, or null for an unknown handle.
[[nodiscard]] void* GlobalLock(HGLOBAL memory);
BOOL GlobalUnlock(HGLOBAL memory);
// The block's size in bytes; 0 for an unknown handle.
[[nodiscard]] SIZE_T GlobalSize(HGLOBAL memory);
// Releases a block; 0 on success (as Windows answers), the handle otherwise.
HGLOBAL GlobalFree(HGLOBAL memory);

}  // namespace Win32
