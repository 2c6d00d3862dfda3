// Memory of a long-lived script context that keeps making arrays holding
// themselves, against the same work without the self-reference: 20 runs in
// one context, each making an array of 300 000 elements and putting it in
// A (and into itself). Each variant runs in a child process of its own, and
// its peak resident memory above where it started is reported, with the
// ratio of the two.
#include "script/IptExecutionContext.h"
#include "script/IptManager.h"
#include "script/IptParser.h"
#include "script/IptTokenList.h"

#include <benchmark/benchmark.h>

#include <QFile>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace {

class QuietManager final : public IptManager {
 public:
  void betaLog(const QString&, std::uint32_t) override {}
  void debugLogCat(int, const QString&, std::uint32_t) override {}
};

// A field of /proc/self/status in KiB.
long long statusKiB(const char* field) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith(field)) return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').value(0).toLongLong();
  }
  return -1;
}

// The peak resident memory, in MiB above the start, of 20 runs of `script`
// in one context, measured in a child process; -1 when it could not be.
double peakMiB(const QByteArray& script) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    // Resets the peak to the present.
    if (QFile clear(QStringLiteral("/proc/self/clear_refs")); clear.open(QIODevice::WriteOnly)) clear.write("5");
    const long long start = statusKiB("VmRSS:");
    {
      QuietManager manager;
      auto context = makeIpt<IptExecutionContext>(&manager);
      auto list = manager.parser->tokenize(script, nullptr, 0, false);
      for (int i = 0; i < 20; ++i) {
        if (manager.executeTokenListWithContext(*list, *context)) manager.run();
      }
      context->Destructor();
    }
    const double grown = double(statusKiB("VmHWM:") - start) / 1024.0;
    (void)!write(pipeEnds[1], &grown, sizeof grown);
    _exit(0);
  }
  close(pipeEnds[1]);
  double grown = -1;
  if (child < 0 || read(pipeEnds[0], &grown, sizeof grown) != sizeof grown) grown = -1;
  close(pipeEnds[0]);
  if (child > 0) waitpid(child, nullptr, 0);
  return grown;
}

void BM_IptoraSelfHoldingArraysPeakMemory(benchmark::State& state) {
  double plain = 0;
  double cycles = 0;
  for (auto _ : state) {
    plain = peakMiB("300000 ARRAY A =");
    cycles = peakMiB("300000 ARRAY A = A A 0 PUT");
    if (plain <= 0 || cycles <= 0) {
      state.SkipWithError("no memory figures from the child processes");
      break;
    }
  }
  state.counters["plain_MiB"] = plain;
  state.counters["cycles_MiB"] = cycles;
  state.counters["ratio"] = cycles / plain;
}
BENCHMARK(BM_IptoraSelfHoldingArraysPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
