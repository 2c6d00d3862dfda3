#include "graphics/PropMPalette.h"

#include <array>

namespace PropM {

void VivivuClutOpen() {
  if (!palcolor.empty()) return;
  // 216 colours: blue outermost, then green, then red, with fourteen greys
  // standing between them at fixed places.
  constexpr std::array<std::uint8_t, 4> blues = {0xFF, 0xAA, 0x55, 0x00};
  constexpr std::array<std::uint8_t, 9> greens = {0xFF, 0xDF, 0xBF, 0x9F, 0x7F, 0x5F, 0x3F, 0x1F, 0x00};
  constexpr std::array<std::uint8_t, 6> reds = {0xFF, 0xCC, 0x99, 0x66, 0x33, 0x00};
  // Greys after the given number of colours of each blue level.
  struct Greys {
    int after;
    std::vector<std::uint8_t> levels;
  };
  const std::array<std::vector<Greys>, 4> greys = {{
      {{54, {0xEE, 0xDD, 0xCC, 0xBB}}},
      {{18, {0xAA}}, {54, {0x99, 0x88, 0x77, 0x66}}},
      {{36, {0x55}}, {54, {0x44, 0x33, 0x22, 0x11}}},
      {},
  }};
  palcolor.reserve(256);
  for (std::size_t b = 0; b < blues.size(); ++b) {
    int made = 0;
    const auto addGreys = [&] {
      for (const Greys& g : greys[b])
        if (g.after == made)
          for (const std::uint8_t level : g.levels) palcolor.emplace_back(std::uint8_t{255}, level, level, level);
    };
    for (const std::uint8_t green : greens)
      for (const std::uint8_t red : reds) {
        palcolor.emplace_back(std::uint8_t{255}, red, green, blues[b]);
        ++made;
        addGreys();
      }
  }
  while (palcolor.size() < 256)
    palcolor.emplace_back(std::uint8_t{255}, std::uint8_t{0}, std::uint8_t{0}, std::uint8_t{0});
}

void VivivuClutClose() {
  if (!PropEditorOpen) palcolor.clear();
}

}  // namespace PropM
