#include "graphics/GdiPlusImage.h"

#include "common/RuntimeException.h"
#include "graphics/GdiPlusRectF.h"
#include "graphics/GdiPlusSizeF.h"
#include "platform/gdiplus/GdiPlusFlat.h"

#include <cstring>

using namespace GdiPlusFlat;

namespace {
constexpr qsizetype kPropertyRecordSize = 24;
constexpr qsizetype kEncoderParameterSize = 32;
constexpr qsizetype kEncoderHeaderSize = 8;
std::uint32_t u32(std::int64_t value) { return static_cast<std::uint32_t>(value); }
}  // namespace

GdiPlusImage::GdiPlusImage(const QString& file, bool useEmbeddedColorManagement) {
  load(useEmbeddedColorManagement ? GdipLoadImageFromFileICM : GdipLoadImageFromFile, file);
}

void GdiPlusImage::load(const Export<FlatStatus(const char16_t*, Native*)>& function, const QString& file) {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return;
  }
  const std::u16string name = wide(file);
  Native image = nullptr;
  record(Flat(function, name.c_str(), &image));
  mHandle = handleOf(image);
}

GdiPlusImage::~GdiPlusImage() {
  if (mHandle == 0) return;
  try {
    (void)Flat(GdipDisposeImage, native(mHandle));
  } catch (const RuntimeException& error) {
    reportUnreleased(error.Message);
  } catch (...) {
    reportUnreleased(QString::fromLatin1(GdipDisposeImage.name));
  }
  mHandle = 0;
}

std::shared_ptr<GdiPlusImage> GdiPlusImage::FromFile(const QString& file, bool useEmbeddedColorManagement) {
  return std::make_shared<GdiPlusImage>(file, useEmbeddedColorManagement);
}

GdiPlus::Status GdiPlusImage::GetLastStatus() noexcept {
  const GdiPlus::Status status = mLastResult;
  mLastResult = kOk;
  return status;
}

std::shared_ptr<GdiPlusImage> GdiPlusImage::Clone() {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return nullptr;
  }
  Native copy = nullptr;
  if (record(Flat(GdipCloneImage, native(mHandle), &copy)) != kOk) return nullptr;
  return std::make_shared<GdiPlusImage>(handleOf(copy), mLastResult);
}

std::shared_ptr<GdiPlusImage> GdiPlusImage::GetThumbnailImage(std::int64_t width, std::int64_t height) {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return nullptr;
  }
  Native thumbnail = nullptr;
  if (record(Flat(GdipGetImageThumbnail, native(mHandle), u32(width), u32(height), &thumbnail, nullptr, nullptr)) !=
      kOk) {
    return nullptr;
  }
  return std::make_shared<GdiPlusImage>(handleOf(thumbnail), mLastResult);
}

std::int64_t GdiPlusImage::GetWidth() { return readValue<std::uint32_t>(GdipGetImageWidth); }
std::int64_t GdiPlusImage::GetHeight() { return readValue<std::uint32_t>(GdipGetImageHeight); }
float GdiPlusImage::GetHorizontalResolution() { return readValue<float>(GdipGetImageHorizontalResolution); }
float GdiPlusImage::GetVerticalResolution() { return readValue<float>(GdipGetImageVerticalResolution); }
GdiPlus::ImageFlags GdiPlusImage::GetFlags() {
  return static_cast<GdiPlus::ImageFlags>(readValue<std::uint32_t>(GdipGetImageFlags));
}
GdiPlus::PixelFormat GdiPlusImage::GetPixelFormat() {
  return static_cast<GdiPlus::PixelFormat>(readValue<std::int32_t>(GdipGetImagePixelFormat));
}
GdiPlus::ImageType GdiPlusImage::GetType() {
  return static_cast<GdiPlus::ImageType>(readValue<std::int32_t>(GdipGetImageType));
}

GdiPlus::Status GdiPlusImage::GetBounds(GdiPlusRectF* rect, GdiPlus::Unit& unit) {
  if (!rect) return record(kInvalidParameter);
  return call(GdipGetImageBounds, static_cast<void*>(rect->Operator_Convert().data()),
              reinterpret_cast<std::int32_t*>(&unit));
}

GdiPlus::Status GdiPlusImage::GetPhysicalDimension(GdiPlusSizeF* size) {
  if (!size) return record(kInvalidParameter);
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  float width = 0;
  float height = 0;
  record(Flat(GdipGetImageDimension, native(mHandle), &width, &height));
  size->setWidth(width);
  size->setHeight(height);
  return mLastResult;
}

GdiPlus::Status GdiPlusImage::GetRawFormat(GdiPlus::CLSID& format) {
  return call(GdipGetImageRawFormat, static_cast<void*>(&format));
}

std::int64_t GdiPlusImage::GetFrameDimensionsCount() {
  return readValue<std::uint32_t>(GdipImageGetFrameDimensionsCount);
}

GdiPlus::Status GdiPlusImage::GetFrameDimensionsList(std::vector<GdiPlus::CLSID>& dimensions, std::int64_t count) {
  if (count < 0) return record(kInvalidParameter);
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  std::vector<GdiPlus::CLSID> block(static_cast<std::size_t>(count));
  const GdiPlus::Status status =
      record(Flat(GdipImageGetFrameDimensionsList, native(mHandle), static_cast<void*>(block.data()), u32(count)));
  if (status != kOk) return status;
  for (std::int64_t i = 0; i < count; ++i) {
    checkIndex(static_cast<std::int64_t>(dimensions.size()), i);
    dimensions[static_cast<std::size_t>(i)] = block[static_cast<std::size_t>(i)];
  }
  return status;
}

std::int64_t GdiPlusImage::GetFrameCount(const GdiPlus::CLSID& dimension) {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return 0;
  }
  std::uint32_t count = 0;
  record(Flat(GdipImageGetFrameCount, native(mHandle), static_cast<const void*>(&dimension), &count));
  return count;
}

GdiPlus::Status GdiPlusImage::SelectActiveFrame(const GdiPlus::CLSID& dimension, std::int64_t index) {
  return call(GdipImageSelectActiveFrame, static_cast<const void*>(&dimension), u32(index));
}

std::int64_t GdiPlusImage::GetPaletteSize() { return readValue<std::int32_t>(GdipGetImagePaletteSize); }

GdiPlus::Status GdiPlusImage::GetPalette(QByteArray* block, std::int64_t size) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  if (!block) throwNil("palette block");
  // GDI+ writes as much as the size says: never more than the block holds.
  if (size < 0 || size > block->size()) return record(kInvalidParameter);
  return record(
      Flat(GdipGetImagePalette, native(mHandle), static_cast<void*>(block->data()), static_cast<std::int32_t>(size)));
}

GdiPlus::Status GdiPlusImage::SetPalette(const GdiPlus::ColorPalette& palette) {
  // The record has room for two entries; GDI+ reads as many as its count.
  if (palette.Count > 2) return record(kInvalidParameter);
  return call(GdipSetImagePalette, static_cast<const void*>(&palette));
}

std::int64_t GdiPlusImage::GetPropertyCount() { return readValue<std::uint32_t>(GdipGetPropertyCount); }

GdiPlus::Status GdiPlusImage::GetPropertyIdList(std::int64_t count, std::vector<std::uint32_t>* list) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  if (count < 0) return record(kInvalidParameter);
  std::vector<std::uint32_t> block(static_cast<std::size_t>(count));
  const GdiPlus::Status status = record(Flat(GdipGetPropertyIdList, native(mHandle), u32(count), block.data()));
  if (status != kOk) return status;
  if (!list) throwNil("property id list");
  *list = std::move(block);
  return status;
}

std::int64_t GdiPlusImage::GetPropertyItemSize(std::uint32_t id) {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return 0;
  }
  std::uint32_t size = 0;
  record(Flat(GdipGetPropertyItemSize, native(mHandle), id, &size));
  return size;
}

GdiPlus::Status GdiPlusImage::GetPropertyItem(std::uint32_t id, std::int64_t size, QByteArray* block) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  if (!block) throwNil("property item block");
  if (size < 0 || size > block->size()) return record(kInvalidParameter);
  return record(Flat(GdipGetPropertyItem, native(mHandle), id, u32(size), static_cast<void*>(block->data())));
}

GdiPlus::Status GdiPlusImage::GetPropertySize(std::int64_t& totalSize, std::int64_t& count) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  std::uint32_t total = 0;
  std::uint32_t number = 0;
  record(Flat(GdipGetPropertySize, native(mHandle), &total, &number));
  totalSize = total;
  count = number;
  return mLastResult;
}

GdiPlus::Status GdiPlusImage::GetAllPropertyItems(std::int64_t totalSize, std::int64_t count,
                                                  std::vector<GdiPlus::PropertyItem>* items, QByteArray* values) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  // The records lie back to back at the start of the block.
  if (totalSize < 0 || count < 0 || count * kPropertyRecordSize > totalSize) return record(kInvalidParameter);
  if (!values) throwNil("property value block");
  QByteArray block(static_cast<qsizetype>(totalSize), '\0');
  const GdiPlus::Status status = record(
      Flat(GdipGetAllPropertyItems, native(mHandle), u32(totalSize), u32(count), static_cast<void*>(block.data())));
  if (status != kOk) return status;
  if (!items) throwNil("property items");
  *values = block;
  // The value addresses are moved from GDI+'s block to the caller's copy.
  const auto from = reinterpret_cast<std::uintptr_t>(block.constData());
  const auto to = reinterpret_cast<std::uintptr_t>(values->constData());
  items->clear();
  for (std::int64_t i = 0; i < count; ++i) {
    GdiPlus::PropertyItem item;
    std::memcpy(&item, block.constData() + i * kPropertyRecordSize, sizeof item);
    if (item.value >= from && item.value < from + std::uintptr_t(totalSize)) item.value = item.value - from + to;
    items->push_back(item);
  }
  return status;
}

GdiPlus::Status GdiPlusImage::RemovePropertyItem(std::uint32_t id) { return call(GdipRemovePropertyItem, id); }

GdiPlus::Status GdiPlusImage::SetPropertyItem(const GdiPlus::PropertyItem& item) {
  return call(GdipSetPropertyItem, static_cast<const void*>(&item));
}

GdiPlus::Status GdiPlusImage::RotateFlip(GdiPlus::RotateFlipType kind) {
  return call(GdipImageRotateFlip, static_cast<std::int32_t>(kind));
}

std::int64_t GdiPlusImage::GetEncoderParameterListSize(const GdiPlus::CLSID& encoder) {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return 0;
  }
  std::uint32_t size = 0;
  record(Flat(GdipGetEncoderParameterListSize, native(mHandle), static_cast<const void*>(&encoder), &size));
  return size;
}

GdiPlus::Status GdiPlusImage::GetEncoderParameterList(const GdiPlus::CLSID& encoder, std::int64_t size,
                                                      GdiPlusEncoderParameters* parameters) {
  if (!parameters) return record(kInvalidParameter);
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  QByteArray& block = parameters->Operator_Convert();
  if (size < 0 || size > block.size()) return record(kInvalidParameter);
  return record(Flat(GdipGetEncoderParameterList, native(mHandle), static_cast<const void*>(&encoder), u32(size),
                     static_cast<void*>(block.data())));
}

GdiPlus::Status GdiPlusImage::Save(const QString& file, const GdiPlus::CLSID& encoder,
                                   GdiPlusEncoderParameters* parameters) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  bind(GdipSaveImageToFile);
  const std::u16string name = wide(file);
  if (!parameters) throwNil("encoder parameters");
  return record(Flat(GdipSaveImageToFile, native(mHandle), name.c_str(), static_cast<const void*>(&encoder),
                     static_cast<const void*>(parameters->Operator_Convert().constData())));
}

GdiPlus::Status GdiPlusImage::SaveAdd(GdiPlusEncoderParameters* parameters) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  if (!parameters) throwNil("encoder parameters");
  return record(
      Flat(GdipSaveAdd, native(mHandle), static_cast<const void*>(parameters->Operator_Convert().constData())));
}

GdiPlus::Status GdiPlusImage::SaveAdd(const GdiPlusImage* image, GdiPlusEncoderParameters* parameters) {
  if (!image) return record(kInvalidParameter);
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  if (!parameters) throwNil("encoder parameters");
  return record(Flat(GdipSaveAddImage, native(mHandle), native(image->Handle()),
                     static_cast<const void*>(parameters->Operator_Convert().constData())));
}

std::uint32_t GdiPlusEncoderParameters::Count() const noexcept {
  std::uint32_t count = 0;
  std::memcpy(&count, mBacking.constData(), sizeof count);
  return count;
}

void GdiPlusEncoderParameters::setCount(std::uint32_t count) {
  mBacking = QByteArray(kEncoderHeaderSize + kEncoderParameterSize * qsizetype(count), '\0');
  std::memcpy(mBacking.data(), &count, sizeof count);
}

qsizetype GdiPlusEncoderParameters::offsetOf(std::int64_t index) const {
  // GDI+ may have written fewer entries than the block has room for, or (a
  // caller's block) claim more: both bounds hold.
  const std::int64_t room = (mBacking.size() - kEncoderHeaderSize) / kEncoderParameterSize;
  if (index < 0 || index >= std::int64_t(Count()) || index >= room) {
    throw OutOfBoundsException(QStringLiteral("Encoder parameter %1 outside %2").arg(index).arg(Count()));
  }
  return kEncoderHeaderSize + kEncoderParameterSize * qsizetype(index);
}

void GdiPlusEncoderParameters::GetParameter(std::int64_t index, GdiPlus::EncoderParameter& parameter) const {
  std::memcpy(&parameter, mBacking.constData() + offsetOf(index), kEncoderParameterSize);
}

void GdiPlusEncoderParameters::SetParameter(std::int64_t index, const GdiPlus::EncoderParameter& parameter) {
  std::memcpy(mBacking.data() + offsetOf(index), &parameter, kEncoderParameterSize);
}
