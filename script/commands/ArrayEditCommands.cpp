#include "script/commands/ArrayEditCommands.h"

#include "script/ArrayToken.h"
#include "script/IptError.h"
#include "script/IptExecutionContext.h"
#include "script/IptLimits.h"
#include "script/IptTextWriter.h"
#include "script/IptTokenStack.h"
#include "script/operators/IptOperands.h"

namespace {

// Elements compared between two looks at the clock.
constexpr std::int64_t kElementsPerTimeCheck = 1024;

ArrayToken& popArray(IptExecutionContext& context, IptRef<IptToken>& holder) {
  holder = context.stack->popType(IptConstants::Array);
  return static_cast<ArrayToken&>(*holder);
}

std::int64_t popInteger(IptExecutionContext& context) {
  return context.stack->popType(IptConstants::Integer)->toInteger();
}

[[noreturn]] void outOfBounds(std::int64_t index) {
  throw IptError(QStringLiteral("Out of bounds: index %1 doesn't exist in the provided array.").arg(index), -1);
}

void checkRoomForOneMore(const ArrayToken& array) {
  if (std::int64_t(array.items().size()) >= IptLimits::kMaxArrayElements)
    throw IptError(QString::fromLatin1(IptLimits::kArrayTooLarge), -1);
}

}  // namespace

void ARRAYAPPENDCommand::execute(IptExecutionContext& context) {
  IptRef<IptToken> holder;
  ArrayToken& array = popArray(context, holder);
  IptRef<IptToken> value = context.stack->pop();
  checkRoomForOneMore(array);
  array.items().push_back(std::move(value));
}

void ARRAYINSERTCommand::execute(IptExecutionContext& context) {
  const std::int64_t index = popInteger(context);
  IptRef<IptToken> holder;
  ArrayToken& array = popArray(context, holder);
  IptRef<IptToken> value = context.stack->popType(IptConstants::Integer);
  auto& items = array.items();
  if (index < 0 || std::uint64_t(index) > items.size()) outOfBounds(index);
  checkRoomForOneMore(array);
  context.chargeWork(std::int64_t(items.size()) - index, 0);
  items.insert(items.begin() + index, std::move(value));
}

void ARRAYREMOVECommand::execute(IptExecutionContext& context) {
  IptRef<IptToken> holder;
  ArrayToken& array = popArray(context, holder);
  const std::int64_t index = popInteger(context);
  auto& items = array.items();
  if (index < 0 || std::uint64_t(index) >= items.size()) outOfBounds(index);
  context.chargeWork(std::int64_t(items.size()) - index, 0);
  // The element leaves the list before it is released: releasing it may
  // release arrays that refer back to this one.
  IptRef<IptToken> removed = std::move(items[std::size_t(index)]);
  items.erase(items.begin() + index);
}

void ARRAYSEARCHCommand::execute(IptExecutionContext& context) {
  IptRef<IptToken> holder;
  const ArrayToken& array = popArray(context, holder);
  const IptRef<IptToken> value = context.stack->pop();
  IptTextWriter writer(context.manager);
  const std::optional<QByteArray> wanted = IptOperands::chargedText(context, writer, value.get());
  if (!wanted) return;  // out of time: the run ends after this step
  // A copy of the list: reading a variable element's text runs no script,
  // but the list must not move under the walk.
  const std::vector<IptRef<IptToken>> elements = array.items();
  std::int64_t position = 0;
  for (const auto& element : elements) {
    ++position;
    const std::optional<QByteArray> text = IptOperands::chargedText(context, writer, element.get());
    if (!text) return;
    context.chargeWork(1, text->size());
    if (*text == *wanted) {
      IptOperands::pushInteger(context, position);
      return;
    }
    if (position % kElementsPerTimeCheck == 0 && context.overTimeBudget()) return;
  }
  IptOperands::pushInteger(context, 0);
}
