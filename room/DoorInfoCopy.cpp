// Copies of a spot: clones for authoring's clone, copy and paste, the undo
// copy kept before the first local change, restoring from it, and renaming.
#include "room/DoorInfo.h"

#include "room/TheRoom.h"

void DoorInfo::copyPersistent(const DoorInfo& from, DoorInfo& to) {
  to.parentroom = from.parentroom;
  to.dest = from.dest;
  to.flags = from.flags;
  to.name = from.name;
  to.refCon = from.refCon;
  to.script = from.script;
  to.state = from.state;
  to.type = from.type;
  to.drawlayer = from.drawlayer;
}

namespace {

void cloneStates(const DoorInfo& from, DoorInfo& to) {
  to.stateInfos.clear();
  to.stateInfos.reserve(from.stateInfos.size());
  for (const DoorStateInfo& s : from.stateInfos) to.stateInfos.push_back(s.Clone());
}

}  // namespace

std::shared_ptr<DoorInfo> DoorInfo::clone(bool duplicate) const {
  auto c = std::make_shared<DoorInfo>();
  copyPersistent(*this, *c);
  c->pinLayer = pinLayer;
  // A duplicate sits 10 pixels right of and below its source.
  c->x = duplicate ? x + 10 : x;
  c->y = duplicate ? y + 10 : y;
  c->Points.insert(c->Points.end(), Points.begin() + 1, Points.end());
  c->doorPrep();
  cloneStates(*this, *c);
  if (duplicate) {
    c->id = 1;
    c->SetUniqueID();
  } else {
    c->id = id;
  }
  return c;
}

void DoorInfo::storeCopy() {
  if (!copy && !temp) copy = clone(false);
}

void DoorInfo::restore(bool keepCurrent) {
  if (!copy) return;
  if (!keepCurrent) {
    copyPersistent(*copy, *this);
    id = copy->id;
    x = copy->x;
    y = copy->y;
    Points = copy->Points;
    doorPrep();
    cloneStates(*copy, *this);
  }
  copy->parentroom.reset();
  copy.reset();
}

void DoorInfo::updateName(const QString& newName) {
  storeCopy();
  const auto r = room();
  qint64 left = 0, top = 0, width = 0, height = 0;
  nameRect(left, top, width, height, 0, 0, false);
  r->paintrect(left, top, width, height, false);
  name = newName;
  nameRect(left, top, width, height, 0, 0, false);
  r->paintrect(left, top, width, height, true);
}
