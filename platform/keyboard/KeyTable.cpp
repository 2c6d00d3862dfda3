#include "platform/keyboard/KeyTable.h"

#include <QtCore/qnamespace.h>

namespace Keyboard::Table {
namespace {

// X key symbols (X11/keysymdef.h), written out so that no X header is needed.
enum : std::uint32_t {
  XK_BackSpace = 0xff08,
  XK_Tab = 0xff09,
  XK_ISO_Left_Tab = 0xfe20,
  XK_Clear = 0xff0b,
  XK_Return = 0xff0d,
  XK_Escape = 0xff1b,
  XK_Delete = 0xffff,
  XK_Home = 0xff50,
  XK_Left = 0xff51,
  XK_Up = 0xff52,
  XK_Right = 0xff53,
  XK_Down = 0xff54,
  XK_Prior = 0xff55,
  XK_Next = 0xff56,
  XK_End = 0xff57,
  XK_Help = 0xff6a,
  XK_KP_Enter = 0xff8d,
  XK_KP_Home = 0xff95,
  XK_KP_Left = 0xff96,
  XK_KP_Up = 0xff97,
  XK_KP_Right = 0xff98,
  XK_KP_Down = 0xff99,
  XK_KP_Prior = 0xff9a,
  XK_KP_Next = 0xff9b,
  XK_KP_End = 0xff9c,
  XK_KP_Begin = 0xff9d,
  XK_KP_Insert = 0xff9e,
  XK_KP_Delete = 0xff9f,
  XK_KP_Equal = 0xffbd,
  XK_KP_Multiply = 0xffaa,
  XK_KP_Add = 0xffab,
  XK_KP_Subtract = 0xffad,
  XK_KP_Decimal = 0xffae,
  XK_KP_Divide = 0xffaf,
  XK_KP_0 = 0xffb0,
  XK_F1 = 0xffbe,
  XK_Shift_L = 0xffe1,
  XK_Shift_R = 0xffe2,
  XK_Control_L = 0xffe3,
  XK_Control_R = 0xffe4,
  XK_Caps_Lock = 0xffe5,
  XK_Alt_L = 0xffe9,
  XK_Alt_R = 0xffea,
  XK_Super_L = 0xffeb,
  XK_Super_R = 0xffec,
  XK_ISO_Level3_Shift = 0xfe03,
};

constexpr std::uint32_t F(int n) { return XK_F1 + std::uint32_t(n - 1); }
constexpr std::uint32_t KP(int d) { return XK_KP_0 + std::uint32_t(d); }

// Letters and digits report their Latin-1 key symbol (lower case for
// letters) and Qt key; the rest are listed one by one.
constexpr Key kKeys[] = {
    {0x00, "A", Qt::Key_A, false, {'a', 0}},
    {0x01, "S", Qt::Key_S, false, {'s', 0}},
    {0x02, "D", Qt::Key_D, false, {'d', 0}},
    {0x03, "F", Qt::Key_F, false, {'f', 0}},
    {0x04, "H", Qt::Key_H, false, {'h', 0}},
    {0x05, "G", Qt::Key_G, false, {'g', 0}},
    {0x06, "Z", Qt::Key_Z, false, {'z', 0}},
    {0x07, "X", Qt::Key_X, false, {'x', 0}},
    {0x08, "C", Qt::Key_C, false, {'c', 0}},
    {0x09, "V", Qt::Key_V, false, {'v', 0}},
    {0x0B, "B", Qt::Key_B, false, {'b', 0}},
    {0x0C, "Q", Qt::Key_Q, false, {'q', 0}},
    {0x0D, "W", Qt::Key_W, false, {'w', 0}},
    {0x0E, "E", Qt::Key_E, false, {'e', 0}},
    {0x0F, "R", Qt::Key_R, false, {'r', 0}},
    {0x10, "Y", Qt::Key_Y, false, {'y', 0}},
    {0x11, "T", Qt::Key_T, false, {'t', 0}},
    {0x12, "1", Qt::Key_1, false, {'1', 0}},
    {0x13, "2", Qt::Key_2, false, {'2', 0}},
    {0x14, "3", Qt::Key_3, false, {'3', 0}},
    {0x15, "4", Qt::Key_4, false, {'4', 0}},
    {0x16, "6", Qt::Key_6, false, {'6', 0}},
    {0x17, "5", Qt::Key_5, false, {'5', 0}},
    {0x18, "=", Qt::Key_Equal, false, {'=', 0}},
    {0x19, "9", Qt::Key_9, false, {'9', 0}},
    {0x1A, "7", Qt::Key_7, false, {'7', 0}},
    {0x1B, "-", Qt::Key_Minus, false, {'-', 0}},
    {0x1C, "8", Qt::Key_8, false, {'8', 0}},
    {0x1D, "0", Qt::Key_0, false, {'0', 0}},
    {0x1E, "]", Qt::Key_BracketRight, false, {']', 0}},
    {0x1F, "O", Qt::Key_O, false, {'o', 0}},
    {0x20, "U", Qt::Key_U, false, {'u', 0}},
    {0x21, "[", Qt::Key_BracketLeft, false, {'[', 0}},
    {0x22, "I", Qt::Key_I, false, {'i', 0}},
    {0x23, "P", Qt::Key_P, false, {'p', 0}},
    {0x24, "Return", Qt::Key_Return, false, {XK_Return, 0}},
    {0x25, "L", Qt::Key_L, false, {'l', 0}},
    {0x26, "J", Qt::Key_J, false, {'j', 0}},
    {0x27, "'", Qt::Key_Apostrophe, false, {'\'', 0}},
    {0x28, "K", Qt::Key_K, false, {'k', 0}},
    {0x29, ";", Qt::Key_Semicolon, false, {';', 0}},
    {0x2A, "\\", Qt::Key_Backslash, false, {'\\', 0}},
    {0x2B, ",", Qt::Key_Comma, false, {',', 0}},
    {0x2C, "/", Qt::Key_Slash, false, {'/', 0}},
    {0x2D, "N", Qt::Key_N, false, {'n', 0}},
    {0x2E, "M", Qt::Key_M, false, {'m', 0}},
    {0x2F, ".", Qt::Key_Period, false, {'.', 0}},
    {0x30, "Tab", Qt::Key_Tab, false, {XK_Tab, XK_ISO_Left_Tab}},
    {0x31, "Space", Qt::Key_Space, false, {' ', 0}},
    {0x32, "`", Qt::Key_QuoteLeft, false, {'`', 0}},
    {0x33, "Backspace", Qt::Key_Backspace, false, {XK_BackSpace, 0}},
    {0x35, "Esc", Qt::Key_Escape, false, {XK_Escape, 0}},
    {0x36, "RightCommand", -1, false, {XK_Super_R, 0}},
    {0x37, "Command", Qt::Key_Meta, false, {XK_Super_L, 0}},
    {0x38, "Shift", Qt::Key_Shift, false, {XK_Shift_L, 0}},
    {0x39, "CapsLock", Qt::Key_CapsLock, false, {XK_Caps_Lock, 0}},
    {0x3A, "Option", Qt::Key_Alt, false, {XK_Alt_L, 0}},
    {0x3B, "Control", Qt::Key_Control, false, {XK_Control_L, 0}},
    {0x3C, "RightShift", -1, false, {XK_Shift_R, 0}},
    {0x3D, "RightOption", Qt::Key_AltGr, false, {XK_Alt_R, XK_ISO_Level3_Shift}},
    {0x3E, "RightControl", -1, false, {XK_Control_R, 0}},
    {0x41, "KP.", Qt::Key_Period, true, {XK_KP_Decimal, XK_KP_Delete}},
    {0x43, "KP*", Qt::Key_Asterisk, true, {XK_KP_Multiply, 0}},
    {0x45, "KP+", Qt::Key_Plus, true, {XK_KP_Add, 0}},
    {0x47, "Clear", Qt::Key_Clear, true, {XK_Clear, 0}},
    {0x4B, "KP/", Qt::Key_Slash, true, {XK_KP_Divide, 0}},
    {0x4C, "Enter", Qt::Key_Enter, true, {XK_KP_Enter, 0}},
    {0x4E, "KP-", Qt::Key_Minus, true, {XK_KP_Subtract, 0}},
    {0x51, "KP=", Qt::Key_Equal, true, {XK_KP_Equal, 0}},
    {0x52, "KP0", Qt::Key_0, true, {KP(0), XK_KP_Insert}},
    {0x53, "KP1", Qt::Key_1, true, {KP(1), XK_KP_End}},
    {0x54, "KP2", Qt::Key_2, true, {KP(2), XK_KP_Down}},
    {0x55, "KP3", Qt::Key_3, true, {KP(3), XK_KP_Next}},
    {0x56, "KP4", Qt::Key_4, true, {KP(4), XK_KP_Left}},
    {0x57, "KP5", Qt::Key_5, true, {KP(5), XK_KP_Begin}},
    {0x58, "KP6", Qt::Key_6, true, {KP(6), XK_KP_Right}},
    {0x59, "KP7", Qt::Key_7, true, {KP(7), XK_KP_Home}},
    {0x5B, "KP8", Qt::Key_8, true, {KP(8), XK_KP_Up}},
    {0x5C, "KP9", Qt::Key_9, true, {KP(9), XK_KP_Prior}},
    {0x60, "F5", Qt::Key_F5, false, {F(5), 0}},
    {0x61, "F6", Qt::Key_F6, false, {F(6), 0}},
    {0x62, "F7", Qt::Key_F7, false, {F(7), 0}},
    {0x63, "F3", Qt::Key_F3, false, {F(3), 0}},
    {0x64, "F8", Qt::Key_F8, false, {F(8), 0}},
    {0x65, "F9", Qt::Key_F9, false, {F(9), 0}},
    {0x67, "F11", Qt::Key_F11, false, {F(11), 0}},
    {0x69, "F13", Qt::Key_F13, false, {F(13), 0}},
    {0x6A, "F16", Qt::Key_F16, false, {F(16), 0}},
    {0x6B, "F14", Qt::Key_F14, false, {F(14), 0}},
    {0x6D, "F10", Qt::Key_F10, false, {F(10), 0}},
    {0x6F, "F12", Qt::Key_F12, false, {F(12), 0}},
    {0x71, "F15", Qt::Key_F15, false, {F(15), 0}},
    {0x72, "Help", Qt::Key_Help, false, {XK_Help, 0}},
    {0x73, "Home", Qt::Key_Home, false, {XK_Home, 0}},
    {0x74, "PageUp", Qt::Key_PageUp, false, {XK_Prior, 0}},
    {0x75, "Delete", Qt::Key_Delete, false, {XK_Delete, 0}},
    {0x76, "F4", Qt::Key_F4, false, {F(4), 0}},
    {0x77, "End", Qt::Key_End, false, {XK_End, 0}},
    {0x78, "F2", Qt::Key_F2, false, {F(2), 0}},
    {0x79, "PageDown", Qt::Key_PageDown, false, {XK_Next, 0}},
    {0x7A, "F1", Qt::Key_F1, false, {F(1), 0}},
    {0x7B, "Left", Qt::Key_Left, false, {XK_Left, 0}},
    {0x7C, "Right", Qt::Key_Right, false, {XK_Right, 0}},
    {0x7D, "Down", Qt::Key_Down, false, {XK_Down, 0}},
    {0x7E, "Up", Qt::Key_Up, false, {XK_Up, 0}},
};

struct Alias {
  int qtKey;
  bool keypad;
  std::uint8_t code;
};

// Keys that report another Qt key than their table entry's.
constexpr Alias kAliases[] = {
    // The keypad without Num Lock: the place decides, not the symbol.
    {Qt::Key_Insert, true, 0x52},
    {Qt::Key_End, true, 0x53},
    {Qt::Key_Down, true, 0x54},
    {Qt::Key_PageDown, true, 0x55},
    {Qt::Key_Left, true, 0x56},
    {Qt::Key_Clear, true, 0x57},
    {Qt::Key_Right, true, 0x58},
    {Qt::Key_Home, true, 0x59},
    {Qt::Key_Up, true, 0x5B},
    {Qt::Key_PageUp, true, 0x5C},
    {Qt::Key_Delete, true, 0x41},
    {Qt::Key_Comma, true, 0x41},
    // Shifted characters of a US layout: the key that was pressed.
    {Qt::Key_Exclam, false, 0x12},
    {Qt::Key_At, false, 0x13},
    {Qt::Key_NumberSign, false, 0x14},
    {Qt::Key_Dollar, false, 0x15},
    {Qt::Key_Percent, false, 0x17},
    {Qt::Key_AsciiCircum, false, 0x16},
    {Qt::Key_Ampersand, false, 0x1A},
    {Qt::Key_Asterisk, false, 0x1C},
    {Qt::Key_ParenLeft, false, 0x19},
    {Qt::Key_ParenRight, false, 0x1D},
    {Qt::Key_Underscore, false, 0x1B},
    {Qt::Key_Plus, false, 0x18},
    {Qt::Key_BraceLeft, false, 0x21},
    {Qt::Key_BraceRight, false, 0x1E},
    {Qt::Key_Colon, false, 0x29},
    {Qt::Key_QuoteDbl, false, 0x27},
    {Qt::Key_Less, false, 0x2B},
    {Qt::Key_Greater, false, 0x2F},
    {Qt::Key_Question, false, 0x2C},
    {Qt::Key_Bar, false, 0x2A},
    {Qt::Key_AsciiTilde, false, 0x32},
    {Qt::Key_Backtab, false, 0x30},
    {Qt::Key_Super_L, false, 0x37},
    {Qt::Key_Super_R, false, 0x36},
};

}  // namespace

std::span<const Key> keys() { return kKeys; }

const Key* byCode(int code) {
  for (const Key& k : kKeys)
    if (k.code == code) return &k;
  return nullptr;
}

int codeForQtKey(int qtKey, bool keypad) {
  for (const Key& k : kKeys)
    if (k.qtKey == qtKey && k.keypad == keypad) return k.code;
  for (const Alias& a : kAliases)
    if (a.qtKey == qtKey && a.keypad == keypad) return a.code;
  // Some platforms flag keys inconsistently (Enter without the keypad flag,
  // a main-row key with it): the other reading is the best guess.
  for (const Key& k : kKeys)
    if (k.qtKey == qtKey) return k.code;
  for (const Alias& a : kAliases)
    if (a.qtKey == qtKey) return a.code;
  return -1;
}

}  // namespace Keyboard::Table
