#pragma once
// Private to platform/gdiplus: the fix-up table's entries and the way a
// fix-up reaches the library's own function. Each family of fix-ups lives in
// its own file and adds its entries here.
#include "platform/gdiplus/GdiPlusLibrary.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace GdiPlusFixups {

// The statuses, pixel formats and lock modes the fix-ups use.
inline constexpr GdiPlusLibrary::Status kOk = 0;
inline constexpr GdiPlusLibrary::Status kInvalidParameter = 2;
inline constexpr GdiPlusLibrary::Status kOutOfMemory = 3;
inline constexpr GdiPlusLibrary::Status kNotImplemented = 6;
inline constexpr std::int32_t kArgb = 0x26200A;
inline constexpr std::int32_t kPargb = 0xE200B;
inline constexpr std::uint32_t kReadMode = 1;
inline constexpr std::uint32_t kWriteMode = 2;
// The lock record libgdiplus gets: larger than the 32 public bytes, since
// it keeps its own bookkeeping behind them (measured: 84 bytes).
inline constexpr std::size_t kLibraryLockRecordSize = 128;

struct Fixup {
  const char* name;
  void* address;
};

// A fix-up has the signature of the function it stands in for.
template <typename F>
Fixup fixup(const GdiPlusLibrary::Export<F>& function, F* replacement) {
  return {function.name, reinterpret_cast<void*>(replacement)};
}

// The library's own function by export name, bypassing the fix-ups; null
// when the library or the function is missing.
[[nodiscard]] void* LibraryFunction(const char* name);
template <typename F>
[[nodiscard]] F* Real(const GdiPlusLibrary::Export<F>& function) {
  return reinterpret_cast<F*>(LibraryFunction(function.name));
}

// Lock records, straight/premultiplied conversion on lock, area clones.
void AddLockFixups(std::vector<Fixup>& table);
// Pictures from files decoded by Qt, their frames, palettes and frame delays.
void AddPictureFixups(std::vector<Fixup>& table);
// The winding outline of a path.
void AddPathFixups(std::vector<Fixup>& table);
// Font families resolved only when a font of that family exists.
void AddFontFixups(std::vector<Fixup>& table);
// Device contexts, window handles, region handles and character ranges of
// graphics objects.
void AddGraphicsFixups(std::vector<Fixup>& table);

}  // namespace GdiPlusFixups
