#pragma once
// A GDI+ drawing surface over a picture of its own: a premultiplied QImage
// whose pixels a GDI+ bitmap shares, the graphics object on it, and the text
// settings that name tags, balloons and text strokes lay their text out
// with. Name tags, balloons and strokes draw and measure on surfaces of
// their own, so a room in a background tab never changes the settings of
// the room that the main window shows, and text can be measured while no
// room is shown at all.
#include "graphics/GdiPlus.h"

#include <QImage>
#include <QString>

#include <memory>
#include <utility>

class GdiPlusBitmap;
class MyPicture;
class GdiPlusGraphics;
class GdiPlusStringFormat;

class GdiSurface final {
 public:
  // A fully transparent picture of at least 1 x 1 pixels.
  GdiSurface(qint64 width, qint64 height);
  ~GdiSurface();
  GdiSurface(const GdiSurface&) = delete;
  GdiSurface& operator=(const GdiSurface&) = delete;

  // The one surface that text is measured on (1 x 1), made on first use
  // (and again if GDI+ was not started then).
  // Its settings stay as the last caller left them, as on a room's surface.
  [[nodiscard]] static GdiSurface& Measuring();

  [[nodiscard]] GdiPlusGraphics& Graphics() { return *mGraphics; }
  [[nodiscard]] const GdiPlusBitmap& Bitmap() const { return *mBitmap; }
  [[nodiscard]] qint64 Width() const { return mImage.width(); }
  [[nodiscard]] qint64 Height() const { return mImage.height(); }
  // A picture of what was drawn so far, pending GDI+ work flushed first.
  [[nodiscard]] std::shared_ptr<MyPicture> Picture();

  // Text settings.
  QString TextFont;
  float TextSize = 12.0F;
  bool bold = false;
  bool italic = false;
  bool Underline = false;
  bool Strikeout = false;
  bool center = false;  // centre text lines
  bool wrap = true;     // false: lay text out without wrapping
  bool MeasureTrailingSpaces = false;

  // Smooth text and smooth edges.
  void TextAntiAlias(bool on);
  void AntiAlias(bool on);

  // Bold 1, italic 2, underline 4, strikeout 8.
  [[nodiscard]] GdiPlus::FontStyle MyFontStyle() const;
  // A new format from the generic default: alignment from `center`, no
  // clipping, no wrapping unless `wrap`, no trimming.
  [[nodiscard]] std::shared_ptr<GdiPlusStringFormat> MyStringFormat() const;
  // The width and height of the text in the surface's font, in pixels; a
  // limit of 0 is none.
  [[nodiscard]] std::pair<float, float> StringSize(const QString& text, float widthLimit = 0, float heightLimit = 0);

 private:
  QImage mImage;
  std::unique_ptr<GdiPlusBitmap> mBitmap;
  std::unique_ptr<GdiPlusGraphics> mGraphics;
};
