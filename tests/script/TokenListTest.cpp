#include "script/ControlWords.h"
#include "script/IptError.h"
#include "tests/script/IptTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Runs the block on top of the stack, as the block-running keywords do.
class RunBlockCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override {
    auto block = context.stack->popType(IptConstants::TokenList);
    static_cast<IptTokenList*>(block.get())->execute(context);
  }
  QH_IPT_CLASS_NAME(RunBlockCommand);
};

class FailCommand final : public IptCommand {
 public:
  FailCommand(std::int64_t errorOffset) : IptCommand(-1), mErrorOffset(errorOffset) {}
  void execute(IptExecutionContext&) override { throw IptError(QStringLiteral("boom"), mErrorOffset); }
  // Reports as a keyword class would, to show the name the report carries.
  const char* className() const override { return "SAYCommand"; }

 private:
  std::int64_t mErrorOffset;
};

// Executes a given list the first time it runs, nothing after.
class ExecuteOnceCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override {
    if (target) std::exchange(target, nullptr)->execute(context);
  }
  IptTokenList* target = nullptr;
};

IptRef<IptExecutionContext> runList(TestIptManager& manager, IptTokenList& list) {
  auto context = makeIpt<IptExecutionContext>(&manager);
  EXPECT_TRUE(manager.executeTokenListWithContext(list, *context));
  manager.run();
  return context;
}

TEST(IptTokenList, EmptyListEndsAtItsFirstStep) {
  TestIptManager manager;
  auto list = listOf({});
  auto context = makeIpt<IptExecutionContext>(&manager);
  list->execute(*context);
  EXPECT_TRUE(list->running());
  EXPECT_EQ(manager.callStackDepth(), 1);
  list->_step();
  EXPECT_FALSE(list->running());
  EXPECT_EQ(list->runContext(), nullptr);
  EXPECT_EQ(context->stack->depth(), 0);
  EXPECT_EQ(list->length(), -1);
  EXPECT_FALSE(list->getCurrentToken());
}

TEST(IptTokenList, LiteralsArePushedThemselvesAndBlocksAsClones) {
  TestIptManager manager;
  auto one = integer(1), two = integer(2);
  auto inner = listOf({integer(3)}, " 3 ");
  inner->characterOffsetCompensation = 4;
  auto list = listOf({one, two, inner});
  for (int pass = 0; pass < 2; ++pass) {
    auto context = runList(manager, *list);
    ASSERT_EQ(context->stack->depth(), 3);
    EXPECT_EQ(context->stack->stack[0].get(), one.get());
    EXPECT_EQ(context->stack->stack[1].get(), two.get());
    auto* pushed = static_cast<IptTokenList*>(context->stack->stack[2].get());
    EXPECT_NE(pushed, inner.get());
    EXPECT_EQ(pushed->tokenList.get(), inner->tokenList.get());
    EXPECT_EQ(pushed->position, -1);
    EXPECT_FALSE(pushed->running());
    EXPECT_EQ(pushed->sourceScript, " 3 ");
    EXPECT_EQ(pushed->characterOffsetCompensation, 4);
  }
  EXPECT_EQ(list->getCurrentToken().get(), inner.get()) << "after the run the last token is current";
}

TEST(IptTokenList, CursorOperationsAndTheirErrors) {
  auto list = listOf({integer(1)});
  EXPECT_EQ(list->length(), 0);
  EXPECT_TRUE(list->tokensAvailable());
  EXPECT_EQ(list->getNextToken()->toInteger(), 1);
  EXPECT_FALSE(list->tokensAvailable());
  EXPECT_THROW((void)list->getNextToken(), IptError);
  auto clone = list->cloneList();
  EXPECT_EQ(clone->popToken()->toInteger(), 1);
  EXPECT_EQ(list->length(), -1) << "the token array is shared";
  try {
    (void)list->popToken();
    FAIL();
  } catch (const IptError& error) {
    EXPECT_EQ(error.Message, "Unable to pop token, the stack is empty.");
  }
}

TEST(IptTokenList, CallDepthIsLimitedTo256) {
  TestIptManager manager;
  auto context = makeIpt<IptExecutionContext>(&manager);
  for (int i = 0; i < 255; ++i) manager.pushCallStack(listOf({}));
  auto list = listOf({});
  list->execute(*context);
  EXPECT_EQ(manager.callStackDepth(), 256);
  try {
    listOf({})->execute(*context);
    FAIL() << "no depth error";
  } catch (const IptError& error) {
    EXPECT_EQ(error.Message, "Max call stack depth of 256 exceeded.");
    EXPECT_EQ(error.characterOffset, -1);
  }
  EXPECT_EQ(manager.callStackDepth(), 256);
  manager.clearCallStack();
}

TEST(IptTokenList, CommandErrorsCarryTheClassAndTheCommandOffset) {
  TestIptManager manager;
  auto context = makeIpt<IptExecutionContext>(&manager);
  auto list = makeIpt<IptTokenList>();
  list->addToken(integer(1), 0);
  list->addToken(makeIpt<FailCommand>(-1), 2);
  list->execute(*context);
  list->_step();
  try {
    list->_step();
    FAIL();
  } catch (const IptError& error) {
    EXPECT_EQ(error.Message, "  SAYCommand:\r\nboom");
    EXPECT_EQ(error.characterOffset, 2);
  }
  EXPECT_FALSE(list->running());

  auto keeps = makeIpt<IptTokenList>();
  keeps->addToken(makeIpt<FailCommand>(9), 0);
  keeps->execute(*context);
  try {
    keeps->_step();
    FAIL();
  } catch (const IptError& error) {
    EXPECT_EQ(error.characterOffset, 9);
  }
  manager.clearCallStack();
}

TEST(IptTokenList, ReturnEndsTheBlockAndAsLastTokenTheCallerToo) {
  TestIptManager manager;
  auto returnInside = listOf({integer(1), makeIpt<RETURNCommand>(-1), integer(2)});
  auto caller = listOf({returnInside, makeIpt<RunBlockCommand>(-1), integer(3)});
  EXPECT_EQ(stackTexts(*runList(manager, *caller)), QStringList({"1", "3"}));

  auto returnLast = listOf({integer(1), makeIpt<RETURNCommand>(-1)});
  auto caller2 = listOf({returnLast, makeIpt<RunBlockCommand>(-1), integer(3)});
  EXPECT_EQ(stackTexts(*runList(manager, *caller2)), QStringList({"1"}));
}

TEST(IptTokenList, AListAlreadyRunningRunsAsACloneAndResumes) {
  TestIptManager manager;
  auto once = makeIpt<ExecuteOnceCommand>(-1);
  auto list = listOf({once, integer(5)});
  once->target = list.get();
  EXPECT_EQ(stackTexts(*runList(manager, *list)), QStringList({"5", "5"}));
}

TEST(IptTokenList, FinishHookRunsWhenTheListEnds) {
  TestIptManager manager;
  int finished = 0;
  auto list = listOf({integer(1)});
  list->finish = [&finished] { ++finished; };
  (void)runList(manager, *list);
  EXPECT_EQ(finished, 1);
}

}  // namespace
