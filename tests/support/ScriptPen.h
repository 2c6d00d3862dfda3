#pragma once
// The script pen is program-wide: tests that use it leave it as the program
// starts.
#include "protocol/VivivuIptModule.h"

inline void ResetScriptPen() {
  namespace Pen = VivivuIptModule;
  Pen::PENCOLOR = 0;
  Pen::PENALPHA = 255;
  Pen::PENSIZE = 1;
  Pen::PENFILL = false;
  Pen::FILLCOLOR1 = 0;
  Pen::FILLALPHA = 255;
  Pen::PENFRONT = false;
  Pen::PENFONT.clear();
  Pen::PENBOLD = Pen::PENITALIC = Pen::PENUNDERLINE = false;
  Pen::PENPOSX = Pen::PENPOSY = 0;
}
