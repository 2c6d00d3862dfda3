#pragma once
// The prop store: props decoded and held in memory.
#include <memory>
#include <vector>

class PropInfo;

namespace PropM {

// The prop cache: every prop decoded and held in memory.
inline std::vector<std::shared_ptr<PropInfo>> prop;

}  // namespace PropM
