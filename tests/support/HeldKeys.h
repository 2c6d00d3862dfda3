#pragma once
// Makes exactly the given keys (by key code) and modifiers read as held for
// the lifetime of the object.
#include "platform/keyboard/Keyboard.h"

#include <initializer_list>

class HeldKeys {
 public:
  explicit HeldKeys(std::initializer_list<int> codes, Qt::KeyboardModifiers modifiers = {}) {
    Keyboard::InjectHeldKeys(codes, modifiers);
  }
  ~HeldKeys() { Keyboard::StopInjecting(); }
  HeldKeys(const HeldKeys&) = delete;
  HeldKeys& operator=(const HeldKeys&) = delete;
};
