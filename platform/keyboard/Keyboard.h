#pragma once
// Held-key queries and key names by the program's key codes.
//
// The program names keys by Macintosh virtual key codes (0 is A, 0x24 is
// Return, 0x35 is Esc, 0x52–0x5C the keypad digits, ...), whatever the
// platform underneath. This layer answers "is this key held down right now"
// for such a code: on X11 from the server's keymap (re-read at most every
// 10 ms, since scripts ask before every step), elsewhere from the key events
// the application has seen. The Shift, Control, Option (Alt) and Command
// (Meta) states come from the platform's modifier query.
#include <QtCore/qnamespace.h>
#include <QString>

#include <cstdint>
#include <initializer_list>

class QKeyEvent;

namespace Keyboard {

// The code a key map entry holds until it is filled: it names no key and is
// never held, so an unfilled entry cannot be mistaken for the A key (code 0).
inline constexpr std::uint8_t NoKey = 0xFF;

// The key's name ("A", "Return", "Esc", "F12", "KP7", "KP-", ...); empty for
// a code that names no key.
[[nodiscard]] QString KeyName(int code);
// The code of the key with that name (letter case ignored), or NoKey.
[[nodiscard]] int KeyCode(const QString& name);

// True while the key with that code is held down. Codes that name no key,
// NoKey among them, are never held.
[[nodiscard]] bool AsyncKeyDown(int code);
[[nodiscard]] bool AsyncShiftKey();
[[nodiscard]] bool AsyncControlKey();
[[nodiscard]] bool AsyncOptionKey();   // Alt
[[nodiscard]] bool AsyncCommandKey();  // Meta

// The key code of a key event (keypad keys told apart from the main ones),
// or NoKey.
[[nodiscard]] int CodeOfKeyEvent(const QKeyEvent& event);

// The text of a key event as key handlers expect it: the control characters
// 3 (keypad Enter), 8 (Backspace), 9 (Tab), 13 (Return), 27 (Esc), 28–31
// (Left, Right, Up, Down) and 127 (forward Delete) for those keys, else the
// event's own text.
[[nodiscard]] QString KeyText(const QKeyEvent& event);

// Starts recording key events (done by any query too); call early so that a
// key pressed before the first query is known.
void StartWatching();

// For tests: from now on exactly these keys and modifiers read as held,
// whatever the platform says, until StopInjecting().
void InjectHeldKeys(std::initializer_list<int> codes, Qt::KeyboardModifiers modifiers = {});
void StopInjecting();

}  // namespace Keyboard
