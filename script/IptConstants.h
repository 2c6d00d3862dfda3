#pragma once
// Codes shared across the interpreter.
#include <cstdint>

namespace IptConstants {

// Type codes of tokens; 0 also means "any type" where a caller asks for one.
enum TokenTypes : std::int64_t {
  AnyToken = 0,
  Integer = 1,
  Variable = 2,
  TokenList = 3,
  String = 4,
  ArrayMark = 5,
  Array = 6,
  Hash = 7,
  File = 8,
  Sound = 9,
};

// Which context class the manager makes for a script it runs.
enum ExecutionContextTypes : std::int64_t {
  PlainContext = 0,
  VivivuContext = 1,
};

// Line end of error texts and reports.
inline constexpr const char* kLineEnd = "\r\n";

}  // namespace IptConstants
