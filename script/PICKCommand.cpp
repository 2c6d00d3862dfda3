#include "script/PICKCommand.h"

#include "script/IptExecutionContext.h"
#include "script/IptTokenStack.h"

void PICKCommand::execute(IptExecutionContext& context) {
  // Only the low 32 bits count: -1 names element 4294967295.
  const auto index = std::uint32_t(std::uint64_t(context.stack->popType(IptConstants::Integer)->toInteger()));
  context.stack->Push(context.stack->pick(index));
}
