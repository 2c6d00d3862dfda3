#pragma once
// The keyboard map: the key codes of the keys the program looks at, found by
// name when the program starts, and the held-key queries built on them.
#include "platform/keyboard/Keyboard.h"

#include <array>
#include <cstdint>

namespace Globals {

// Each field holds its key's code, or Keyboard::NoKey until the map is
// loaded (an unfilled entry is never held).
struct KeyCodes {
  std::uint8_t Left = Keyboard::NoKey;
  std::uint8_t Right = Keyboard::NoKey;
  std::uint8_t Down = Keyboard::NoKey;
  std::uint8_t Up = Keyboard::NoKey;
  std::uint8_t Return = Keyboard::NoKey;
  std::uint8_t Enter = Keyboard::NoKey;
  std::uint8_t Delete = Keyboard::NoKey;
  std::uint8_t Backspace = Keyboard::NoKey;
  std::uint8_t Esc = Keyboard::NoKey;
  std::uint8_t KPMinus = Keyboard::NoKey;
  std::uint8_t KPPlus = Keyboard::NoKey;
  std::uint8_t Space = Keyboard::NoKey;
  std::uint8_t Tab = Keyboard::NoKey;
};

template <std::size_t N>
constexpr std::array<std::uint8_t, N> UnfilledKeys() {
  std::array<std::uint8_t, N> keys{};
  keys.fill(Keyboard::NoKey);
  return keys;
}

inline KeyCodes Keys;
// Element n: function key F(n+1).
inline std::array<std::uint8_t, 12> FunctionKeys = UnfilledKeys<12>();
// Element d: the digit key d of the main keyboard.
inline std::array<std::uint8_t, 10> NumberKeys = UnfilledKeys<10>();
// Elements 0–9: keypad digits; 10 keypad point, 11 keypad slash, 12 keypad
// star. The element number is the face the key selects.
inline std::array<std::uint8_t, 13> NumberPadKeys = UnfilledKeys<13>();

// Fills the key codes by their names and loads the accent and
// integer-conversion tables of the text helpers.
void LoadKeyboardMap();

// True while any of F1 to F12 is held.
[[nodiscard]] bool FunctionKeyHeld();
// The number (0–12) of the highest keypad face key held, or -1.
[[nodiscard]] qint64 KeyDownFaceChange();
// -1 while keypad minus is held, else 1 while keypad plus is held, else 0.
[[nodiscard]] qint64 KeyDownFaceColorChange();

}  // namespace Globals
