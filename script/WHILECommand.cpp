#include "script/WHILECommand.h"

#include "script/IptError.h"
#include "script/IptLoopFrame.h"
#include "script/IptTokenList.h"
#include "script/IptTokenStack.h"

namespace {

class WhileFrame final : public IptLoopFrame {
 public:
  [[nodiscard]] const char* className() const override { return "WHILECommand"; }

  void _step() override {
    IptRef<IptExecutionContext> run = context;  // _end drops the frame's hold
    if (!run || run->returnRequested || run->exitRequested) {
      _end();
      return;
    }
    if (checkingCondition) {
      condition->execute(*run);
      checkingCondition = false;
      return;
    }
    bool carryOn = false;
    if (!run->breakRequested) {
      IptRef<IptToken> result;
      try {
        result = run->stack->pop();
      } catch (const IptError& error) {
        throw IptError(QStringLiteral("Unable to get result of condition clause from stack: ") + error.Message, -1);
      }
      carryOn = result->toBoolean();
    }
    if (!carryOn) {
      run->breakRequested = false;
      _end();
      return;
    }
    checkingCondition = true;
    body->execute(*run);
  }

  void _end() override {
    IptLoopFrame::_end();
    condition.reset();
    body.reset();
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
