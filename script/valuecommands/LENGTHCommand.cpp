#include "script/valuecommands/LENGTHCommand.h"

#include "script/ArrayToken.h"
#include "script/HashToken.h"
#include "script/IntegerToken.h"
#include "script/IptError.h"
#include "script/IptExecutionContext.h"
#include "script/IptTokenStack.h"
#include "script/IptUtil.h"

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
