#pragma once
// Placing windows from their saved positions and saving them on close.
#include "common/Pref.h"

class QWidget;

namespace Pref {

// Places and sizes the window from the saved position (all 0: unchanged),
// on screen even when the screen it was on is gone. Where the platform does
// not let programs place windows (Wayland) only the size is applied.
void loadwindowposition(QWidget* window, const Position& position);
// Stores the window's place and size into the position, as far as it has
// room; a maximized or minimized window leaves it unchanged.
void savewindowposition(QWidget* window, Position& position);

}  // namespace Pref
