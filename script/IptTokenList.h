#pragma once
// One { } block: its tokens in source order and the cursor of one run
// through them. It is a value (on the stack, in variables) and a Runnable
// that the manager steps one token at a time from its call stack.
#include "script/IptCommand.h"
#include "script/IptError.h"
#include "script/IptExecutionContext.h"
#include "script/VariableToken.h"

#include <functional>

class IptTokenList final : public IptToken, public Runnable {
 public:
  // Adopts the given array (no copy), or starts with an empty one.
  explicit IptTokenList(IptRef<IptTokenArray> tokens = {});
  ~IptTokenList() override;

  // A list sharing the token array, with its own cursor.
  [[nodiscard]] IptRef<IptToken> clone() const override { return cloneList(); }
  [[nodiscard]] IptRef<IptTokenList> cloneList() const;
  [[nodiscard]] QByteArray toString() const override { return sourceScript; }
  QH_IPT_CLASS_NAME(IptTokenList);
  [[nodiscard]] Runnable* asRunnable() override { return this; }

  void addToken(IptRef<IptToken> token, std::int64_t offset);
  void Destructor() { context.reset(); }
  // Places the list on the manager's call stack; raises the call-depth error
  // when 256 items are on it. A list already on the call stack runs a clone,
  // so the interrupted run of the same block resumes afterwards.
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] IptRef<IptToken> getCurrentToken() const;
  [[nodiscard]] IptRef<IptToken> getNextToken();
  [[nodiscard]] bool isOverFlowEvent() const override { return _isOverFlowEvent; }
  // The last index, -1 for an empty list.
  [[nodiscard]] std::int64_t length() const { return std::int64_t(tokenList->items.size()) - 1; }
  [[nodiscard]] IptRef<IptToken> popToken();
  void reset() {
    position = -1;
    _running = true;
  }
  [[nodiscard]] bool running() const override { return _running; }
  void setRunning(bool value) { _running = value; }
  [[nodiscard]] bool tokensAvailable() const { return position < length(); }
  void _end() override {
    _running = false;
    context.reset();
    if (finish) finish();
  }
  void _step() override;
  // The step that ends the list, once nextPlainToken gave nothing: a
  // RETURN that stopped it early is used up, and the list ends.
  void endStep() {
    if (tokensAvailable() && context && context->returnRequested) context->returnRequested = false;
    _end();
  }
  // The token of the next step when it is a plain one: the list is at a
  // token and its context asks for no end (RETURN, EXIT, BREAK). Nothing
  // (and the cursor unmoved) when the step must go through _step, which ends
  // the list. The manager runs plain steps in its inner loop.
  [[nodiscard]] IptToken* nextPlainToken() {
    if (position >= length()) return nullptr;
    const IptExecutionContext* run = context.get();
    if (!run || run->returnRequested || run->exitRequested || run->breakRequested) return nullptr;
    return tokenList->items[std::size_t(++position)].get();
  }
  // Does the step of a token that nextPlainToken gave: a command runs, a
  // block is pushed as a clone and any other token as itself. A command's
  // error ends the list and comes back naming the command, at its offset.
  // The caller holds the list, its context and its tokens for the step.
  void runToken(IptToken& token) {
    IptExecutionContext& run = *context;
    if (token.isCommand()) {
      try {
        if (token.isVariableName()) {
          static_cast<VariableToken&>(token).pushVariable(run);
        } else {
          static_cast<IptCommand&>(token).execute(run);
        }
      } catch (const IptError& error) {
        throw commandFailed(token, error);
      }
    } else if (token.tokenType() == IptConstants::TokenList) {
      run.stack->Push(static_cast<IptTokenList&>(token).cloneList());
    } else {
      run.stack->Push(IptRef<IptToken>(&token));
    }
  }
  [[nodiscard]] IptExecutionContext* runContext() const override { return context.get(); }

  void visitReferences(IptReferenceVisitor& visitor) const override;
  // Lets go of the context, as the end of a run does.
  void dropReferences() override { context.reset(); }

  [[nodiscard]] std::vector<IptRef<IptToken>>& tokens() { return tokenList->items; }
  [[nodiscard]] const std::vector<IptRef<IptToken>>& tokens() const { return tokenList->items; }

  IptRef<IptTokenArray> tokenList;
  std::int64_t position = -1;
  IptRef<IptExecutionContext> context;
  QByteArray sourceScript;
  std::int64_t characterOffsetCompensation = 0;
  bool _isOverFlowEvent = false;
  bool _running = false;
  // Raised by _end when set.
  std::function<void()> finish;

 private:
  // The start of a list that cannot simply go on top of the call stack: it
  // raises the errors, runs a clone of a list already on the stack, or
  // starts a list that still holds a context or needs a larger call stack.
  void executeAside(IptExecutionContext& runContext);
  // Ends the list; the error named after the command, at its offset unless
  // the error has its own.
  [[nodiscard]] IptError commandFailed(const IptToken& command, const IptError& error);
};
