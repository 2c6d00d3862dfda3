// Iptora's own loop and arithmetic words against Lua 5.4 running the same
// work in the same run: a counting loop of one million passes and string
// building, reported as script steps (or loop passes) per second.
#include "script/IptExecutionContext.h"
#include "script/IptManager.h"
#include "script/IptParser.h"
#include "script/IptTokenList.h"
#include "script/IptVariable.h"
#include "script/IptVariableStore.h"

#include <benchmark/benchmark.h>
#include <lua.hpp>

namespace {

class QuietManager final : public IptManager {
 public:
  void betaLog(const QString&, std::uint32_t) override {}
  void debugLogCat(int, const QString&, std::uint32_t) override {}
};

// Runs `script` to its end once per iteration; a run that stops early (a
// script error) ends the benchmark with an error instead of a fast figure.
void runIptora(benchmark::State& state, const QByteArray& script, std::int64_t passes) {
  QuietManager manager;
  manager.setStepLimitForBench(std::int64_t(1) << 40);
  auto list = manager.parser->tokenize(script, nullptr, 0, false);
  for (auto _ : state) {
    auto context = makeIpt<IptExecutionContext>(&manager);
    if (manager.executeTokenListWithContext(*list, *context)) manager.run();
    const std::int64_t done = context->variableStore->getVariable("I")->value()->toInteger();
    context->Destructor();
    if (done != passes) {
      state.SkipWithError("the script stopped before its last pass");
      break;
    }
  }
}

void runLua(benchmark::State& state, const char* script) {
  lua_State* lua = luaL_newstate();
  luaL_openlibs(lua);
  for (auto _ : state) {
    if (luaL_dostring(lua, script) != LUA_OK) {
      state.SkipWithError(lua_tostring(lua, -1));
      break;
    }
  }
  lua_close(lua);
}

constexpr std::int64_t kPasses = 1000000;
constexpr std::int64_t kPieces = 10000;

void BM_IptoraCountingLoop(benchmark::State& state) {
  runIptora(state, "0 I = { I ++ } { I " + QByteArray::number(kPasses) + " < } WHILE", kPasses);
  state.counters["passes/s"] =
      benchmark::Counter(double(kPasses) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_IptoraCountingLoop)->Unit(benchmark::kMillisecond);

void BM_LuaCountingLoop(benchmark::State& state) {
  runLua(state, "local i = 0 while i < 1000000 do i = i + 1 end");
  state.counters["passes/s"] =
      benchmark::Counter(double(kPasses) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LuaCountingLoop)->Unit(benchmark::kMillisecond);

void BM_IptoraStringBuilding(benchmark::State& state) {
  runIptora(state, "\"\" S = 0 I = { \"ab\" S &= I ++ } { I " + QByteArray::number(kPieces) + " < } WHILE", kPieces);
  state.counters["pieces/s"] =
      benchmark::Counter(double(kPieces) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_IptoraStringBuilding)->Unit(benchmark::kMillisecond);

void BM_LuaStringBuilding(benchmark::State& state) {
  runLua(state, "local s = '' local i = 0 while i < 10000 do s = s .. 'ab' i = i + 1 end");
  state.counters["pieces/s"] =
      benchmark::Counter(double(kPieces) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LuaStringBuilding)->Unit(benchmark::kMillisecond);

}  // namespace
