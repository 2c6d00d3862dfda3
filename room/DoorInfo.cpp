#include "room/DoorInfo.h"

#include <algorithm>

void DoorInfo::AddStatePic(qint64 picId, qint64 picX, qint64 picY, bool temporary) {
  stateInfos.emplace_back(picId, picX, picY, temporary);
}

void DoorInfo::setLayerFromFlags() {
  if (flags & 0x0004)
    drawlayer = 1;
  else if (flags & 0x0040)
    drawlayer = 2;
  else if (flags & 0x0001)
    drawlayer = 3;
}

void DoorInfo::removeTempStates() {
  std::erase_if(stateInfos, [](const DoorStateInfo& s) { return s.temp; });
}
