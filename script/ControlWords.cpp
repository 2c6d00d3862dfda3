#include "script/ControlWords.h"

#include "common/RuntimeException.h"
#include "script/ArrayToken.h"
#include "script/HashToken.h"
#include "script/IntegerToken.h"
#include "script/IptError.h"
#include "script/IptExecutionContext.h"
#include "script/IptLoopFrame.h"
#include "script/IptTokenList.h"
#include "script/IptTokenStack.h"
#include "script/IptUtil.h"

#include <vector>

void IFCommand::execute(IptExecutionContext& context) {
  const bool condition = context.stack->pop()->dereference()->toBoolean();
  // The block's type is checked whatever the condition says.
  IptRef<IptToken> block = context.stack->popType(IptConstants::TokenList);
  if (condition) static_cast<IptTokenList*>(block.get())->execute(context);
}

void IFELSECommand::execute(IptExecutionContext& context) {
  const bool condition = context.stack->pop()->dereference()->toBoolean();
  IptRef<IptToken> whenFalse = context.stack->popType(IptConstants::TokenList);
  IptRef<IptToken> whenTrue = context.stack->popType(IptConstants::TokenList);
  static_cast<IptTokenList*>((condition ? whenTrue : whenFalse).get())->execute(context);
}

namespace {

// An empty element or entry (JSON's null) arrives as 0: the operand stack
// holds no empty entries.
IptRef<IptToken> entryOrZero(IptRef<IptToken> entry) {
  if (entry) return entry;
  return makeIpt<IntegerToken>(std::int64_t(0), -1);
}

class WhileFrame final : public IptLoopFrame {
 public:
  // Reports name the loop by its keyword's class.
  [[nodiscard]] const char* className() const override { return WHILECommand::kClassName; }

  void _step() override {
    // The frame holds its context until _end, after which the context is
    // not used; the manager holds the frame for the step.
    IptExecutionContext* run = context.get();
    if (!run || run->returnRequested || run->exitRequested) {
      endLoop();
      return;
    }
    if (checkingCondition) {
      condition->execute(*run);
      checkingCondition = false;
      return;
    }
    bool carryOn = false;
    if (!run->breakRequested) carryOn = conditionResult(*run->stack);
    if (!carryOn) {
      run->breakRequested = false;
      endLoop();
      return;
    }
    checkingCondition = true;
    body->execute(*run);
  }

  // _end out of line: a loop ends once, and its passes then need no frame
  // for what the end releases.
  [[gnu::noinline]] void endLoop() { _end(); }

  void _end() override {
    IptLoopFrame::_end();
    condition.reset();
    body.reset();
  }

  // Pops the condition's result and tells whether it is true. A plain
  // integer (a comparison's result) is read where it lies.
  static bool conditionResult(IptTokenStack& stack) {
    if (!stack.stack.empty() && stack.stack.back()->tokenType() == IptConstants::Integer) {
      const bool truth = static_cast<const IntegerToken&>(*stack.stack.back()).data != 0;
      stack.stack.pop_back();
      return truth;
    }
    return anyConditionResult(stack);
  }

  // conditionResult for any other result, or none.
  [[gnu::noinline]] static bool anyConditionResult(IptTokenStack& stack) {
    IptRef<IptToken> result;
    try {
      result = stack.pop();
    } catch (const IptError& error) {
      throw IptError(QStringLiteral("Unable to get result of condition clause from stack: ") + error.Message, -1);
    }
    return result->toBoolean();
  }

  IptRef<IptTokenList> condition;
  IptRef<IptTokenList> body;
  bool checkingCondition = true;
};

IptRef<IptTokenList> popBlock(IptExecutionContext& context) {
  IptRef<IptToken> block = context.stack->popType(IptConstants::TokenList);
  return IptRef<IptTokenList>(static_cast<IptTokenList*>(block.get()));
}

}  // namespace

void WHILECommand::execute(IptExecutionContext& context) {
  IptRef<WhileFrame> frame = makeIpt<WhileFrame>();
  frame->start(context);
  frame->condition = popBlock(context);
  frame->body = popBlock(context);
  frame->_step();
}

namespace {

class ForeachFrame final : public IptLoopFrame {
 public:
  // Reports name the loop by its keyword's class.
  [[nodiscard]] const char* className() const override { return FOREACHCommand::kClassName; }

  void _step() override {
    IptRef<IptExecutionContext> run = context;  // _end drops the frame's hold
    if (!run || run->returnRequested || run->exitRequested || run->breakRequested) {
      if (run) run->breakRequested = false;
      _end();
      return;
    }
    if (array) {
      // Read live: elements the body appends or removes count.
      if (currentItemIndex >= std::int64_t(array->items().size())) {
        _end();
        return;
      }
      run->stack->Push(entryOrZero(array->items()[std::size_t(currentItemIndex)]));
    } else {
      if (currentItemIndex >= std::int64_t(hash->entries.size())) {
        _end();
        return;
      }
      // The entries were copied at the start; a hash that grew since has
      // more entries than the copy holds.
      if (currentItemIndex >= std::int64_t(keys.size())) {
        throw OutOfBoundsException(QStringLiteral("Hash entry %1 is past the %2 entries the loop started with.")
                                       .arg(currentItemIndex)
                                       .arg(keys.size()));
      }
      // Each pass makes the key a new text.
      const QVariant& key = keys[std::size_t(currentItemIndex)];
      if (key.typeId() == QMetaType::QByteArray) run->chargeWork(0, key.toByteArray().size());
      run->stack->Push(IptUtil::varToIptToken(key));
      run->stack->Push(entryOrZero(values[std::size_t(currentItemIndex)]));
    }
    body->execute(*run);
    ++currentItemIndex;
  }

  void _end() override {
    IptLoopFrame::_end();
    body.reset();
    array.reset();
    hash.reset();
    keys.clear();
    values.clear();
  }

  IptRef<IptTokenList> body;
  IptRef<ArrayToken> array;
  IptRef<HashToken> hash;
  std::vector<QVariant> keys;
  std::vector<IptRef<IptToken>> values;
  std::int64_t currentItemIndex = 0;
};

}  // namespace

void FOREACHCommand::execute(IptExecutionContext& context) {
  IptRef<ForeachFrame> frame = makeIpt<ForeachFrame>();
  frame->start(context);
  IptRef<IptToken> collection = context.stack->pop()->dereference();
  switch (collection->tokenType()) {
    case IptConstants::Array: frame->array = IptRef<ArrayToken>(static_cast<ArrayToken*>(collection.get())); break;
    case IptConstants::Hash: {
      frame->hash = IptRef<HashToken>(static_cast<HashToken*>(collection.get()));
      context.chargeWork(std::int64_t(frame->hash->entries.size()), 0);
      frame->keys.reserve(frame->hash->entries.size());
      frame->values.reserve(frame->hash->entries.size());
      for (const auto& [key, value] : frame->hash->entries) {
        frame->keys.push_back(key);
        frame->values.push_back(value);
      }
      break;
    }
    default:
      throw IptError(QStringLiteral("Expected Hash or Array element.  Got ") + IptUtil::className(*collection) +
                         QStringLiteral(" element instead."),
                     -1);
  }
  IptRef<IptToken> block = context.stack->popType(IptConstants::TokenList);
  frame->body = IptRef<IptTokenList>(static_cast<IptTokenList*>(block.get()));
  frame->currentItemIndex = 0;
  frame->_step();
}

void EXECCommand::execute(IptExecutionContext& context) {
  IptRef<IptToken> operand = context.stack->pop()->dereference();
  if (operand->tokenType() == IptConstants::Integer && static_cast<IntegerToken*>(operand.get())->data == 0) return;
  if (operand->tokenType() != IptConstants::TokenList) {
    throw IptError(QStringLiteral("Expected an IptTokenList object.  Got a ") + IptUtil::className(*operand), -1);
  }
  static_cast<IptTokenList*>(operand.get())->execute(context);
}

void EXITCommand::execute(IptExecutionContext& context) { context.exitRequested = true; }

void RETURNCommand::execute(IptExecutionContext& context) { context.returnRequested = true; }

void BREAKCommand::execute(IptExecutionContext& context) { context.breakRequested = true; }

void DELAYCommand::execute(IptExecutionContext& context) { (void)context.stack->popType(IptConstants::Integer); }
