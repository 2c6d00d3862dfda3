#include "script/valuecommands/ARRAYCommand.h"

#include "script/ArrayToken.h"
#include "script/HashToken.h"
#include "script/IntegerToken.h"
#include "script/IptError.h"
#include "script/IptExecutionContext.h"
#include "script/IptTokenStack.h"
#include "script/IptUtil.h"
#include "script/IptLimits.h"

void ARRAYCommand::execute(IptExecutionContext& context) {
  const std::int64_t n = context.stack->popType(IptConstants::Integer)->toInteger();
  if (n < 0) {
    context.stack->Push(makeIpt<IntegerToken>(std::int64_t(0), -1));
    return;
  }
  // Scripts come from servers and rooms: a count is bounded before any memory is taken.
  if (n > IptLimits::kMaxArrayElements) throw IptError(QString::fromLatin1(IptLimits::kArrayTooLarge), -1);
  auto array = makeIpt<ArrayToken>();
  array->items().resize(std::size_t(n));
  for (auto& element : array->items()) element = makeIpt<IntegerToken>(std::int64_t(0), -1);
  context.stack->Push(std::move(array));
}
