#pragma once
// How much the running program holds: the memory line (process figures,
// props, live objects, heap, sockets, rooms and their media, main-thread
// stalls) and the census of live objects by class.
#include <QString>

#include <optional>

namespace Globals {

// The figures of one memory line. Sections that could not be read are
// absent and leave their fields out of the line.
struct MemoryFigures {
  struct AddressSpace {
    quint64 usedBytes = 0;
    quint64 totalBytes = 0;
  };
  struct Process {
    quint64 privateBytes = 0;
    quint64 workingSetBytes = 0;
    quint32 gdiObjects = 0;
    quint32 userObjects = 0;
  };
  struct Rooms {
    qint64 tabs = 0, usr = 0, door = 0;
    qint64 gif = 0, webp = 0, dec = 0, rdr = 0, vid = 0, web = 0, filer = 0;
  };
  std::optional<AddressSpace> va;
  std::optional<Process> process;
  qint64 props = 0;  // from the diagnostics host
  qint64 obj = 0;
  quint64 heapBytes = 0;
  qint64 http = 0, posix = 0;
  qint64 held = 0;             // from the diagnostics host
  std::optional<Rooms> rooms;  // from the host, present when a main window exists
  qint64 stalls = 0;
  qint64 worstMs = 0;
};

// Reads the figures now (no side effects).
[[nodiscard]] MemoryFigures CollectMemoryFigures();
// The memory line of the figures, ending " (" + tag + ")".
[[nodiscard]] QString FormatMemoryLine(const MemoryFigures& figures, const QString& tag);

// The memory line now. The tag "minute" also restarts the stall count and
// the worst stall, so each minute line counts the stalls since the last one.
[[nodiscard]] QString MemorySnapshot(const QString& tag);
// Writes the memory line to the debug console (when on) and the crash ring
// (kind "MEM").
void LogMemory(const QString& tag);

// The `wanted` classes with the most live objects, largest first, as
// "Name=count" joined by blanks; "census failed" when they cannot be walked.
[[nodiscard]] QString ObjectCensus(qint64 wanted);

}  // namespace Globals
