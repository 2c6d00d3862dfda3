#include "room/GdiSurface.h"

#include "graphics/GdiPlusBitmap.h"
#include "graphics/GdiPlusFont.h"
#include "graphics/GdiPlusFontFamily.h"
#include "graphics/GdiPlusGraphics.h"
#include "graphics/GdiPlusSizeF.h"
#include "graphics/GdiPlusStringFormat.h"
#include "graphics/MyPicture.h"

#include <algorithm>

GdiSurface::GdiSurface(qint64 width, qint64 height)
    : mImage(int(std::max<qint64>(width, 1)), int(std::max<qint64>(height, 1)), QImage::Format_ARGB32_Premultiplied) {
  mImage.fill(0);
  mBitmap = std::make_unique<GdiPlusBitmap>(mImage.width(), mImage.height(), mImage.bytesPerLine(),
                                            GdiPlus::PixelFormat::Format32bppPARGB, mImage.bits());
  mGraphics = std::make_unique<GdiPlusGraphics>(mBitmap.get());
}

// The graphics object and the bitmap go before the pixels they share.
GdiSurface::~GdiSurface() {
  mGraphics.reset();
  mBitmap.reset();
}

GdiSurface& GdiSurface::Measuring() {
  // One made before GDI+ started has no graphics object: it is made again.
  static std::unique_ptr<GdiSurface> surface;
  if (!surface || surface->mGraphics->Handle() == 0) surface = std::make_unique<GdiSurface>(1, 1);
  return *surface;
}

std::shared_ptr<MyPicture> GdiSurface::Picture() {
  mGraphics->Flush(GdiPlus::FlushIntention::Sync);
  return std::make_shared<MyPicture>(mImage.copy(), MyPicture::PixelFormat32bppPARGB);
}

void GdiSurface::TextAntiAlias(bool on) {
  mGraphics->SetTextRenderingHint(on ? GdiPlus::TextRenderingHint::AntiAlias
                                     : GdiPlus::TextRenderingHint::SingleBitPerPixelGridFit);
}

void GdiSurface::AntiAlias(bool on) {
  mGraphics->SetSmoothingMode(on ? GdiPlus::SmoothingMode::AntiAlias : GdiPlus::SmoothingMode::None);
}

GdiPlus::FontStyle GdiSurface::MyFontStyle() const {
  int style = 0;
  if (bold) style |= 1;
  if (italic) style |= 2;
  if (Underline) style |= 4;
  if (Strikeout) style |= 8;
  return GdiPlus::FontStyle(style);
}

std::shared_ptr<GdiPlusStringFormat> GdiSurface::MyStringFormat() const {
  const std::shared_ptr<GdiPlusStringFormat> generic = GdiPlusStringFormat::GeneicDefault();
  auto format = std::make_shared<GdiPlusStringFormat>(generic.get());
  format->SetAlignment(center ? GdiPlus::StringAlignment::Center : GdiPlus::StringAlignment::Near);
  int flags = int(GdiPlus::StringFormatFlags::NoClip);
  if (!wrap) flags |= int(GdiPlus::StringFormatFlags::NoWrap);
  if (MeasureTrailingSpaces) flags |= int(GdiPlus::StringFormatFlags::MeasureTrailingSpaces);
  format->SetFormatFlags(GdiPlus::StringFormatFlags(flags));
  format->SetTrimming(GdiPlus::StringTrimming::None);
  return format;
}

std::pair<float, float> GdiSurface::StringSize(const QString& text, float widthLimit, float heightLimit) {
  const GdiPlusFontFamily family(TextFont, nullptr);
  const GdiPlusFont font(&family, TextSize, MyFontStyle(), GdiPlus::Unit::Pixel);
  const std::shared_ptr<GdiPlusStringFormat> format = MyStringFormat();
  const GdiPlusSizeF limit(widthLimit, heightLimit);
  GdiPlusSizeF size;
  if (mGraphics->MeasureString(text, -1, &font, &limit, format.get(), &size) != GdiPlus::Status::Ok) return {0, 0};
  return {size.Width(), size.Height()};
}
