#include "graphics/MyGraphics.h"

#include "common/RuntimeException.h"
#include "graphics/FrameworkGraphics.h"
#include "graphics/GdiPlusBrush.h"
#include "graphics/GdiPlusColor.h"
#include "graphics/GdiPlusFont.h"
#include "graphics/GdiPlusGraphicsPath.h"
#include "graphics/GdiPlusMatrix.h"
#include "graphics/GdiPlusPen.h"
#include "graphics/GdiPlusSolidBrush.h"
#include "graphics/GdiPlusStringFormat.h"

namespace {

std::uintptr_t deviceContextOf(FrameworkGraphics* context) {
  if (!context) throw NilObjectException(QStringLiteral("MyGraphics: no framework graphics context"));
  return context->nativeHandle(FrameworkGraphics::DeviceContextHandle);
}

}  // namespace

GdiPlusColor MyGraphics::withAlpha(std::uint8_t alpha, const QColor& colour) {
  const QRgb rgb = colour.rgb();
  return GdiPlusColor(alpha, static_cast<std::uint8_t>(qRed(rgb)), static_cast<std::uint8_t>(qGreen(rgb)),
                      static_cast<std::uint8_t>(qBlue(rgb)));
}

MyGraphics::MyGraphics(FrameworkGraphics* context) : GdiPlusGraphics(deviceContextOf(context)) {}

MyGraphics::MyGraphics(const GdiPlusImage* image) : GdiPlusGraphics(image) {}

MyGraphics::~MyGraphics() {
  brush.reset();
  pen.reset();
}

// --- Pen and brush -------------------------------------------------------------

std::shared_ptr<GdiPlusPen> MyGraphics::MyPen() {
  if (pen) return pen;
  const GdiPlusColor black(255, 0, 0, 0);
  pen = std::make_shared<GdiPlusPen>(&black, 1.0F);
  pen->SetLineCap(GdiPlus::LineCap::NoAnchor, GdiPlus::LineCap::NoAnchor, GdiPlus::DashCap::Round);
  pen->SetLineJoin(GdiPlus::LineJoin::Round);
  return pen;
}

void MyGraphics::MyPen(std::shared_ptr<GdiPlusPen> newPen) { pen = std::move(newPen); }

std::shared_ptr<GdiPlusBrush> MyGraphics::MyBrush() {
  if (!brush) brush = std::make_shared<GdiPlusSolidBrush>(GdiPlusColor::MakeARGB(255, 0, 0, 0));
  return brush;
}

void MyGraphics::MyBrush(std::shared_ptr<GdiPlusBrush> newBrush) { brush = std::move(newBrush); }

void MyGraphics::setFill(const GdiPlusColor& colour) {
  // A solid brush is recoloured in place; a gradient gives way to a new
  // solid brush.
  if (auto* solid = dynamic_cast<GdiPlusSolidBrush*>(MyBrush().get())) {
    solid->SetColor(&colour);
    return;
  }
  brush = std::make_shared<GdiPlusSolidBrush>(&colour);
}

void MyGraphics::setLine(const GdiPlusColor& colour) { MyPen()->SetColor(&colour); }

void MyGraphics::FillColor(std::uint32_t argb) { setFill(GdiPlusColor(argb)); }

void MyGraphics::FillColor(std::uint8_t alpha, const QColor& colour) { setFill(withAlpha(alpha, colour)); }

void MyGraphics::FillColor(std::uint8_t alpha, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  setFill(GdiPlusColor(alpha, red, green, blue));
}

void MyGraphics::LineColor(std::int64_t alpha, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  setLine(GdiPlusColor(static_cast<std::uint8_t>(alpha & 0xFF), red, green, blue));
}

void MyGraphics::LineColor(std::uint32_t argb) { setLine(GdiPlusColor(argb)); }

void MyGraphics::LineColor(std::uint8_t alpha, const QColor& colour) { setLine(withAlpha(alpha, colour)); }

void MyGraphics::LineWidth(float width) { MyPen()->SetWidth(width); }

void MyGraphics::SetLineCaps(bool round) {
  const GdiPlus::LineCap cap = round ? GdiPlus::LineCap::Round : GdiPlus::LineCap::NoAnchor;
  MyPen()->SetLineCap(cap, cap, GdiPlus::DashCap::Round);
}

// --- Text set-up -----------------------------------------------------------------

GdiPlus::FontStyle MyGraphics::MyFontStyle() const {
  int style = 0;
  if (bold && italic)
    style = 3;
  else if (bold)
    style = 1;
  else if (italic)
    style = 2;
  if (Underline) style += 4;
  if (Strikeout) style += 8;
  return static_cast<GdiPlus::FontStyle>(style);
}

std::shared_ptr<GdiPlusFont> MyGraphics::MyFont() const {
  return std::make_shared<GdiPlusFont>(TextFont, TextSize, MyFontStyle(),
                                       static_cast<std::int64_t>(GdiPlus::Unit::Pixel), nullptr);
}

std::shared_ptr<GdiPlusStringFormat> MyGraphics::MyStringFormat() const {
  auto format = GdiPlusStringFormat::GeneicDefault();
  if (!format) throwNil("string format");
  const GdiPlus::StringAlignment alignment = center == 1   ? GdiPlus::StringAlignment::Center
                                             : center == 0 ? GdiPlus::StringAlignment::Near
                                                           : GdiPlus::StringAlignment::Far;
  format->SetAlignment(alignment);
  format->SetLineAlignment(alignment);
  int flags = static_cast<int>(GdiPlus::StringFormatFlags::NoClip);
  if (!wrap) flags += static_cast<int>(GdiPlus::StringFormatFlags::NoWrap);
  if (MeasureTrailingSpaces) flags += static_cast<int>(GdiPlus::StringFormatFlags::MeasureTrailingSpaces);
  format->SetFormatFlags(static_cast<GdiPlus::StringFormatFlags>(flags));
  format->SetTrimming(GdiPlus::StringTrimming::None);
  return format;
}

// --- Rendering modes, transform, clip ------------------------------------------

bool MyGraphics::AntiAlias() { return GetSmoothingMode() == GdiPlus::SmoothingMode::AntiAlias; }

void MyGraphics::AntiAlias(bool on) {
  SetSmoothingMode(on ? GdiPlus::SmoothingMode::AntiAlias : GdiPlus::SmoothingMode::None);
}

bool MyGraphics::TextAntiAlias() { return GetTextRenderingHint() != GdiPlus::TextRenderingHint::SystemDefault; }

void MyGraphics::TextAntiAlias(bool on) {
  SetTextRenderingHint(on ? GdiPlus::TextRenderingHint::AntiAliasGridFit : GdiPlus::TextRenderingHint::SystemDefault);
}

void MyGraphics::replaceTransform(const GdiPlusMatrix& matrix) { SetTransform(&matrix); }

void MyGraphics::setRotate(float degrees) {
  GdiPlusMatrix matrix;
  matrix.Rotate(degrees, GdiPlus::MatrixOrder::Prepend);
  replaceTransform(matrix);
}

void MyGraphics::setScale(float x, float y) {
  GdiPlusMatrix matrix;
  matrix.Scale(x, y, GdiPlus::MatrixOrder::Prepend);
  replaceTransform(matrix);
}

void MyGraphics::SetClipPath(const GdiPlusGraphicsPath* path, bool exclude) {
  SetClip(path, exclude ? GdiPlus::CombineMode::Exclude : GdiPlus::CombineMode::Intersect);
}

// --- Primitives --------------------------------------------------------------------

void MyGraphics::DrawLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
  DrawLiineI(MyPen().get(), x1, y1, x2, y2);
}

void MyGraphics::DrawLineFloat(float x1, float y1, float x2, float y2) { DrawLiine(MyPen().get(), x1, y1, x2, y2); }

void MyGraphics::DrawLines(const std::vector<std::int64_t>& points) { DrawLiinesII(MyPen().get(), &points); }

void MyGraphics::DrawOval(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height) {
  DrawEllipseI(MyPen().get(), x, y, width, height);
}

void MyGraphics::DrawPath(const GdiPlusGraphicsPath* path) { DrawPath(MyPen().get(), path); }

void MyGraphics::DrawPolygon(const std::vector<std::int64_t>& points) { DrawPoolygonII(MyPen().get(), &points); }

void MyGraphics::DrawRect(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height) {
  DrawReectangleI(MyPen().get(), x, y, width, height);
}

void MyGraphics::FillOval(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height) {
  FillEllipseI(MyBrush().get(), x, y, width, height);
}

void MyGraphics::FillPath(const GdiPlusGraphicsPath* path) { FillPath(MyBrush().get(), path); }

void MyGraphics::FillPolygon(const std::vector<std::int64_t>& points) {
  FillPoolygonII(MyBrush().get(), &points, GdiPlus::FillMode::Alternate);
}

void MyGraphics::FillRect(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height) {
  FillReectangleI(MyBrush().get(), x, y, width, height);
}
