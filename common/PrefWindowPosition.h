#pragma once
// Where a window goes from its saved position (top, left, height, width):
// back where the user left it when at least 120 × 80 pixels of it would
// show on some screen, else onto the main screen. A pure function of the
// saved values, the screens and the window's maximum size, so it is the
// same for every window and testable without a display.
#include "common/Pref.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

namespace Pref {

struct ScreenArea {
  QRect geometry;   // the whole screen
  QRect available;  // without task bars and panels
};

struct WindowPlacement {
  std::optional<QPoint> topLeft;  // nothing: keep the designed place
  std::optional<int> height;      // nothing: keep the designed height
  std::optional<int> width;
};

// `screens` in the platform's order, the main screen first.
[[nodiscard]] WindowPlacement PlaceWindow(const Position& saved, const std::vector<ScreenArea>& screens,
                                          const QSize& maximum);

}  // namespace Pref
