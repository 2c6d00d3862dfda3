#include "script/IptTokenList.h"

#include "script/IptError.h"
#include "script/IptLimits.h"
#include "script/IptManager.h"
#include "script/IptTokenStack.h"
#include "script/IptUtil.h"

IptTokenList::IptTokenList(IptRef<IptTokenArray> tokens)
    : IptToken(IptConstants::TokenList, 0, -1), tokenList(tokens ? std::move(tokens) : makeIpt<IptTokenArray>()) {
  trackAsContainer();
}

IptTokenList::~IptTokenList() { forgetContainer(); }

IptRef<IptTokenList> IptTokenList::cloneList() const {
  auto copy = makeIpt<IptTokenList>(tokenList);
  copy->sourceScript = sourceScript;
  copy->characterOffsetCompensation = characterOffsetCompensation;
  copy->scriptCharacterOffset = scriptCharacterOffset;
  return copy;
}

void IptTokenList::visitReferences(IptReferenceVisitor& visitor) const {
  visitor.visit(tokenList.get());
  visitor.visit(context.get());
}

void IptTokenList::addToken(IptRef<IptToken> token, std::int64_t offset) {
  token->scriptCharacterOffset = offset;
  tokenList->items.push_back(std::move(token));
}

void IptTokenList::execute(IptExecutionContext& runContext) {
  // Blocks start once per loop pass, so the common case comes first and the
  // rest goes to a call of its own.
  IptManager* manager = runContext.manager;
  if (!manager || context || manager->callStackDepth() >= IptLimits::kMaxCallDepth ||
      manager->callStack.size() == manager->callStack.capacity() || manager->isOnCallStack(this)) {
    executeAside(runContext);
    return;
  }
  // A list that is not running holds no context, and the call stack has
  // room: the start takes no more than the two holds.
  context = IptRef<IptExecutionContext>(&runContext);
  reset();
  IptManager::CallStack& callStack = manager->callStack;
  if (callStack.size() == callStack.capacity()) __builtin_unreachable();
  callStack.emplace_back(this);
}

void IptTokenList::executeAside(IptExecutionContext& runContext) {
  IptManager* manager = runContext.manager;
  if (!manager) throw IptError(QStringLiteral("The script's context has no manager."), -1);
  if (manager->callStackDepth() >= IptLimits::kMaxCallDepth) {
    throw IptError(QStringLiteral("Max call stack depth of %1 exceeded.").arg(IptLimits::kMaxCallDepth), -1);
  }
  if (manager->isOnCallStack(this)) {
    cloneList()->execute(runContext);
    return;
  }
  if (context.get() != &runContext) context = IptRef<IptExecutionContext>(&runContext);
  reset();
  manager->callStack.emplace_back(this);
}

IptRef<IptToken> IptTokenList::getCurrentToken() const {
  if (position < 0 || position > length()) return {};
  return tokenList->items[std::size_t(position)];
}

IptRef<IptToken> IptTokenList::getNextToken() {
  if (position >= length()) throw IptError(QStringLiteral("Read past end of tokenlist."), -1);
  ++position;
  return tokenList->items[std::size_t(position)];
}

IptRef<IptToken> IptTokenList::popToken() {
  if (tokenList->items.empty()) throw IptError(QStringLiteral("Unable to pop token, the stack is empty."), -1);
  IptRef<IptToken> last = std::move(tokenList->items.back());
  tokenList->items.pop_back();
  return last;
}

void IptTokenList::_step() {
  // Held until the step is over: the command may end this list or drop the
  // context (a nested run, a cleared call stack) while it works, and _end
  // drops the list's own hold.
  const IptRef<IptExecutionContext> runContext = context;
  if (IptToken* token = nextPlainToken()) {
    const IptRef<IptToken> command(token);
    runToken(*token);
    return;
  }
  endStep();  // the last token done, no context, or RETURN, EXIT or BREAK
}

IptError IptTokenList::commandFailed(const IptToken& command, const IptError& error) {
  const std::int64_t offset = error.characterOffset != -1 ? error.characterOffset : command.scriptCharacterOffset;
  _end();
  return IptError(QStringLiteral("  ") + IptUtil::className(command) + QStringLiteral(":") +
                      QLatin1String(IptConstants::kLineEnd) + error.Message,
                  offset);
}
