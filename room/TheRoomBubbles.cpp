// The balloons' fade: sticky balloons dim to 0.7 at the end of their life,
// any other fading balloon fades out and leaves the room.
#include "graphics/MyPicture.h"
#include "room/Bubbles.h"
#include "room/TheRoom.h"

#include <QTimer>

namespace {

constexpr float kStickyStep = 0.1F;
constexpr float kStickyRest = 0.7F;
constexpr float kFadeStep = 0.3F;

}  // namespace

void TheRoom::ReleaseBalloons() {
  for (const auto& balloon : bubble) {
    balloon->StopLife();
    balloon->owner.reset();
    balloon->parentroom.reset();
  }
  bubble.clear();
}

void TheRoom::BUBBLEpopUserBubbles(const std::shared_ptr<UserInfo>& occupant) {
  if (!occupant) return;
  for (std::size_t k = bubble.size(); k-- > 0;) {
    const std::shared_ptr<Bubbles> b = bubble[k];
    if (b->owner != occupant) continue;
    b->StopLife();
    b->BUBBLEdrawPrep();
    b->owner.reset();
    bubble.erase(bubble.begin() + std::ptrdiff_t(k));
  }
  StartPaintFlushTimer();
  // Balloons that waited for the space these took may show now.
  Bubbles::OfferWaiting(*this);
}

void TheRoom::StartBubbleAnimator() {
  if (!mBubbleAnimator) {
    mBubbleAnimator = new QTimer(this);
    mBubbleAnimator->setTimerType(Qt::PreciseTimer);
    mBubbleAnimator->setInterval(1);
    connect(mBubbleAnimator, &QTimer::timeout, this, &TheRoom::BubbleAnimatorTick);
  }
  if (!mBubbleAnimator->isActive()) mBubbleAnimator->start();
}

void TheRoom::BubbleAnimatorTick() {
  // The room may go while the tick runs a balloon's step.
  const std::shared_ptr<TheRoom> self = weak_from_this().lock();
  bool stillFading = false;
  for (std::size_t k = bubble.size(); k-- > 0;) {
    if (k >= bubble.size()) continue;
    const std::shared_ptr<Bubbles> b = bubble[k];
    if (!b->fading || !b->image) continue;
    b->BUBBLEdrawPrep();
    if (b->type & Bubbles::kSticky) {
      const float opacity = b->image->Opacity() - kStickyStep;
      if (opacity <= kStickyRest) {
        b->image->setOpacity(kStickyRest);
        b->fading = false;
      } else {
        b->image->setOpacity(opacity);
      }
    } else {
      const float opacity = b->image->Opacity() - kFadeStep;
      b->image->setOpacity(opacity);
      if (opacity <= 0) {
        b->owner.reset();
        bubble.erase(bubble.begin() + std::ptrdiff_t(k));
        continue;
      }
    }
    stillFading = stillFading || b->fading;
  }
  Bubbles::OfferWaiting(*this);
  PAINTnow();
  if (!stillFading && mBubbleAnimator) mBubbleAnimator->stop();
}
