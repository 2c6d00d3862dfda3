// The crash ring sits on hot paths (painting, mouse moves, web embeds):
// the cost of one new entry and of one folded repeat.
#include "common/CrashRing.h"

#include <benchmark/benchmark.h>

#include <QStringList>

namespace {

// Nothing reaches the disk: the benchmark sets no per-user data folder.
void BM_AppendCrashLogDistinct(benchmark::State& state) {
  Globals::CrashRingReset();
  QStringList texts;
  for (int i = 0; i < 4096; ++i)
    texts << QStringLiteral("spot %1 moved to %2,%3 in room 86").arg(i).arg(i * 3).arg(i * 7);
  qsizetype i = 0;
  for (auto _ : state) {
    Globals::AppendCrashLog(QStringLiteral("NET"), texts[i]);
    i = (i + 1) % texts.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AppendCrashLogDistinct);

void BM_AppendCrashLogRepeat(benchmark::State& state) {
  Globals::CrashRingReset();
  const QString text = QStringLiteral("paint room 86 took 3 ms with 42 spots drawn");
  for (auto _ : state) Globals::AppendCrashLog(QStringLiteral("GFX"), text);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AppendCrashLogRepeat);

void BM_AppendCrashLogSkipped(benchmark::State& state) {
  Globals::CrashRingReset();
  const QString text = QStringLiteral("SETTOOLTIP spot 12");
  for (auto _ : state) Globals::AppendCrashLog(QStringLiteral("HOT"), text);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AppendCrashLogSkipped);

void BM_DumpFullRing(benchmark::State& state) {
  Globals::CrashRingReset();
  for (int i = 0; i < 500; ++i)
    Globals::AppendCrashLog(QStringLiteral("ROOM"), QStringLiteral("CHAT user%1 hello there number %1").arg(i));
  for (auto _ : state) benchmark::DoNotOptimize(Globals::DumpCrashLog());
}
BENCHMARK(BM_DumpFullRing);

}  // namespace
