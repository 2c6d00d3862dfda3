// Iptora: tokenizing a room's scripts, and running a loop-heavy script step
// by step. The language's own loop and arithmetic words come with the
// command families; here a counted loop command of the benchmark's own drives
// the interpreter the same way (one call-stack item, one block run a pass).
#include "script/IptExecutionContext.h"
#include "script/IptManager.h"
#include "script/IptParser.h"
#include "script/IptTokenList.h"
#include "script/IptTokenStack.h"
#include "script/VariableToken.h"

#include <benchmark/benchmark.h>

namespace {

class QuietManager final : public IptManager {
 public:
  void betaLog(const QString&, std::uint32_t) override {}
  void debugLogCat(int, const QString&, std::uint32_t) override {}
};

// count { block } LOOP: runs the block `count` times.
class LoopCommand final : public IptCommand {
 public:
  void execute(IptExecutionContext& context) override {
    mBlock = context.stack->popType(IptConstants::TokenList);
    mLeft = context.stack->popType(IptConstants::Integer)->toInteger();
    mContext = IptRef<IptExecutionContext>(&context);
    context.manager->pushCallStack(IptRef<IptToken>(this));
  }
  [[nodiscard]] bool running() const override { return bool(mContext); }
  void _step() override {
    if (mLeft-- <= 0) {
      _end();
      return;
    }
    static_cast<IptTokenList*>(mBlock.get())->execute(*mContext);
  }
  void _end() override { mContext.reset(); }

 private:
  IptRef<IptToken> mBlock;
  IptRef<IptExecutionContext> mContext;
  std::int64_t mLeft = 0;
};

void putLoop(IptTokenList& list) {
  for (auto& token : list.tokens()) {
    if (token->tokenType() == IptConstants::TokenList) {
      putLoop(static_cast<IptTokenList&>(*token));
    } else if (auto* word = dynamic_cast<VariableToken*>(token.get()); word && word->name == "LOOP") {
      const auto at = token->scriptCharacterOffset;
      token = makeIpt<LoopCommand>();
      token->scriptCharacterOffset = at;
    }
  }
}

QByteArray roomScript(int handlers) {
  QByteArray text;
  for (int i = 0; i < handlers; ++i) {
    text += "ON ENTER" + QByteArray::number(i) + " {\n";
    text += "  ; greet and keep count\n";
    text += "  \"Welcome to the \\\"Quill\\\" room \\x41\" name" + QByteArray::number(i) + " [ 1 2 [ 3 4 ] count ]\n";
    text += "  { -12 2147483647 inner.word:x { nested 7 } } # trailing comment\n}\n";
  }
  return text;
}

void BM_SplitHandlers(benchmark::State& state) {
  QuietManager manager;
  const QByteArray text = roomScript(int(state.range(0)));
  for (auto _ : state) {
    auto handlers = manager.parser->parseEventHandlers(text);
    benchmark::DoNotOptimize(handlers);
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * text.size());
}
BENCHMARK(BM_SplitHandlers)->Arg(10)->Arg(200);

// A loop of `passes` passes over a block that pushes values, reads
// variables, builds arrays and drops them again: steps per second.
void BM_RunLoop(benchmark::State& state) {
  QuietManager manager;
  manager.setStepLimitForBench(std::int64_t(1) << 40);
  const std::int64_t passes = state.range(0);
  auto list = manager.parser->tokenize(QByteArray::number(passes) + " { A B [ 1 \"two\" C [ 3 ] ] A TRACESTACK } LOOP",
                                       nullptr, 0, false);
  putLoop(*list);
  for (auto _ : state) {
    auto context = makeIpt<IptExecutionContext>(&manager);
    if (manager.executeTokenListWithContext(*list, *context)) manager.run();
    context->Destructor();
  }
  // 3 steps to start, then per pass: the loop step, 12 tokens and the
  // block's end; then the loop's and the script's last steps.
  const std::int64_t steps = 3 + passes * 14 + 2;
  state.counters["steps/s"] =
      benchmark::Counter(double(steps) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RunLoop)->Arg(100000);

}  // namespace
