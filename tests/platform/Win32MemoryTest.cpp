#include "common/LiveCounter.h"
#include "platform/win32/GuiResources.h"
#include "platform/win32/ProcessMemory.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace Win32;

namespace {

class StatusText {
 public:
  explicit StatusText(const char* text) {
    SetProcStatusReader([text](std::string& out) {
      if (!text) return false;
      out = text;
      return true;
    });
  }
  ~StatusText() { SetProcStatusReader({}); }
};

constexpr std::uint64_t KiB = 1024;

struct FakeBrush : LiveCounter<FakeBrush, LiveKind::GdiObject> {};

}  // namespace

TEST(Win32Memory, StatusFiguresFillTheRecords) {
  StatusText status(
      "VmPeak:\t  900 kB\nVmSize:\t  800 kB\nVmHWM:\t   300 kB\nVmRSS:\t   250 kB\n"
      "RssAnon:\t   100 kB\nVmSwap:\t    20 kB\n");
  MEMORYSTATUSEX m{};
  m.dwLength = sizeof(m);
  ASSERT_NE(GlobalMemoryStatusEx(&m), 0);
  EXPECT_EQ(m.ullTotalVirtual, kTotalVirtualBytes);
  EXPECT_EQ(m.ullTotalVirtual - m.ullAvailVirtual, 800 * KiB);
  EXPECT_GT(m.ullTotalPhys, 0u);
  EXPECT_LE(m.ullAvailPhys, m.ullTotalPhys);
  EXPECT_LE(m.dwMemoryLoad, 100u);

  PROCESS_MEMORY_COUNTERS_EX c{};
  c.cb = sizeof(c);
  ASSERT_NE(K32GetProcessMemoryInfo(GetCurrentProcess(), &c, sizeof(c)), 0);
  EXPECT_EQ(c.WorkingSetSize, 250 * KiB);
  EXPECT_EQ(c.PeakWorkingSetSize, 300 * KiB);
  EXPECT_EQ(c.PrivateUsage, 120 * KiB);
  EXPECT_EQ(c.PagefileUsage, 120 * KiB);
}

TEST(Win32Memory, CallsFailAsWindowsDoesOnBadArgumentsOrMissingFigures) {
  StatusText status("VmSize:\t800 kB\nVmRSS:\t250 kB\nRssAnon:\t100 kB\n");
  MEMORYSTATUSEX m{};
  m.dwLength = 60;  // wrong record length
  EXPECT_EQ(GlobalMemoryStatusEx(&m), 0);
  EXPECT_EQ(GlobalMemoryStatusEx(nullptr), 0);

  PROCESS_MEMORY_COUNTERS_EX c{};
  EXPECT_EQ(K32GetProcessMemoryInfo(GetCurrentProcess(), &c, 72), 0);  // record too small
  EXPECT_EQ(K32GetProcessMemoryInfo(HANDLE(1234), &c, sizeof(c)), 0);  // another process
  EXPECT_NE(K32GetProcessMemoryInfo(GetCurrentProcess(), &c, sizeof(c)), 0);
  EXPECT_EQ(c.PrivateUsage, 100 * KiB);  // no swap line: none swapped

  StatusText garbled("VmSize:\tlots\nVmRSS:\t\nRssAnon: 5 kB\n");
  m.dwLength = sizeof(m);
  EXPECT_EQ(GlobalMemoryStatusEx(&m), 0);
  EXPECT_EQ(K32GetProcessMemoryInfo(GetCurrentProcess(), &c, sizeof(c)), 0);

  StatusText none(nullptr);
  EXPECT_EQ(GlobalMemoryStatusEx(&m), 0);
}

TEST(Win32Memory, TheRealStatusOfThisProcessIsReadable) {
  MEMORYSTATUSEX m{};
  m.dwLength = sizeof(m);
  ASSERT_NE(GlobalMemoryStatusEx(&m), 0);
  EXPECT_LT(m.ullAvailVirtual, m.ullTotalVirtual);
  PROCESS_MEMORY_COUNTERS_EX c{};
  ASSERT_NE(K32GetProcessMemoryInfo(GetCurrentProcess(), &c, sizeof(c)), 0);
  EXPECT_GT(c.WorkingSetSize, 0u);
}

TEST(Win32GuiResources, UserObjectsAreTheApplicationsWidgets) {
  const DWORD before = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
  auto widget = std::make_unique<QWidget>();
  new QWidget(widget.get());
  EXPECT_EQ(GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS), before + 2);
  EXPECT_EQ(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), 0u);
  EXPECT_EQ(GetGuiResources(HANDLE(99), GR_USEROBJECTS), 0u);
  EXPECT_EQ(GetGuiResources(GetCurrentProcess(), 2), 0u);
}

TEST(Win32GuiResources, GdiObjectsAreTheLiveObjectsOfGdiClasses) {
  const DWORD before = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
  {
    FakeBrush a, b;
    EXPECT_EQ(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), before + 2);
  }
  EXPECT_EQ(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), before);
}
