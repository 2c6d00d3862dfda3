// What the room model asks of a spot: its state entries, the point test of
// its outline and the repaint requests for its picture.
#include "graphics/MyPicture.h"
#include "room/DoorInfo.h"
#include "room/PictureInfo.h"
#include "room/TheRoom.h"

DoorStateInfo* DoorInfo::getStateInfo(qint64 index) {
  if (index < 0 || index >= qint64(stateInfos.size())) return nullptr;
  return &stateInfos[std::size_t(index)];
}

bool DoorInfo::IsWithin(qint64 px, qint64 py) const {
  // Points holds a placeholder, then x and y of each vertex from the
  // spot's place. Crossings of a ray to the right, counted by the even-odd
  // rule.
  const qsizetype vertices = qsizetype(Points.size() - 1) / 2;
  if (vertices < 3) return false;
  bool inside = false;
  for (qsizetype i = 0, j = vertices - 1; i < vertices; j = i++) {
    const double xi = double(x + Points[std::size_t(1 + 2 * i)]), yi = double(y + Points[std::size_t(2 + 2 * i)]);
    const double xj = double(x + Points[std::size_t(1 + 2 * j)]), yj = double(y + Points[std::size_t(2 + 2 * j)]);
    if ((yi > double(py)) != (yj > double(py)) && double(px) < (xj - xi) * (double(py) - yi) / (yj - yi) + xi)
      inside = !inside;
  }
  return inside;
}

void DoorInfo::PictureDrawprep(const std::shared_ptr<PictureInfo>& picture, bool flush) {
  const DoorStateInfo* entry = getStateInfo(state);
  const std::shared_ptr<TheRoom> room = parentroom.lock();
  if (!entry || !picture || !picture->image || !room) return;
  // The picture is centred on its offset from the spot's place.
  const qint64 width = picture->image->Width();
  const qint64 height = picture->image->Height();
  room->paintrect(x + entry->picX - width / 2, y + entry->picY - height / 2, width, height, flush);
}

void DoorInfo::prepDraw(bool shapeOnly) {
  const std::shared_ptr<TheRoom> room = parentroom.lock();
  if (!room || shapeOnly) return;
  PictureDrawprep(room->RETURNdoorpicINDEX(*this, state), false);
}
