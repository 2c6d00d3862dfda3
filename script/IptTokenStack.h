#pragma once
// The operand stack of one execution context: references to tokens, the top
// last. Commands take typed operands through popType, so every type error of
// every command reads the same.
#include "script/IptLimits.h"
#include "script/IptToken.h"

class IptTokenStack final : public IptObject {
 public:
  IptTokenStack() {
    stack.reserve(64);
    trackAsContainer();
  }
  ~IptTokenStack() override { forgetContainer(); }

  [[nodiscard]] std::int64_t depth() const { return std::int64_t(stack.size()); }
  // Pushes the top token once more (the same object).
  void duplicate();
  // The token n places below the top (0 is the top); the stack is unchanged.
  [[nodiscard]] IptRef<IptToken> pick(std::uint32_t n) const;
  [[nodiscard]] IptRef<IptToken> pop() {
    if (stack.empty()) emptyError();
    IptRef<IptToken> top = std::move(stack.back());
    stack.pop_back();
    return top;
  }
  // Pops the top token as the asked type: a variable is read once (unless a
  // variable is asked for), and text and integer values convert into each
  // other. Type 0 takes anything.
  [[nodiscard]] IptRef<IptToken> popType(std::int64_t type);
  void Push(IptRef<IptToken> token) {
    if (std::int64_t(stack.size()) >= IptLimits::kMaxStackTokens) fullError();
    stack.push_back(std::move(token));
  }

  void visitReferences(IptReferenceVisitor& visitor) const override;
  void dropReferences() override;

  std::vector<IptRef<IptToken>> stack;

 private:
  [[noreturn]] static void emptyError();
  [[noreturn]] static void fullError();
};
