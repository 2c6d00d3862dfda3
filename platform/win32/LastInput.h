#pragma once
// The user's last input and the system tick count, as the idle watch asks
// for them: GetLastInputInfo stands in with the program's own last key or
// mouse event (recorded by an application event filter set up on first
// use), GetTickCount with the monotonic clock in milliseconds, cut to 32
// bits as Windows' count is. Tests replace both sources.
#include "platform/win32/Win32Types.h"

#include <functional>

namespace Win32 {

struct LASTINPUTINFO {
  UINT cbSize = 0;
  DWORD dwTime = 0;
};

// Fills dwTime with the tick count of the last input; non-zero on success
// (cbSize must be the record's size, 8).
BOOL GetLastInputInfo(LASTINPUTINFO* info);
[[nodiscard]] DWORD GetTickCount();

// Starts recording input events (also done by the first query).
void WatchInput();

// For tests: both values come from these until they are reset with empty
// functions.
void SetInputClockForTests(std::function<DWORD()> tickCount, std::function<DWORD()> lastInput);

}  // namespace Win32
