#include "script/IptError.h"
#include "script/IptTokenStack.h"
#include "script/IptVariable.h"
#include "tests/script/IptTestSupport.h"

#include <gtest/gtest.h>

namespace {

QString errorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const IptError& error) {
    EXPECT_EQ(error.characterOffset, -1);
    return error.Message;
  }
  return QStringLiteral("<no error>");
}

TEST(IptTokenStack, PopAndPickReportEmptyAndShortStacks) {
  IptTokenStack stack;
  EXPECT_EQ(stack.depth(), 0);
  EXPECT_EQ(errorOf([&] { (void)stack.pop(); }), "Cannot pop from an empty stack.");
  EXPECT_EQ(errorOf([&] { (void)stack.pick(0); }),
            "You requested element #0 from the top of the stack, but there are only 0 element(s) available.");
  EXPECT_EQ(errorOf([&] { stack.duplicate(); }),
            "You requested element #0 from the top of the stack, but there are only 0 element(s) available.");

  auto a = integer(1), b = integer(2), c = integer(3);
  stack.Push(a);
  stack.Push(b);
  stack.Push(c);
  EXPECT_EQ(stack.pick(0).get(), c.get());
  EXPECT_EQ(stack.pick(2).get(), a.get());
  EXPECT_EQ(errorOf([&] { (void)stack.pick(3); }),
            "You requested element #3 from the top of the stack, but there are only 3 element(s) available.");
  EXPECT_EQ(stack.depth(), 3);
  stack.duplicate();
  EXPECT_EQ(stack.pop().get(), c.get());
  EXPECT_EQ(stack.pop().get(), c.get());
}

TEST(IptTokenStack, HoldsAtMost15049Tokens) {
  IptTokenStack stack;
  auto token = integer(0);
  for (int i = 0; i < 15049; ++i) stack.Push(token);
  EXPECT_EQ(errorOf([&] { stack.Push(token); }), "Stack depth of 15048 exceeded.");
  EXPECT_EQ(errorOf([&] { stack.duplicate(); }), "Stack depth of 15048 exceeded.");
  EXPECT_EQ(stack.depth(), 15049);
}

TEST(IptTokenStack, PopTypeDereferencesOnceAndConvertsOnlyScalars) {
  IptTokenStack stack;
  auto variable = makeIpt<IptVariable>("V", integer(5));
  stack.Push(variable);
  EXPECT_EQ(stack.popType(IptConstants::Variable).get(), variable.get());
  stack.Push(variable);
  EXPECT_EQ(stack.popType(IptConstants::AnyToken)->toInteger(), 5);
  stack.Push(variable);
  EXPECT_EQ(stack.popType(IptConstants::Integer)->toInteger(), 5);
  stack.Push(makeIpt<IptVariable>("U", IptRef<IptToken>()));
  auto zero = stack.popType(IptConstants::Integer);
  EXPECT_EQ(zero->tokenType(), IptConstants::Integer);
  EXPECT_EQ(zero->toInteger(), 0);

  auto fortyTwo = integer(42);
  stack.Push(fortyTwo);
  auto asText = stack.popType(IptConstants::String);
  EXPECT_EQ(asText->tokenType(), IptConstants::String);
  EXPECT_EQ(asText->toString(), "42");
  EXPECT_EQ(asText->scriptCharacterOffset, -1);
  stack.Push(text("17 apples"));
  EXPECT_EQ(stack.popType(IptConstants::Integer)->toInteger(), 17);

  auto block = makeIpt<IptTokenList>();
  stack.Push(block);
  EXPECT_EQ(stack.popType(IptConstants::TokenList).get(), block.get());

  struct Row {
    IptRef<IptToken> token;
    std::int64_t asked;
    const char* message;
  };
  const Row rows[] = {
      {makeIpt<ArrayToken>(), 4, "Expected StringToken element.  Got ArrayToken element instead."},
      {text("a"), 2, "Expected IptVariable element.  Got StringToken element instead."},
      {text("a"), 9, "Expected SoundToken element.  Got StringToken element instead."},
      {text("a"), 3, "Expected IptTokenList element.  Got StringToken element instead."},
      {makeIpt<IptTokenList>(), 1, "Expected IntegerToken element.  Got IptTokenList element instead."},
  };
  for (const auto& row : rows) {
    stack.Push(integer(99));
    stack.Push(row.token);
    EXPECT_EQ(errorOf([&] { (void)stack.popType(row.asked); }), row.message);
    EXPECT_EQ(stack.depth(), 1) << "the mismatched token is gone";
    (void)stack.pop();
  }
}

}  // namespace
