#pragma once
// A native GDI+ image (bitmaps and metafiles derive from it): size,
// resolution, format, frames, palette, property items, rotation, thumbnails
// and saving through an encoder. Picture files are read through the GDI+
// binding, which decodes them with Qt (platform/gdiplus).
#include "graphics/GdiPlusBase.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class GdiPlusEncoderParameters;
class GdiPlusRectF;
class GdiPlusSizeF;

class GdiPlusImage : public GdiPlusBase {
 public:
  // Takes ownership of a native image, with no GDI+ call.
  GdiPlusImage(std::uintptr_t handle, GdiPlus::Status status) noexcept : mHandle(handle), mLastResult(status) {}
  // Reads a picture file; the status tells whether it was read.
  GdiPlusImage(const QString& file, bool useEmbeddedColorManagement);
  // Disposes of the native image whenever one is held.
  ~GdiPlusImage() override;

  // A new image made from the file whatever the status.
  [[nodiscard]] static std::shared_ptr<GdiPlusImage> FromFile(const QString& file, bool useEmbeddedColorManagement);

  [[nodiscard]] std::uintptr_t Handle() const noexcept { return mHandle; }
  // Takes the native image without disposing of the one held before.
  void Handle(std::uintptr_t handle) noexcept { mHandle = handle; }
  GdiPlus::Status GetLastStatus() noexcept;

  // A plain image owning a native copy, or nil.
  [[nodiscard]] std::shared_ptr<GdiPlusImage> Clone();
  // A thumbnail image owning its native image, or nil.
  [[nodiscard]] std::shared_ptr<GdiPlusImage> GetThumbnailImage(std::int64_t width, std::int64_t height);

  // Size in pixels; 0 when GDI+ answers nothing.
  [[nodiscard]] std::int64_t GetWidth();
  [[nodiscard]] std::int64_t GetHeight();
  [[nodiscard]] float GetHorizontalResolution();
  [[nodiscard]] float GetVerticalResolution();
  [[nodiscard]] GdiPlus::ImageFlags GetFlags();
  [[nodiscard]] GdiPlus::PixelFormat GetPixelFormat();
  [[nodiscard]] GdiPlus::ImageType GetType();
  // A missing rectangle or size gives 2.
  GdiPlus::Status GetBounds(GdiPlusRectF* rect, GdiPlus::Unit& unit);
  GdiPlus::Status GetPhysicalDimension(GdiPlusSizeF* size);
  GdiPlus::Status GetRawFormat(GdiPlus::CLSID& format);

  [[nodiscard]] std::int64_t GetFrameDimensionsCount();
  // Writes the first `count` ids into the array (OutOfBoundsException past
  // its end, after the ids that fit).
  GdiPlus::Status GetFrameDimensionsList(std::vector<GdiPlus::CLSID>& dimensions, std::int64_t count);
  [[nodiscard]] std::int64_t GetFrameCount(const GdiPlus::CLSID& dimension);
  GdiPlus::Status SelectActiveFrame(const GdiPlus::CLSID& dimension, std::int64_t index);

  // Bytes of the palette record (8 + 4 per entry).
  [[nodiscard]] std::int64_t GetPaletteSize();
  // The palette record into the block; a size beyond the block gives 2
  // without a call.
  GdiPlus::Status GetPalette(QByteArray* block, std::int64_t size);
  GdiPlus::Status SetPalette(const GdiPlus::ColorPalette& palette);

  [[nodiscard]] std::int64_t GetPropertyCount();
  GdiPlus::Status GetPropertyIdList(std::int64_t count, std::vector<std::uint32_t>* list);
  [[nodiscard]] std::int64_t GetPropertyItemSize(std::uint32_t id);
  // The native record (24 bytes, its value address pointing into the
  // block) followed by the value. A size beyond the block gives 2 without a
  // call.
  GdiPlus::Status GetPropertyItem(std::uint32_t id, std::int64_t size, QByteArray* block);
  GdiPlus::Status GetPropertySize(std::int64_t& totalSize, std::int64_t& count);
  // The items' value addresses point into `values`, which the call fills
  // and the caller keeps while it reads them.
  GdiPlus::Status GetAllPropertyItems(std::int64_t totalSize, std::int64_t count,
                                      std::vector<GdiPlus::PropertyItem>* items, QByteArray* values);
  GdiPlus::Status RemovePropertyItem(std::uint32_t id);
  GdiPlus::Status SetPropertyItem(const GdiPlus::PropertyItem& item);

  GdiPlus::Status RotateFlip(GdiPlus::RotateFlipType kind);

  [[nodiscard]] std::int64_t GetEncoderParameterListSize(const GdiPlus::CLSID& encoder);
  // A missing parameters object gives 2; a size beyond its block gives 2
  // without a call.
  GdiPlus::Status GetEncoderParameterList(const GdiPlus::CLSID& encoder, std::int64_t size,
                                          GdiPlusEncoderParameters* parameters);
  // A missing parameters object raises NilObjectException.
  GdiPlus::Status Save(const QString& file, const GdiPlus::CLSID& encoder, GdiPlusEncoderParameters* parameters);
  GdiPlus::Status SaveAdd(GdiPlusEncoderParameters* parameters);
  // A missing image gives 2.
  GdiPlus::Status SaveAdd(const GdiPlusImage* image, GdiPlusEncoderParameters* parameters);

 protected:
  GdiPlusImage() = default;
  GdiPlus::Status record(GdiPlus::Status status) noexcept { return mLastResult = status; }
  // Reads a picture file through one of the flat loaders into mHandle.
  void load(const Export<FlatStatus(const char16_t*, Native*)>& function, const QString& file);
  template <typename T>
  T readValue(const Reader<T>& function) {
    return readNative<T>(function, mHandle, mLastResult);
  }
  template <typename F, typename... A>
  GdiPlus::Status call(const Export<F>& function, A... args) {
    if (!IsGdiPlusSupported()) return record(kUnsupported);
    return record(Flat(function, native(mHandle), args...));
  }

  std::uintptr_t mHandle = 0;
  GdiPlus::Status mLastResult = GdiPlus::Status::Ok;
};

// The native encoder-parameter block: a count, 4 bytes of padding, then
// 32-byte entries. GDI+ reads and writes the object's own block.
class GdiPlusEncoderParameters final {
 public:
  explicit GdiPlusEncoderParameters(std::int64_t count = 0) { setCount(static_cast<std::uint32_t>(count)); }

  [[nodiscard]] std::uint32_t Count() const noexcept;
  // Replaces the block with an empty one of that many entries.
  void setCount(std::uint32_t count);
  // Index outside 0 to Count - 1 raises OutOfBoundsException.
  void GetParameter(std::int64_t index, GdiPlus::EncoderParameter& parameter) const;
  void SetParameter(std::int64_t index, const GdiPlus::EncoderParameter& parameter);
  // The block itself, not a copy.
  [[nodiscard]] QByteArray& Operator_Convert() noexcept { return mBacking; }

 private:
  [[nodiscard]] qsizetype offsetOf(std::int64_t index) const;

  QByteArray mBacking;
};
