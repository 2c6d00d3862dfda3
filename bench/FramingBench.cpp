// Cutting a received Vivivu stream into messages and handing each to its
// handler, beside a plain copy of the same bytes: the framing should stay
// within a small factor of memcpy.
#include "common/ByteBlock.h"
#include "common/StringUtils.h"
#include "protocol/MessageCodes.h"
#include "protocol/MessageCutter.h"

#include <QtEndian>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <random>

namespace {

// A recorded stream kept in memory; reads copy out of it, as the socket's
// receive buffer does.
class RecordedSource final : public MessageSource {
 public:
  explicit RecordedSource(const QByteArray& bytes) : mBytes(bytes) {}
  [[nodiscard]] qint64 BytesAvailable() const override { return mBytes.size() - mAt; }
  qint64 Peek(char* into, qint64 count) const override {
    const qint64 n = std::min(count, BytesAvailable());
    std::memcpy(into, mBytes.constData() + mAt, size_t(n));
    return n;
  }
  qint64 Read(char* into, qint64 count) override {
    const qint64 n = Peek(into, count);
    mAt += n;
    return n;
  }

 private:
  const QByteArray& mBytes;
  qsizetype mAt = 0;
};

// What a session receives: the greeting, then mostly chat and movement, some
// room descriptions and user lists, and now and then a prop's data.
QByteArray recordedStream(bool littleEndian) {
  struct Kind {
    MessageCode code;
    int minBody;
    int maxBody;
    int weight;
  };
  const std::array<Kind, 8> kinds = {{{MessageCode::Talk, 4, 120, 30},
                                      {MessageCode::EncipheredTalk, 6, 200, 10},
                                      {MessageCode::UserLocation, 4, 4, 25},
                                      {MessageCode::UserFace, 2, 2, 8},
                                      {MessageCode::Ping, 0, 0, 5},
                                      {MessageCode::RoomDescription, 200, 2000, 5},
                                      {MessageCode::UserList, 100, 4000, 2},
                                      {MessageCode::PropData, 1000, 16000, 2}}};
  std::mt19937 random(42);
  int totalWeight = 0;
  for (const Kind& k : kinds) totalWeight += k.weight;

  // Both kinds of server write the greeting's code in their own byte order.
  const quint32 greeting = qbswap(quint32(MessageCode::Greeting));
  QByteArray stream = StringUtils::Long2Ascii(greeting, littleEndian) + StringUtils::Long2Ascii(0, littleEndian) +
                      StringUtils::Long2Ascii(1, littleEndian);
  while (stream.size() < 4 * 1024 * 1024) {
    int pick = int(random() % unsigned(totalWeight));
    const Kind* kind = kinds.data();
    while (pick >= kind->weight) pick -= (kind++)->weight;
    const int body = kind->minBody + int(random() % unsigned(kind->maxBody - kind->minBody + 1));
    stream += StringUtils::Long2Ascii(quint32(kind->code), littleEndian) + StringUtils::Long2Ascii(body, littleEndian) +
              StringUtils::Long2Ascii(qint64(random() % 1000), littleEndian) + QByteArray(body, 'b');
  }
  return stream;
}

void BM_CutAndDispatch(benchmark::State& state) {
  const bool littleEndian = state.range(0) != 0;
  const QByteArray stream = recordedStream(littleEndian);
  std::array<qint64, 4> handled{};
  for (auto _ : state) {
    RecordedSource source(stream);
    bool greeted = false;
    bool order = false;
    MessageCutter cutter;
    const auto result = cutter.Cut(source, {greeted, order}, [&](quint32 code, const ByteBlock& m) {
      switch (MessageCode(code)) {
        case MessageCode::Talk:
        case MessageCode::EncipheredTalk: handled[0] += m.Int32Value(8); break;
        case MessageCode::UserLocation: handled[1] += m.Int16Value(12); break;
        case MessageCode::RoomDescription:
        case MessageCode::UserList:
        case MessageCode::PropData: handled[2] += m.Size(); break;
        default: handled[3] += 1; break;
      }
    });
    if (result.outcome != MessageCutter::Outcome::Waiting || source.BytesAvailable() != 0)
      state.SkipWithError("the recorded stream did not cut cleanly");
    benchmark::DoNotOptimize(handled);
  }
  state.SetBytesProcessed(qint64(state.iterations()) * stream.size());
}
BENCHMARK(BM_CutAndDispatch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_MemcpyOfTheSameBytes(benchmark::State& state) {
  const QByteArray stream = recordedStream(false);
  QByteArray copy(stream.size(), Qt::Uninitialized);
  for (auto _ : state) {
    std::memcpy(copy.data(), stream.constData(), size_t(stream.size()));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(qint64(state.iterations()) * stream.size());
}
BENCHMARK(BM_MemcpyOfTheSameBytes)->Unit(benchmark::kMillisecond);

}  // namespace
