#include "common/PrefWindowPosition.h"

#include <algorithm>
#include <cstdlib>

namespace Pref {
namespace {

// The title bar's height: what must stay reachable to drag a window back.
constexpr std::int64_t kTitleBar = 41;

std::int64_t overlap(std::int64_t a, std::int64_t aLen, std::int64_t b, std::int64_t bLen) {
  return std::min(a + aLen, b + bLen) - std::max(a, b);
}

bool showsOn(const QRect& area, std::int64_t left, std::int64_t top, std::int64_t w, std::int64_t h, std::int64_t minW,
             std::int64_t minH) {
  return overlap(left, w, area.left(), area.width()) >= minW && overlap(top, h, area.top(), area.height()) >= minH;
}

}  // namespace

WindowPlacement PlaceWindow(const Position& saved, const std::vector<ScreenArea>& screens, const QSize& maximum) {
  WindowPlacement out;
  std::int64_t sum = 0;
  for (auto v : saved) sum += std::llabs(v);
  if (saved.empty() || sum == 0) return out;

  std::int64_t top = saved[0];
  std::int64_t left = saved.size() > 1 ? saved[1] : 0;
  const std::int64_t testH = saved.size() >= 3 && saved[2] >= 1 ? saved[2] : 100;
  const std::int64_t testW = saved.size() >= 4 && saved[3] >= 1 ? saved[3] : 200;

  bool visible = false;
  for (const auto& s : screens) {
    if (showsOn(s.available, left, top, testW, testH, 120, 80)) {
      visible = true;
      break;
    }
  }
  if (!visible && !screens.empty()) {
    const ScreenArea& main = screens.front();
    left = std::max<std::int64_t>(left, 0);
    if (left > main.available.width() - 20) left = main.available.width() - 20;
    const std::int64_t minTop = main.available.top() + main.geometry.top() + kTitleBar;
    if (top < minTop) top = minTop;
    if (top > main.available.height()) top = main.available.height();
    // Clamped to the very bottom edge nothing would show; lift the title bar
    // into the available area so the window can be reached.
    bool anyPixel = false;
    for (const auto& s : screens) anyPixel |= showsOn(s.available, left, top, testW, testH, 1, 1);
    if (!anyPixel) top = std::int64_t(main.available.top()) + main.available.height() - kTitleBar;
  }
  out.topLeft = QPoint(int(left), int(top));
  if (saved.size() >= 3 && saved[2] >= 1 && saved[2] <= maximum.height()) out.height = int(saved[2]);
  if (saved.size() >= 4 && saved[3] >= 1 && saved[3] <= maximum.width()) out.width = int(saved[3]);
  return out;
}

}  // namespace Pref
