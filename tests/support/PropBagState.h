#pragma once
// Puts the process-wide prop bag state back to "no bag open".
#include "props/PropM.h"

#include <QFile>

inline void ClosePropBagForTest() {
  PropM::PropBagStream.reset();
  PropM::PBid.clear();
  PropM::PBcrc.clear();
  PropM::PBstart.clear();
  PropM::PBlen.clear();
}
