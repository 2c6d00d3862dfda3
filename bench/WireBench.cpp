// Wire integers and length-prefixed strings: every message header is read
// with Ascii2Long and every outgoing message is built from these helpers.
#include "common/StringUtils.h"
#include "protocol/MessageCodes.h"

#include <benchmark/benchmark.h>

namespace {

// A talk message as a client sends it: code, body length and reference in
// the header, then a user name field and the chat text.
QByteArray buildTalk(const QByteArray& name, const QByteArray& text, bool littleEndian) {
  const QByteArray body = StringUtils::PstringPADDING(name, 32) + StringUtils::makePstring(text);
  return StringUtils::Long2Ascii(quint32(MessageCode::Talk), false) +
         StringUtils::Long2Ascii(body.size(), littleEndian) + StringUtils::Long2Ascii(1234567, littleEndian) + body;
}

void BM_WriteTalkMessage(benchmark::State& state) {
  const QByteArray name("Wanderer of the Eastern Wing");
  const QByteArray text("Hello everyone, the new room looks wonderful tonight!");
  const bool littleEndian = state.range(0) != 0;
  for (auto _ : state) benchmark::DoNotOptimize(buildTalk(name, text, littleEndian));
}
BENCHMARK(BM_WriteTalkMessage)->Arg(0)->Arg(1);

void BM_ReadMessageHeader(benchmark::State& state) {
  const bool littleEndian = state.range(0) != 0;
  const QByteArray message = buildTalk("Wanderer", "Hello", littleEndian);
  const QByteArrayView view(message);
  for (auto _ : state) {
    std::int64_t sum = StringUtils::Ascii2Long(view, false);
    sum += StringUtils::Ascii2Long(view.sliced(4), littleEndian);
    sum += StringUtils::Ascii2Long(view.sliced(8), littleEndian);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_ReadMessageHeader)->Arg(0)->Arg(1);

void BM_Long2Ascii(benchmark::State& state) {
  std::int64_t v = 0;
  for (auto _ : state) benchmark::DoNotOptimize(StringUtils::Long2Ascii(v++, false));
}
BENCHMARK(BM_Long2Ascii);

void BM_Short2Ascii(benchmark::State& state) {
  std::int32_t v = 0;
  for (auto _ : state) benchmark::DoNotOptimize(StringUtils::Short2Ascii(v++, true));
}
BENCHMARK(BM_Short2Ascii);

void BM_MakePstring(benchmark::State& state) {
  const QByteArray text(state.range(0), 'x');
  for (auto _ : state) benchmark::DoNotOptimize(StringUtils::makePstring(text));
}
BENCHMARK(BM_MakePstring)->Arg(16)->Arg(254)->Arg(400);

void BM_PstringPADDING(benchmark::State& state) {
  const QByteArray name("Blue Hat of Reckoning");
  for (auto _ : state) benchmark::DoNotOptimize(StringUtils::PstringPADDING(name, 32));
}
BENCHMARK(BM_PstringPADDING);

void BM_TrunkUnicodeChat(benchmark::State& state) {
  QString text;
  while (text.size() < 300) text += QStringLiteral("caf\u00E9 \U0001F600 ");
  for (auto _ : state) benchmark::DoNotOptimize(StringUtils::trunkUnicode(text, 254));
}
BENCHMARK(BM_TrunkUnicodeChat);

}  // namespace
