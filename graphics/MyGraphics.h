#pragma once
// The program's drawing surface: a GDI+ graphics object with the drawing
// model of a framework graphics context. The caller sets line colour and
// width, fill colour and text fields, then draws with plain coordinates.
// Behind the model the surface keeps one pen and one brush, made on first
// use and changed in place; a font is made anew for every text call, and
// the one process-wide string format is set up from the surface on every
// read of MyStringFormat (use it at once, before anything reads it again).
//
// A surface is made over a framework graphics context (its device context)
// or over a picture (MyPicture::Graphics). It must not outlive what it
// draws on. No operation reports a GDI+ failure: each call stores its
// status as the surface's last status and drawing goes on; only exceptions
// (a nil object, a missing GDI+ function) reach the caller.
//
// Construction, state and primitives are in MyGraphics.cpp; pictures,
// text, rounded shapes, clouds and gradients in MyGraphicsDraw.cpp; the
// framework-context helpers in MyGraphicsFramework.cpp.
#include "graphics/GdiPlusGraphics.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class FrameworkGraphics;
class GdiPlusBrush;
class GdiPlusFont;
class GdiPlusPen;
class GdiPlusStringFormat;
class MyPicture;

class MyGraphics : public GdiPlusGraphics {
 public:
  // GDI+ wrap modes of a gradient, as GradientLinear takes them.
  static constexpr std::int64_t WrapModeTile = 0;
  static constexpr std::int64_t WrapModeTileFlipXY = 3;

  // Over the framework context's device context. A missing context raises
  // NilObjectException; nothing of the context is kept but what GDI+ draws
  // on.
  explicit MyGraphics(FrameworkGraphics* context);
  // Over a picture (see MyPicture::Graphics); a missing image gives 2.
  explicit MyGraphics(const GdiPlusImage* image);
  // Releases brush, then pen; the base deletes the GDI+ graphics.
  ~MyGraphics() override;

  using GdiPlusGraphics::DrawPath;
  using GdiPlusGraphics::FillPath;

  // --- Primitives: pen for outlines, brush for fills ------------------------
  void DrawLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);
  void DrawLineFloat(float x1, float y1, float x2, float y2);
  // x and y alternate; an odd last entry is not used.
  void DrawLines(const std::vector<std::int64_t>& points);
  void DrawOval(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height);
  // A missing path reaches GDI+ as a null handle, which GDI+ refuses.
  void DrawPath(const GdiPlusGraphicsPath* path);
  void DrawPolygon(const std::vector<std::int64_t>& points);
  void DrawRect(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height);
  void FillOval(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height);
  void FillPath(const GdiPlusGraphicsPath* path);
  // Alternate fill mode.
  void FillPolygon(const std::vector<std::int64_t>& points);
  void FillRect(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height);

  // --- Pictures, text and shapes (MyGraphicsDraw.cpp) -----------------------
  // Draws the picture through its attributes (and, at exactly its own size,
  // its effect). Width 0: its own size at (x, y); source width 0: the whole
  // picture into the destination. The flag has no effect here. A missing
  // picture raises NilObjectException.
  void DrawPicture(bool flag, const MyPicture* picture, std::int64_t x, std::int64_t y, std::int64_t width,
                   std::int64_t height, std::int64_t sourceX, std::int64_t sourceY, std::int64_t sourceWidth,
                   std::int64_t sourceHeight);
  // Width 0: at (x, y) truncated, at its own size, through its attributes.
  // Never applies the effect.
  void DrawPicture1(const MyPicture* picture, float x, float y, float width, float height, float sourceX, float sourceY,
                    float sourceWidth, float sourceHeight);
  // The text in the layout rectangle, with MyFont, MyStringFormat and
  // MyBrush.
  void DrawString(const QString& text, float x, float y, float width, float height);
  // Measured width and height; 0 leaves that direction unbounded.
  [[nodiscard]] std::array<float, 2> StringSize(const QString& text, float width, float height);
  // Corner size r is each corner arc's box, so the visible radius is r / 2.
  void DrawRoundedRect(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height, std::int64_t corner);
  void FillRoundedRect(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height, std::int64_t corner);
  // Filled, then outlined on top.
  void RoundedRect(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height, std::int64_t corner);
  // A thought balloon's bumpy body in (0, 0, width, height): circles of the
  // radius along the edges of a rounded body, united; outlined on request.
  void FillCloud(std::int64_t width, std::int64_t height, bool outline, std::int64_t radius);
  // A linear gradient from (x1, y1) in colour 1 to (x2, y2) in colour 2
  // becomes the brush; the colours' own alpha is not used.
  void GradientLinear(float x1, float y1, float x2, float y2, std::uint8_t alpha1, const QColor& colour1,
                      std::uint8_t alpha2, const QColor& colour2, std::int64_t wrapMode);

  // --- Colours and pen ----------------------------------------------------------
  void FillColor(std::uint32_t argb);
  void FillColor(std::uint8_t alpha, const QColor& colour);
  void FillColor(std::uint8_t alpha, std::uint8_t red, std::uint8_t green, std::uint8_t blue);
  // Only the low 8 bits of the alpha are used (300 gives 44).
  void LineColor(std::int64_t alpha, std::uint8_t red, std::uint8_t green, std::uint8_t blue);
  void LineColor(std::uint32_t argb);
  void LineColor(std::uint8_t alpha, const QColor& colour);
  // The pen's width; mLineWidth is not changed.
  void LineWidth(float width);
  // Round caps, or the no-anchor caps a new pen starts with.
  void SetLineCaps(bool round);
  [[nodiscard]] GdiPlus::FontStyle MyFontStyle() const;

  // --- Clip and transform ---------------------------------------------------------
  // Narrows the clip: outside the path when `exclude`, else inside it. A
  // missing path gives 2 and leaves the clip.
  void SetClipPath(const GdiPlusGraphicsPath* path, bool exclude);
  // Does nothing.
  void SetGradient() {}
  // Replace the world transform (they do not combine).
  void setRotate(float degrees);
  void setScale(float x, float y);
  // Always none: the framework context is not kept.
  [[nodiscard]] FrameworkGraphics* NativeGraphics() const { return nullptr; }

  // --- Computed properties ----------------------------------------------------------
  [[nodiscard]] bool AntiAlias();
  void AntiAlias(bool on);
  [[nodiscard]] bool TextAntiAlias();
  void TextAntiAlias(bool on);
  // The held pen or brush itself, made on first read; a caller that changes
  // it changes the surface's. Writing nil makes the next read make anew.
  [[nodiscard]] std::shared_ptr<GdiPlusPen> MyPen();
  void MyPen(std::shared_ptr<GdiPlusPen> pen);
  [[nodiscard]] std::shared_ptr<GdiPlusBrush> MyBrush();
  void MyBrush(std::shared_ptr<GdiPlusBrush> brush);
  // The shared format, set up from this surface's text fields.
  [[nodiscard]] std::shared_ptr<GdiPlusStringFormat> MyStringFormat() const;

  // --- On a framework graphics context (MyGraphicsFramework.cpp) -------------------
  // 32 strips from the gradient start colour to the end colour, across x
  // when the gradient's points lie on one row, else down y. A missing
  // context raises NilObjectException.
  void FillRectGradient(FrameworkGraphics* context, std::int64_t x, std::int64_t y, std::int64_t width,
                        std::int64_t height) const;
  // The text broken into lines no wider than `maxWidth` in the context's
  // font: paragraphs at CR LF, words at single spaces, over-wide words by
  // characters.
  [[nodiscard]] static QStringList WrapTextLinesMac(const FrameworkGraphics* context, const QString& text,
                                                    float maxWidth);

  // Text fields, set by the caller before drawing or measuring text.
  bool bold = false;
  // 0 near, 1 centre, anything else far, both directions.
  std::int8_t center = 0;
  bool italic = false;
  bool MeasureTrailingSpaces = false;
  bool Strikeout = false;
  QString TextFont;
  // Em size in pixels.
  float TextSize = 12.0F;
  bool Underline = false;
  bool wrap = true;
  // Kept at their defaults: nothing in the drawing model reads them.
  float mLineWidth = 1.0F;

  // A new font from the text fields (generic families when the name has
  // none).
  [[nodiscard]] std::shared_ptr<GdiPlusFont> MyFont() const;

 private:
  // The rounded-rectangle outline shared by the three rounded shapes.
  [[nodiscard]] static std::unique_ptr<GdiPlusGraphicsPath> roundedPath(std::int64_t x, std::int64_t y,
                                                                        std::int64_t width, std::int64_t height,
                                                                        std::int64_t corner);
  // Alpha with the framework colour's red, green and blue.
  [[nodiscard]] static GdiPlusColor withAlpha(std::uint8_t alpha, const QColor& colour);
  void setFill(const GdiPlusColor& colour);
  void setLine(const GdiPlusColor& colour);
  void replaceTransform(const GdiPlusMatrix& matrix);

  std::shared_ptr<GdiPlusBrush> brush;
  std::shared_ptr<GdiPlusPen> pen;
  // Gradient of FillRectGradient: colours with red in bits 16-23, green
  // 8-15, blue 0-7.
  std::uint32_t mGradStartColor = 0;
  std::uint32_t mGradEndColor = 0;
  std::int64_t mGradX1 = 0;
  std::int64_t mGradY1 = 0;
  std::int64_t mGradX2 = 0;
  std::int64_t mGradY2 = 0;

  friend class MyGraphicsTestAccess;
};
