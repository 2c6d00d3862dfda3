#include "script/valuecommands/GETCommand.h"

#include "script/ArrayToken.h"
#include "script/HashToken.h"
#include "script/IntegerToken.h"
#include "script/IptError.h"
#include "script/IptExecutionContext.h"
#include "script/IptTokenStack.h"
#include "script/IptUtil.h"
#include "script/StringToken.h"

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
  } else if (container->tokenType() == IptConstants::Hash) {
    QVariant key;
    if (index->tokenType() == IptConstants::String) key = static_cast<const StringToken&>(*index).data;
    else if (index->tokenType() == IptConstants::Integer) key = QVariant::fromValue<qint64>(index->toInteger());
    else {
      throw IptError(QStringLiteral("Expected StringToken or IntegerToken element.  Got %1 element instead.")
                         .arg(IptUtil::className(*index)),
                     -1);
    }
    found = static_cast<const HashToken&>(*container).lookup(key);
    if (!found) found = makeIpt<IntegerToken>(std::int64_t(0), -1);
  } else {
    throw IptError(QStringLiteral("Expected ArrayToken or HashToken element.  Got %1 element instead.")
                       .arg(IptUtil::className(*container)),
                   -1);
  }
  if (found->tokenType() == IptConstants::Hash) found = found->clone();
  context.stack->Push(std::move(found));
}
