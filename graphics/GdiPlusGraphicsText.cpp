// GdiPlusGraphics: drawing and measuring text.
//
// GDI+ reads as many UTF-16 units as a length announces, and one position a
// glyph: lengths are cut to the text, a block of 16-bit units always ends in
// a zero unit, and too few positions give 2 without a call.
#include "common/ByteBlock.h"
#include "graphics/GdiPlusBrush.h"
#include "graphics/GdiPlusFont.h"
#include "graphics/GdiPlusGraphics.h"
#include "graphics/GdiPlusMatrix.h"
#include "graphics/GdiPlusPointF.h"
#include "graphics/GdiPlusRectF.h"
#include "graphics/GdiPlusRegion.h"
#include "graphics/GdiPlusSizeF.h"
#include "graphics/GdiPlusStringFormat.h"
#include "platform/gdiplus/GdiPlusFlat.h"

#include <algorithm>
#include <cstring>

using namespace GdiPlusFlat;

namespace {

// Driver-string flag: only the first glyph's position is given, the others
// follow from the font's advances.
constexpr std::int64_t kRealizedAdvance = 4;

const char16_t* utf16Of(const QString& text) noexcept { return reinterpret_cast<const char16_t*>(text.utf16()); }

// A text length for GDI+: -1 stays (GDI+ stops at the terminating zero), a
// longer one is cut to the text; below -1 is refused (false).
bool textLength(const QString& text, std::int64_t length, std::int32_t& result) noexcept {
  if (length < -1) return false;
  result = static_cast<std::int32_t>(length == -1 ? -1 : std::min<std::int64_t>(length, text.size()));
  return true;
}

// The 16-bit units of a driver string, followed by a zero unit, and the
// length GDI+ gets. False when the length is below -1 or the positions are
// fewer than GDI+ reads for it.
bool driverText(const ByteBlock& text, std::int64_t length, std::int64_t flags, std::size_t positions,
                std::vector<char16_t>& units, std::int32_t& result) {
  if (length < -1) return false;
  const QByteArray& bytes = text.Bytes();
  units.assign(static_cast<std::size_t>(bytes.size() / 2) + 1, u'\0');
  std::memcpy(units.data(), bytes.constData(), (units.size() - 1) * 2);
  const std::size_t available = units.size() - 1;
  std::size_t glyphs = 0;
  if (length == -1) {
    glyphs = static_cast<std::size_t>(std::find(units.begin(), units.end(), u'\0') - units.begin());
    result = -1;
  } else {
    glyphs = std::min<std::size_t>(static_cast<std::size_t>(length), available);
    result = static_cast<std::int32_t>(glyphs);
  }
  const std::size_t needed = (flags & kRealizedAdvance) != 0 ? std::min<std::size_t>(glyphs, 1) : glyphs;
  return positions >= needed;
}

}  // namespace

GdiPlus::Status GdiPlusGraphics::DrawDriverString(const ByteBlock* text, std::int64_t length, const GdiPlusFont* font,
                                                  const GdiPlusBrush* brush, const PointsF* positions,
                                                  std::int64_t flags, const GdiPlusMatrix* transform) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  if (!positions) throwNil("position array");
  const std::vector<unsigned char> block = marshal(positions, static_cast<std::int64_t>(positions->size()));
  bind(GdipDrawDriverString);
  if (!text) throwNil("text");
  std::vector<char16_t> units;
  std::int32_t passed = 0;
  if (!driverText(*text, length, flags, positions->size(), units, passed)) return record(kInvalidParameter);
  return record(Flat(GdipDrawDriverString, native(mHandle), static_cast<const void*>(units.data()), passed,
                     handleOrNull(font), handleOrNull(brush), static_cast<const void*>(block.data()), low32(flags),
                     handleOrNull(transform)));
}

GdiPlus::Status GdiPlusGraphics::DrawsString(const QString& text, std::int64_t length, const GdiPlusFont* font,
                                             const GdiPlusPointF* origin, const GdiPlusStringFormat* format,
                                             const GdiPlusBrush* brush) {
  if (!origin) return record(kInvalidParameter);
  const GdiPlusRectF layout(origin->X(), origin->Y(), 0, 0);
  return DrawsString(text, length, font, &layout, format, brush);
}

GdiPlus::Status GdiPlusGraphics::DrawsString(const QString& text, std::int64_t length, const GdiPlusFont* font,
                                             const GdiPlusRectF* layout, const GdiPlusBrush* brush) {
  return DrawsString(text, length, font, layout, static_cast<const GdiPlusStringFormat*>(nullptr), brush);
}

GdiPlus::Status GdiPlusGraphics::DrawsString(const QString& text, std::int64_t length, const GdiPlusFont* font,
                                             const GdiPlusRectF* layout, const GdiPlusStringFormat* format,
                                             const GdiPlusBrush* brush) {
  if (!layout) return record(kInvalidParameter);
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  std::int32_t passed = 0;
  if (!textLength(text, length, passed)) return record(kInvalidParameter);
  return record(Flat(GdipDrawString, native(mHandle), utf16Of(text), passed, handleOrNull(font),
                     static_cast<const void*>(layout->Operator_Convert().data()), handleOrNull(format),
                     handleOrNull(brush)));
}

GdiPlus::Status GdiPlusGraphics::MeasureCharacterRanges(const QString& text, std::int64_t length,
                                                        const GdiPlusFont* font, const GdiPlusRectF* layout,
                                                        const GdiPlusStringFormat* format, std::int64_t regionCount,
                                                        const Regions* regions) {
  if (!layout || regionCount < 0) return record(kInvalidParameter);
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  std::vector<Native> handles(static_cast<std::size_t>(regionCount));
  for (std::int64_t i = 0; i < regionCount; ++i) {
    if (!regions) throwNil("region array");
    handles[static_cast<std::size_t>(i)] = native(objectAt(*regions, i).Handle());
  }
  std::int32_t passed = 0;
  if (!textLength(text, length, passed)) return record(kInvalidParameter);
  return record(Flat(GdipMeasureCharacterRanges, native(mHandle), utf16Of(text), passed, handleOrNull(font),
                     static_cast<const void*>(layout->Operator_Convert().data()), handleOrNull(format),
                     low32(regionCount), handles.data()));
}

GdiPlus::Status GdiPlusGraphics::MeasureDriverString(const ByteBlock* text, std::int64_t length,
                                                     const GdiPlusFont* font, const PointsF* positions,
                                                     std::int64_t flags, const GdiPlusMatrix* transform,
                                                     GdiPlusRectF* boundingBox) {
  if (!boundingBox) return record(kInvalidParameter);
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  if (!positions) throwNil("position array");
  const std::vector<unsigned char> block = marshal(positions, static_cast<std::int64_t>(positions->size()));
  bind(GdipMeasureDriverString);
  if (!text) throwNil("text");
  std::vector<char16_t> units;
  std::int32_t passed = 0;
  if (!driverText(*text, length, flags, positions->size(), units, passed)) return record(kInvalidParameter);
  return record(Flat(GdipMeasureDriverString, native(mHandle), static_cast<const void*>(units.data()), passed,
                     handleOrNull(font), static_cast<const void*>(block.data()), low32(flags), handleOrNull(transform),
                     static_cast<void*>(boundingBox->Operator_Convert().data())));
}

GdiPlus::Status GdiPlusGraphics::MeasureString(const QString& text, std::int64_t length, const GdiPlusFont* font,
                                               const GdiPlusPointF* origin, const GdiPlusSizeF* size,
                                               const GdiPlusStringFormat* format, GdiPlusRectF* boundingBox) {
  if (!origin || !size || !boundingBox) return record(kInvalidParameter);
  const GdiPlusRectF layout(origin->X(), origin->Y(), size->Width(), size->Height());
  return MeasureString(text, length, font, &layout, format, boundingBox);
}

GdiPlus::Status GdiPlusGraphics::MeasureString(const QString& text, std::int64_t length, const GdiPlusFont* font,
                                               const GdiPlusPointF* origin, const GdiPlusSizeF* size,
                                               const GdiPlusStringFormat* format, GdiPlusRectF* boundingBox,
                                               std::int64_t& codepointsFitted) {
  if (!origin || !size || !boundingBox) return record(kInvalidParameter);
  const GdiPlusRectF layout(origin->X(), origin->Y(), size->Width(), size->Height());
  return MeasureString(text, length, font, &layout, format, boundingBox, codepointsFitted);
}

GdiPlus::Status GdiPlusGraphics::MeasureString(const QString& text, std::int64_t length, const GdiPlusFont* font,
                                               const GdiPlusPointF* origin, const GdiPlusSizeF* size,
                                               const GdiPlusStringFormat* format, GdiPlusRectF* boundingBox,
                                               std::int64_t& codepointsFitted, std::int64_t& linesFilled) {
  if (!origin || !size || !boundingBox) return record(kInvalidParameter);
  const GdiPlusRectF layout(origin->X(), origin->Y(), size->Width(), size->Height());
  return MeasureString(text, length, font, &layout, format, boundingBox, codepointsFitted, linesFilled);
}

GdiPlus::Status GdiPlusGraphics::MeasureString(const QString& text, std::int64_t length, const GdiPlusFont* font,
                                               const GdiPlusPointF* origin, const GdiPlusStringFormat* format,
                                               GdiPlusRectF* boundingBox) {
  if (!boundingBox || !origin) return record(kInvalidParameter);
  bind(GdipMeasureString);
  if (!font) throwNil("font");
  const GdiPlusRectF layout(origin->X(), origin->Y(), 0, 0);
  if (!format) throwNil("string format");
  std::int32_t passed = 0;
  if (!textLength(text, length, passed)) return record(kInvalidParameter);
  return record(Flat(GdipMeasureString, native(mHandle), utf16Of(text), passed, native(font->Handle()),
                     static_cast<const void*>(layout.Operator_Convert().data()), native(format->Handle()),
                     static_cast<void*>(boundingBox->Operator_Convert().data()), static_cast<std::int32_t*>(nullptr),
                     static_cast<std::int32_t*>(nullptr)));
}

GdiPlus::Status GdiPlusGraphics::MeasureString(const QString& text, std::int64_t length, const GdiPlusFont* font,
                                               const GdiPlusRectF* layout, const GdiPlusStringFormat* format,
                                               GdiPlusRectF* boundingBox) {
  std::int64_t codepointsFitted = 0;
  std::int64_t linesFilled = 0;
  return MeasureString(text, length, font, layout, format, boundingBox, codepointsFitted, linesFilled);
}

GdiPlus::Status GdiPlusGraphics::MeasureString(const QString& text, std::int64_t length, const GdiPlusFont* font,
                                               const GdiPlusRectF* layout, const GdiPlusStringFormat* format,
                                               GdiPlusRectF* boundingBox, std::int64_t& codepointsFitted) {
  std::int64_t linesFilled = 0;
  return MeasureString(text, length, font, layout, format, boundingBox, codepointsFitted, linesFilled);
}

GdiPlus::Status GdiPlusGraphics::MeasureString(const QString& text, std::int64_t length, const GdiPlusFont* font,
                                               const GdiPlusRectF* layout, const GdiPlusStringFormat* format,
                                               GdiPlusRectF* boundingBox, std::int64_t& codepointsFitted,
                                               std::int64_t& linesFilled) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  if (!layout || !boundingBox) return record(kInvalidParameter);
  std::int32_t passed = 0;
  if (!textLength(text, length, passed)) return record(kInvalidParameter);
  std::int32_t fitted = 0;
  std::int32_t lines = 0;
  if (record(Flat(GdipMeasureString, native(mHandle), utf16Of(text), passed, handleOrNull(font),
                  static_cast<const void*>(layout->Operator_Convert().data()), handleOrNull(format),
                  static_cast<void*>(boundingBox->Operator_Convert().data()), &fitted, &lines)) == kOk) {
    codepointsFitted = fitted;
    linesFilled = lines;
  }
  return mLastResult;
}

GdiPlus::Status GdiPlusGraphics::measureInSize(
    const GdiPlusSizeF* layoutSize, GdiPlusSizeF* size,
    const std::function<GdiPlus::Status(const GdiPlusRectF*, GdiPlusRectF*)>& measure) {
  if (!size || !layoutSize) return record(kInvalidParameter);
  const GdiPlusRectF layout(0, 0, layoutSize->Width(), layoutSize->Height());
  GdiPlusRectF box;
  if (record(measure(&layout, &box)) == kOk) {
    size->setWidth(box.Width());
    size->setHeight(box.Height());
  }
  return mLastResult;
}

GdiPlus::Status GdiPlusGraphics::MeasureString(const QString& text, std::int64_t length, const GdiPlusFont* font,
                                               const GdiPlusSizeF* layoutSize, const GdiPlusStringFormat* format,
                                               GdiPlusSizeF* size) {
  return measureInSize(layoutSize, size, [&](const GdiPlusRectF* layout, GdiPlusRectF* box) {
    return MeasureString(text, length, font, layout, format, box);
  });
}

GdiPlus::Status GdiPlusGraphics::MeasureString(const QString& text, std::int64_t length, const GdiPlusFont* font,
                                               const GdiPlusSizeF* layoutSize, const GdiPlusStringFormat* format,
                                               GdiPlusSizeF* size, std::int64_t& codepointsFitted) {
  return measureInSize(layoutSize, size, [&](const GdiPlusRectF* layout, GdiPlusRectF* box) {
    return MeasureString(text, length, font, layout, format, box, codepointsFitted);
  });
}

GdiPlus::Status GdiPlusGraphics::MeasureString(const QString& text, std::int64_t length, const GdiPlusFont* font,
                                               const GdiPlusSizeF* layoutSize, const GdiPlusStringFormat* format,
                                               GdiPlusSizeF* size, std::int64_t& codepointsFitted,
                                               std::int64_t& linesFilled) {
  return measureInSize(layoutSize, size, [&](const GdiPlusRectF* layout, GdiPlusRectF* box) {
    return MeasureString(text, length, font, layout, format, box, codepointsFitted, linesFilled);
  });
}
