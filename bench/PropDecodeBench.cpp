// Decoding one 44 x 44 prop of each classic encoding, as every prop worn or
// dropped in a room is decoded on arrival, and a WebP prop through the prop
// decoder beside the WebP reader's own decode of the same bytes.
#include "graphics/GdiPlus.h"
#include "graphics/MyPicture.h"
#include "props/PropM.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

#include <benchmark/benchmark.h>

namespace {

bool started() {
  static const bool ok = GdiPlus::Startup();
  return ok;
}

QByteArray repeated(const char* hex, int times) {
  const QByteArray unit = QByteArray::fromHex(hex);
  QByteArray out;
  for (int i = 0; i < times; ++i) out += unit;
  return out;
}

// A busy 8-bit prop: every row 44 opaque pixels in runs of 15, 15 and 14.
QByteArray eightBit() {
  QByteArray row = QByteArray::fromHex("0F") + QByteArray(15, 7) + QByteArray::fromHex("0F") + QByteArray(15, 9) +
                   QByteArray::fromHex("0E") + QByteArray(14, 11);
  QByteArray out;
  for (int y = 0; y < 44; ++y) out += row;
  return out;
}

void decode(benchmark::State& state, std::int64_t flags, const QByteArray& data) {
  if (!started()) state.SkipWithError("GDI+ did not start");
  for (auto _ : state) benchmark::DoNotOptimize(PropM::DecodePropData(data.size(), flags, data, false));
}

void BM_Decode8Bit(benchmark::State& state) { decode(state, 0, eightBit()); }
void BM_Decode16Bit(benchmark::State& state) { decode(state, PropM::kFlag16Bit, repeated("F801", 1936)); }
void BM_Decode20Bit(benchmark::State& state) { decode(state, PropM::kFlag20Bit, repeated("FC00300000", 968)); }
void BM_DecodeS20Bit(benchmark::State& state) { decode(state, PropM::kFlagS20Bit, repeated("F801F00000", 968)); }
void BM_Decode32Bit(benchmark::State& state) { decode(state, PropM::kFlag32Bit, repeated("102030FF", 1936)); }

QByteArray webpProp() {
  QImage picture(44, 44, QImage::Format_ARGB32);
  picture.fill(qRgba(20, 120, 220, 255));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter(&buffer, "webp").write(picture);
  return bytes;
}

void BM_DecodeWebPProp(benchmark::State& state) {
  const QByteArray data = webpProp();
  if (data.isEmpty()) state.SkipWithError("no WebP writer installed");
  decode(state, PropM::kFlagWebP, data);
}

void BM_DecodeWebPReaderAlone(benchmark::State& state) {
  const QByteArray data = webpProp();
  if (data.isEmpty()) state.SkipWithError("no WebP writer installed");
  for (auto _ : state) {
    QByteArray copy = data;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "webp");
    benchmark::DoNotOptimize(reader.read());
  }
}

BENCHMARK(BM_Decode8Bit);
BENCHMARK(BM_Decode16Bit);
BENCHMARK(BM_Decode20Bit);
BENCHMARK(BM_DecodeS20Bit);
BENCHMARK(BM_Decode32Bit);
BENCHMARK(BM_DecodeWebPProp);
BENCHMARK(BM_DecodeWebPReaderAlone);

}  // namespace
