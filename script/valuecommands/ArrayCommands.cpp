#include "script/valuecommands/ArrayCommands.h"

#include "script/ArrayToken.h"
#include "script/HashToken.h"
#include "script/IntegerToken.h"
#include "script/IptCollector.h"
#include "script/IptError.h"
#include "script/IptExecutionContext.h"
#include "script/IptLimits.h"
#include "script/IptTokenStack.h"
#include "script/IptUtil.h"
#include "script/StringToken.h"

namespace {

// A hash finds a key by comparing it with each key in turn.
void chargeLookup(const IptExecutionContext& context, const HashToken& hash) {
  context.chargeWork(std::int64_t(hash.entries.size()), hash.keyBytes());
}

}  // namespace

void ARRAYCommand::execute(IptExecutionContext& context) {
  const std::int64_t n = context.stack->popType(IptConstants::Integer)->toInteger();
  if (n < 0) {
    context.stack->Push(makeIpt<IntegerToken>(std::int64_t(0), -1));
    return;
  }
  // Scripts come from servers and rooms: a count is bounded before any memory is taken.
  if (n > IptLimits::kMaxArrayElements) throw IptError(QString::fromLatin1(IptLimits::kArrayTooLarge), -1);
  IptCollector::makingRoom(n);
  context.chargeWork(n, 0);
  auto array = makeIpt<ArrayToken>();
  array->items().resize(std::size_t(n));
  for (auto& element : array->items()) element = makeIpt<IntegerToken>(std::int64_t(0), -1);
  context.stack->Push(std::move(array));
}

void GETCommand::execute(IptExecutionContext& context) {
  const IptRef<IptToken> index = context.stack->pop()->dereference();
  const IptRef<IptToken> container = context.stack->pop()->dereference();
  IptRef<IptToken> found;
  if (container->tokenType() == IptConstants::Array) {
    if (index->tokenType() != IptConstants::Integer) {
      throw IptError(QStringLiteral("Expected Integertoken element since an ArrayToken was passed.  Got %1 element "
                                    "instead.")
                         .arg(IptUtil::className(*index)),
                     -1);
    }
    const std::int64_t i = index->toInteger();
    const auto& items = static_cast<const ArrayToken&>(*container).items();
    if (i < 0 || std::uint64_t(i) >= items.size()) {
      throw IptError(QStringLiteral("Attempted to fetch nonexistant array item at index %1.").arg(i), -1);
    }
    found = items[std::size_t(i)];
    // An empty element (JSON's null) reads as 0, as a missing hash key does.
    if (!found) found = makeIpt<IntegerToken>(std::int64_t(0), -1);
  } else if (container->tokenType() == IptConstants::Hash) {
    QVariant key;
    if (index->tokenType() == IptConstants::String)
      key = static_cast<const StringToken&>(*index).data;
    else if (index->tokenType() == IptConstants::Integer)
      key = QVariant::fromValue<qint64>(index->toInteger());
    else {
      throw IptError(QStringLiteral("Expected StringToken or IntegerToken element.  Got %1 element instead.")
                         .arg(IptUtil::className(*index)),
                     -1);
    }
    const auto& hash = static_cast<const HashToken&>(*container);
    chargeLookup(context, hash);
    found = hash.lookup(key);
    if (!found) found = makeIpt<IntegerToken>(std::int64_t(0), -1);
  } else {
    throw IptError(QStringLiteral("Expected ArrayToken or HashToken element.  Got %1 element instead.")
                       .arg(IptUtil::className(*container)),
                   -1);
  }
  if (found->tokenType() == IptConstants::Hash) {
    context.chargeWork(std::int64_t(static_cast<const HashToken&>(*found).entries.size()), 0);
    found = found->clone();
  }
  context.stack->Push(std::move(found));
}

void PUTCommand::execute(IptExecutionContext& context) {
  const IptRef<IptToken> index = context.stack->pop()->dereference();
  const IptRef<IptToken> container = context.stack->pop()->dereference();
  IptRef<IptToken> value = context.stack->pop()->dereference();
  if (container->tokenType() == IptConstants::Array) {
    if (index->tokenType() != IptConstants::Integer) {
      throw IptError(QStringLiteral("Expected IntegerToken element since an ArrayToken was passed.  Got %1 element "
                                    "instead.")
                         .arg(IptUtil::className(*index)),
                     -1);
    }
    const std::int64_t i = index->toInteger();
    auto& items = static_cast<ArrayToken&>(*container).items();
    if (i < 0 || std::uint64_t(i) >= items.size()) {
      throw IptError(QStringLiteral("Array index %1 out of range").arg(QString::number(double(i), 'f', 0)), -1);
    }
    items[std::size_t(i)] = std::move(value);
    return;
  }
  if (container->tokenType() == IptConstants::Hash) {
    QVariant key;
    if (index->tokenType() == IptConstants::Integer)
      key = QVariant::fromValue<qint64>(index->toInteger());
    else if (index->tokenType() == IptConstants::String)
      key = static_cast<const StringToken&>(*index).data;
    else {
      throw IptError(QStringLiteral("Expected IntegerToken or StringToken element since an HashToken was passed.  Got "
                                    "%1 element instead.")
                         .arg(IptUtil::className(*index)),
                     -1);
    }
    auto& hash = static_cast<HashToken&>(*container);
    chargeLookup(context, hash);
    if (value->tokenType() == IptConstants::Integer && value->toInteger() == 0 && hash.hasKey(key)) {
      hash.remove(key);
      return;
    }
    hash.setValue(key, std::move(value));
    return;
  }
  throw IptError(QStringLiteral("Expected ArrayToken or HashToken element.  Got %1 element instead.")
                     .arg(IptUtil::className(*container)),
                 -1);
}

void LENGTHCommand::execute(IptExecutionContext& context) {
  const IptRef<IptToken> container = context.stack->pop()->dereference();
  std::int64_t count = 0;
  if (container->tokenType() == IptConstants::Array) {
    count = std::int64_t(static_cast<const ArrayToken&>(*container).items().size());
  } else if (container->tokenType() == IptConstants::Hash) {
    count = std::int64_t(static_cast<const HashToken&>(*container).entries.size());
  } else {
    throw IptError(QStringLiteral("Expected ArrayToken or HashToken element.  Got %1 element instead.")
                       .arg(IptUtil::className(*container)),
                   -1);
  }
  context.stack->Push(makeIpt<IntegerToken>(count, -1));
}
