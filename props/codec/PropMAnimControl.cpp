// Holding, playing, restarting and seeking the frames of animated props,
// by prop id. A lock holds every cached prop with its id, whatever its
// checksum, until the prop is played or restarted.
#include "graphics/MyPicture.h"
#include "props/PropInfo.h"
#include "props/PropM.h"

#include <algorithm>

namespace PropM {

namespace {

// The most recently cached prop with the id when it has frames.
std::shared_ptr<PropInfo> animated(std::int64_t id) {
  std::shared_ptr<PropInfo> p = PROPfind(id, 0);
  return p && !p->webpFrames.empty() ? p : nullptr;
}

std::int64_t clampFrame(const PropInfo& p, std::int64_t frame) {
  return std::clamp<std::int64_t>(frame, 0, std::int64_t(p.webpFrames.size()) - 1);
}

void show(PropInfo& p, std::int64_t frame) {
  p.webpFrameIndex = frame;
  p.PROP = p.webpFrames[std::size_t(frame)];
  p.updateProp();
}

}  // namespace

void PausePropAnim(std::int64_t id) {
  const std::shared_ptr<PropInfo> p = animated(id);
  if (!p) return;
  if (!mAnimPropLockedFrame) mAnimPropLockedFrame.emplace();
  (*mAnimPropLockedFrame)[id] = clampFrame(*p, p->webpFrameIndex);
}

void PlayPropAnim(std::int64_t id) {
  if (mAnimPropLockedFrame) mAnimPropLockedFrame->erase(id);
}

void RestartPropAnim(std::int64_t id) {
  PlayPropAnim(id);
  if (const std::shared_ptr<PropInfo> p = animated(id)) show(*p, 0);
}

void SeekPropFrame(std::int64_t id, std::int64_t frame) {
  const std::shared_ptr<PropInfo> p = animated(id);
  if (!p) return;
  frame = clampFrame(*p, frame);
  if (!mAnimPropLockedFrame) mAnimPropLockedFrame.emplace();
  (*mAnimPropLockedFrame)[id] = frame;
  show(*p, frame);
}

std::int64_t GetAnimLockedFrame(std::int64_t id) {
  if (!mAnimPropLockedFrame) return -1;
  const auto found = mAnimPropLockedFrame->find(id);
  return found == mAnimPropLockedFrame->end() ? -1 : found->second;
}

}  // namespace PropM
