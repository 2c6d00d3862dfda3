// Selecting a spot: a click on it, or a script's SELECT.
#include "room/TheRoom.h"

#include "common/Strings.h"
#include "room/DoorInfo.h"
#include "room/RuzuduZizodezizi.h"

bool TheRoom::runscriptSELECT(const std::shared_ptr<DoorInfo>& spot) {
  const bool selected = DaveveViridaz->triggerHotspotEvent(spot, QStringLiteral("SELECT"));
  (void)DaveveViridaz->triggerHotspotEvent(spot, QStringLiteral("MOUSEDOWN"));
  return selected;
}

bool TheRoom::selectspot(const std::shared_ptr<DoorInfo>& spot) {
  if (!spot) return false;
  // A spot's own SELECT handler replaces what its type would do.
  if (runscriptSELECT(spot)) return true;
  switch (spot->type) {
    case 1:
      if (spot->dest <= 0) return false;
      gotoroom(spot->dest, false);
      return true;
    case 2:
    case 3:
      if (spot->state == 0) {
        gotoroom(spot->dest, false);
        return true;
      }
      logmsg(Strings::sorrydoorlocked(), 0xFF0000);
      return false;
    case 4: {
      const auto bolted = RETURNdoorINDEX(spot->dest);
      if (!bolted) return true;
      if (bolted->state == 0)
        sendLockRoom(ROOMINFOid, spot->dest);
      else
        sendUnlockroom(ROOMINFOid, spot->dest);
      return true;
    }
    default: return false;
  }
}
