// Reading the JSON that servers and the prop web service send, and escaping
// the string fields of the JSON the uploads write.
#include "common/FastBuffer.h"
#include "common/FastJSON.h"
#include "script/HashToken.h"
#include "script/commands/JSONipt.h"

#include <benchmark/benchmark.h>

namespace {

// A room server's JSON message: a short object with a token and a few flags.
QByteArray serverMessage() {
  return QByteArrayLiteral(R"({"type":"ptoken","ptoken":"b9f1c4e2a7d84f0b9c3e5a1d2f6b8c7e","expires":1767225600,)"
                           R"("user":{"id":48213,"name":"Zo\u00eb \"Z\" Quill","rank":3,"away":false},)"
                           R"("caps":["json","webp","emoji"],"server_time":1767139200123,"ratio":0.75})");
}

// An answer of the prop web service: a list of prop records, as many as a
// busy room asks for in one request.
QByteArray propAnswer(int props) {
  QByteArray text = R"({"img_url":"https:\/\/props.example.org\/img\/","props":[)";
  for (int i = 0; i < props; ++i) {
    if (i) text += ',';
    text += R"({"id":)" + QByteArray::number(-2000000000 - i) + R"(,"crc":)" + QByteArray::number(4000000000LL + i) +
            R"(,"name":"Hat \u2728 )" + QByteArray::number(i) +
            R"(","format":"webp","size":{"w":44,"h":44},"offsets":{"x":-22,"y":-40},)"
            R"("speed":100,"flags":"0008","success":true,"creator":null})";
  }
  text += R"(],"api_version":1})";
  return text;
}

void BM_ParseServerMessage(benchmark::State& state) {
  const QByteArray text = serverMessage();
  for (auto _ : state) benchmark::DoNotOptimize(FastJSON::parse(text));
  state.SetBytesProcessed(qint64(state.iterations()) * text.size());
}
BENCHMARK(BM_ParseServerMessage);

void BM_ParsePropAnswer(benchmark::State& state) {
  const QByteArray text = propAnswer(int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(FastJSON::parse(text));
  state.SetBytesProcessed(qint64(state.iterations()) * text.size());
}
BENCHMARK(BM_ParsePropAnswer)->Arg(10)->Arg(200);

// Scripts read such answers into hashes and write hashes back.
void BM_ScriptJsonRead(benchmark::State& state) {
  const QByteArray text = propAnswer(int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(JSONipt::parseIpt(text));
  state.SetBytesProcessed(qint64(state.iterations()) * text.size());
}
BENCHMARK(BM_ScriptJsonRead)->Arg(10)->Arg(200);

void BM_ScriptJsonWrite(benchmark::State& state) {
  const IptRef<HashToken> hash = JSONipt::parseIpt(propAnswer(int(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(JSONipt::serialise(hash.get()));
}
BENCHMARK(BM_ScriptJsonWrite)->Arg(10)->Arg(200);

void BM_EscapeJsonString(benchmark::State& state) {
  const QByteArray name = QByteArrayLiteral("Wizard's \"best\" hat / caf\xC3\xA9 \\ line\nbreak\ttab");
  for (auto _ : state) benchmark::DoNotOptimize(FastJSON::escapeJsonString(name));
  state.SetBytesProcessed(qint64(state.iterations()) * name.size());
}
BENCHMARK(BM_EscapeJsonString);

void BM_FastBufferAppendBytes(benchmark::State& state) {
  for (auto _ : state) {
    FastBuffer buffer(64);
    for (int i = 0; i < 4096; ++i) buffer.AppendByte(std::uint8_t('a' + (i & 15)));
    benchmark::DoNotOptimize(buffer.StringValue());
  }
  state.SetBytesProcessed(qint64(state.iterations()) * 4096);
}
BENCHMARK(BM_FastBufferAppendBytes);

}  // namespace
