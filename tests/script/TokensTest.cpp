#include "script/ArrayMarkToken.h"
#include "script/ArrayParseToken.h"
#include "script/FileToken.h"
#include "script/HashToken.h"
#include "script/IptError.h"
#include "script/IptUtil.h"
#include "script/IptVariable.h"
#include "script/SoundToken.h"
#include "tests/script/IptTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

TEST(IptTokens, TypeCodesAndNamesFollowTheClass) {
  struct Row {
    IptRef<IptToken> token;
    std::int64_t type;
    const char* className;
  };
  const Row rows[] = {
      {makeIpt<IptToken>(-1), 0, "IptToken"},
      {makeIpt<VariantToken>(-1), 0, "VariantToken"},
      {makeIpt<VariableToken>("A", -1), 0, "VariableToken"},
      {makeIpt<ArrayParseToken>(-1), 0, "ArrayParseToken"},
      {integer(1), 1, "IntegerToken"},
      {makeIpt<IptVariable>("A", IptRef<IptToken>()), 2, "IptVariable"},
      {makeIpt<IptTokenList>(), 3, "IptTokenList"},
      {text("x"), 4, "StringToken"},
      {makeIpt<ArrayMarkToken>(-1), 5, "ArrayMarkToken"},
      {makeIpt<ArrayToken>(), 6, "ArrayToken"},
      {makeIpt<HashToken>(), 7, "HashToken"},
      {makeIpt<FileToken>(), 8, "FileToken"},
      {makeIpt<SoundToken>(), 9, "SoundToken"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.className);
    EXPECT_EQ(row.token->tokenType(), row.type);
    EXPECT_EQ(IptUtil::className(*row.token), QString::fromLatin1(row.className));
  }
  const char* names[] = {"IptToken",       "IntegerToken", "IptVariable", "IptTokenList", "StringToken",
                         "ArrayMarkToken", "ArrayToken",   "HashToken",   "FileToken",    "SoundToken"};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(IptUtil::tokenName(i), QString::fromLatin1(names[i]));
  EXPECT_EQ(IptUtil::tokenName(10), QString());
  EXPECT_EQ(IptUtil::tokenName(-1), QString());
}

TEST(IptTokens, BaseAndCommandBehaviour) {
  auto plain = makeIpt<IptToken>(7);
  EXPECT_EQ(plain->toString(), "IptToken");
  EXPECT_TRUE(plain->toBoolean());
  EXPECT_EQ(plain->toInteger(), 0);
  auto copy = plain->clone();
  EXPECT_NE(copy.get(), plain.get());
  EXPECT_EQ(copy->scriptCharacterOffset, -1);

  auto command = makeIpt<ArrayParseToken>(3);
  EXPECT_EQ(command->toString(), "");
  EXPECT_EQ(makeIpt<VariableToken>("NAME", 0)->toString(), "NAME");
  try {
    (void)command->clone();
    FAIL() << "a command was cloned";
  } catch (const IptError& error) {
    EXPECT_EQ(error.Message, "You cannot clone a command token.");
    EXPECT_EQ(error.characterOffset, -1);
    EXPECT_EQ(error.ErrorNumber, -1);
  }
  EXPECT_EQ(IptUtil::bool2iptString(true), "1");
  EXPECT_EQ(IptUtil::bool2iptString(false), "0");
}

TEST(IptTokens, VariablesReadFreshZerosAndWriteThroughGlobals) {
  auto variable = makeIpt<IptVariable>("A", IptRef<IptToken>());
  auto first = variable->value();
  auto second = variable->value();
  EXPECT_NE(first.get(), second.get()) << "an unset variable stores nothing";
  EXPECT_EQ(first->tokenType(), IptConstants::Integer);
  EXPECT_EQ(variable->toString(), "0");
  EXPECT_FALSE(variable->toBoolean());
  EXPECT_FALSE(variable->initialized);

  auto five = integer(5);
  variable->setValue(five);
  variable->setValue({});  // ignored
  EXPECT_EQ(variable->value().get(), five.get());
  EXPECT_TRUE(variable->initialized);
  EXPECT_EQ(variable->toInteger(), 0) << "toInteger does not consult the value";
  EXPECT_FALSE(variable->isNumerical());
  EXPECT_TRUE(variable->toBoolean());

  auto global = makeIpt<IptVariable>("G", IptRef<IptToken>());
  auto local = makeIpt<IptVariable>("G", IptRef<IptToken>());
  local->globalize(global);
  local->setValue(text("hi"));
  EXPECT_EQ(global->toString(), "hi");
  EXPECT_FALSE(local->initialized);
  auto clone = IptRef<IptVariable>(static_cast<IptVariable*>(local->clone().get()));
  clone->setValue(integer(9));
  EXPECT_EQ(global->toString(), "9") << "a clone stays bound to the same global";
  EXPECT_EQ(clone->scriptCharacterOffset, -1);
}

TEST(IptTokens, ValueTokensConvertAndClone) {
  EXPECT_TRUE(text("")->toBoolean());
  EXPECT_TRUE(text("0")->toBoolean());
  EXPECT_TRUE(integer(4294967296)->toBoolean());
  EXPECT_FALSE(integer(0)->toBoolean());
  EXPECT_EQ(integer(kMin)->toString(), "-9223372036854775808");

  auto literal = makeIpt<StringToken>(QByteArray("abc"), 12);
  auto copy = literal->clone();
  EXPECT_EQ(copy->scriptCharacterOffset, -1);
  EXPECT_EQ(copy->toString(), "abc");
  EXPECT_NE(copy.get(), literal.get());

  auto mark = makeIpt<ArrayMarkToken>(-1);
  EXPECT_EQ(mark->toString(), "");
  EXPECT_TRUE(mark->toBoolean());
  EXPECT_EQ(mark->toInteger(), 0);

  // Bytes survive as they are, a zero byte and invalid UTF-8 included.
  const QByteArray raw("a\0\xFF", 3);
  EXPECT_EQ(makeIpt<StringToken>(raw, -1)->toString(), raw);
}

TEST(IptTokens, TextToNumberReadsTheLeadingNumber) {
  struct Row {
    const char* text;
    std::int64_t value;
    bool numeric;
  };
  const Row rows[] = {
      {"42", 42, true},
      {"  \t-2.7", -2, true},
      {"12abc", 12, false},
      {"abc", 0, false},
      {"", 0, false},
      {"0x1F", 0, false},
      {"+7", 7, true},
      {"1e3", 1000, true},
      {"1e", 1, false},
      {"2.5e-1", 0, true},
      {".5", 0, false},
      {"5.", 5, false},
      {" 12 ", 12, true},
      {"-", 0, false},
      {"1e999", kMin, true},
      {"9223372036854775807", kMin, true},
      {"-9223372036854775808", kMin, true},
      {"9007199254740993", 9007199254740992, true},
      {"1e-999", 0, true},
      {"0."
       "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000001",
       0, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    auto token = makeIpt<StringToken>(QByteArray(row.text), -1);
    EXPECT_EQ(token->toInteger(), row.value);
    EXPECT_EQ(token->isNumerical(), row.numeric);
  }
}

TEST(IptTokens, ArraysShareTheirListAndPrintRunTogether) {
  auto inner = makeIpt<ArrayToken>();
  inner->items() = {text("b"), integer(3)};
  auto outer = makeIpt<ArrayToken>();
  outer->items() = {text("a"), integer(12), inner, makeIpt<ArrayMarkToken>(-1)};
  EXPECT_EQ(outer->toString(), "a12b3");
  EXPECT_EQ(makeIpt<ArrayToken>()->toString(), "");

  auto clone = outer->clone();
  static_cast<ArrayToken*>(clone.get())->items()[0] = text("z");
  EXPECT_EQ(outer->toString(), "z12b3");
  EXPECT_EQ(clone->scriptCharacterOffset, -1);

  // A variable element prints its current value.
  auto variable = makeIpt<IptVariable>("V", IptRef<IptToken>());
  auto holder = makeIpt<ArrayToken>();
  holder->items() = {variable};
  EXPECT_EQ(holder->toString(), "0");
  variable->setValue(text("now"));
  EXPECT_EQ(holder->toString(), "now");
}

TEST(IptTokens, SelfReferentialArrayIsAnErrorNotARecursion) {
  auto variable = makeIpt<IptVariable>("A", IptRef<IptToken>());
  auto array = makeIpt<ArrayToken>();
  array->items() = {variable};
  variable->setValue(array);
  try {
    (void)array->toString();
    FAIL() << "no error";
  } catch (const IptError& error) {
    EXPECT_EQ(error.Message, "Array nesting too deep.");
  }
  variable->clearForTeardown();  // breaks the cycle the test made
}

TEST(IptTokens, ArrayTextIsBounded) {
  auto big = text("");
  static_cast<StringToken*>(big.get())->data = QByteArray(8 * 1024 * 1024, 'x');
  auto array = makeIpt<ArrayToken>();
  array->items() = {big, big};
  EXPECT_EQ(array->toString().size(), 16 * 1024 * 1024);
  array->items().push_back(text("!"));
  EXPECT_THROW((void)array->toString(), IptError);
}

TEST(IptTokens, DeepChainsAreReleasedWithoutRecursion) {
  IptRef<IptToken> leaf = integer(0);
  IptRef<IptToken> chain = leaf;
  for (int i = 0; i < 100000; ++i) {
    auto next = makeIpt<ArrayToken>();
    next->items().push_back(std::move(chain));
    chain = next;
  }
  chain.reset();                    // a recursive release would overflow the native stack here
  EXPECT_EQ(leaf->refCount(), 1u);  // every array above it was released
}

TEST(IptTokens, HashKeysBecomeTokens) {
  auto held = text("k");
  EXPECT_EQ(IptUtil::varToIptToken(QVariant::fromValue(held)).get(), held.get());
  auto fromText = IptUtil::varToIptToken(QVariant(QStringLiteral("12")));
  EXPECT_EQ(fromText->tokenType(), IptConstants::String);
  EXPECT_EQ(fromText->toString(), "12");
  auto fromNumber = IptUtil::varToIptToken(QVariant(qint64(12)));
  EXPECT_EQ(fromNumber->tokenType(), IptConstants::Integer);
  EXPECT_EQ(fromNumber->toInteger(), 12);
}

TEST(IptTokens, IntegersOfTokensForPlainNumberCalls) {
  const std::vector<IptRef<IptToken>> tokens = {makeIpt<IntegerToken>(std::int64_t{0x7FFF00FF00LL}, -1),
                                                makeIpt<StringToken>(QByteArray("12abc"), -1)};
  EXPECT_EQ(IptUtil::integersOf(tokens), (std::vector<std::int64_t>{0x7FFF00FF00LL, 12}));
  EXPECT_TRUE(IptUtil::integersOf({}).empty());
  const std::vector<IptRef<IptToken>> holed = {makeIpt<IntegerToken>(std::int64_t{1}, -1), nullptr};
  EXPECT_THROW((void)IptUtil::integersOf(holed), NilObjectException);
}

TEST(IptTokens, FileAndSoundTokensWithoutContentFailToCount) {
  EXPECT_EQ(makeIpt<FileToken>()->toString(), "");
  EXPECT_THROW((void)makeIpt<FileToken>()->toInteger(), NilObjectException);
  EXPECT_EQ(makeIpt<SoundToken>()->toString(), "");
  EXPECT_THROW((void)makeIpt<SoundToken>()->toInteger(), NilObjectException);
  EXPECT_TRUE(makeIpt<FileToken>()->isNumerical());
}

}  // namespace
