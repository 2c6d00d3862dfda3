#include "script/commands/BitCommands.h"

#include "script/IntegerToken.h"
#include "script/IptExecutionContext.h"
#include "script/IptTokenStack.h"

#include <cstdint>

namespace {

// Pops b (the top), then a, and pushes op(a, b) as a new integer.
template <class Op>
void combine(IptExecutionContext& context, Op op) {
  const std::int64_t b = context.stack->popType(IptConstants::Integer)->toInteger();
  const std::int64_t a = context.stack->popType(IptConstants::Integer)->toInteger();
  context.stack->Push(makeIpt<IntegerToken>(std::int64_t(op(std::uint64_t(a), std::uint64_t(b))), -1));
}

constexpr std::uint64_t kField = 0xFFFFFFFFu;

// The shifts work in a 32-bit field: the value and the result are kept to
// its low 32 bits, and a count that would shift everything out (or is
// negative) leaves nothing.
bool countFits(std::uint64_t count) { return count < 32; }

}  // namespace

void BITANDCommand::execute(IptExecutionContext& context) {
  combine(context, [](std::uint64_t a, std::uint64_t b) { return a & b; });
}

void BITORCommand::execute(IptExecutionContext& context) {
  combine(context, [](std::uint64_t a, std::uint64_t b) { return a | b; });
}

void BITXORCommand::execute(IptExecutionContext& context) {
  combine(context, [](std::uint64_t a, std::uint64_t b) { return a ^ b; });
}

void BITSHIFTLEFTCommand::execute(IptExecutionContext& context) {
  combine(context, [](std::uint64_t value, std::uint64_t count) {
    return countFits(count) ? ((value & kField) << count) & kField : 0;
  });
}

void BITSHIFTRIGHTCommand::execute(IptExecutionContext& context) {
  combine(context,
          [](std::uint64_t value, std::uint64_t count) { return countFits(count) ? (value & kField) >> count : 0; });
}
