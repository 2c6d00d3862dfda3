// The drawing surface: its pen and brush model, text set-up, rendering
// state, primitives, pictures, rounded shapes, clouds and gradients, drawn
// over a framework picture (a premultiplied QImage) or over a MyPicture.
#include "common/RuntimeException.h"
#include "graphics/FrameworkGraphics.h"
#include "graphics/GdiPlusBrush.h"
#include "graphics/GdiPlusColor.h"
#include "graphics/GdiPlusFont.h"
#include "graphics/GdiPlusFontFamily.h"
#include "graphics/GdiPlusGraphicsPath.h"
#include "graphics/GdiPlusMatrix.h"
#include "graphics/GdiPlusPen.h"
#include "graphics/GdiPlusRectF.h"
#include "graphics/GdiPlusSolidBrush.h"
#include "graphics/GdiPlusStringFormat.h"
#include "graphics/MyGraphics.h"
#include "graphics/MyPicture.h"
#include "tests/graphics/MyPictureFixtures.h"

#include <QPainter>

#include <functional>

#include <gtest/gtest.h>

using namespace MyPictureFixtures;

// Reaches the gradient fields of FillRectGradient, which no drawing
// operation writes.
class MyGraphicsTestAccess {
 public:
  static void gradient(MyGraphics& g, std::uint32_t start, std::uint32_t end, std::int64_t x1, std::int64_t y1,
                       std::int64_t x2, std::int64_t y2) {
    g.mGradStartColor = start;
    g.mGradEndColor = end;
    g.mGradX1 = x1;
    g.mGradY1 = y1;
    g.mGradX2 = x2;
    g.mGradY2 = y2;
  }
};

namespace {

// A surface over a transparent premultiplied framework picture; `done`
// ends the surface so its drawing is all in the picture.
class SurfaceTest : public ::testing::Test {
 protected:
  explicit SurfaceTest(int w = 120, int h = 80) : image(w, h, QImage::Format_ARGB32_Premultiplied) {
    image.fill(0);
    context = std::make_unique<FrameworkGraphics>(image);
    g = std::make_unique<MyGraphics>(context.get());
    g->AntiAlias(false);
  }
  void done() { g.reset(); }
  [[nodiscard]] QRgb at(int x, int y) const { return image.pixel(x, y); }

  QImage image;
  std::unique_ptr<FrameworkGraphics> context;
  std::unique_ptr<MyGraphics> g;
};

std::uint32_t penColour(MyGraphics& g) {
  GdiPlusColor colour;
  g.MyPen()->GetColor(&colour);
  return colour.GetValue();
}

}  // namespace

TEST_F(SurfaceTest, DrawsIntoTheFrameworkPicturesOwnMemory) {
  const uchar* memory = image.constBits();
  g->FillColor(0xFF00FF00U);
  g->FillRect(10, 10, 5, 5);
  done();
  EXPECT_EQ(image.constBits(), memory);
  EXPECT_EQ(at(12, 12), 0xFF00FF00);
  EXPECT_EQ(at(9, 12), 0U);
  // QPainter then sees and draws on the same pixels.
  {
    QPainter painter(&image);
    painter.fillRect(QRect(11, 11, 1, 1), Qt::red);
  }
  EXPECT_EQ(image.constBits(), memory);
  EXPECT_EQ(at(11, 11), 0xFFFF0000);
  EXPECT_EQ(at(13, 13), 0xFF00FF00);
}

TEST(MyGraphicsConstruction, NilContextIsRefusedAndPicturesGiveSurfaces) {
  EXPECT_THROW(MyGraphics(static_cast<FrameworkGraphics*>(nullptr)), NilObjectException);
  MyPicture picture(4, 4, MyPicture::PixelFormat32bppARGB);
  MyGraphics surface(&picture);
  EXPECT_NE(surface.Handle(), 0U);
  EXPECT_EQ(surface.NativeGraphics(), nullptr);
}

TEST_F(SurfaceTest, ANewSurfaceDrawsBlackOnePixelLines) {
  g->DrawLine(10, 20, 60, 20);
  g->FillRect(10, 40, 4, 4);
  EXPECT_FLOAT_EQ(g->MyPen()->GetWidth(), 1.0F);
  EXPECT_EQ(g->MyPen()->GetLineJoin(), GdiPlus::LineJoin::Round);
  EXPECT_EQ(g->MyPen()->GetStartCap(), GdiPlus::LineCap::NoAnchor);
  done();
  EXPECT_EQ(at(30, 20), 0xFF000000);
  EXPECT_EQ(at(30, 19), 0U);
  EXPECT_EQ(at(30, 21), 0U);
  EXPECT_EQ(at(11, 41), 0xFF000000);
}

TEST(MyGraphicsColours, FillColorFormsGiveTheSameTranslucentRed) {
  struct Case {
    const char* name;
    std::function<void(MyGraphics&)> set;
  };
  const Case cases[] = {
      {"argb", [](MyGraphics& g) { g.FillColor(0x80FF0000U); }},
      {"alpha and framework colour", [](MyGraphics& g) { g.FillColor(128, QColor(255, 0, 0, 3)); }},
      {"four bytes", [](MyGraphics& g) { g.FillColor(128, 255, 0, 0); }},
  };
  for (const Case& c : cases) {
    MyPicture picture(4, 4, MyPicture::PixelFormat32bppARGB);
    c.set(*picture.Graphics());
    picture.Graphics()->FillRect(0, 0, 4, 4);
    picture.Graphics(nullptr);
    const std::uint32_t p = argbAt(picture, 1, 1);
    EXPECT_EQ(alphaOf(p), 0x80) << c.name;
    EXPECT_NEAR(redOf(p), 0xFF, 1) << c.name;
    EXPECT_EQ(greenOf(p), 0) << c.name;
  }
}

TEST_F(SurfaceTest, FillColorRecoloursASolidBrushAndReplacesAGradient) {
  const auto solid = g->MyBrush();
  g->FillColor(0xFF123456U);
  EXPECT_EQ(g->MyBrush(), solid);
  g->GradientLinear(0, 0, 0, 10, 255, Qt::white, 255, Qt::black, 0);
  const auto gradient = g->MyBrush();
  EXPECT_NE(gradient, solid);
  g->FillColor(0xFF654321U);
  EXPECT_NE(g->MyBrush(), gradient);
  GdiPlusColor colour;
  ASSERT_TRUE(std::dynamic_pointer_cast<GdiPlusSolidBrush>(g->MyBrush()));
  std::dynamic_pointer_cast<GdiPlusSolidBrush>(g->MyBrush())->GetColor(&colour);
  EXPECT_EQ(colour.GetValue(), 0xFF654321U);
}

TEST_F(SurfaceTest, LineColourWidthAndCapsChangeTheOnePen) {
  const auto pen = g->MyPen();
  g->LineColor(300, 0, 0, 255);
  EXPECT_EQ(penColour(*g), 0x2C0000FFU);
  g->LineColor(-1, 1, 2, 3);
  EXPECT_EQ(penColour(*g), 0xFF010203U);
  g->LineColor(0x11223344U);
  EXPECT_EQ(penColour(*g), 0x11223344U);
  g->LineColor(7, QColor(10, 20, 30));
  EXPECT_EQ(penColour(*g), 0x070A141EU);
  g->LineWidth(3);
  EXPECT_FLOAT_EQ(pen->GetWidth(), 3.0F);
  EXPECT_FLOAT_EQ(g->mLineWidth, 1.0F);
  g->SetLineCaps(true);
  EXPECT_EQ(pen->GetEndCap(), GdiPlus::LineCap::Round);
  g->SetLineCaps(false);
  EXPECT_EQ(pen->GetStartCap(), GdiPlus::LineCap::NoAnchor);
  EXPECT_EQ(pen->GetEndCap(), GdiPlus::LineCap::NoAnchor);
  EXPECT_EQ(pen->GetDashCap(), GdiPlus::DashCap::Round);
  EXPECT_EQ(g->MyPen(), pen);
  g->MyPen(nullptr);
  EXPECT_NE(g->MyPen(), pen);
}

TEST_F(SurfaceTest, FontStyleAndFontFromTheTextFields) {
  EXPECT_EQ(g->MyFontStyle(), GdiPlus::FontStyle::Regular);
  g->Strikeout = true;
  EXPECT_EQ(static_cast<int>(g->MyFontStyle()), 8);
  g->bold = g->italic = g->Underline = true;
  EXPECT_EQ(static_cast<int>(g->MyFontStyle()), 15);

  g->bold = g->italic = g->Underline = g->Strikeout = false;
  g->TextSize = 17;
  g->TextFont = QStringLiteral("NoSuchFamilyForTest");
  const auto font = g->MyFont();
  EXPECT_FLOAT_EQ(font->GetSize(), 17.0F);
  std::shared_ptr<GdiPlusFontFamily> family;
  ASSERT_EQ(font->GetFamily(family), GdiPlus::Status::Ok);
  QString name;
  family->GetFamilyName(name, 0);
  // A name no family has: the binding's fallback family.
  EXPECT_EQ(name, QStringLiteral("DejaVu Sans"));
  EXPECT_NE(g->MyFont(), font);
}

TEST_F(SurfaceTest, StringFormatIsTheSharedObjectSetUpByEachRead) {
  auto format = g->MyStringFormat();
  EXPECT_EQ(format->GetAlignment(), GdiPlus::StringAlignment::Near);
  EXPECT_EQ(static_cast<int>(format->GetFormatFlags()), 16384);
  EXPECT_EQ(format->GetTrimming(), GdiPlus::StringTrimming::None);
  for (const std::int8_t far : {std::int8_t{2}, std::int8_t{-1}}) {
    g->center = far;
    format = g->MyStringFormat();
    EXPECT_EQ(format->GetAlignment(), GdiPlus::StringAlignment::Far);
    EXPECT_EQ(format->GetLineAlignment(), GdiPlus::StringAlignment::Far);
  }
  g->wrap = false;
  g->MeasureTrailingSpaces = true;
  EXPECT_EQ(static_cast<int>(g->MyStringFormat()->GetFormatFlags()), 22528);

  MyGraphics other(context.get());
  g->center = 1;
  const auto forCentre = g->MyStringFormat();
  (void)other.MyStringFormat();
  EXPECT_EQ(forCentre, other.MyStringFormat());
  EXPECT_EQ(forCentre->GetAlignment(), GdiPlus::StringAlignment::Near);
}

TEST_F(SurfaceTest, AntiAliasAndTextAntiAliasReadTheModes) {
  // (libgdiplus answers high quality as anti-alias, so high speed stands
  // for "any other mode".)
  g->SetSmoothingMode(GdiPlus::SmoothingMode::HighSpeed);
  EXPECT_FALSE(g->AntiAlias());
  g->AntiAlias(true);
  EXPECT_TRUE(g->AntiAlias());
  EXPECT_EQ(g->GetSmoothingMode(), GdiPlus::SmoothingMode::AntiAlias);
  g->AntiAlias(false);
  EXPECT_EQ(g->GetSmoothingMode(), GdiPlus::SmoothingMode::None);
  g->SetTextRenderingHint(GdiPlus::TextRenderingHint::ClearTypeGridFit);
  EXPECT_TRUE(g->TextAntiAlias());
  g->TextAntiAlias(false);
  EXPECT_FALSE(g->TextAntiAlias());
  g->TextAntiAlias(true);
  EXPECT_EQ(g->GetTextRenderingHint(), GdiPlus::TextRenderingHint::AntiAliasGridFit);
}

TEST_F(SurfaceTest, RotateAndScaleReplaceTheTransform) {
  g->setRotate(30);
  g->setScale(2, 2);
  GdiPlusMatrix transform;
  ASSERT_EQ(g->GetTransform(&transform), GdiPlus::Status::Ok);
  std::vector<float> elements;
  transform.GetElements(&elements);
  ASSERT_EQ(elements.size(), 6U);
  EXPECT_FLOAT_EQ(elements[0], 2);
  EXPECT_NEAR(elements[1], 0, 1e-6);
  EXPECT_FLOAT_EQ(elements[3], 2);
  g->setScale(1, 1);
  g->FillRect(5, 5, 2, 2);
  done();
  EXPECT_EQ(at(6, 6), 0xFF000000);
  EXPECT_EQ(at(8, 8), 0U);
}

TEST_F(SurfaceTest, ClipPathsNarrowTheDrawableArea) {
  const GdiPlusRectF leftBox(0, 0, 60, 80);
  const GdiPlusRectF topBox(0, 0, 120, 40);
  GdiPlusGraphicsPath left;
  left.AddRectangle(&leftBox);
  GdiPlusGraphicsPath top;
  top.AddRectangle(&topBox);
  g->SetClipPath(&left, false);
  g->SetClipPath(&top, true);
  g->SetClipPath(nullptr, false);
  EXPECT_EQ(g->GetLastStatus(), GdiPlus::Status::InvalidParameter);
  g->FillRect(0, 0, 120, 80);
  done();
  EXPECT_EQ(at(30, 60), 0xFF000000);  // inside left, outside top
  EXPECT_EQ(at(30, 20), 0U);          // excluded by top
  EXPECT_EQ(at(90, 60), 0U);          // outside left
}

TEST_F(SurfaceTest, PolylinesUsePairsAndDropAnOddLastEntry) {
  g->DrawLines({5, 5, 25, 5, 40});
  g->DrawPolygon({70, 70});
  g->FillPolygon({70, 70});
  g->DrawOval(60, 10, 40, 20);
  g->FillOval(60, 40, 40, 20);
  g->DrawRect(5, 50, 20, 10);
  done();
  EXPECT_EQ(at(15, 5), 0xFF000000);
  EXPECT_EQ(at(30, 5), 0U);
  EXPECT_EQ(at(70, 70), 0U);
  EXPECT_EQ(at(80, 10), 0xFF000000);  // top of the oval's outline
  EXPECT_EQ(at(80, 20), 0U);          // its inside stays empty
  EXPECT_EQ(at(80, 50), 0xFF000000);  // the filled oval
  EXPECT_EQ(at(5, 55), 0xFF000000);
  EXPECT_EQ(at(15, 55), 0U);
}

TEST_F(SurfaceTest, RoundedRectangleLeavesItsCornersEmpty) {
  g->FillColor(0xFF0000FFU);
  g->LineColor(0xFFFF0000U);
  g->RoundedRect(2, 1, 95, 55, 19);
  done();
  EXPECT_EQ(at(2, 1), 0U);
  EXPECT_EQ(at(96, 55), 0U);
  EXPECT_EQ(at(50, 30), 0xFF0000FF);  // filled
  EXPECT_EQ(at(50, 1), 0xFFFF0000);   // outlined on top
  EXPECT_EQ(at(2, 30), 0xFFFF0000);
}

TEST_F(SurfaceTest, CloudIsOneBumpyShapeWithoutHoles) {
  g->FillColor(0xFF000000U);
  g->FillCloud(100, 60, false, 8);
  done();
  EXPECT_EQ(at(17, 9), 0xFF000000);
  EXPECT_EQ(at(50, 30), 0xFF000000);
  // Where the circles overlap the body (alternate filling would empty it).
  for (const QPoint p : {QPoint(18, 12), QPoint(12, 16), QPoint(86, 16), QPoint(50, 45), QPoint(44, 8)})
    EXPECT_EQ(at(p.x(), p.y()), 0xFF000000) << p.x() << "," << p.y();
  EXPECT_EQ(at(0, 0), 0U);
  EXPECT_EQ(at(99, 59), 0U);
}

TEST_F(SurfaceTest, CloudOutlineIsDrawnOnlyOnRequest) {
  g->FillColor(0xFF0000FFU);
  g->LineColor(0xFFFF0000U);
  g->LineWidth(3);
  g->FillCloud(100, 60, true, 8);
  done();
  EXPECT_EQ(at(50, 30), 0xFF0000FF);
  int outline = 0;
  for (int x = 0; x < 100; ++x) outline += at(x, 30) == 0xFFFF0000 ? 1 : 0;
  EXPECT_GE(outline, 2);
}

TEST_F(SurfaceTest, VerticalGradientRunsFromTheFirstColourToTheSecond) {
  g->GradientLinear(0, 0, 0, 80, 255, QColor(255, 0, 0, 0), 255, QColor(0, 0, 255), MyGraphics::WrapModeTile);
  g->FillRoundedRect(0, 0, 120, 80, 8);
  done();
  const QRgb top = at(60, 0);
  const QRgb bottom = at(60, 79);
  EXPECT_GT(qRed(top), 240);
  EXPECT_LT(qBlue(top), 15);
  EXPECT_GT(qBlue(bottom), 240);
  EXPECT_LT(qRed(bottom), 15);
  EXPECT_EQ(qAlpha(top), 255);
}

TEST_F(SurfaceTest, TextLandsInsideItsMeasuredBox) {
  g->TextFont = QStringLiteral("DejaVu Sans");
  g->TextSize = 12;
  const auto size = g->StringSize(QStringLiteral("Hi"), 0, 0);
  EXPECT_GT(size[0], 5);
  EXPECT_GT(size[1], 8);
  g->FillColor(0xFF000000U);
  g->DrawString(QStringLiteral("Hi"), 20, 20, 0, 0);
  done();
  int ink = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(at(x, y)) == 0) continue;
      ++ink;
      EXPECT_GE(x, 20 - 1);
      EXPECT_GE(y, 20 - 1);
      EXPECT_LE(x, 20 + size[0] + 1);
      EXPECT_LE(y, 20 + size[1] + 1);
    }
  EXPECT_GT(ink, 10);
}

// --- Pictures --------------------------------------------------------------------------

TEST_F(SurfaceTest, DrawPictureCases) {
  auto picture = pictureOf(solid(10, 10, 0xFF00FF00));
  // Width 0: own size whatever the rest says; source width 0: the whole
  // picture scaled; the flag changes nothing.
  g->DrawPicture(true, picture.get(), 0, 0, 0, 99, 3, 3, 1, 1);
  g->DrawPicture(false, picture.get(), 20, 0, 20, 20, 0, 0, 0, 5);
  g->DrawPicture(true, picture.get(), 50, 0, 4, 4, 0, 0, 2, 2);
  EXPECT_THROW(g->DrawPicture(true, nullptr, 0, 0, 0, 0, 0, 0, 0, 0), NilObjectException);
  EXPECT_THROW(g->DrawPicture1(nullptr, 0, 0, 0, 0, 0, 0, 0, 0), NilObjectException);
  done();
  EXPECT_EQ(at(9, 9), 0xFF00FF00);
  EXPECT_EQ(at(10, 9), 0U);
  EXPECT_EQ(at(30, 10), 0xFF00FF00);
  EXPECT_EQ(at(41, 10), 0U);
  EXPECT_EQ(at(51, 2), 0xFF00FF00);
  EXPECT_EQ(at(55, 2), 0U);
}

TEST_F(SurfaceTest, DrawPicture1AtOwnSizeTruncatesAndKeepsTheAdjustments) {
  auto picture = pictureOf(solid(4, 4, 0xFFFF0000));
  picture->Opacity(0.5F);
  g->DrawPicture1(picture.get(), 2.9F, -0.7F, 0, 0, 0, 0, 0, 0);
  g->DrawPicture1(picture.get(), 40, 40, 8, 8, 0, 0, 0, 0);
  done();
  EXPECT_NEAR(qAlpha(at(2, 0)), 128, 1);
  EXPECT_NEAR(qAlpha(at(5, 3)), 128, 1);
  EXPECT_EQ(at(6, 0), 0U);
  EXPECT_EQ(at(1, 0), 0U);
  EXPECT_NEAR(qAlpha(at(44, 44)), 128, 1);
  EXPECT_EQ(at(49, 44), 0U);
}

// --- On the framework context ------------------------------------------------------------

TEST_F(SurfaceTest, BandedGradientAcrossTenPixels) {
  MyGraphicsTestAccess::gradient(*g, 0x000000, 0xFFFFFF, 0, 5, 10, 5);
  g->FillRectGradient(context.get(), 0, 0, 10, 4);
  // The last strip on each column decides it: strips 3, 6, 9, 12, 15, 19,
  // 22, 25, 28 and 31.
  const int lastStrip[10] = {3, 6, 9, 12, 15, 19, 22, 25, 28, 31};
  for (int x = 0; x < 10; ++x) {
    const int level = std::clamp(static_cast<int>(std::lround(255.0 * lastStrip[x] / 31)), 0, 255);
    EXPECT_EQ(at(x, 2), qRgb(level, level, level)) << x;
  }
  EXPECT_EQ(at(10, 2), 0U);
  EXPECT_THROW(g->FillRectGradient(nullptr, 0, 0, 1, 1), NilObjectException);
}

TEST_F(SurfaceTest, BandedGradientRunsDownWhenThePointsCoincide) {
  MyGraphicsTestAccess::gradient(*g, 0xFF0000, 0x0000FF, 0, 0, 0, 0);
  g->FillRectGradient(context.get(), 0, 0, 5, 64);
  EXPECT_EQ(at(3, 0), qRgb(255, 0, 0));
  EXPECT_EQ(at(3, 63), qRgb(0, 0, 255));
  EXPECT_EQ(at(3, 2), qRgb(247, 0, 8));  // strip 1
}

TEST(MyGraphicsWrap, WrapsWordsAndCutsOverlongOnes) {
  QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
  FrameworkGraphics context(image);
  QFont font(QStringLiteral("DejaVu Sans Mono"));
  font.setPixelSize(10);
  context.TextFont(font);
  const double w = context.StringWidth(QStringLiteral("x"));
  const auto wrap = [&](const QString& text, double chars) {
    return MyGraphics::WrapTextLinesMac(&context, text, static_cast<float>(w * chars));
  };
  EXPECT_TRUE(MyGraphics::WrapTextLinesMac(nullptr, QString(), 10).isEmpty());
  EXPECT_EQ(MyGraphics::WrapTextLinesMac(nullptr, QStringLiteral("a\r\nb"), 0), QStringList{"a\r\nb"});
  EXPECT_EQ(wrap(QStringLiteral("aa bb cc"), 5), (QStringList{"aa bb", "cc"}));
  EXPECT_EQ(wrap(QStringLiteral("aaaaaaa b"), 3), (QStringList{"aaa", "aaa", "a b"}));
  EXPECT_EQ(wrap(QStringLiteral("one\r\n\r\ntwo"), 10), (QStringList{"one", "two"}));
  EXPECT_EQ(wrap(QStringLiteral("a\nb"), 10), QStringList{"a\nb"});
  EXPECT_EQ(wrap(QStringLiteral("  lead"), 10), QStringList{"lead"});
  EXPECT_EQ(wrap(QStringLiteral("abc"), 3), QStringList{"abc"});  // exactly the width fits
  EXPECT_THROW((void)MyGraphics::WrapTextLinesMac(nullptr, QStringLiteral("x"), 5), NilObjectException);
}
