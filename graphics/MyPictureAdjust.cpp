// Colour adjustments carried with the picture and applied by GDI+ at draw
// time (a colour matrix in the image attributes, one GDI+ effect), and the
// picture's geometry.
#include "common/RuntimeException.h"
#include "graphics/GdiPlus.h"
#include "graphics/GdiPlusBlurEffect.h"
#include "graphics/GdiPlusColorMatrix.h"
#include "graphics/GdiPlusHSLEffect.h"
#include "graphics/GdiPlusImageAttributes.h"
#include "graphics/GdiPlusSharpenEffect.h"
#include "graphics/MyGraphics.h"
#include "graphics/MyPicture.h"
#include "graphics/MyPictureFunctions.h"

namespace {

// The colour cells of the adjustment matrix: saturation s mixes in grey by
// the luminance weights, contrast c scales the diagonal.
void writeColourCells(GdiPlusColorMatrix& m, float s, float c, bool offDiagonal) {
  const float weights[3] = {MyPictureFunctions::redGreyScale, MyPictureFunctions::greenGreyScale,
                            MyPictureFunctions::blueGreyScale};
  const auto grey = static_cast<float>(1.0 - static_cast<double>(s));
  const auto sMinus1 = static_cast<float>(static_cast<double>(s) - 1.0);
  for (int row = 0; row < 3; ++row) {
    const float mixed = grey * weights[row];
    for (int column = 0; column < 3; ++column) {
      if (column == row)
        m.m(column, row, mixed + sMinus1 + c);
      else if (offDiagonal)
        m.m(column, row, mixed);
    }
  }
}

}  // namespace

// --- Attributes ------------------------------------------------------------------------

void MyPicture::rebuildAttributes() {
  // A new attributes object starts empty: the colour key and the matrix in
  // force go on it again, so replacing one never silently drops the other.
  ima = std::make_shared<GdiPlusImageAttributes>();
  if (transparencySet) {
    const auto t = transparencyTolerance;
    const auto low = [t](int v) { return static_cast<std::uint8_t>(std::max<std::int64_t>(0, v - t)); };
    const auto high = [t](int v) { return static_cast<std::uint8_t>(std::min<std::int64_t>(255, v + t)); };
    const MyColor& k = transparencyKey;
    const GdiPlusColor from(k.GetAlpha(), low(k.GetRed()), low(k.GetGreen()), low(k.GetBlue()));
    const GdiPlusColor to(k.GetAlpha(), high(k.GetRed()), high(k.GetGreen()), high(k.GetBlue()));
    ima->SetColorKey(&from, &to, GdiPlus::ColorAdjustType::Default);
  }
  if (colormatrix) SetMatrix();
}

void MyPicture::CreateAttribs() {
  colormatrix.reset();
  rebuildAttributes();
  colormatrix = std::make_shared<GdiPlusColorMatrix>();
  for (int i = 0; i < 4; ++i) colormatrix->m(i, i, 1.0F);
}

bool MyPicture::DeleteMatrix() {
  if (transparencySet || brightnessValue != 0.0F || saturationValue != 1.0F || opacityValue != 1.0F ||
      contrastValue != 1.0F)
    return false;
  colormatrix.reset();
  ima.reset();
  return true;
}

void MyPicture::SetMatrix() {
  // The matrix is withheld from animated pictures only on Windows XP and
  // older; this platform reports a later version.
  if (!ima) throw NilObjectException(QStringLiteral("MyPicture: no image attributes for the colour matrix"));
  ima->SetColorMatrix(colormatrix.get(), GdiPlus::ColorMatrixFlags::Default, GdiPlus::ColorAdjustType::Default);
}

template <typename Cells>
void MyPicture::setAdjustment(float& field, float value, Cells&& cells) {
  const float old = field;
  field = value;
  if (DeleteMatrix()) return;
  if (value == old) return;
  if (!colormatrix) CreateAttribs();
  cells(*colormatrix);
  SetMatrix();
}

void MyPicture::Brightness(float value) {
  setAdjustment(brightnessValue, value, [value](GdiPlusColorMatrix& m) {
    for (int column = 0; column < 3; ++column) m.m(column, 4, value);
  });
}

void MyPicture::Contrast(float value) {
  setAdjustment(contrastValue, value,
                [this, value](GdiPlusColorMatrix& m) { writeColourCells(m, saturationValue, value, false); });
}

void MyPicture::Saturation(float value) {
  setAdjustment(saturationValue, value,
                [this, value](GdiPlusColorMatrix& m) { writeColourCells(m, value, contrastValue, true); });
}

void MyPicture::Opacity(float value) {
  setAdjustment(opacityValue, value, [value](GdiPlusColorMatrix& m) { m.m(3, 3, value); });
}

void MyPicture::InvertColor() {
  auto inverting = std::make_shared<GdiPlusColorMatrix>();
  for (int i = 0; i < 3; ++i) {
    inverting->m(i, i, -1.0F);
    inverting->m(i, 4, 1.0F);
  }
  inverting->m(3, 3, 1.0F);
  CreateAttribs();
  colormatrix = std::move(inverting);
  SetMatrix();
}

// --- Effects (GDI+ 1.1 only) ----------------------------------------------------------

namespace {

// The picture's effect of that class, made when it holds another or none.
template <typename Effect>
Effect& ensureEffect(std::shared_ptr<GdiPlusEffect>& effect) {
  if (auto* same = dynamic_cast<Effect*>(effect.get())) return *same;
  auto made = std::make_shared<Effect>();
  Effect& result = *made;
  effect = std::move(made);
  return result;
}

}  // namespace

void MyPicture::Blur(float radius) {
  if (!GdiPlus::IsGdiPlus11 || radius == blurAmount) return;
  blurAmount = radius;
  if (radius > 0)
    ensureEffect<GdiPlusBlurEffect>(effect).SetParameters(GdiPlus::BlurParams{radius, 1});
  else
    effect.reset();
}

void MyPicture::Sharpen(float radius, float amount) {
  if (!GdiPlus::IsGdiPlus11) return;
  if (amount > 0)
    ensureEffect<GdiPlusSharpenEffect>(effect).SetParameters(GdiPlus::SharpenParams{radius, amount});
  else
    effect.reset();
}

void MyPicture::HueSaturationLightness(std::int64_t hue, std::int64_t saturation, std::int64_t lightness) {
  if (!GdiPlus::IsGdiPlus11 || hue == hueValue) return;
  hueValue = hue;
  if (hue != 0)
    ensureEffect<GdiPlusHSLEffect>(effect).SetParameters(GdiPlus::HueSaturationLightnessParams{
        static_cast<std::int32_t>(hue), static_cast<std::int32_t>(saturation), static_cast<std::int32_t>(lightness)});
  else
    effect.reset();
}

// --- Pixels and geometry ---------------------------------------------------------------

void MyPicture::DiscardChannel(std::uint32_t offset) {
  // A write lock: the bytes must reach a picture stored premultiplied too.
  StartRGBSurface(static_cast<GdiPlus::ImageLockMode>(3));
  if (PixelData && offset < 4) {
    const std::size_t pixels = static_cast<std::size_t>(mWidth) * static_cast<std::size_t>(mHeight);
    for (std::size_t i = 0; i < pixels; ++i) PixelData[i * 4 + offset] = 255;
  }
  EndRGBSurface();
}

bool MyPicture::CheckColor(const MyColor& colour, const MyColor& reference, std::int64_t tolerance) {
  const auto within = [tolerance](std::int64_t c, std::int64_t r) { return r - tolerance <= c && c <= r + tolerance; };
  return within(colour.GetRed(), reference.GetRed()) && within(colour.GetGreen(), reference.GetGreen()) &&
         within(colour.GetBlue(), reference.GetBlue()) && within(colour.GetAlpha(), reference.GetAlpha());
}

QImage MyPicture::MakeBrightPic(float /*factor*/) const { return {}; }

void MyPicture::Rotate(bool clockwise) {
  RotateFlip(clockwise ? GdiPlus::RotateFlipType::Rotate90FlipNone : GdiPlus::RotateFlipType::Rotate270FlipNone);
  setSize();
}

void MyPicture::Flip(bool horizontal) {
  RotateFlip(horizontal ? GdiPlus::RotateFlipType::RotateNoneFlipX : GdiPlus::RotateFlipType::Rotate180FlipX);
}

std::shared_ptr<MyPicture> MyPicture::Resize(std::int64_t width, std::int64_t height, GdiPlus::InterpolationMode mode,
                                             bool wrapEdges) {
  auto resized = std::make_shared<MyPicture>(width, height, PixelFormat32bppARGB);
  const bool hadAttributes = ima != nullptr;
  if (wrapEdges) {
    if (!ima) ima = std::make_shared<GdiPlusImageAttributes>();
    const GdiPlusColor border(0U);
    ima->SetWrapMode(GdiPlus::WrapMode::TileFlipXY, &border, false);
  }
  const auto surface = resized->Graphics();
  surface->SetPixelOffsetMode(GdiPlus::PixelOffsetMode::Half);
  surface->SetInterpolationMode(mode);
  surface->DrawPicture(true, this, 0, 0, width, height, 0, 0, mWidth, mHeight);
  if (!hadAttributes) ima.reset();
  return resized;
}

void MyPicture::setAngle(float degrees) {
  const auto surface = Graphics();
  surface->TranslateTransform(static_cast<float>(static_cast<double>(mWidth) / 2),
                              static_cast<float>(static_cast<double>(mHeight) / 2), GdiPlus::MatrixOrder::Prepend);
  surface->RotateTransform(degrees, GdiPlus::MatrixOrder::Prepend);
}
