#include "common/Globals.h"

namespace Globals {

void FillBubbleColors() {
  for (int i = 0; i < 16; ++i) bubblecolors[size_t(i)] = QColor::fromHsvF(i * 0.0625f, 0.5f, 1.0f);
}

}  // namespace Globals
