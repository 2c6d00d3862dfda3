#include "platform/win32/ProcessMemory.h"

#include "platform/win32/CallRecorder.h"

#include <sys/sysinfo.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>

namespace Win32 {
namespace {

ProcStatusReader& reader() {
  static ProcStatusReader r;
  return r;
}

bool ReadProcStatus(std::string& text) {
  if (reader()) return reader()(text);
  std::ifstream in("/proc/self/status");
  if (!in) return false;
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !text.empty();
}

// The value of a "Name:   1234 kB" line, in bytes; nothing when absent.
std::optional<std::uint64_t> StatusBytes(std::string_view text, std::string_view name) {
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    const std::string_view line = text.substr(at, end - at);
    at = end + 1;
    if (line.size() <= name.size() || line.substr(0, name.size()) != name || line[name.size()] != ':') continue;
    std::string_view rest = line.substr(name.size() + 1);
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
    std::uint64_t value = 0;
    const auto [ptr, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (ec != std::errc() || ptr == rest.data()) return std::nullopt;
    const std::string_view unit = std::string_view(ptr, std::size_t(rest.data() + rest.size() - ptr));
    const bool kiB = unit.find("kB") != std::string_view::npos;
    if (kiB && value > UINT64_MAX / 1024) return std::nullopt;
    return kiB ? value * 1024 : value;
  }
  return std::nullopt;
}

}  // namespace

void SetProcStatusReader(ProcStatusReader r) { reader() = std::move(r); }

BOOL GlobalMemoryStatusEx(MEMORYSTATUSEX* status) {
  if (!status || status->dwLength != sizeof(MEMORYSTATUSEX)) return 0;
  std::string text;
  if (!ReadProcStatus(text)) return 0;
  const auto vmSize = StatusBytes(text, "VmSize");
  if (!vmSize) return 0;

  MEMORYSTATUSEX out{};
  out.dwLength = sizeof(MEMORYSTATUSEX);
  struct sysinfo si {};
  if (::sysinfo(&si) == 0) {
    const std::uint64_t unit = si.mem_unit ? si.mem_unit : 1;
    out.ullTotalPhys = std::uint64_t(si.totalram) * unit;
    out.ullAvailPhys = std::uint64_t(si.freeram + si.bufferram) * unit;
    out.ullTotalPageFile = out.ullTotalPhys + std::uint64_t(si.totalswap) * unit;
    out.ullAvailPageFile = out.ullAvailPhys + std::uint64_t(si.freeswap) * unit;
    if (out.ullTotalPhys > 0) out.dwMemoryLoad = DWORD(100 - (out.ullAvailPhys * 100) / out.ullTotalPhys);
  }
  out.ullTotalVirtual = kTotalVirtualBytes;
  out.ullAvailVirtual = *vmSize < kTotalVirtualBytes ? kTotalVirtualBytes - *vmSize : 0;
  *status = out;
  return 1;
}

HANDLE GetCurrentProcess() { return HANDLE(-1); }

HINSTANCE GetModuleHandleW(const char16_t* moduleName) {
  const HINSTANCE module = moduleName ? 0 : kProgramModule;
  if (Recording()) {
    Record({"GetModuleHandleW",
            {std::int64_t(reinterpret_cast<std::intptr_t>(moduleName))},
            module,
            moduleName ? std::u16string(moduleName) : std::u16string(),
            {}});
  }
  return module;
}

BOOL K32GetProcessMemoryInfo(HANDLE process, PROCESS_MEMORY_COUNTERS_EX* counters, DWORD cb) {
  if (!counters || cb < sizeof(PROCESS_MEMORY_COUNTERS_EX) || process != GetCurrentProcess()) return 0;
  std::string text;
  if (!ReadProcStatus(text)) return 0;
  const auto rss = StatusBytes(text, "VmRSS");
  const auto anon = StatusBytes(text, "RssAnon");
  if (!rss || !anon) return 0;
  const auto swap = StatusBytes(text, "VmSwap").value_or(0);
  const auto peak = StatusBytes(text, "VmHWM").value_or(*rss);

  PROCESS_MEMORY_COUNTERS_EX out{};
  out.cb = sizeof(PROCESS_MEMORY_COUNTERS_EX);
  out.WorkingSetSize = *rss;
  out.PeakWorkingSetSize = peak;
  out.PrivateUsage = *anon + swap;
  out.PagefileUsage = out.PrivateUsage;
  out.PeakPagefileUsage = out.PrivateUsage;
  *counters = out;
  return 1;
}

}  // namespace Win32
