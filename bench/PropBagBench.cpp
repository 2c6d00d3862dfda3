// The prop bag's index: opening a bag of 100,000 props (one read of the
// index file) and looking up 10,000 of them by id and checksum, as rooms do
// for every prop worn or dropped.
#include "common/Pref.h"
#include "props/PropM.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <benchmark/benchmark.h>

namespace {

constexpr int kProps = 100000;
constexpr int kLookups = 10000;
constexpr std::uint32_t kRecord = 64;

std::uint32_t crcOf(int i) { return std::uint32_t(i) * 2654435761u; }

// A bag folder of kProps index entries over a record file of that size.
const QTemporaryDir& bag() {
  static QTemporaryDir dir;
  static const bool written = [] {
    QByteArray index(qsizetype(kProps) * 16, '\0');
    for (int i = 0; i < kProps; ++i) {
      char* at = index.data() + qsizetype(i) * 16;
      qToBigEndian<qint32>(i * 7 - kProps, at);
      qToBigEndian<quint32>(crcOf(i), at + 4);
      qToBigEndian<quint32>(std::uint32_t(i) * kRecord, at + 8);
      qToBigEndian<quint32>(kRecord, at + 12);
    }
    QFile pids(dir.filePath(QStringLiteral("Quillhaven.pids")));
    QFile props(dir.filePath(QStringLiteral("Quillhaven.props")));
    return pids.open(QIODevice::WriteOnly) && pids.write(index) == index.size() && props.open(QIODevice::WriteOnly) &&
           props.resize(qint64(kProps) * kRecord);
  }();
  (void)written;
  return dir;
}

void openIndex() {
  PropM::PropBagClose();
  PropM::TheBag = bag().path();
  if (!PropM::PropBagPidsInit()) std::abort();
}

void BM_PropBagPidsInit(benchmark::State& state) {
  Pref::disableIptPropNames = true;
  for (auto _ : state) {
    openIndex();
    benchmark::DoNotOptimize(PropM::PBid.size());
  }
}
BENCHMARK(BM_PropBagPidsInit)->Unit(benchmark::kMillisecond);

void BM_OpenAndLookUp(benchmark::State& state) {
  Pref::disableIptPropNames = true;
  for (auto _ : state) {
    openIndex();
    std::int64_t found = 0;
    for (int k = 0; k < kLookups; ++k) {
      const int i = (k * 9973) % kProps;
      found += PropM::FindBagProp(i * 7 - kProps, k % 2 ? crcOf(i) : 0) >= 0;
    }
    if (found != kLookups) state.SkipWithError("a prop was not found");
  }
}
BENCHMARK(BM_OpenAndLookUp)->Unit(benchmark::kMillisecond);

void BM_FindBagProp(benchmark::State& state) {
  openIndex();
  (void)PropM::FindBagProp(0, 0);  // the hashes are built by the first look-up
  std::uint32_t k = 0;
  for (auto _ : state) {
    const int i = int((k++ * 9973u) % kProps);
    benchmark::DoNotOptimize(PropM::FindBagProp(i * 7 - kProps, crcOf(i)));
  }
}
BENCHMARK(BM_FindBagProp);

}  // namespace
