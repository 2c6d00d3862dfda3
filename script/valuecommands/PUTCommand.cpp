#include "script/valuecommands/PUTCommand.h"

#include "script/ArrayToken.h"
#include "script/HashToken.h"
#include "script/IntegerToken.h"
#include "script/IptError.h"
#include "script/IptExecutionContext.h"
#include "script/IptTokenStack.h"
#include "script/IptUtil.h"
#include "script/StringToken.h"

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
    if (index->tokenType() == IptConstants::Integer) key = QVariant::fromValue<qint64>(index->toInteger());
    else if (index->tokenType() == IptConstants::String) key = static_cast<const StringToken&>(*index).data;
    else {
      throw IptError(QStringLiteral("Expected IntegerToken or StringToken element since an HashToken was passed.  Got "
                                    "%1 element instead.")
                         .arg(IptUtil::className(*index)),
                     -1);
    }
    auto& hash = static_cast<HashToken&>(*container);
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
