#include "common/Globals.h"

namespace Globals {

void FillBubbleColors() {
  for (int i = 0; i < 16; ++i) bubblecolors[size_t(i)] = QColor::fromHsvF(i * 0.0625f, 0.5f, 1.0f);
}

bool CheckRegion(qint64 xa, qint64 ya, qint64 wa, qint64 ha, qint64 xb, qint64 yb, qint64 wb, qint64 hb) {
  // Wide sums: extreme coordinates must not overflow.
  using Wide = __int128;
  return Wide(xb) + wb > xa && Wide(xa) + wa > xb && Wide(yb) + hb > ya && Wide(ya) + ha > yb;
}

}  // namespace Globals
