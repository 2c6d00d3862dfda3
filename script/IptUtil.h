#pragma once
// Small helpers of the interpreter: names of classes and types, and the
// conversion of hash keys into tokens.
#include "script/IptConstants.h"
#include "script/IptObject.h"

#include <QString>
#include <QVariant>

#include <cstdint>
#include <vector>

class IptToken;
class RuntimeException;

namespace IptUtil {

[[nodiscard]] QString bool2iptString(bool value);
// The run-time class name of a token ("IntegerToken", "SAYCommand").
[[nodiscard]] QString className(const IptToken& token);
// The kind of an error as the reports name it ("IptError", "OutOfMemoryException").
[[nodiscard]] QString className(const RuntimeException& error);
// "IptToken" for 0 ... "SoundToken" for 9; empty for any other code.
[[nodiscard]] QString tokenName(std::int64_t type);
// A StringToken held in the variant is returned itself; text becomes a new
// StringToken, anything else a new IntegerToken of its integer value.
[[nodiscard]] IptRef<IptToken> varToIptToken(const QVariant& value);
// Each token's integer, for calls below the interpreter that take plain
// numbers (a path gradient's surround colours). A missing entry raises
// NilObjectException.
[[nodiscard]] std::vector<std::int64_t> integersOf(const std::vector<IptRef<IptToken>>& tokens);

// Folds a variable name to upper case: ASCII directly, other text through
// Unicode upper-casing.
[[nodiscard]] QByteArray upperName(const QByteArray& name);

}  // namespace IptUtil
