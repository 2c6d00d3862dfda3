#pragma once
// A native GDI+ bitmap, and the cached bitmap prepared from one for a
// graphics object. The drawing surfaces make bitmaps over the pixels of a
// premultiplied QImage (32bpp PARGB) so GDI+ and QPainter draw on the same
// memory.
#include "graphics/GdiPlusImage.h"

class GdiPlusColor;
class GdiPlusEffect;
class GdiPlusGraphics;
class GdiPlusRect;
class GdiPlusRectF;

class GdiPlusBitmap : public GdiPlusImage {
 public:
  // Takes ownership of a native bitmap, with no GDI+ call.
  GdiPlusBitmap(std::uintptr_t handle, GdiPlus::Status status) noexcept : GdiPlusImage(handle, status) {}
  // A bitmap over the caller's pixels, which must outlive it; with no pixels
  // GDI+ allocates them.
  GdiPlusBitmap(std::int64_t width, std::int64_t height, std::int64_t stride, GdiPlus::PixelFormat format, void* scan0);
  // Pixels allocated by GDI+.
  GdiPlusBitmap(std::int64_t width, std::int64_t height, GdiPlus::PixelFormat format);
  // A bitmap that suits the graphics object; a missing one gives 2.
  GdiPlusBitmap(std::int64_t width, std::int64_t height, const GdiPlusGraphics* graphics);
  // From a picture file (decoded by Qt through the binding).
  GdiPlusBitmap(const QString& file, bool useEmbeddedColorManagement);

  // Named constructors, for a GDI bitmap and palette handle, an icon handle
  // and a module resource; each returns the new bitmap whatever its status.
  [[nodiscard]] static std::shared_ptr<GdiPlusBitmap> FromHBITMAP(std::uintptr_t hbitmap, std::uintptr_t hpalette);
  [[nodiscard]] static std::shared_ptr<GdiPlusBitmap> FromHICON(std::uintptr_t hicon);
  [[nodiscard]] static std::shared_ptr<GdiPlusBitmap> FromResource(std::uintptr_t module, const QString& name);
  [[nodiscard]] static std::shared_ptr<GdiPlusBitmap> FromFile(const QString& file, bool useEmbeddedColorManagement);

  // The whole image, as a plain image owning a native copy.
  using GdiPlusImage::Clone;

  // A missing effect raises NilObjectException; a missing rectangle gives 2.
  GdiPlus::Status ApplyEffect(const GdiPlusEffect* effect, const GdiPlusRect* rect);
  // The effect-making form, with the arguments of a lock: GDI+ gets this
  // bitmap as its one input, the rectangle as the area and no effect, and
  // the record is not touched. A missing rectangle gives 2.
  GdiPlus::Status ApplyEffect(const GdiPlusRect* rect, GdiPlus::ImageLockMode flags, GdiPlus::PixelFormat format,
                              GdiPlus::BitmapData* data);
  // Copies an area into a new bitmap of the given format, or nil. Always
  // calls GDI+, started or not.
  [[nodiscard]] std::shared_ptr<GdiPlusBitmap> Clone(std::int64_t x, std::int64_t y, std::int64_t width,
                                                     std::int64_t height, GdiPlus::PixelFormat format);
  // These forms have no body in GDI+'s binding: nil, status unchanged.
  [[nodiscard]] std::shared_ptr<GdiPlusBitmap> Clone(const GdiPlusRect* rect, GdiPlus::PixelFormat format);
  [[nodiscard]] std::shared_ptr<GdiPlusBitmap> Clone(const GdiPlusRectF* rect, GdiPlus::PixelFormat format);
  [[nodiscard]] std::shared_ptr<GdiPlusBitmap> CloneS(float x, float y, float width, float height,
                                                      GdiPlus::PixelFormat format);
  // Not available: NotImplemented (6), nothing changed.
  GdiPlus::Status ConvertFormat(GdiPlus::PixelFormat format, GdiPlus::DitherType dither, GdiPlus::PaletteType palette,
                                GdiPlus::ColorPalette& colors, float alphaThreshold);
  GdiPlus::Status InitializePalette(GdiPlus::DitherType dither, GdiPlus::PaletteType palette,
                                    GdiPlus::ColorPalette& colors);

  // A missing colour gives 2; the handle is the caller's.
  GdiPlus::Status GetHBITMAP(const GdiPlusColor* background, std::uintptr_t& hbitmap);
  GdiPlus::Status GetHICON(std::uintptr_t& hicon);
  // The colour receives the pixel (0 when GDI+ reads none); a missing colour
  // gives 2.
  GdiPlus::Status GetPixel(std::int64_t x, std::int64_t y, GdiPlusColor* color);
  GdiPlus::Status SetPixel(std::int64_t x, std::int64_t y, const GdiPlusColor* color);
  GdiPlus::Status SetResolution(float horizontal, float vertical);

  // Locks an area of the pixels; `data` receives the public lock record. A
  // missing rectangle or record gives 2.
  GdiPlus::Status LockBits(const GdiPlusRect* rect, GdiPlus::ImageLockMode flags, GdiPlus::PixelFormat format,
                           GdiPlus::BitmapData* data);
  GdiPlus::Status UnlockBits(GdiPlus::BitmapData* data);

 protected:
  GdiPlusBitmap() = default;
};

// A copy of a bitmap prepared for fast drawing on one graphics object.
class GdiPlusCachedBitmap final : public GdiPlusBase {
 public:
  // A missing bitmap or graphics object gives 2, before support is tested.
  GdiPlusCachedBitmap(const GdiPlusBitmap* bitmap, const GdiPlusGraphics* graphics);
  // Takes ownership of a native cached bitmap, with no GDI+ call.
  GdiPlusCachedBitmap(std::uintptr_t handle, GdiPlus::Status status) noexcept : mHandle(handle), mLastResult(status) {}
  ~GdiPlusCachedBitmap() override;

  [[nodiscard]] std::uintptr_t Handle() const noexcept { return mHandle; }
  GdiPlus::Status GetLastStatus() noexcept;

 private:
  std::uintptr_t mHandle = 0;
  GdiPlus::Status mLastResult = GdiPlus::Status::Ok;
};
