#include "common/MemorySnapshot.h"

#include "common/CrashRing.h"
#include "common/DiagnosticsHost.h"
#include "common/LiveCounter.h"
#include "common/StallWatch.h"
#include "platform/win32/GuiResources.h"
#include "platform/win32/ProcessMemory.h"

#include <QStringList>

#include <malloc.h>

#include <algorithm>

namespace Globals {
namespace {

constexpr quint64 kMiB = 1048576;

QString MB(quint64 bytes) { return QString::number(bytes / kMiB) + QStringLiteral("MB"); }

void ReadOperatingSystemFigures(MemoryFigures& f) {
  // Each figure is optional: a failed query drops its own fields only.
  Win32::MEMORYSTATUSEX status{};
  status.dwLength = sizeof(status);
  if (Win32::GlobalMemoryStatusEx(&status) != 0)
    f.va = MemoryFigures::AddressSpace{status.ullTotalVirtual - status.ullAvailVirtual, status.ullTotalVirtual};

  const Win32::HANDLE process = Win32::GetCurrentProcess();
  Win32::PROCESS_MEMORY_COUNTERS_EX counters{};
  counters.cb = sizeof(counters);
  if (Win32::K32GetProcessMemoryInfo(process, &counters, sizeof(counters)) == 0) return;
  f.process = MemoryFigures::Process{counters.PrivateUsage, counters.WorkingSetSize,
                                     Win32::GetGuiResources(process, Win32::GR_GDIOBJECTS),
                                     Win32::GetGuiResources(process, Win32::GR_USEROBJECTS)};
}

}  // namespace

MemoryFigures CollectMemoryFigures() {
  MemoryFigures f;
  try {
    ReadOperatingSystemFigures(f);
  } catch (...) {
    // The process figures are optional; the line goes on without them.
  }
  f.obj = LiveObjects::Total();
  f.heapBytes = quint64(mallinfo2().uordblks);
  f.http = LiveObjects::Live(QStringLiteral("HTTP11Socket"));
  f.posix = LiveObjects::Live(QStringLiteral("POSIXSocket"));
  if (const auto& host = CurrentDiagnosticsHost(); host.memoryFigures) {
    try {
      host.memoryFigures(f);
    } catch (...) {
      f.rooms.reset();
    }
  }
  f.stalls = StallCount();
  f.worstMs = StallWorstMs();
  return f;
}

QString FormatMemoryLine(const MemoryFigures& f, const QString& tag) {
  const auto n = [](qint64 v) { return QString::number(v); };
  QStringList fields;
  if (f.va) fields << QStringLiteral("va=") + QString::number(f.va->usedBytes / kMiB) + u'/' + MB(f.va->totalBytes);
  if (f.process) {
    fields << QStringLiteral("priv=") + MB(f.process->privateBytes)
           << QStringLiteral("ws=") + MB(f.process->workingSetBytes)
           << QStringLiteral("gdi=") + QString::number(f.process->gdiObjects)
           << QStringLiteral("user=") + QString::number(f.process->userObjects);
  }
  fields << QStringLiteral("props=") + n(f.props) << QStringLiteral("obj=") + n(f.obj)
         << QStringLiteral("heap=") + MB(f.heapBytes)
         << QStringLiteral("http=") + n(f.http) + QStringLiteral(" posix=") + n(f.posix) + QStringLiteral(" held=") +
                n(f.held);
  if (f.rooms) {
    const auto& r = *f.rooms;
    fields << QStringLiteral("tabs=") + n(r.tabs) + QStringLiteral(" usr=") + n(r.usr) + QStringLiteral(" door=") +
                  n(r.door)
           << QStringLiteral("gif=") + n(r.gif) + QStringLiteral(" webp=") + n(r.webp) + QStringLiteral(" dec=") +
                  n(r.dec) + QStringLiteral(" rdr=") + n(r.rdr) + QStringLiteral(" vid=") + n(r.vid) +
                  QStringLiteral(" web=") + n(r.web) + QStringLiteral(" filer=") + n(r.filer);
  }
  fields << QStringLiteral("stalls=") + n(f.stalls) + QStringLiteral(" worst=") + n(f.worstMs) + QStringLiteral("ms");
  return fields.join(u' ') + QStringLiteral(" (") + tag + u')';
}

QString MemorySnapshot(const QString& tag) {
  const QString line = FormatMemoryLine(CollectMemoryFigures(), tag);
  if (tag == QLatin1String("minute")) RestartStallFigures();
  return line;
}

void LogMemory(const QString& tag) {
  const QString line = MemorySnapshot(tag);
  const auto main = MainWindowNow();
  const auto& host = CurrentDiagnosticsHost();
  if (main && main->DebugEnabled && host.debugConsoleLog)
    host.debugConsoleLog(QStringLiteral("[MEM] ") + line, QColor(0x00, 0xAA, 0xFF));
  AppendCrashLog(QStringLiteral("MEM"), line);
}

QString ObjectCensus(qint64 wanted) {
  std::vector<LiveObjects::ClassCount> classes;
  try {
    for (auto& c : LiveObjects::Classes())
      if (c.live > 0) classes.push_back(std::move(c));
  } catch (...) {
    return QStringLiteral("census failed");
  }
  // Largest first; equal counts in name order, so the census reads the same
  // from run to run.
  std::sort(classes.begin(), classes.end(),
            [](const auto& a, const auto& b) { return a.live != b.live ? a.live > b.live : a.name < b.name; });
  QStringList out;
  for (qint64 i = 0; i < wanted && i < qint64(classes.size()); ++i)
    out << classes[size_t(i)].name + u'=' + QString::number(classes[size_t(i)].live);
  return out.join(u' ');
}

}  // namespace Globals
