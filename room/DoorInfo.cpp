#include "room/DoorInfo.h"

#include "common/Dictionary.h"
#include "common/RuntimeException.h"
#include "common/Strings.h"
#include "graphics/GdiPlusBrush.h"
#include "graphics/GdiPlusGraphicsPath.h"
#include "graphics/GdiPlusSolidBrush.h"
#include "room/PictureInfo.h"
#include "room/RoomHost.h"
#include "room/TheRoom.h"

#include <algorithm>

namespace {

// The spot clipboard: one spot shared by every room and tab.
std::shared_ptr<DoorInfo>& doorCopySlot() {
  static std::shared_ptr<DoorInfo> spot;
  return spot;
}

bool menuChecked(const char* item) {
  const auto& checked = RoomHosting::Host().MenuItemChecked;
  return checked && checked(QString::fromLatin1(item));
}

}  // namespace

DoorInfo::DoorInfo() = default;
DoorInfo::~DoorInfo() = default;

std::shared_ptr<TheRoom> DoorInfo::room() const {
  auto r = parentroom.lock();
  if (!r) throw NilObjectException(QStringLiteral("the spot has no room"));
  return r;
}

QString DoorInfo::DoorTypeText() const {
  static const char* const kTexts[] = {"Normal", "Passage", "Shutable Door", "Lockable Door", "Dead Bolt", "Nav Area"};
  if (type < 0 || type > 5) return {};
  return QString::fromLatin1(kTexts[type]);
}

bool DoorInfo::isDoor() const { return type > 0 && type < 4; }

bool DoorInfo::Exists() const {
  const auto r = parentroom.lock();
  if (!r) return false;
  return std::any_of(r->door.begin(), r->door.end(), [this](const auto& spot) { return spot && spot->id == id; });
}

void DoorInfo::SetUniqueID() {
  if (parentroom.expired()) return;
  while (Exists()) ++id;
}

void DoorInfo::setLayerFromFlags() {
  if (flags & kLayerProps)
    drawlayer = 1;
  else if (flags & kLayerNameTags)
    drawlayer = 2;
  else if (flags & kLayerAll)
    drawlayer = 3;
}

bool DoorInfo::Delete() {
  const auto& confirm = RoomHosting::Host().Confirm;
  if (!confirm || !confirm(Strings::areyousuredeletedoor(), Strings::yes(), Strings::no())) return false;
  room()->sendSpotDelete(id);
  return true;
}

bool DoorInfo::DoorVisible(bool asDoor) {
  if (asDoor && menuChecked("ViewShowDoors")) return true;
  const auto& authoring = RoomHosting::Host().isAuthoring;
  return authoring && authoring() && menuChecked("OptionsOperator");
}

void DoorInfo::setBackgroundColor(quint32 argb) {
  if (argb != 0)
    brush = std::make_shared<GdiPlusSolidBrush>(argb);
  else
    brush.reset();
  mMacGradientCache.reset();
  mMacGradientActive = false;
  mMacBackgroundARGB = argb;
}

std::shared_ptr<DoorInfo> DoorInfo::DoorCopy() { return doorCopySlot(); }

void DoorInfo::setDoorCopy(std::shared_ptr<DoorInfo> spot) { doorCopySlot() = std::move(spot); }

void DoorInfo::applyTransparentRoomBg(bool /*flag*/) {}

void DoorInfo::AddStatePic(qint64 picId, qint64 picX, qint64 picY, bool temporary) {
  stateInfos.emplace_back(picId, picX, picY, temporary);
}

void DoorInfo::InsertStatePic(qint64 picId, qint64 picX, qint64 picY, qint64 index, bool temporary) {
  if (index < 0 || index > qint64(stateInfos.size())) return;
  stateInfos.emplace(stateInfos.begin() + std::ptrdiff_t(index), picId, picX, picY, temporary);
}

void DoorInfo::RemoveStatePic(qint64 index) {
  if (index < 0 || index >= qint64(stateInfos.size())) return;
  stateInfos.erase(stateInfos.begin() + std::ptrdiff_t(index));
}

DoorStateInfo* DoorInfo::getStateInfo() { return getStateInfo(state); }

DoorStateInfo* DoorInfo::getStateInfo(qint64 index) {
  return const_cast<DoorStateInfo*>(std::as_const(*this).getStateInfo(index));
}

const DoorStateInfo* DoorInfo::getStateInfo(qint64 index) const {
  if (index < 0 || index >= qint64(stateInfos.size())) return nullptr;
  return &stateInfos[std::size_t(index)];
}

qint64 DoorInfo::NbrPics() const {
  const auto r = parentroom.lock();
  if (!r) return 0;
  return std::count_if(stateInfos.begin(), stateInfos.end(), [&r](const DoorStateInfo& s) {
    return std::any_of(r->PICTURES.begin(), r->PICTURES.end(), [&s](const auto& p) { return p && p->id == s.picId; });
  });
}

bool DoorInfo::PicIDexists(qint64 picId) const {
  return std::any_of(stateInfos.begin(), stateInfos.end(),
                     [picId](const DoorStateInfo& s) { return s.picId == picId; });
}

void DoorInfo::removeTempStates() {
  for (qint64 i = qint64(stateInfos.size()) - 1; i >= 0; --i)
    if (stateInfos[std::size_t(i)].temp) PictureInfo::RemovePicture(*this, i, false);
}
