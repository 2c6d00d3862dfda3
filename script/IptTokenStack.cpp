#include "script/IptTokenStack.h"

#include "script/IntegerToken.h"
#include "script/IptError.h"
#include "script/IptUtil.h"
#include "script/StringToken.h"

void IptTokenStack::emptyError() { throw IptError(QStringLiteral("Cannot pop from an empty stack."), -1); }

void IptTokenStack::fullError() {
  throw IptError(QStringLiteral("Stack depth of %1 exceeded.").arg(IptLimits::kMaxStackTokens - 1), -1);
}

IptRef<IptToken> IptTokenStack::pick(std::uint32_t n) const {
  if (std::uint64_t(n) >= stack.size()) {
    throw IptError(QStringLiteral("You requested element #%1 from the top of the stack, but there are only %2 "
                                  "element(s) available.")
                       .arg(n)
                       .arg(depth()),
                   -1);
  }
  return stack[stack.size() - 1 - n];
}

void IptTokenStack::duplicate() { Push(pick(0)); }

void IptTokenStack::visitReferences(IptReferenceVisitor& visitor) const {
  for (const auto& token : stack) visitor.visit(token.get());
}

void IptTokenStack::dropReferences() {
  const auto held = std::move(stack);
  stack.clear();
}

IptRef<IptToken> IptTokenStack::popType(std::int64_t type) {
  IptRef<IptToken> token = pop();
  if (token->tokenType() == IptConstants::Variable && type != IptConstants::Variable) token = token->dereference();
  if (type == IptConstants::AnyToken || type == token->tokenType()) return token;
  if (token->isVariant()) {
    if (type == IptConstants::String) return makeIpt<StringToken>(token->toString(), -1);
    if (type == IptConstants::Integer) return makeIpt<IntegerToken>(token->toInteger(), -1);
  }
  throw IptError(QStringLiteral("Expected %1 element.  Got %2 element instead.")
                     .arg(IptUtil::tokenName(type), IptUtil::className(*token)),
                 -1);
}
