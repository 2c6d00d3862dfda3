#pragma once
// Base of every Iptora token. Only the integer view is here so far; the token
// kinds derive from it and give their own.
#include <cstdint>

class IptToken {
 public:
  virtual ~IptToken() = default;
  // The token's value as a 64-bit integer; the base token is 0.
  [[nodiscard]] virtual std::int64_t toInteger() const { return 0; }
};
