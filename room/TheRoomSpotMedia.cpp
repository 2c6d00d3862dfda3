// The players of spot pictures, one registry per kind, one player per
// picture name; and pruning after an operator's save: players whose picture
// no state of any spot shows any more are stopped and their entries
// unloaded.
#include "graphics/MyPicture.h"
#include "room/DoorInfo.h"
#include "room/GifAnimation.h"
#include "room/PictureInfo.h"
#include "room/TheRoom.h"
#include "room/WebPAnimation.h"
#include "room/WebPAsyncBgDecoder.h"

#include <algorithm>
#include <set>

namespace {

bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace

bool TheRoom::gifAnimationExists(const QString& name) const {
  return std::any_of(doorAnimations.begin(), doorAnimations.end(),
                     [&](const auto& a) { return a && same(a->name, name); });
}

bool TheRoom::webpAnimationExists(const QString& name) const {
  return std::any_of(doorWebPAnimations.begin(), doorWebPAnimations.end(),
                     [&](const auto& a) { return a && same(a->name, name); });
}

void TheRoom::StopWebPAnimation(const std::shared_ptr<WebPAnimation>& animation) {
  if (!animation) return;
  animation->RequestPause();
  for (const auto& decoder : doorWebPDecoders)
    if (decoder) decoder->CancelFor(animation.get());
}

std::shared_ptr<PictureInfo> TheRoom::PictureShowing(const MyPicture* picture) const {
  if (!picture) return nullptr;
  const auto it =
      std::find_if(PICTURES.begin(), PICTURES.end(), [&](const auto& e) { return e && e->image.get() == picture; });
  return it == PICTURES.end() ? nullptr : *it;
}

void TheRoom::UnloadKeptPicture(const std::shared_ptr<PictureInfo>& entry) {
  if (!entry) return;
  entry->loaded = false;
  entry->image.reset();
}

qint64 TheRoom::PruneRoomMedia() {
  std::set<const MyPicture*> shown;
  for (const auto& spot : door) {
    if (!spot) continue;
    for (qint64 state = 0; state < qint64(spot->stateInfos.size()); ++state)
      if (const auto entry = RETURNdoorpicINDEX(*spot, state); entry && entry->image) shown.insert(entry->image.get());
  }
  qint64 stopped = 0;
  for (auto i = qint64(doorAnimations.size()) - 1; i >= 0; --i) {
    const auto animation = doorAnimations[std::size_t(i)];
    if (animation && shown.count(animation->currentPic.get())) continue;
    if (animation) {
      animation->RequestPause();
      UnloadKeptPicture(PictureShowing(animation->currentPic.get()));
    }
    doorAnimations.erase(doorAnimations.begin() + i);
    ++stopped;
  }
  for (auto i = qint64(doorWebPAnimations.size()) - 1; i >= 0; --i) {
    const auto animation = doorWebPAnimations[std::size_t(i)];
    if (animation && shown.count(animation->targetPic.get())) continue;
    if (animation) {
      StopWebPAnimation(animation);
      UnloadKeptPicture(PictureShowing(animation->targetPic.get()));
    }
    doorWebPAnimations.erase(doorWebPAnimations.begin() + i);
    ++stopped;
  }
  std::erase_if(doorWebPDecoders, [](const auto& d) { return !d || d->IsDone(); });
  return stopped;
}
