#include "services/audiodeclares.h"

#include "common/Pref.h"

#include <algorithm>

namespace audiodeclares {
namespace {
std::int64_t gLevel = 10;
}

std::int64_t currentVolume() { return gLevel; }

void volume(std::int64_t level) { gLevel = std::clamp<std::int64_t>(level, 0, 10); }

void ApplyVolumeSetting() {
  if (Pref::soundVolumeLevel >= 0 && Pref::soundVolumeLevel <= 10) volume(Pref::soundVolumeLevel);
}

}  // namespace audiodeclares
