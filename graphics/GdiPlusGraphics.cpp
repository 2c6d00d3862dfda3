// GdiPlusGraphics: construction, factories, clearing, containers, comments
// and the routes of GDI+'s callbacks.
#include "graphics/GdiPlusGraphics.h"

#include "common/ByteBlock.h"
#include "graphics/GdiPlusColor.h"
#include "graphics/GdiPlusImage.h"
#include "graphics/GdiPlusRect.h"
#include "graphics/GdiPlusRectF.h"
#include "graphics/ImageAborter.h"
#include "graphics/MetafileEnumerator.h"
#include "platform/gdiplus/GdiPlusFlat.h"

#include <exception>

using namespace GdiPlusFlat;

namespace {

// An error raised by the caller's object inside a flat call, held until GDI+
// returns, since no exception may cross the library.
std::exception_ptr gPendingCallbackError;

// A window's handle as GDI+ would take it. No widget's native window is ever
// asked for (that would break the stacking of the program's windows), and no
// GDI+ here draws on windows.
std::uintptr_t windowHandleOf(const QWidget* /*window*/) noexcept { return 0; }

}  // namespace

GdiPlusGraphics::GdiPlusGraphics(const GdiPlusImage* image) {
  if (!image) {
    record(kInvalidParameter);
    return;
  }
  create(GdipGetImageGraphicsContext, native(image->Handle()));
}

GdiPlusGraphics::GdiPlusGraphics(std::uintptr_t hdc) { create(GdipCreateFromHDC, hdc); }

GdiPlusGraphics::GdiPlusGraphics(std::uintptr_t hdc, std::uintptr_t device) { create(GdipCreateFromHDC2, hdc, device); }

GdiPlusGraphics::GdiPlusGraphics(const QWidget* window, bool useIcm) {
  if (!IsGdiPlusSupported()) return;
  const auto& function = useIcm ? GdipCreateFromHWNDICM : GdipCreateFromHWND;
  bind(function);
  if (!window) throwNil("window");
  create(function, windowHandleOf(window));
}

GdiPlusGraphics::~GdiPlusGraphics() { deleteNative(GdipDeleteGraphics, mHandle); }

GdiPlus::Status GdiPlusGraphics::GetLastStatus() noexcept {
  const GdiPlus::Status status = mLastResult;
  mLastResult = kOk;
  return status;
}

std::shared_ptr<GdiPlusGraphics> GdiPlusGraphics::FromHDC(std::uintptr_t hdc) {
  return std::make_shared<GdiPlusGraphics>(hdc);
}

std::shared_ptr<GdiPlusGraphics> GdiPlusGraphics::FromHDC(std::uintptr_t hdc, std::uintptr_t device) {
  return std::make_shared<GdiPlusGraphics>(hdc, device);
}

std::shared_ptr<GdiPlusGraphics> GdiPlusGraphics::FromHWND(const QWidget* window, bool useIcm) {
  return std::make_shared<GdiPlusGraphics>(window, useIcm);
}

std::shared_ptr<GdiPlusGraphics> GdiPlusGraphics::FromImage(const GdiPlusImage* image) {
  return std::make_shared<GdiPlusGraphics>(image);
}

std::uintptr_t GdiPlusGraphics::GetHalftonePalette() {
  if (!IsGdiPlusSupported()) return 0;
  return GdiPlusLibrary::Bind(GdipCreateHalftonePalette)();
}

GdiPlus::Status GdiPlusGraphics::AddMetafileComment(const ByteBlock* data, std::int64_t size) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  if (!data) return record(Flat(GdipComment, native(mHandle), 0u, static_cast<const void*>(nullptr)));
  // GDI+ reads as many bytes as it is told: never more than the block holds.
  if (size < 0 || size > data->Size()) return record(kInvalidParameter);
  return record(Flat(GdipComment, native(mHandle), static_cast<std::uint32_t>(size),
                     static_cast<const void*>(data->Bytes().constData())));
}

std::uint32_t GdiPlusGraphics::BeginContainer() {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return 0;
  }
  std::uint32_t state = 0;
  record(Flat(GdipBeginContainer2, native(mHandle), &state));
  return state;
}

template <typename R>
std::uint32_t GdiPlusGraphics::beginContainer(
    const Export<FlatStatus(Native, const void*, const void*, std::int32_t, std::uint32_t*)>& function,
    const R* destination, const R* source, GdiPlus::Unit unit) {
  if (!destination || !source) {
    record(kInvalidParameter);
    return 0;
  }
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return 0;
  }
  std::uint32_t state = 0;
  record(Flat(function, native(mHandle), static_cast<const void*>(destination->Operator_Convert().data()),
              static_cast<const void*>(source->Operator_Convert().data()), static_cast<std::int32_t>(unit), &state));
  return state;
}

std::uint32_t GdiPlusGraphics::BeginContainer(const GdiPlusRectF* destination, const GdiPlusRectF* source,
                                              GdiPlus::Unit unit) {
  return beginContainer(GdipBeginContainer, destination, source, unit);
}

std::uint32_t GdiPlusGraphics::BeginContainerI(const GdiPlusRect* destination, const GdiPlusRect* source,
                                               GdiPlus::Unit unit) {
  return beginContainer(GdipBeginContainerI, destination, source, unit);
}

GdiPlus::Status GdiPlusGraphics::Clear(const GdiPlusColor* color) {
  if (!color) throwNil("colour");
  return Clear(color->GetValue());
}

GdiPlus::Status GdiPlusGraphics::Clear(std::uint32_t argb) { return call(GdipGraphicsClear, argb); }

GdiPlus::Status GdiPlusGraphics::EndContainer(std::uint32_t state) { return call(GdipEndContainer, state); }

GdiPlus::Status GdiPlusGraphics::callingBack(const std::function<GdiPlus::Status()>& flatCall) {
  // An error held for an outer call stays held for it; this call starts clean.
  std::exception_ptr outer = std::exchange(gPendingCallbackError, nullptr);
  GdiPlus::Status status = kOk;
  try {
    status = flatCall();
  } catch (...) {
    gPendingCallbackError = std::move(outer);
    throw;
  }
  std::exception_ptr mine = std::exchange(gPendingCallbackError, std::move(outer));
  if (mine) std::rethrow_exception(mine);
  return status;
}

std::int32_t GdiPlusGraphics::PrivateImageAbort(void* /*callbackData*/) {
  if (gPendingCallbackError) return 0;  // GDI+ finishes the drawing; the error waits
  const std::shared_ptr<ImageAborter> callback = mCurrentImageAbortCallback;
  if (!callback) return 0;
  try {
    return callback->ImageAbort(mStupidCallbackDataHack) ? 1 : 0;
  } catch (...) {
    gPendingCallbackError = std::current_exception();
    return 0;
  }
}

std::int32_t GdiPlusGraphics::PrivateEnumerateMetafileProc(std::int32_t recordType, std::uint32_t flags,
                                                           std::uint32_t dataSize, const unsigned char* data,
                                                           void* /*callbackData*/) {
  if (gPendingCallbackError) return 0;  // ends the enumeration; the error waits
  const std::shared_ptr<MetafileEnumerator> callback = mCurrentMetafileCallback;
  if (!callback) return 0;
  try {
    // A view of GDI+'s record bytes, not a copy.
    const ByteBlock block(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), data ? static_cast<qsizetype>(dataSize) : 0));
    return callback->EnumerateMetafileProc(static_cast<GdiPlus::EmfPlusRecordType>(recordType), flags, dataSize, block,
                                           mStupidCallbackDataHack)
               ? 1
               : 0;
  } catch (...) {
    gPendingCallbackError = std::current_exception();
    return 0;
  }
}
