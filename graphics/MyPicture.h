#pragma once
// The program's picture: a GDI+ bitmap that also carries colour adjustments
// (applied by GDI+ at draw time, never to the pixels), pixel access through
// a locked surface, pixel algorithms, frames, PNG data and the prop image
// encoders.
//
// The operations are spread over files by concern: MyPicture.cpp
// (construction, copies, drawing surface, frames and files),
// MyPicturePixels.cpp (surfaces and pixel access), MyPictureAdjust.cpp
// (colour adjustments, effects, geometry), MyPictureCopies.cpp (copies with
// adjustments, framework pictures, PNG data), MyPictureAlgorithms.cpp
// (flood fill, colour keys, crops, masks, icons) and MyPictureEncoders.cpp
// (prop image encodings and the Vivivu palette).
//
// Operations that derive a picture return either a new picture or, where
// nothing would change, the picture itself.
#include "graphics/GdiPlusBitmap.h"
#include "graphics/MyColor.h"

#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <memory>
#include <vector>

class FolderItem;
class GdiPlusCachedBitmap;
class GdiPlusColorMatrix;
class GdiPlusEffect;
class GdiPlusImageAttributes;
class MyGraphics;

class MyPicture final : public GdiPlusBitmap, public std::enable_shared_from_this<MyPicture> {
 public:
  // The two formats that carry nearly every picture.
  static constexpr GdiPlus::PixelFormat PixelFormat32bppARGB = GdiPlus::PixelFormat::Format32bppARGB;
  static constexpr GdiPlus::PixelFormat PixelFormat32bppPARGB = GdiPlus::PixelFormat::Format32bppPARGB;
  // The identifier of the frame-delay property item (one 32-bit delay per
  // frame, in 1/100 s, after a 24-byte record).
  static constexpr std::uint32_t PropertyTagFrameDelay = 0x5100;

  // --- Construction --------------------------------------------------------------
  // Opens a picture file. Without `keepFormat` a still picture ends up in
  // PARGB; an animated one keeps its decoded format and all its frames. No
  // file, a missing or undecodable one: no image, size 0 × 0, no exception.
  MyPicture(const FolderItem* file, bool keepFormat);
  // From a GDI bitmap handle, without a palette.
  explicit MyPicture(std::uintptr_t hbitmap);
  // Over the caller's pixels. With `keepFormat` the block stays the pixel
  // store (later writes into it show); without, the picture is converted to
  // PARGB and no longer depends on the block. A missing block: GDI+
  // allocates.
  MyPicture(std::int64_t width, std::int64_t height, std::int64_t stride, GdiPlus::PixelFormat format,
            std::shared_ptr<QByteArray> block, bool keepFormat);
  // An empty picture whose pixels GDI+ allocates.
  MyPicture(std::int64_t width, std::int64_t height, GdiPlus::PixelFormat format);
  // A straight-ARGB copy of a framework picture with its transparency
  // (whatever the format argument says). Size is the source's even when no
  // image could be made.
  MyPicture(const QImage& picture, GdiPlus::PixelFormat format);
  // Takes over a native image, with no GDI+ call.
  MyPicture(std::uintptr_t handle, GdiPlus::Status status) noexcept : GdiPlusBitmap(handle, status) {}
  ~MyPicture() override;

  [[nodiscard]] std::int64_t Width() const noexcept { return mWidth; }
  [[nodiscard]] std::int64_t Height() const noexcept { return mHeight; }

  // A new picture owning a GDI+ copy in the format; NilObjectException when
  // GDI+ cannot copy.
  [[nodiscard]] std::shared_ptr<MyPicture> Clone(GdiPlus::PixelFormat format);
  // Replaces the image by a PARGB copy (nothing when it is one already or
  // the width is 0). The held drawing surface is dropped with the old image.
  void ConvertToPARGB();
  // The first 32-bit field of the decoded file format's GUID; 0 without an
  // image.
  [[nodiscard]] std::uint32_t getFormat();

  // --- Drawing surface and cache -------------------------------------------------
  // The surface over this picture, made on first read and kept until set
  // to nil (which drops it) or the picture dies.
  [[nodiscard]] std::shared_ptr<MyGraphics> Graphics();
  void Graphics(std::shared_ptr<MyGraphics> surface);
  void InvalidateCache();

  // --- Frames (MyPicture.cpp) ----------------------------------------------------
  // More than one frame delay.
  [[nodiscard]] bool isAnimated();
  [[nodiscard]] std::int64_t GetFrameCount();
  // The frame-dimension id is looked up once; the status is not examined.
  void SelectFrame(std::int64_t index);
  // One independent ARGB picture per frame; nil without an image. The last
  // frame stays active.
  [[nodiscard]] std::unique_ptr<std::vector<std::shared_ptr<MyPicture>>> OpenMultipleFrames();
  [[nodiscard]] std::unique_ptr<std::vector<QImage>> OpenMultipleFramesRB();
  [[nodiscard]] static std::int64_t GetMaxDecodedFrame() { return -1; }
  [[nodiscard]] static bool IsAsyncDecoding() { return false; }
  // Writes the picture as PNG (whatever the name says), through
  // "<name>.tmp" and one rename. An existing file is refused (IOException
  // EEXIST, nothing written) unless `replace`, which callers pass when the
  // user agreed to replace it. A picture without pixels: EINVAL, no file.
  // Any other failure raises IOException with its errno and leaves no file
  // behind.
  void SaveToFile(const FolderItem* file, bool replace = false);

  // --- Pixel access (MyPicturePixels.cpp) ----------------------------------------
  // Locks the whole picture as straight ARGB into bmd and PixelData; a
  // failed lock leaves the picture as it was. No nesting, no drawing while
  // started.
  void StartRGBSurface(GdiPlus::ImageLockMode mode);
  void EndRGBSurface();
  [[nodiscard]] bool surfaceStarted() const noexcept { return PixelData != nullptr; }
  // The pixel's colour in the one reused colour object (a later read
  // overwrites it). Coordinates are the caller's to keep inside.
  [[nodiscard]] MyColor& Pixel(std::int64_t x, std::int64_t y);
  // A missing colour writes nothing.
  void Pixel(std::int64_t x, std::int64_t y, const MyColor* colour);
  [[nodiscard]] std::uint32_t Pixel2(std::int64_t x, std::int64_t y);
  void Pixel2(std::int64_t x, std::int64_t y, std::uint32_t argb);
  // The pixels in the picture's own format, rows at its stride; empty while
  // a surface is started or when the lock fails.
  [[nodiscard]] QByteArray GetRawPixels();
  [[nodiscard]] bool HasTransparency();
  // Whether the pixel of a started surface has any alpha.
  [[nodiscard]] bool hitTest(std::int64_t x, std::int64_t y) const;
  [[nodiscard]] static std::int64_t bilerpCh(std::int64_t c00, std::int64_t c10, std::int64_t c01, std::int64_t c11,
                                             double fx, double fy);

  // --- Copies and conversions (MyPictureCopies.cpp) ------------------------------
  // A new picture into which this one is drawn through its attributes at
  // the given opacity; the source keeps its own.
  [[nodiscard]] std::shared_ptr<MyPicture> MakeCopy(float opacity, GdiPlus::PixelFormat format);
  // PNG bytes of the pixels; empty for a picture without pixels.
  [[nodiscard]] QByteArray toPngData();
  // A framework picture (straight ARGB) with this picture's transparency; a
  // null image when the width is below 1. The flag plays no part.
  [[nodiscard]] QImage RBPicture(bool useMask);

  // --- Adjustments, effects and geometry (MyPictureAdjust.cpp) --------------------
  [[nodiscard]] float Brightness() const noexcept { return brightnessValue; }
  void Brightness(float value);
  [[nodiscard]] float Contrast() const noexcept { return contrastValue; }
  void Contrast(float value);
  [[nodiscard]] float Saturation() const noexcept { return saturationValue; }
  void Saturation(float value);
  [[nodiscard]] float Opacity() const noexcept { return opacityValue; }
  void Opacity(float value);
  // The setter names the picture's first users know.
  void setOpacity(float value) { Opacity(value); }
  void setBrightness(float value) { Brightness(value); }
  [[nodiscard]] float Blur() const noexcept { return blurAmount; }
  // Effects exist only with GDI+ 1.1; otherwise these do nothing at all.
  void Blur(float radius);
  void Sharpen(float radius, float amount);
  void HueSaturationLightness(std::int64_t hue, std::int64_t saturation, std::int64_t lightness);
  // Draws with inverted colours from now on.
  void InvertColor();
  // That byte of every pixel (0 blue … 3 alpha) becomes 255.
  void DiscardChannel(std::uint32_t offset);
  [[nodiscard]] static bool CheckColor(const MyColor& colour, const MyColor& reference, std::int64_t tolerance);
  // Always nil: no picture here carries a native copy.
  [[nodiscard]] QImage MakeBrightPic(float factor) const;
  void Rotate(bool clockwise);
  void Flip(bool horizontal);
  [[nodiscard]] std::shared_ptr<MyPicture> Resize(std::int64_t width, std::int64_t height,
                                                  GdiPlus::InterpolationMode mode, bool wrapEdges);
  void setAngle(float degrees);
  void ShadowCopy(float, float, float) {}

  // --- Pixel algorithms (MyPictureAlgorithms.cpp) ------------------------------------
  // Paints the 4-connected region around (x, y) whose colours lie within
  // the tolerance of the seed's (every channel), raw ARGB with no blending.
  // A seed outside does nothing; a missing colour raises NilObjectException.
  void FloodFill(std::int64_t x, std::int64_t y, const MyColor* fill, std::int64_t tolerance);
  // A new PARGB copy drawn with the colour key (red, green and blue each
  // within the tolerance of the key's, alpha aside) keyed out; the picture
  // itself for no key. The picture keeps its own attributes.
  [[nodiscard]] std::shared_ptr<MyPicture> maketransparency(const MyColor* key, std::int64_t tolerance);
  // Sets the colour key the picture is drawn with (keeping its colour
  // matrix), or clears it for no key.
  void setTransparency(const MyColor* key, std::int64_t tolerance);
  // A new PARGB copy cut down to the pixels whose alpha is not 0; the
  // picture itself when none is, or when it has no pixels.
  [[nodiscard]] std::shared_ptr<MyPicture> CropDeadPixels();
  [[nodiscard]] std::shared_ptr<MyPicture> ContentFitSquare(std::int64_t) { return shared_from_this(); }
  // The alpha of every pixel becomes 255 minus the mask pixel's blue. A
  // mask smaller than the picture raises OutOfBoundsException (a larger one
  // is clipped); a missing one NilObjectException.
  void DrawMaskInto(const MyPicture* mask);
  // A size × size ARGB icon of the content, centred, keeping its aspect;
  // the picture itself when it already fits and cropping gains little.
  [[nodiscard]] std::shared_ptr<MyPicture> MakeIcon(std::int64_t size);

  // --- Prop image encoders and the Vivivu palette (MyPictureEncoders.cpp) -----------
  // The bare image bytes of the top-left 44 × 44 pixels (pixels outside a
  // smaller picture count as transparent black): 8-bit runs of palette
  // indexes; two pixels in five bytes (R6 G6 B6 A2 or R5 G5 B5 A5).
  [[nodiscard]] QByteArray propencode8BIT();
  [[nodiscard]] QByteArray propencode20BIT();
  [[nodiscard]] QByteArray propencodeS20BIT();
  // R, G, B, A of every pixel in row order; empty when it cannot be locked.
  [[nodiscard]] QByteArray propencode32BIT();
  // The nearest palette entry (first of equals), whatever the alpha. The
  // palette is opened when empty.
  [[nodiscard]] static MyColor nearest8bitcolor(const MyColor& colour);
  // Every pixel becomes its nearest palette colour, or transparent black
  // where its alpha is 0.
  void VivivuPalette();
  // The entry of the picture's own palette, or nil.
  [[nodiscard]] std::shared_ptr<MyColor> GetPaletteIndexColor(std::int64_t index);

  // Fixed on this platform.
  void ResetTransparentMac() {}
  void MakeNativeWritableMac() {}
  void EnsureAllFramesSync() {}
  void EnsureMacFramesLoaded() {}

  // --- Public state -------------------------------------------------------------------
  // The lock record of the open surface (keeps the last lock's values).
  GdiPlus::BitmapData bmd;
  std::shared_ptr<GdiPlusCachedBitmap> cachedCopy;
  GdiPlus::CLSID cls{};
  std::shared_ptr<GdiPlusColorMatrix> colormatrix;
  std::shared_ptr<GdiPlusEffect> effect;
  std::int64_t gHandle = 0;
  std::shared_ptr<GdiPlusImageAttributes> ima;
  // The locked pixels (stride bmd.Stride) while a surface is started.
  unsigned char* PixelData = nullptr;
  bool useCachedBitmap = true;
  QImage mNativePic;
  QImage mNativeMask;

 private:
  // The native image of `source` becomes this picture's; the old one is
  // disposed.
  void adopt(MyPicture& source);
  void setSize();
  [[nodiscard]] GdiPlus::CLSID firstFrameDimension();
  [[nodiscard]] std::size_t pixelOffset(std::int64_t x, std::int64_t y) const;

  // -1 for a transparent colour, else the nearest palette index (0-229).
  [[nodiscard]] static int nearest8bitindex(const MyColor& colour);
  // The two five-byte pair encodings, by channel widths.
  [[nodiscard]] QByteArray encodePairs(bool s20);
  // The straight ARGB value at (x, y) of the started surface, or 0 outside
  // the picture.
  [[nodiscard]] std::uint32_t encoderPixel(std::int64_t x, std::int64_t y) const;

  // Whether any border pixel has alpha (a started surface).
  [[nodiscard]] bool borderHasContent() const;

  // Adjustments (MyPictureAdjust.cpp).
  void CreateAttribs();
  bool DeleteMatrix();
  void SetMatrix();
  template <typename Cells>
  void setAdjustment(float& field, float value, Cells&& cells);
  // A fresh `ima` that keeps the colour key and the matrix in force.
  void rebuildAttributes();

  std::int64_t mWidth = 0;
  std::int64_t mHeight = 0;
  std::shared_ptr<MyColor> acolor;
  float blurAmount = 0;
  float brightnessValue = 0;
  float contrastValue = 1.0F;
  std::int64_t hueValue = 0;
  float opacityValue = 1.0F;
  std::shared_ptr<MyGraphics> PicGraphics;
  std::shared_ptr<QByteArray> remember;
  float saturationValue = 1.0F;
  bool transparencySet = false;
  // The colour key in force while transparencySet: the colour and its
  // tolerance.
  MyColor transparencyKey;
  std::int64_t transparencyTolerance = 0;
};
