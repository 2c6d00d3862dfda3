// GdiPlusGraphics: walking a metafile's records through a caller's
// enumerator.
#include "graphics/GdiPlusGraphics.h"
#include "graphics/GdiPlusImageAttributes.h"
#include "graphics/GdiPlusMetaFile.h"
#include "graphics/GdiPlusPoint.h"
#include "graphics/GdiPlusPointF.h"
#include "graphics/GdiPlusRect.h"
#include "graphics/GdiPlusRectF.h"
#include "platform/gdiplus/GdiPlusFlat.h"

using namespace GdiPlusFlat;

namespace {

std::int32_t unit32(GdiPlus::Unit unit) noexcept { return static_cast<std::int32_t>(unit); }

// The address of a value's own block; only taken once the value was tested.
template <typename T>
const void* blockOf(const T* value) noexcept {
  return value ? static_cast<const void*>(value->Operator_Convert().data()) : nullptr;
}

}  // namespace

GdiPlus::Status GdiPlusGraphics::enumerate(const std::shared_ptr<MetafileEnumerator>& callback,
                                           const QVariant& callbackData,
                                           const std::function<GdiPlus::Status()>& flatCall) {
  mCurrentMetafileCallback = callback;
  mStupidCallbackDataHack = callbackData;
  const GdiPlus::Status status = record(callingBack(flatCall));
  mCurrentMetafileCallback = nullptr;
  mStupidCallbackDataHack = QVariant();
  return status;
}

template <typename F, typename... G>
GdiPlus::Status GdiPlusGraphics::enumerateWith(const Export<F>& function, bool required,
                                               const GdiPlusMetaFile* metafile,
                                               const std::shared_ptr<MetafileEnumerator>& callback,
                                               const QVariant& callbackData, const GdiPlusImageAttributes* attributes,
                                               G... geometry) {
  if (!callback || !required) return record(kInvalidParameter);
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  return enumerate(callback, callbackData, [&] {
    return Flat(function, native(mHandle), handleOrNull(metafile), geometry..., &PrivateEnumerateMetafileProc,
                static_cast<void*>(nullptr), handleOrNull(attributes));
  });
}

template <typename T, typename F, typename... S>
GdiPlus::Status GdiPlusGraphics::enumerateOnCorners(const Export<F>& function, bool required,
                                                    const GdiPlusMetaFile* metafile, const Array<T>* destination,
                                                    std::int64_t count,
                                                    const std::shared_ptr<MetafileEnumerator>& callback,
                                                    const QVariant& callbackData,
                                                    const GdiPlusImageAttributes* attributes, S... source) {
  if (!callback || !required || count < 0) return record(kInvalidParameter);
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  const std::vector<unsigned char> block = marshal(destination, count);
  return enumerateWith(function, true, metafile, callback, callbackData, attributes,
                       static_cast<const void*>(block.data()), low32(count), source...);
}

GdiPlus::Status GdiPlusGraphics::EnumerateMetafile(const GdiPlusMetaFile* metafile, const PointsF* destination,
                                                   std::int64_t count, const GdiPlusRectF* source, GdiPlus::Unit unit,
                                                   const std::shared_ptr<MetafileEnumerator>& callback,
                                                   const QVariant& callbackData,
                                                   const GdiPlusImageAttributes* attributes) {
  return enumerateOnCorners(GdipEnumerateMetafileSrcRectDestPoints, source != nullptr, metafile, destination, count,
                            callback, callbackData, attributes, blockOf(source), unit32(unit));
}

GdiPlus::Status GdiPlusGraphics::EnumerateMetafile(const GdiPlusMetaFile* metafile, const PointsF* destination,
                                                   std::int64_t count,
                                                   const std::shared_ptr<MetafileEnumerator>& callback,
                                                   const QVariant& callbackData,
                                                   const GdiPlusImageAttributes* attributes) {
  return enumerateOnCorners(GdipEnumerateMetafileDestPoints, true, metafile, destination, count, callback, callbackData,
                            attributes);
}

GdiPlus::Status GdiPlusGraphics::EnumerateMetafile(const GdiPlusMetaFile* metafile, const GdiPlusPointF* destination,
                                                   const GdiPlusRectF* source, GdiPlus::Unit unit,
                                                   const std::shared_ptr<MetafileEnumerator>& callback,
                                                   const QVariant& callbackData,
                                                   const GdiPlusImageAttributes* attributes) {
  return enumerateWith(GdipEnumerateMetafileSrcRectDestPoint, destination && source, metafile, callback, callbackData,
                       attributes, blockOf(destination), blockOf(source), unit32(unit));
}

GdiPlus::Status GdiPlusGraphics::EnumerateMetafile(const GdiPlusMetaFile* metafile, const GdiPlusPointF* destination,
                                                   const std::shared_ptr<MetafileEnumerator>& callback,
                                                   const QVariant& callbackData,
                                                   const GdiPlusImageAttributes* attributes) {
  return enumerateWith(GdipEnumerateMetafileDestPoint, destination != nullptr, metafile, callback, callbackData,
                       attributes, blockOf(destination));
}

GdiPlus::Status GdiPlusGraphics::EnumerateMetafile(const GdiPlusMetaFile* metafile, const GdiPlusRectF* destination,
                                                   const GdiPlusRectF* source, GdiPlus::Unit unit,
                                                   const std::shared_ptr<MetafileEnumerator>& callback,
                                                   const QVariant& callbackData,
                                                   const GdiPlusImageAttributes* attributes) {
  return enumerateWith(GdipEnumerateMetafileSrcRectDestRect, destination && source, metafile, callback, callbackData,
                       attributes, blockOf(destination), blockOf(source), unit32(unit));
}

GdiPlus::Status GdiPlusGraphics::EnumerateMetafile(const GdiPlusMetaFile* metafile, const GdiPlusRectF* destination,
                                                   const std::shared_ptr<MetafileEnumerator>& callback,
                                                   const QVariant& callbackData,
                                                   const GdiPlusImageAttributes* attributes) {
  return enumerateWith(GdipEnumerateMetafileDestRect, destination != nullptr, metafile, callback, callbackData,
                       attributes, blockOf(destination));
}

GdiPlus::Status GdiPlusGraphics::EnumerateMetafileI(const GdiPlusMetaFile* metafile, const Points* destination,
                                                    std::int64_t count, const GdiPlusRect* source, GdiPlus::Unit unit,
                                                    const std::shared_ptr<MetafileEnumerator>& callback,
                                                    const QVariant& callbackData,
                                                    const GdiPlusImageAttributes* attributes) {
  return enumerateOnCorners(GdipEnumerateMetafileSrcRectDestPointsI, source != nullptr, metafile, destination, count,
                            callback, callbackData, attributes, blockOf(source), unit32(unit));
}

GdiPlus::Status GdiPlusGraphics::EnumerateMetafileI(const GdiPlusMetaFile* metafile, const Points* destination,
                                                    std::int64_t count,
                                                    const std::shared_ptr<MetafileEnumerator>& callback,
                                                    const QVariant& callbackData,
                                                    const GdiPlusImageAttributes* attributes) {
  return enumerateOnCorners(GdipEnumerateMetafileDestPointsI, true, metafile, destination, count, callback,
                            callbackData, attributes);
}

GdiPlus::Status GdiPlusGraphics::EnumerateMetafileI(const GdiPlusMetaFile* metafile, const GdiPlusPoint* destination,
                                                    const GdiPlusRect* source, GdiPlus::Unit unit,
                                                    const std::shared_ptr<MetafileEnumerator>& callback,
                                                    const QVariant& callbackData,
                                                    const GdiPlusImageAttributes* attributes) {
  return enumerateWith(GdipEnumerateMetafileSrcRectDestPointI, destination && source, metafile, callback, callbackData,
                       attributes, blockOf(destination), blockOf(source), unit32(unit));
}

GdiPlus::Status GdiPlusGraphics::EnumerateMetafileI(const GdiPlusMetaFile* metafile, const GdiPlusPoint* destination,
                                                    const std::shared_ptr<MetafileEnumerator>& callback,
                                                    const QVariant& callbackData,
                                                    const GdiPlusImageAttributes* attributes) {
  return enumerateWith(GdipEnumerateMetafileDestPointI, destination != nullptr, metafile, callback, callbackData,
                       attributes, blockOf(destination));
}

GdiPlus::Status GdiPlusGraphics::EnumerateMetafileI(const GdiPlusMetaFile* metafile, const GdiPlusRect* destination,
                                                    const GdiPlusRect* source, GdiPlus::Unit unit,
                                                    const std::shared_ptr<MetafileEnumerator>& callback,
                                                    const QVariant& callbackData,
                                                    const GdiPlusImageAttributes* attributes) {
  return enumerateWith(GdipEnumerateMetafileSrcRectDestRectI, destination && source, metafile, callback, callbackData,
                       attributes, blockOf(destination), blockOf(source), unit32(unit));
}

GdiPlus::Status GdiPlusGraphics::EnumerateMetafileI(const GdiPlusMetaFile* metafile, const GdiPlusRect* destination,
                                                    const std::shared_ptr<MetafileEnumerator>& callback,
                                                    const QVariant& callbackData,
                                                    const GdiPlusImageAttributes* attributes) {
  return enumerateWith(GdipEnumerateMetafileDestRectI, destination != nullptr, metafile, callback, callbackData,
                       attributes, blockOf(destination));
}
