#pragma once
// Stand-ins for the common-controls library: InitCommonControlsEx and the
// tooltip window class "tooltips_class32", made by CreateWindowExW and
// driven by SendMessageW with the TTM_* messages below.
//
// The tooltip window keeps its tools (TTTOOLINFOW records), title and icon,
// delays, maximum width and colours. A tool added with TTF_SUBCLASS watches
// the pointer over its window through an event filter: after the initial
// delay over the tool (the reshow delay right after another tip went) the
// tip shows at the pointer through QToolTip, as plain text with the title
// in bold above it, wrapped to the maximum width; it goes after the autopop
// delay, when the pointer leaves the tool or presses a button, and when the
// tool is removed, and does not come back before the pointer has left the
// tool. Balloon, fade, animation, centring, transparent clicks, the title
// icon and the colours are kept and read back but change nothing on screen.
#include "platform/win32/Win32Types.h"

#include <optional>
#include <string>
#include <vector>

namespace Win32 {

// ---- InitCommonControlsEx ----------------------------------------------

struct INITCOMMONCONTROLSEX {
  DWORD dwSize;  // 8
  DWORD dwICC;   // the ICC_* classes wanted
};
static_assert(sizeof(INITCOMMONCONTROLSEX) == 8);

inline constexpr DWORD ICC_WIN95_CLASSES = 0xFF;
inline constexpr DWORD ICC_LINK_CLASS = 0x8000;

// Non-zero when the record's size is 8; the classes are always available.
BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* init);

// ---- The tooltip class -------------------------------------------------

inline constexpr char16_t TOOLTIPS_CLASS[] = u"tooltips_class32";

// Window styles of a tooltip window.
inline constexpr LONG WS_POPUP = LONG(0x80000000u);
inline constexpr LONG WS_EX_TRANSPARENT = 0x20;
inline constexpr LONG TTS_ALWAYSTIP = 0x01;  // tips also while the tool's window is inactive
inline constexpr LONG TTS_NOPREFIX = 0x02;   // "&" is shown as it stands
inline constexpr LONG TTS_NOANIMATE = 0x10;
inline constexpr LONG TTS_NOFADE = 0x20;
inline constexpr LONG TTS_BALLOON = 0x40;
inline constexpr LONG TTS_USEVISUALSTYLE = 0x100;

// Tool flags.
inline constexpr UINT TTF_IDISHWND = 0x01;  // uId is the tool's window; the whole window is the tool
inline constexpr UINT TTF_CENTERTIP = 0x02;
inline constexpr UINT TTF_SUBCLASS = 0x10;  // the control watches the pointer over the tool itself
inline constexpr UINT TTF_TRANSPARENT = 0x100;

// Messages (WM_USER = 0x400).
inline constexpr UINT TTM_ACTIVATE = 0x401;         // wParam 1 on, 0 off
inline constexpr UINT TTM_SETDELAYTIME = 0x403;     // wParam TTDT_*, low word of lParam the ms (0xFFFF: default)
inline constexpr UINT TTM_SETTIPBKCOLOR = 0x413;    // wParam COLORREF
inline constexpr UINT TTM_SETTIPTEXTCOLOR = 0x414;  // wParam COLORREF
inline constexpr UINT TTM_GETTIPBKCOLOR = 0x416;
inline constexpr UINT TTM_GETTIPTEXTCOLOR = 0x417;
inline constexpr UINT TTM_SETMAXTIPWIDTH = 0x418;  // lParam the width (-1: none); returns the previous one
inline constexpr UINT TTM_GETMAXTIPWIDTH = 0x419;
inline constexpr UINT TTM_POP = 0x41C;
inline constexpr UINT TTM_SETTITLEW = 0x421;  // wParam the icon, lParam the title text
inline constexpr UINT TTM_POPUP = 0x422;
inline constexpr UINT TTM_ADDTOOLW = 0x432;      // lParam a TTTOOLINFOW
inline constexpr UINT TTM_DELTOOLW = 0x433;      // lParam a TTTOOLINFOW (hwnd and uId used)
inline constexpr UINT TTM_SETTOOLINFOW = 0x436;  // lParam a TTTOOLINFOW

// Which delay TTM_SETDELAYTIME sets.
inline constexpr WPARAM TTDT_AUTOMATIC = 0;  // initial = t, autopop = 10 t, reshow = t / 5
inline constexpr WPARAM TTDT_RESHOW = 1;
inline constexpr WPARAM TTDT_AUTOPOP = 2;
inline constexpr WPARAM TTDT_INITIAL = 3;

// A tool, in its 64-bit layout. Records shorter than 56 bytes (up to and
// including lpszText) are refused.
struct TTTOOLINFOW {
  UINT cbSize;
  UINT uFlags;
  HWND hwnd;
  UINT_PTR uId;
  RECT rect;  // in hwnd's client coordinates; unused with TTF_IDISHWND
  HINSTANCE hinst;
  char16_t* lpszText;  // zero-terminated; copied by the control
  LPARAM lParam;
  void* lpReserved;
};
static_assert(sizeof(TTTOOLINFOW) == 72);
inline constexpr UINT kToolInfoMinSize = 56;

// What a tooltip window holds and shows, for tests and diagnostics.
struct TooltipTool {
  UINT flags = 0;
  HWND hwnd = 0;
  UINT_PTR uId = 0;
  RECT rect;
  HINSTANCE hinst = 0;
  std::u16string text;
};
struct TooltipView {
  HWND owner = 0;
  LONG style = 0;
  LONG exStyle = 0;
  bool active = true;
  int maxWidth = -1;
  COLORREF background = 0;
  COLORREF textColour = 0;
  // The delays in force, in milliseconds.
  int initialMs = 0;
  int autopopMs = 0;
  int reshowMs = 0;
  std::u16string title;
  WPARAM icon = 0;
  std::vector<TooltipTool> tools;
  // A tip waits for its delay; the uId of its tool.
  bool pending = false;
  UINT_PTR pendingId = 0;
  // The tip on screen: its tool, and its title and text as wrapped to the
  // maximum width, one entry a line.
  bool shown = false;
  UINT_PTR shownId = 0;
  std::vector<std::u16string> shownTitle;
  std::vector<std::u16string> shownText;
};

// The view of a live tooltip window; nothing for other handles.
[[nodiscard]] std::optional<TooltipView> InspectTooltip(HWND tooltip);

}  // namespace Win32
