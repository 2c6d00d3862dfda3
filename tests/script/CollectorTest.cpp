#include "script/HashToken.h"
#include "script/IptCollector.h"
#include "script/IptParser.h"
#include "tests/script/ScriptRunSupport.h"
#include "tests/support/TestClock.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A value that counts the copies of itself alive.
class Sentinel final : public IptToken {
 public:
  Sentinel() { ++alive; }
  ~Sentinel() override { --alive; }
  static inline int alive = 0;
};

// What the live containers hold: one for each container and each reference
// in one.
std::int64_t heldByContainers() {
  struct Count final : IptReferenceVisitor {
    void visit(const IptObject* object) override { held += object != nullptr; }
    std::int64_t held = 0;
  } count;
  for (std::size_t slot = 0; slot < IptObject::containerCount(); ++slot) {
    ++count.held;
    IptObject::container(slot)->visitReferences(count);
  }
  return count.held;
}

// Test words: SENTINEL pushes a new sentinel, LIVING the number alive, THASH
// a new hash, WEIGH notes what containers hold at its highest.
class CollectorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Paced from what is alive now, whatever earlier tests left.
    IptCollector::collect();
    mWords = {
        {"SENTINEL", [] { return push([] { return IptRef<IptToken>(makeIpt<Sentinel>()); }); }},
        {"LIVING",
         [] {
           return push([] { return IptRef<IptToken>(makeIpt<IntegerToken>(std::int64_t(Sentinel::alive), -1)); });
         }},
        {"THASH", [] { return push([] { return IptRef<IptToken>(makeIpt<HashToken>(-1)); }); }},
        {"WEIGH",
         [this] {
           return IptRef<IptToken>(new CallbackCommand(
               [this](IptExecutionContext&) { mHeaviest = std::max(mHeaviest, heldByContainers()); }));
         }},
    };
  }

  static IptRef<IptToken> push(std::function<IptRef<IptToken>()> make) {
    return IptRef<IptToken>(new CallbackCommand([make](IptExecutionContext& c) { c.stack->Push(make()); }));
  }

  void run(TestIptManager& manager, IptExecutionContext& context, const QByteArray& script) {
    auto list = manager.parser->tokenize(script, nullptr, 0, false);
    substitute(*list, mWords);
    if (manager.executeTokenListWithContext(*list, context)) manager.run();
  }

  // The most the containers hold while `script` runs 10 times in one
  // context, above what they held before.
  std::int64_t heaviestOver10Runs(const QByteArray& script) {
    TestIptManager manager;
    auto context = makeIpt<IptExecutionContext>(&manager);
    const std::int64_t before = heldByContainers();
    mHeaviest = before;
    for (int i = 0; i < 10; ++i) run(manager, *context, script);
    EXPECT_TRUE(manager.traces.isEmpty()) << script.constData();
    context->Destructor();
    return mHeaviest - before;
  }

  QMap<QByteArray, CommandMaker> mWords;
  std::int64_t mHeaviest = 0;
  // The clock stands still: on a loaded machine the time budget would end
  // the loops before the collections these tests are about.
  TestClock mClock;
};

TEST_F(CollectorTest, CyclesAScriptBuildsGoWithItsManager) {
  const std::size_t containersBefore = IptCollector::liveContainers();
  const char* scripts[] = {
      "2 ARRAY A = A A 0 PUT SENTINEL A 1 PUT",                              // an array holding itself
      "2 ARRAY A = 2 ARRAY B = A B 0 PUT B A 0 PUT SENTINEL B 1 PUT 0 B =",  // two holding each other
      "[ A SENTINEL ] A =",                                                  // a literal holding its variable
      "THASH H = H H \"self\" PUT SENTINEL H \"s\" PUT",                     // a hash holding itself
      "2 ARRAY A = A A 0 PUT SENTINEL A 1 PUT A GLOBAL",                     // a global's value
      "THASH H = 1 ARRAY A = H A 0 PUT A H \"a\" PUT SENTINEL H \"s\" PUT",  // a hash and an array
  };
  for (const char* script : scripts) {
    {
      TestIptManager manager;
      auto context = makeIpt<IptExecutionContext>(&manager);
      run(manager, *context, script);
      EXPECT_EQ(Sentinel::alive, 1) << script;
      // As the host ends a run's context.
      context->Destructor();
    }
    EXPECT_EQ(Sentinel::alive, 0) << script;
    EXPECT_EQ(IptCollector::liveContainers(), containersBefore) << script;
  }
}

TEST_F(CollectorTest, ContextMakingCyclesStaysWithinWhatItHoldsLive) {
  // Each run replaces the array in A; held by itself, the old one is garbage.
  const std::int64_t plain = heaviestOver10Runs("50000 ARRAY WEIGH A =");
  const std::int64_t cycles = heaviestOver10Runs("50000 ARRAY WEIGH A = A A 0 PUT");
  EXPECT_GT(plain, 50000);
  EXPECT_LE(cycles, plain * 3 / 2);
}

TEST_F(CollectorTest, CollectingBetweenStepsKeepsWhatTheScriptHolds) {
  TestIptManager manager;
  auto context = makeIpt<IptExecutionContext>(&manager);
  // Each pass leaves a big cycle holding a sentinel behind; collections fall
  // due while the loop, its blocks, the stack and the variables are in use.
  run(manager, *context,
      "[ 1 [ 2 3 ] ] K = THASH H = K H \"k\" PUT 7 [ 8 ] 0 I = "
      "{ 50000 ARRAY A = A A 0 PUT SENTINEL A 1 PUT I ++ } { I 6 < } WHILE "
      "LIVING K H \"k\" GET 0 GET");
  QStringList stack;
  for (const auto& token : context->stack->stack) stack << describe(*token);
  ASSERT_EQ(stack.size(), 5);
  EXPECT_EQ(stack.mid(0, 2), QStringList({"7", "[8]"}));
  EXPECT_LT(stack[2].toInt(), 6) << "collected while the loop ran";
  EXPECT_EQ(stack.mid(3), QStringList({"[1 [2 3]]", "1"}));
  EXPECT_TRUE(manager.traces.isEmpty());
  context->Destructor();
}

}  // namespace
