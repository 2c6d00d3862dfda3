// Fix-ups for graphics objects: the handles libgdiplus would dereference as
// its own objects, and the text length it refuses where GDI+ takes it.
#include "platform/gdiplus/GdiPlusFixups.h"
#include "platform/gdiplus/GdiPlusFlat.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace {

using namespace GdiPlusFlat;
using namespace GdiPlusFixups;

// Device contexts handed out by GdipGetDC, with the graphics object that
// gave each: in libgdiplus a device context is a graphics object, alive
// until that graphics object is deleted.
std::unordered_map<std::uintptr_t, Gp>& deviceContexts() {
  static std::unordered_map<std::uintptr_t, Gp> contexts;
  return contexts;
}

// A device context is a pointer that libgdiplus dereferences: only those it
// handed out, whose graphics object still lives, are passed on. Any other
// gives OutOfMemory, as libgdiplus answers for a null one.
Status FixedGetDC(Gp graphics, std::uintptr_t* hdc) {
  auto* real = Real(GdipGetDC);
  if (!real) return kInvalidParameter;
  Status status = real(graphics, hdc);
  if (status == kOk && hdc && *hdc != 0) deviceContexts()[*hdc] = graphics;
  return status;
}

Status FixedDeleteGraphics(Gp graphics) {
  auto* real = Real(GdipDeleteGraphics);
  if (!real) return kInvalidParameter;
  std::erase_if(deviceContexts(), [graphics](const auto& entry) { return entry.second == graphics; });
  return real(graphics);
}

Status FixedCreateFromHDC(std::uintptr_t hdc, Gp* graphics) {
  auto* real = Real(GdipCreateFromHDC);
  if (!real || !deviceContexts().count(hdc)) return kOutOfMemory;
  return real(hdc, graphics);
}

Status FixedCreateFromHDC2(std::uintptr_t hdc, std::uintptr_t device, Gp* graphics) {
  auto* real = Real(GdipCreateFromHDC2);
  if (!real || !deviceContexts().count(hdc)) return kOutOfMemory;
  return real(hdc, device, graphics);
}

// No window of this program has a handle GDI+ could draw on.
Status FixedCreateFromHWND(std::uintptr_t /*hwnd*/, Gp* /*graphics*/) { return kNotImplemented; }

// libgdiplus takes a region handle for a region object and copies it. The
// program hands out no region handles, so only the null one (which
// libgdiplus refuses itself) is passed on.
Status FixedSetClipHrgn(Gp graphics, std::uintptr_t hrgn, INT combineMode) {
  auto* real = Real(GdipSetClipHrgn);
  if (!real || hrgn != 0) return kInvalidParameter;
  return real(graphics, hrgn, combineMode);
}

// libgdiplus refuses the length -1 ("up to the terminating zero") here,
// which GDI+ and libgdiplus's other text functions take.
Status FixedMeasureCharacterRanges(Gp graphics, const char16_t* text, INT length, Gp font, const void* layoutRect,
                                   Gp format, INT regionCount, Gp* regions) {
  auto* real = Real(GdipMeasureCharacterRanges);
  if (!real) return kInvalidParameter;
  if (length == -1 && text) length = static_cast<INT>(std::char_traits<char16_t>::length(text));
  return real(graphics, text, length, font, layoutRect, format, regionCount, regions);
}

}  // namespace

namespace GdiPlusFixups {

void AddGraphicsFixups(std::vector<Fixup>& table) {
  table.push_back(fixup(GdipCreateFromHDC, &FixedCreateFromHDC));
  table.push_back(fixup(GdipCreateFromHDC2, &FixedCreateFromHDC2));
  table.push_back(fixup(GdipCreateFromHWND, &FixedCreateFromHWND));
  table.push_back(fixup(GdipCreateFromHWNDICM, &FixedCreateFromHWND));
  table.push_back(fixup(GdipDeleteGraphics, &FixedDeleteGraphics));
  table.push_back(fixup(GdipGetDC, &FixedGetDC));
  table.push_back(fixup(GdipMeasureCharacterRanges, &FixedMeasureCharacterRanges));
  table.push_back(fixup(GdipSetClipHrgn, &FixedSetClipHrgn));
}

}  // namespace GdiPlusFixups
