#include "script/operators/IptOperands.h"

#include "script/ArrayToken.h"
#include "script/IntegerToken.h"
#include "script/IptError.h"
#include "script/IptExecutionContext.h"
#include "script/IptText.h"
#include "script/IptTextWriter.h"
#include "script/IptTokenStack.h"
#include "script/IptUtil.h"
#include "script/IptVariable.h"
#include "script/StringToken.h"

namespace IptOperands {

Pair popTyped(IptTokenStack& stack, std::int64_t type) {
  Pair pair;
  pair.right = stack.popType(type);
  pair.left = stack.popType(type);
  return pair;
}

Pair popValues(IptTokenStack& stack) {
  Pair pair;
  pair.right = stack.pop()->dereference();
  pair.left = stack.pop()->dereference();
  return pair;
}

std::pair<std::int64_t, std::int64_t> popIntegers(IptTokenStack& stack) {
  const Pair pair = popTyped(stack, IptConstants::Integer);
  return {static_cast<const IntegerToken&>(*pair.left).data, static_cast<const IntegerToken&>(*pair.right).data};
}

IptRef<IptVariable> popVariable(IptTokenStack& stack) {
  IptRef<IptToken> token = stack.popType(IptConstants::Variable);
  return IptRef<IptVariable>(static_cast<IptVariable*>(token.get()));
}

std::optional<QByteArray> chargedText(IptExecutionContext& context, IptTextWriter& writer, const IptToken* value) {
  if (!value) return QByteArray();
  const IptToken& token = *value;
  const std::int64_t type = token.tokenType();
  if (type != IptConstants::Array && type != IptConstants::Variable) return token.toString();
  const std::int64_t walked = writer.elementsWalked();
  const std::int64_t written = writer.bytesWritten();
  std::optional<QByteArray> text = writer.textOf(token);
  context.chargeWork(writer.elementsWalked() - walked, writer.bytesWritten() - written);
  return text;
}

namespace {

// The two texts compared ignoring letter case, the bytes read charged.
std::optional<int> compareTexts(IptExecutionContext& context, const IptToken& left, const IptToken& right) {
  IptTextWriter writer(context.manager);
  const std::optional<QByteArray> a = chargedText(context, writer, &left);
  if (!a) return std::nullopt;
  const std::optional<QByteArray> b = chargedText(context, writer, &right);
  if (!b) return std::nullopt;
  context.chargeWork(0, std::int64_t(a->size()) + b->size());
  return IptText::compareFolded(*a, *b);
}

}  // namespace

std::optional<bool> plainEqual(IptExecutionContext& context, const IptToken& left, const IptToken& right) {
  if (left.tokenType() == IptConstants::Integer || right.tokenType() == IptConstants::Integer) {
    const std::int64_t a = left.toInteger();
    const std::int64_t b = right.toInteger();
    if (a != b) return false;
    return left.isNumerical() && right.isNumerical();
  }
  const std::optional<int> c = compareTexts(context, left, right);
  if (!c) return std::nullopt;
  return *c == 0;
}

std::optional<bool> plainUnequal(IptExecutionContext& context, const IptToken& left, const IptToken& right) {
  if (left.tokenType() == IptConstants::Integer || right.tokenType() == IptConstants::Integer) {
    if (!left.isNumerical() || !right.isNumerical()) return true;
    const std::int64_t a = left.toInteger();
    return a != right.toInteger();
  }
  const std::optional<int> c = compareTexts(context, left, right);
  if (!c) return std::nullopt;
  return *c != 0;
}

bool exactEqual(const IptToken& left, const IptToken& right) {
  if (left.tokenType() != right.tokenType()) return false;
  switch (left.tokenType()) {
    case IptConstants::Integer:
      return static_cast<const IntegerToken&>(left).data == static_cast<const IntegerToken&>(right).data;
    case IptConstants::String:
      return static_cast<const StringToken&>(left).data == static_cast<const StringToken&>(right).data;
    case IptConstants::Array:
      return static_cast<const ArrayToken&>(left).data == static_cast<const ArrayToken&>(right).data;
    case IptConstants::Hash:
    case IptConstants::File:
    case IptConstants::Sound:
    case IptConstants::Variable: return &left == &right;
    default: return true;
  }
}

std::optional<int> order(IptExecutionContext& context, const IptToken& left, const IptToken& right) {
  if (!left.isVariant() || !right.isVariant()) {
    throw IptError(QStringLiteral("Type mismatch or incompatible data type.  argument 1 is type %1, and argument 2 "
                                  "is type %2.")
                       .arg(IptUtil::className(left), IptUtil::className(right)),
                   -1);
  }
  if (left.tokenType() == IptConstants::Integer || right.tokenType() == IptConstants::Integer) {
    if (!left.isNumerical() || !right.isNumerical()) return std::nullopt;
    const std::int64_t a = left.toInteger();
    const std::int64_t b = right.toInteger();
    return a < b ? -1 : (a > b ? 1 : 0);
  }
  const QByteArray a = left.toString();
  const QByteArray b = right.toString();
  context.chargeWork(0, std::int64_t(a.size()) + b.size());
  return IptText::compareFolded(a, b);
}

void assignArithmetic(IptExecutionContext& context, std::int64_t (*combine)(std::int64_t, std::int64_t)) {
  const IptRef<IptVariable> variable = popVariable(*context.stack);
  const IptRef<IptToken> current = variable->value();
  if (!current->isVariant()) {
    throw IptError(QStringLiteral("Variable '%1' does not contain a number.").arg(QString::fromUtf8(variable->name())),
                   -1);
  }
  const IptRef<IptToken> operand = context.stack->popType(IptConstants::Integer);
  const std::int64_t a = current->toInteger();
  variable->setValue(makeIpt<IntegerToken>(combine(a, operand->toInteger()), -1));
}

QByteArray joinTexts(IptExecutionContext& context, const QByteArray& left, const QByteArray& right) {
  QByteArray joined = IptText::join(left, right);
  context.chargeWork(0, joined.size());
  return joined;
}

void pushText(IptExecutionContext& context, QByteArray text) {
  context.stack->Push(makeIpt<StringToken>(std::move(text), -1));
}

}  // namespace IptOperands
