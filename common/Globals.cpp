#include "common/Globals.h"

namespace Globals {

void FillBubbleColors() {
  for (int i = 0; i < 16; ++i) bubblecolors[size_t(i)] = QColor::fromHsvF(i * 0.0625f, 0.5f, 1.0f);
}

bool CheckRegion(qint64 x1, qint64 y1, qint64 w1, qint64 h1, qint64 x2, qint64 y2, qint64 w2, qint64 h2) {
  return x1 < x2 + w2 && x2 < x1 + w1 && y1 < y2 + h2 && y2 < y1 + h1;
}

}  // namespace Globals
