#pragma once
// Stand-ins for the user32 window functions the program calls, by their
// Windows names and argument order, acting on the widgets behind the
// synthetic handles of WindowHandles.
#include <QtGlobal>

namespace User32 {

// Index and flag values the callers pass.
inline constexpr int GWL_EXSTYLE = -20;
inline constexpr int GWLP_HWNDPARENT = -8;
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOW = 5;
inline constexpr int SW_MINIMIZE = 6;
inline constexpr int SW_RESTORE = 9;
inline constexpr quint32 SWP_NOSIZE = 0x1;
inline constexpr quint32 SWP_NOMOVE = 0x2;
inline constexpr quint32 SWP_NOZORDER = 0x4;
inline constexpr quint32 SWP_NOACTIVATE = 0x10;
inline constexpr quint32 SWP_FRAMECHANGED = 0x20;

// 96 × the window's device-pixel ratio, rounded: for sizing buffers in
// physical pixels only (logical sizes are already scaled). 0 for no window.
quint32 GetDpiForWindow(qint64 hwnd);
// GWLP_HWNDPARENT: the handle of the window's owner (its transient parent).
// GWL_EXSTYLE: the value last stored (styles have no effect here). Others: 0.
qint64 GetWindowLongPtrW(qint64 hwnd, qint32 index);
// GWLP_HWNDPARENT makes the window with handle `value` the owner (transient
// parent) of this top-level window; GWL_EXSTYLE is stored only. Returns the
// previous value, 0 for no window.
qint64 SetWindowLongPtrW(qint64 hwnd, qint32 index, qint64 value);
// Moves and resizes unless SWP_NOMOVE / SWP_NOSIZE; stacking and frame flags
// have no effect. Non-zero when the window exists.
qint32 SetWindowPos(qint64 hwnd, qint64 insertAfter, qint32 x, qint32 y, qint32 cx, qint32 cy,
                    quint32 flags);
qint32 IsIconic(qint64 hwnd);  // non-zero while minimized
qint32 IsWindow(qint64 hwnd);  // non-zero while the window exists
// SW_HIDE, SW_SHOW, SW_MINIMIZE, SW_RESTORE (showNormal); other commands have
// no effect. Non-zero when the window was visible before.
qint32 ShowWindow(qint64 hwnd, qint32 command);
// Raises and activates the window; non-zero when it exists.
qint32 SetForegroundWindow(qint64 hwnd);
// Other programs' windows cannot be found here: always 0.
qint64 FindWindowA(const char* className, const char* windowName);
// Copies at most maxCount − 1 UTF-16 units of the window's title and a
// terminating zero into `text`; returns the units copied (0 for no window).
qint32 GetWindowTextW(qint64 hwnd, char16_t* text, qint32 maxCount);

}  // namespace User32
