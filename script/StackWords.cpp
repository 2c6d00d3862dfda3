#include "script/StackWords.h"

#include "script/IntegerToken.h"
#include "script/IptExecutionContext.h"
#include "script/IptTokenStack.h"

void DUPCommand::execute(IptExecutionContext& context) { context.stack->duplicate(); }

void OVERCommand::execute(IptExecutionContext& context) { context.stack->Push(context.stack->pick(1)); }

void PICKCommand::execute(IptExecutionContext& context) {
  // Only the low 32 bits count: -1 names element 4294967295.
  const auto index = std::uint32_t(std::uint64_t(context.stack->popType(IptConstants::Integer)->toInteger()));
  context.stack->Push(context.stack->pick(index));
}

void POPCommand::execute(IptExecutionContext& context) { (void)context.stack->pop(); }

void SWAPCommand::execute(IptExecutionContext& context) {
  IptRef<IptToken> first = context.stack->pop();
  IptRef<IptToken> second = context.stack->pop();
  context.stack->Push(std::move(first));
  context.stack->Push(std::move(second));
}

void STACKDEPTHCommand::execute(IptExecutionContext& context) {
  context.stack->Push(makeIpt<IntegerToken>(context.stack->depth(), -1));
}

void TOPTYPECommand::execute(IptExecutionContext& context) {
  const std::int64_t code = context.stack->depth() == 0 ? 0 : std::int64_t(context.stack->pick(0)->tokenType());
  context.stack->Push(makeIpt<IntegerToken>(code, -1));
}

void VARTYPECommand::execute(IptExecutionContext& context) {
  const std::int64_t code =
      context.stack->depth() == 0 ? 0 : std::int64_t(context.stack->pick(0)->dereference()->tokenType());
  context.stack->Push(makeIpt<IntegerToken>(code, -1));
}
