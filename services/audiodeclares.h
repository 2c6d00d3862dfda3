#pragma once
// The program's output volume, in the eleven levels of the sound menu.
#include <cstdint>

namespace audiodeclares {

// The level last set, 0 to 10; 10 until something sets it.
[[nodiscard]] std::int64_t currentVolume();
// Sets the output volume to the level (clamped to 0–10). Sound players read
// it through currentVolume(): level × 25.5 on the 0–255 scale.
void volume(std::int64_t level);
// Sets the output volume to the level the settings hold (Pref::soundVolumeLevel),
// once they are loaded; a level not yet chosen leaves the volume as it is.
void ApplyVolumeSetting();

}  // namespace audiodeclares
