// GdiPlusGraphics: the clip and the visibility tests through it.
#include "graphics/GdiPlusGraphics.h"
#include "graphics/GdiPlusGraphicsPath.h"
#include "graphics/GdiPlusPoint.h"
#include "graphics/GdiPlusPointF.h"
#include "graphics/GdiPlusRect.h"
#include "graphics/GdiPlusRectF.h"
#include "graphics/GdiPlusRegion.h"
#include "platform/gdiplus/GdiPlusFlat.h"

using namespace GdiPlusFlat;

namespace {

std::int32_t mode32(GdiPlus::CombineMode mode) noexcept { return static_cast<std::int32_t>(mode); }

// The address of a rectangle's own block, which GDI+ fills in place.
void* blockOf(GdiPlusRectF& rect) noexcept { return rect.Operator_Convert().data(); }
void* blockOf(GdiPlusRect& rect) noexcept { return rect.Operator_Convert().data(); }

}  // namespace

GdiPlus::Status GdiPlusGraphics::ExcludeClip(const GdiPlusRectF* rect) {
  return SetClip(rect, GdiPlus::CombineMode::Exclude);
}

GdiPlus::Status GdiPlusGraphics::ExcludeClip(const GdiPlusRegion* region) {
  return SetClip(region, GdiPlus::CombineMode::Exclude);
}

GdiPlus::Status GdiPlusGraphics::ExcludeClipI(const GdiPlusRect* rect) {
  return SetClip(rect, GdiPlus::CombineMode::Exclude);
}

GdiPlus::Status GdiPlusGraphics::IntersectClip(const GdiPlusRectF* rect) {
  return SetClip(rect, GdiPlus::CombineMode::Intersect);
}

GdiPlus::Status GdiPlusGraphics::IntersectClip(const GdiPlusRegion* region) {
  return SetClip(region, GdiPlus::CombineMode::Intersect);
}

GdiPlus::Status GdiPlusGraphics::IntersectClipI(const GdiPlusRect* rect) {
  return SetClip(rect, GdiPlus::CombineMode::Intersect);
}

GdiPlus::Status GdiPlusGraphics::GetClip(GdiPlusRegion* region) {
  if (!region) return record(kInvalidParameter);
  return call(GdipGetClip, native(region->Handle()));
}

GdiPlus::Status GdiPlusGraphics::GetClipBounds(GdiPlusRectF* rect) {
  if (!rect) return record(kInvalidParameter);
  return call(GdipGetClipBounds, blockOf(*rect));
}

GdiPlus::Status GdiPlusGraphics::GetClipBoundsI(GdiPlusRect* rect) {
  if (!rect) return record(kInvalidParameter);
  return call(GdipGetClipBoundsI, blockOf(*rect));
}

GdiPlus::Status GdiPlusGraphics::GetVisibleClipBounds(GdiPlusRectF* rect) {
  if (!rect) return record(kInvalidParameter);
  return call(GdipGetVisibleClipBounds, blockOf(*rect));
}

GdiPlus::Status GdiPlusGraphics::GetVisibleClipBoundsI(GdiPlusRect* rect) {
  if (!rect) return record(kInvalidParameter);
  return call(GdipGetVisibleClipBoundsI, blockOf(*rect));
}

bool GdiPlusGraphics::IsClipEmpty() { return read<Win32::BOOL>(GdipIsClipEmpty, 0) != 0; }

bool GdiPlusGraphics::IsVisible(const GdiPlusPointF* point) {
  if (!point) {
    record(kInvalidParameter);
    return false;
  }
  return IsVisible(point->X(), point->Y());
}

bool GdiPlusGraphics::IsVisible(const GdiPlusRectF* rect) {
  if (!rect) {
    record(kInvalidParameter);
    return false;
  }
  return IsVisible(rect->X(), rect->Y(), rect->Width(), rect->Height());
}

bool GdiPlusGraphics::IsVisible(float x, float y) {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return false;
  }
  Win32::BOOL visible = 0;
  record(Flat(GdipIsVisiblePoint, native(mHandle), x, y, &visible));
  return visible != 0;
}

bool GdiPlusGraphics::IsVisible(float x, float y, float width, float height) {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return false;
  }
  Win32::BOOL visible = 0;
  record(Flat(GdipIsVisibleRect, native(mHandle), x, y, width, height, &visible));
  return visible != 0;
}

bool GdiPlusGraphics::IsVisibleClipEmpty() { return read<Win32::BOOL>(GdipIsVisibleClipEmpty, 0) != 0; }

bool GdiPlusGraphics::IsVisibleI(const GdiPlusPoint* point) {
  if (!point) {
    record(kInvalidParameter);
    return false;
  }
  return IsVisible(real(point->X()), real(point->Y()));
}

bool GdiPlusGraphics::IsVisibleI(const GdiPlusRect* rect) {
  if (!rect) {
    record(kInvalidParameter);
    return false;
  }
  return IsVisible(real(rect->X()), real(rect->Y()), real(rect->Width()), real(rect->Height()));
}

bool GdiPlusGraphics::IsVisibleI(std::int64_t x, std::int64_t y) {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return false;
  }
  Win32::BOOL visible = 0;
  record(Flat(GdipIsVisiblePointI, native(mHandle), low32(x), low32(y), &visible));
  return visible != 0;
}

bool GdiPlusGraphics::IsVisibleI(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height) {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return false;
  }
  Win32::BOOL visible = 0;
  record(Flat(GdipIsVisibleRectI, native(mHandle), low32(x), low32(y), low32(width), low32(height), &visible));
  return visible != 0;
}

GdiPlus::Status GdiPlusGraphics::ResetClip() { return call(GdipResetClip); }

GdiPlus::Status GdiPlusGraphics::SetClip(const GdiPlusGraphics* graphics, GdiPlus::CombineMode mode) {
  if (!graphics) return record(kInvalidParameter);
  return call(GdipSetClipGraphics, native(graphics->Handle()), mode32(mode));
}

GdiPlus::Status GdiPlusGraphics::SetClip(const GdiPlusGraphicsPath* path, GdiPlus::CombineMode mode) {
  if (!path) return record(kInvalidParameter);
  return call(GdipSetClipPath, native(path->Handle()), mode32(mode));
}

GdiPlus::Status GdiPlusGraphics::SetClip(const GdiPlusRect* rect, GdiPlus::CombineMode mode) {
  if (!rect) return record(kInvalidParameter);
  return call(GdipSetClipRectI, low32(rect->X()), low32(rect->Y()), low32(rect->Width()), low32(rect->Height()),
              mode32(mode));
}

GdiPlus::Status GdiPlusGraphics::SetClip(const GdiPlusRectF* rect, GdiPlus::CombineMode mode) {
  if (!rect) return record(kInvalidParameter);
  return call(GdipSetClipRect, rect->X(), rect->Y(), rect->Width(), rect->Height(), mode32(mode));
}

GdiPlus::Status GdiPlusGraphics::SetClip(const GdiPlusRegion* region, GdiPlus::CombineMode mode) {
  if (!region) return record(kInvalidParameter);
  return call(GdipSetClipRegion, native(region->Handle()), mode32(mode));
}

GdiPlus::Status GdiPlusGraphics::SetClip(std::uintptr_t hrgn, GdiPlus::CombineMode mode) {
  return call(GdipSetClipHrgn, hrgn, mode32(mode));
}

GdiPlus::Status GdiPlusGraphics::TranslateClip(float dx, float dy) { return call(GdipTranslateClip, dx, dy); }

GdiPlus::Status GdiPlusGraphics::TranslateClipI(std::int64_t dx, std::int64_t dy) {
  return call(GdipTranslateClipI, low32(dx), low32(dy));
}
