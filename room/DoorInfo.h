#pragma once
// One spot of the room: its outline, place, options, script and picture
// states. The room owns its spots in `door` (drawing order); a spot reaches
// its room through a weak back-reference.
#include "room/DoorStateInfo.h"

#include <QString>

#include <memory>
#include <vector>

class PictureInfo;
class TheRoom;

class DoorInfo final {
 public:
  qint64 id = 0;
  qint64 flags = 0;
  quint8 drawlayer = 0;  // 0 under the avatars .. 3 above everything
  qint64 refCon = 0;
  qint64 x = 0;
  qint64 y = 0;
  qint64 dest = 0;
  qint64 type = 0;
  qint64 state = 0;
  QString name;
  QString script;
  // The outline: element 0 is a placeholder, then x and y of each vertex
  // as offsets from the spot's place.
  std::vector<qint64> Points{0};
  std::vector<DoorStateInfo> stateInfos;
  bool temp = false;  // exists on this client only
  // Below 0 pinned to the bottom of the drawing order, above 0 to the top.
  qint8 pinLayer = 0;
  std::weak_ptr<TheRoom> parentroom;

  // The state entry at the index, or none.
  [[nodiscard]] DoorStateInfo* getStateInfo(qint64 index);
  // True when the room point lies inside the outline (even-odd rule).
  [[nodiscard]] bool IsWithin(qint64 px, qint64 py) const;
  // Queues the current state's picture area for repaint in the room.
  void PictureDrawprep(const std::shared_ptr<PictureInfo>& picture, bool flush);
  // Queues the spot's drawn area for repaint.
  void prepDraw(bool shapeOnly);

  // Appends a state with the default adjustments.
  void AddStatePic(qint64 picId, qint64 picX, qint64 picY, bool temporary);
  // Drops the states that exist on this client only.
  void removeTempStates();
  // The picture layer that the option bits ask for; bit 0x0004 wins over
  // 0x0040, which wins over 0x0001. Other flags keep the current layer.
  void setLayerFromFlags();
};
