#include "script/IptAlarm.h"
#include "script/IptVariable.h"
#include "script/IptVariableStore.h"
#include "tests/script/IptTestSupport.h"
#include "tests/support/TestClock.h"

#include <gtest/gtest.h>

namespace {

class DestroyCounter final : public IptToken {
 public:
  explicit DestroyCounter(int* count) : mCount(count) {}
  void Destroy() override { ++*mCount; }

 private:
  int* mCount;
};

TEST(IptVariableStore, NamesFoldToUpperCase) {
  TestIptManager manager;
  IptVariableStore store(nullptr);
  auto a = store.getVariable("myVar");
  EXPECT_EQ(a.get(), store.getVariable("MYVAR").get());
  EXPECT_EQ(a.get(), store.getVariable("myvar").get());
  EXPECT_EQ(a->name(), "MYVAR");
  EXPECT_EQ(store.getVariable("straße")->name(), QStringLiteral("STRASSE").toUtf8());
  EXPECT_EQ(store.getVariable("").get(), store.getVariable("").get());
}

TEST(IptVariableStore, ChatTextIsAlwaysText) {
  IptVariableStore store(nullptr);
  auto chat = store.getVariable("CHATSTR");
  EXPECT_EQ(chat->value()->tokenType(), IptConstants::String);
  EXPECT_EQ(chat->toString(), "0");
  chat->setValue(integer(5));
  auto again = store.getVariable("chatStr");
  EXPECT_EQ(again->value()->tokenType(), IptConstants::String);
  EXPECT_EQ(again->toString(), "5");

  // Bound to a global, the text is written to the global.
  auto global = makeIpt<IptVariable>("CHATSTR", integer(7));
  IptVariableStore other(nullptr);
  (void)other.getVariable("CHATSTR");
  other.variables["CHATSTR"]->globalize(global);
  (void)other.getVariable("CHATSTR");
  EXPECT_EQ(global->value()->tokenType(), IptConstants::String);
}

TEST(IptVariableStore, TeardownDestroysOnlyUnboundValues) {
  int destroyed = 0;
  auto store = makeIpt<IptVariableStore>(nullptr);
  store->getVariable("A")->setValue(makeIpt<DestroyCounter>(&destroyed));
  auto bound = store->getVariable("B");
  bound->globalize(makeIpt<IptVariable>("B", makeIpt<DestroyCounter>(&destroyed)));
  store->Destructor();
  EXPECT_EQ(destroyed, 1);
  EXPECT_TRUE(store->variables.isEmpty());
  EXPECT_FALSE(store->getVariable("A")->initialized) << "a torn-down store makes fresh variables";
}

TEST(IptExecutionContext, MakesOrSharesItsStackAndStore) {
  TestIptManager manager;
  auto own = makeIpt<IptExecutionContext>(&manager);
  EXPECT_EQ(own->stack->depth(), 0);
  EXPECT_EQ(own->variableStore->context, own.get());

  auto stack = makeIpt<IptTokenStack>();
  auto store = makeIpt<IptVariableStore>(nullptr);
  auto given = makeIpt<IptExecutionContext>(&manager, stack, store);
  EXPECT_EQ(given->stack.get(), stack.get());
  EXPECT_EQ(given->variableStore.get(), store.get());

  own->breakRequested = true;
  auto clone = own->clone();
  EXPECT_FALSE(clone->breakRequested);
  clone->stack->Push(integer(3));
  EXPECT_EQ(own->stack->pop()->toInteger(), 3);
  EXPECT_EQ(clone->variableStore.get(), own->variableStore.get());

  {
    auto shortLived = own->clone();
    own->variableStore->getVariable("KEPT")->setValue(integer(4));
  }
  EXPECT_EQ(own->variableStore->getVariable("KEPT")->toString(), "4") << "a clone going away leaves the shared store";

  own->exitRequested = own->returnRequested = true;
  own->resetExecutionControls();
  EXPECT_FALSE(own->breakRequested || own->exitRequested || own->returnRequested);
}

TEST(IptExecutionContext, DestructorEmptiesTheStoreAndDropsTheManagerOnce) {
  TestIptManager manager;
  auto context = makeIpt<IptExecutionContext>(&manager);
  context->variableStore->getVariable("X")->setValue(integer(1));
  context->Destructor();
  EXPECT_TRUE(context->variableStore->variables.isEmpty());
  EXPECT_EQ(context->manager, nullptr);
  EXPECT_EQ(context->variableStore->context, nullptr);
  context->Destructor();
  EXPECT_FALSE(context->contextInUse());
}

TEST(IptExecutionContext, InUseWhileAnAlarmHoldsIt) {
  TestClock clock;
  TestIptManager manager;
  auto context = makeIpt<IptExecutionContext>(&manager);
  EXPECT_FALSE(context->contextInUse());
  auto alarm = IptAlarm::create(listOf({}), &manager, 600, context);
  EXPECT_TRUE(context->contextInUse());
  manager.clearAlarms();
  EXPECT_FALSE(context->contextInUse());
}

}  // namespace
