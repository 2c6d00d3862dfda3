#pragma once
// Stand-ins for the user32 window functions the program calls, with their
// Windows names and arguments, acting on the widgets behind the synthetic
// handles of WindowHandles.
#include "platform/win32/Win32Types.h"

namespace Win32 {

// Index and flag values the callers pass.
inline constexpr int GWL_EXSTYLE = -20;
inline constexpr int GWL_STYLE = -16;
inline constexpr int CW_USEDEFAULT = int(0x80000000u);
inline constexpr int GWLP_HWNDPARENT = -8;
inline constexpr LONG_PTR WS_EX_APPWINDOW = 0x40000;
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOW = 5;
inline constexpr int SW_MINIMIZE = 6;
inline constexpr int SW_RESTORE = 9;
inline constexpr UINT SWP_NOSIZE = 0x1;
inline constexpr UINT SWP_NOMOVE = 0x2;
inline constexpr UINT SWP_NOZORDER = 0x4;
inline constexpr UINT SWP_NOACTIVATE = 0x10;
inline constexpr UINT SWP_FRAMECHANGED = 0x20;

// 96 × the window's device-pixel ratio, rounded: for sizing buffers in
// physical pixels only (logical sizes are already scaled). 0 for no window.
[[nodiscard]] UINT GetDpiForWindow(HWND hwnd);
// GWLP_HWNDPARENT: the handle of the window's owner (its transient parent).
// GWL_EXSTYLE: the value last stored (styles have no effect here). Others: 0.
[[nodiscard]] LONG_PTR GetWindowLongPtrW(HWND hwnd, int index);
// GWLP_HWNDPARENT makes the window with handle `value` the owner (transient
// parent) of this top-level window; GWL_EXSTYLE is stored only. Returns the
// previous value, 0 for no window.
LONG_PTR SetWindowLongPtrW(HWND hwnd, int index, LONG_PTR value);
// The 32-bit style words: GWL_STYLE and GWL_EXSTYLE. A window made by
// CreateWindowExW takes up a new style at once; for other windows the value
// is stored and read back with no effect. Others: 0. SetWindowLongW returns
// the previous value, 0 for no window.
[[nodiscard]] LONG GetWindowLongW(HWND hwnd, int index);
LONG SetWindowLongW(HWND hwnd, int index, LONG value);
// Moves and resizes unless SWP_NOMOVE / SWP_NOSIZE; stacking and frame flags
// have no effect. Non-zero when the window exists.
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
[[nodiscard]] BOOL IsIconic(HWND hwnd);  // non-zero while minimized
[[nodiscard]] BOOL IsWindow(HWND hwnd);  // non-zero while the window exists
// SW_HIDE, SW_SHOW, SW_MINIMIZE, SW_RESTORE (showNormal); other commands have
// no effect. Non-zero when the window was visible before.
BOOL ShowWindow(HWND hwnd, int command);
// Raises and activates the window; non-zero when it exists.
BOOL SetForegroundWindow(HWND hwnd);
// Other programs' windows cannot be found here: always 0.
[[nodiscard]] HWND FindWindowA(const char* className, const char* windowName);
// Copies at most maxCount − 1 UTF-16 units of the window's title and a
// terminating zero into `text`; returns the units copied (0 for no window).
int GetWindowTextW(HWND hwnd, char16_t* text, int maxCount);

// Marks the rectangle of the window (all of it for no rectangle) as needing a
// paint, which comes at the next paint cycle or at UpdateWindow; the erase
// flag has no effect. Non-zero when the window exists.
BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
// Paints at once what InvalidateRect marked in the window and in the windows
// inside it: when it returns, their paint events have run (for windows that
// are shown). Non-zero when the window exists.
BOOL UpdateWindow(HWND hwnd);
// Makes a window of a class the stand-ins know, which is only the tooltip
// class "tooltips_class32" (see Comctl32.h), owned by `parent` (0 or the
// desktop for none); place, size, menu, instance and creation data are
// taken and unused. Returns its handle, or 0 for another class, a parent
// that is not a window, or while tests refuse creation.
[[nodiscard]] HWND CreateWindowExW(DWORD exStyle, const char16_t* className, const char16_t* windowName, DWORD style,
                                   int x, int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                                   void* param);
// Destroys a window made by CreateWindowExW; non-zero when it did. The
// program's other windows belong to their Qt owners: 0, nothing happens.
BOOL DestroyWindow(HWND hwnd);
// The desktop's handle: a window of no widget, the owner of last resort.
[[nodiscard]] HWND GetDesktopWindow();
// Hands the message to the window procedure of a window made by
// CreateWindowExW and returns its answer; 0 for other or no windows.
LRESULT SendMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Tests: while true, CreateWindowExW fails as it does when the system is out
// of window resources.
void SetWindowCreationRefused(bool refused);

// The desktop's double-click interval in milliseconds.
[[nodiscard]] UINT GetDoubleClickTime();

}  // namespace Win32
