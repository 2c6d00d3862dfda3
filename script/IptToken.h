#pragma once
// The root of everything the interpreter handles at run time: literals,
// blocks, arrays, variables, commands and the values commands leave behind.
#include "script/IptConstants.h"
#include "script/IptObject.h"

#include <QByteArray>
#include <QVariant>

#include <cstdint>
#include <type_traits>
#include <vector>

class Runnable;

// A token class's run-time name, as error texts and reports show it, made
// from the class's own identifier in one place: kClassName for tables that
// name the class, className() for a token in hand. Naming any other class
// than the one being declared does not compile.
#define QH_IPT_CLASS_NAME_AS(Class, Virtual, Override) \
  [[nodiscard]] Virtual const char* className() const Override { \
    static_assert(std::is_same_v<decltype(this), const Class*>, "names another class"); \
    return kClassName; \
  } \
  static constexpr char kClassName[] = #Class
#define QH_IPT_CLASS_NAME(Class) QH_IPT_CLASS_NAME_AS(Class, , override)

class IptToken : public IptObject {
 public:
  explicit IptToken(std::int64_t offset = -1) : IptToken(IptConstants::AnyToken, 0, offset) {}

  // A new plain token with offset -1; value and block classes copy themselves.
  [[nodiscard]] virtual IptRef<IptToken> clone() const;
  [[nodiscard]] virtual QVariant dataValue() const { return {}; }
  // The token itself; a variable gives its value.
  [[nodiscard]] virtual IptRef<IptToken> dereference() { return IptRef<IptToken>(this); }
  // Called on the values of a store's variables when the store is torn down.
  virtual void Destroy() {}
  [[nodiscard]] virtual bool isNumerical() const { return false; }
  [[nodiscard]] virtual bool toBoolean() const { return true; }
  [[nodiscard]] virtual std::int64_t toInteger() const { return 0; }
  // UTF-8 bytes; the base gives the class name.
  [[nodiscard]] virtual QByteArray toString() const;
  // The run-time class name exactly as error texts show it.
  QH_IPT_CLASS_NAME_AS(IptToken, virtual, );

  // Fixed by the class at construction, so no class test is needed at run time.
  [[nodiscard]] IptConstants::TokenTypes tokenType() const { return IptConstants::TokenTypes(mKind); }
  [[nodiscard]] bool isCommand() const { return mTraits & kCommand; }
  [[nodiscard]] bool isVariant() const { return mTraits & kVariant; }
  // A running loop's frame (IptLoopFrame) on the call stack.
  [[nodiscard]] bool isLoopFrame() const { return mTraits & kLoopFrame; }
  // A name in the script that pushes its variable (VariableToken).
  [[nodiscard]] bool isVariableName() const { return mTraits & kVariableName; }
  // The step protocol of commands and blocks; null for values.
  [[nodiscard]] virtual Runnable* asRunnable() { return nullptr; }

  std::int64_t scriptCharacterOffset = -1;

 protected:
  enum Traits : std::uint8_t { kCommand = 1, kVariant = 2, kLoopFrame = 4, kVariableName = 8 };
  IptToken(IptConstants::TokenTypes kind, std::uint8_t traits, std::int64_t offset)
      : scriptCharacterOffset(offset), mKind(std::uint8_t(kind)), mTraits(traits) {}

 private:
  const std::uint8_t mKind;
  const std::uint8_t mTraits;
};

// A token array shared by the arrays and blocks that refer to it.
struct IptTokenArray final : IptObject {
  IptTokenArray() { trackAsContainer(); }
  ~IptTokenArray() override { forgetContainer(); }
  void visitReferences(IptReferenceVisitor& visitor) const override;
  void dropReferences() override;

  std::vector<IptRef<IptToken>> items;
};
