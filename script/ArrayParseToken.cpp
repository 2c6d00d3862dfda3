#include "script/ArrayParseToken.h"

#include "script/ArrayToken.h"
#include "script/IptExecutionContext.h"
#include "script/IptTokenStack.h"

#include <algorithm>

void ArrayParseToken::execute(IptExecutionContext& context) {
  auto array = makeIpt<ArrayToken>(IptRef<IptTokenArray>(), -1);
  auto& stack = context.stack->stack;
  // Without a mark every token on the stack becomes an element; no error.
  auto mark = std::find_if(stack.rbegin(), stack.rend(),
                           [](const IptRef<IptToken>& t) { return t->tokenType() == IptConstants::ArrayMark; });
  auto first = mark == stack.rend() ? stack.begin() : mark.base();
  auto& items = array->items();
  const std::int64_t count = std::int64_t(stack.end() - first);
  items.reserve(std::size_t(count));
  context.chargeWork(count, 0);
  IptObject::noteMade(count);
  std::move(first, stack.end(), std::back_inserter(items));
  if (mark != stack.rend()) {
    array->scriptCharacterOffset = (*mark)->scriptCharacterOffset;
    stack.erase(mark.base() - 1, stack.end());
  } else {
    stack.clear();
  }
  context.stack->Push(std::move(array));
}
