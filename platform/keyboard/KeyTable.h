#pragma once
// The one table of keys: each key code with its name, the X key symbols that
// a key of that name produces, and the Qt key that reports it. Private to
// platform/keyboard.
#include <array>
#include <cstdint>
#include <span>

namespace Keyboard::Table {

struct Key {
  std::uint8_t code;                     // Macintosh virtual key code
  const char* name;                      // as KeyName() reports it
  int qtKey;                             // Qt::Key reported for it
  bool keypad;                           // reported with Qt::KeypadModifier
  std::array<std::uint32_t, 2> keysyms;  // X key symbols (0: none)
};

// Every named key; codes are unique and below 128.
[[nodiscard]] std::span<const Key> keys();

// The entry for a code, or nullptr.
[[nodiscard]] const Key* byCode(int code);

// The code for a Qt key and keypad flag, or -1. Keypad keys reported without
// Num Lock (Home, End, arrows, ... with the keypad flag) count as the keypad
// digit at that place; shifted punctuation of a US layout counts as its
// unshifted key.
[[nodiscard]] int codeForQtKey(int qtKey, bool keypad);

}  // namespace Keyboard::Table
