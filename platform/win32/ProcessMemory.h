#pragma once
// Stand-ins for the kernel32 process queries: the memory figures the memory
// line uses (GlobalMemoryStatusEx, GetCurrentProcess and
// K32GetProcessMemoryInfo, from the kernel's per-process status
// /proc/self/status and sysinfo(2)) and the program's module handle
// (GetModuleHandleW).
#include "platform/win32/Win32Types.h"

#include <functional>
#include <string>

namespace Win32 {

struct MEMORYSTATUSEX {
  DWORD dwLength;  // must be 64 on entry
  DWORD dwMemoryLoad;
  DWORDLONG ullTotalPhys;
  DWORDLONG ullAvailPhys;
  DWORDLONG ullTotalPageFile;
  DWORDLONG ullAvailPageFile;
  DWORDLONG ullTotalVirtual;
  DWORDLONG ullAvailVirtual;
  DWORDLONG ullAvailExtendedVirtual;
};
static_assert(sizeof(MEMORYSTATUSEX) == 64);

struct PROCESS_MEMORY_COUNTERS_EX {
  DWORD cb;  // must be 80 on entry
  DWORD PageFaultCount;
  SIZE_T PeakWorkingSetSize;
  SIZE_T WorkingSetSize;
  SIZE_T QuotaPeakPagedPoolUsage;
  SIZE_T QuotaPagedPoolUsage;
  SIZE_T QuotaPeakNonPagedPoolUsage;
  SIZE_T QuotaNonPagedPoolUsage;
  SIZE_T PagefileUsage;
  SIZE_T PeakPagefileUsage;
  SIZE_T PrivateUsage;
};
static_assert(sizeof(PROCESS_MEMORY_COUNTERS_EX) == 80);

// The process's address space is the 47-bit user space of x86-64 Linux.
inline constexpr DWORDLONG kTotalVirtualBytes = DWORDLONG(1) << 47;

// Fills the record; non-zero on success. The virtual figures are the
// process's own: total = the user address space, available = total - VmSize.
BOOL GlobalMemoryStatusEx(MEMORYSTATUSEX* status);

// The pseudo handle (-1) that stands for the calling process.
[[nodiscard]] HANDLE GetCurrentProcess();

// The program's own module handle for no name; 0 (not loaded) for any
// named module, since no system libraries are loaded here.
inline constexpr HINSTANCE kProgramModule = 0x140000000;
[[nodiscard]] HINSTANCE GetModuleHandleW(const char16_t* moduleName);

// Fills the record for the current process (only its pseudo handle is
// accepted); non-zero on success. WorkingSetSize = VmRSS, PeakWorkingSetSize
// = VmHWM, PrivateUsage = PagefileUsage = RssAnon + VmSwap.
BOOL K32GetProcessMemoryInfo(HANDLE process, PROCESS_MEMORY_COUNTERS_EX* counters, DWORD cb);

// Where the per-process status text comes from; an empty function restores
// /proc/self/status. The function returns false when there is none.
using ProcStatusReader = std::function<bool(std::string& text)>;
void SetProcStatusReader(ProcStatusReader reader);

}  // namespace Win32
