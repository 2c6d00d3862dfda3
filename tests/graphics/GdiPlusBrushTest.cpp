#include "common/RuntimeException.h"
#include "graphics/GdiPlusBrush.h"
#include "graphics/GdiPlusColor.h"
#include "graphics/GdiPlusHatchBrush.h"
#include "graphics/GdiPlusImageAttributes.h"
#include "graphics/GdiPlusMatrix.h"
#include "graphics/GdiPlusRectF.h"
#include "graphics/GdiPlusSolidBrush.h"
#include "graphics/GdiPlusTextureBrush.h"
#include "tests/graphics/GdiPlusCanvas.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using GdiPlus::Status;

TEST(GdiPlusSolidBrush, FillsExactlyItsRectangle) {
  GdiPlusCanvas canvas;
  GdiPlusSolidBrush green(0xFF00FF00u);
  ASSERT_NE(green.Handle(), 0u);
  EXPECT_EQ(canvas.graphics->FillReectangleI(&green, 10, 10, 20, 20), Status::Ok);
  EXPECT_EQ(canvas.pixel(10, 10), 0xFF00FF00u);
  EXPECT_EQ(canvas.pixel(29, 29), 0xFF00FF00u);
  EXPECT_EQ(canvas.pixel(9, 10), 0u);
  EXPECT_EQ(canvas.pixel(30, 29), 0u);
  EXPECT_EQ(canvas.pixel(10, 30), 0u);
}

TEST(GdiPlusSolidBrush, HalfTransparentFillIsStoredPremultiplied) {
  GdiPlusCanvas canvas;
  GdiPlusColor halfRed(0x80, 0xFF, 0x00, 0x00);
  GdiPlusSolidBrush brush(&halfRed);
  canvas.graphics->FillReectangleI(&brush, 0, 0, 5, 5);
  EXPECT_EQ(canvas.pixel(2, 2), 0x80800000u);
  // The QImage's own memory holds the same premultiplied value.
  EXPECT_EQ(reinterpret_cast<const std::uint32_t*>(canvas.image.constScanLine(2))[2], 0x80800000u);
}

TEST(GdiPlusSolidBrush, ColourReadAndRecolour) {
  GdiPlusColor black(255, 0, 0, 0);
  GdiPlusSolidBrush brush(&black);
  EXPECT_EQ(brush.GetLastStatus(), Status::Ok);
  GdiPlusColor read(0x12345678u);
  EXPECT_EQ(brush.GetColor(&read), Status::Ok);
  EXPECT_EQ(read.GetValue(), 0xFF000000u);
  EXPECT_EQ(read.Alpha, 255);  // set through SetValue, so the byte fields follow

  GdiPlusColor blue(0xFF0000FFu);
  EXPECT_EQ(brush.SetColor(&blue), Status::Ok);
  EXPECT_EQ(brush.GetColor(&read), Status::Ok);
  EXPECT_EQ(read.GetValue(), 0xFF0000FFu);

  // Missing colours: 2, no call, brush unchanged.
  EXPECT_EQ(brush.GetColor(nullptr), Status::InvalidParameter);
  EXPECT_EQ(brush.SetColor(nullptr), Status::InvalidParameter);
  EXPECT_EQ(brush.GetLastStatus(), Status::InvalidParameter);
  EXPECT_EQ(brush.GetLastStatus(), Status::Ok);
  EXPECT_EQ(brush.GetColor(&read), Status::Ok);
  EXPECT_EQ(read.GetValue(), 0xFF0000FFu);

  EXPECT_THROW(GdiPlusSolidBrush(static_cast<const GdiPlusColor*>(nullptr)), NilObjectException);
}

TEST(GdiPlusSolidBrush, FailedColourReadStillSetsTheColour) {
  GdiPlusSolidBrush empty;  // no native brush
  GdiPlusColor color(0xFF112233u);
  const Status status = empty.GetColor(&color);
  EXPECT_NE(status, Status::Ok);
  EXPECT_EQ(empty.GetLastStatus(), status);
  EXPECT_EQ(color.GetValue(), 0u);
}

TEST(GdiPlusBrush, EmptyWrapper) {
  GdiPlusBrush empty;
  EXPECT_EQ(empty.Handle(), 0u);
  EXPECT_EQ(empty.GetLastStatus(), Status::Ok);
}

TEST(GdiPlusHatchBrush, PaintsUniformRowsOfBothColours) {
  GdiPlusCanvas canvas(40, 40);
  GdiPlusColor black(255, 0, 0, 0), white(255, 255, 255, 255);
  GdiPlusHatchBrush hatch(GdiPlus::HatchStyle::Horizontal, &black, &white);
  ASSERT_EQ(hatch.GetLastStatus(), Status::Ok);
  ASSERT_EQ(canvas.graphics->FillReectangleI(&hatch, 0, 0, 40, 40), Status::Ok);
  // The hatch period is libgdiplus's own (7 px, not GDI+'s 8): assert the
  // pattern, not the period.
  std::vector<std::uint32_t> rows;
  for (int y = 0; y < 40; ++y) {
    const std::uint32_t first = canvas.pixel(0, y);
    for (int x : {1, 13, 27, 39}) EXPECT_EQ(canvas.pixel(x, y), first) << "row " << y << " x " << x;
    EXPECT_TRUE(first == 0xFF000000u || first == 0xFFFFFFFFu) << std::hex << first;
    rows.push_back(first);
  }
  const std::set<std::uint32_t> seen(rows.begin(), rows.end());
  EXPECT_EQ(seen.size(), 2u);
  for (std::size_t y = 1; y + 1 < rows.size(); ++y) {
    if (rows[y] == 0xFF000000u) {
      EXPECT_EQ(rows[y - 1], 0xFFFFFFFFu);
      EXPECT_EQ(rows[y + 1], 0xFFFFFFFFu);
    }
  }
}

TEST(GdiPlusHatchBrush, ReadsBackStyleColoursAndType) {
  GdiPlusColor red(255, 255, 0, 0);
  GdiPlusHatchBrush hatch(GdiPlus::HatchStyle::Cross, &red, nullptr);
  EXPECT_EQ(hatch.GetHatchStyle(), GdiPlus::HatchStyle::Cross);
  std::shared_ptr<GdiPlusColor> fore, back;
  EXPECT_EQ(hatch.GetForegroundColor(fore), Status::Ok);
  EXPECT_EQ(hatch.GetBackgroundColor(back), Status::Ok);
  ASSERT_TRUE(fore && back);
  EXPECT_EQ(fore->GetValue(), 0xFFFF0000u);
  EXPECT_EQ(back->GetValue(), 0u);  // no background given: transparent black

  GdiPlus::BrushType type = GdiPlus::BrushType::SolidColor;
  EXPECT_EQ(hatch.Type(type), Status::Ok);
  EXPECT_EQ(type, GdiPlus::BrushType::HatchFill);

  // The clone is a plain brush of the same type.
  std::shared_ptr<GdiPlusBrush> clone;
  ASSERT_EQ(hatch.Clone(clone), Status::Ok);
  ASSERT_TRUE(clone);
  EXPECT_EQ(dynamic_cast<GdiPlusHatchBrush*>(clone.get()), nullptr);
  EXPECT_NE(clone->Handle(), hatch.Handle());
  type = GdiPlus::BrushType::SolidColor;
  EXPECT_EQ(clone->Type(type), Status::Ok);
  EXPECT_EQ(type, GdiPlus::BrushType::HatchFill);

  EXPECT_THROW(GdiPlusHatchBrush(GdiPlus::HatchStyle::Cross, nullptr, &red), NilObjectException);
}

TEST(GdiPlusBrush, CloneAndTypeLeaveTheLastStatus) {
  GdiPlusHatchBrush empty;  // no native brush: GDI+ refuses both
  std::shared_ptr<GdiPlusBrush> target = std::make_shared<GdiPlusBrush>();
  const Status clone = empty.Clone(target);
  EXPECT_NE(clone, Status::Ok);
  EXPECT_EQ(target, nullptr);  // a failed clone clears the caller's variable
  GdiPlus::BrushType type = GdiPlus::BrushType::LinearGradient;
  EXPECT_NE(empty.Type(type), Status::Ok);
  EXPECT_EQ(empty.GetLastStatus(), Status::Ok);

  // A failing recording call is reported once.
  std::shared_ptr<GdiPlusColor> color;
  const Status failed = empty.GetForegroundColor(color);
  EXPECT_NE(failed, Status::Ok);
  EXPECT_EQ(color, nullptr);
  EXPECT_EQ(empty.GetLastStatus(), failed);
  EXPECT_EQ(empty.GetLastStatus(), Status::Ok);
}

TEST(GdiPlusTextureBrush, TilesThePicture) {
  // A 2 x 2 picture: red, green / blue, white.
  QImage picture(2, 2, QImage::Format_ARGB32_Premultiplied);
  picture.setPixel(0, 0, 0xFFFF0000u);
  picture.setPixel(1, 0, 0xFF00FF00u);
  picture.setPixel(0, 1, 0xFF0000FFu);
  picture.setPixel(1, 1, 0xFFFFFFFFu);
  GdiPlusBitmap source(2, 2, picture.bytesPerLine(), GdiPlus::PixelFormat::Format32bppPARGB, picture.bits());

  GdiPlusTextureBrush brush(&source, GdiPlus::WrapMode::Tile);
  ASSERT_EQ(brush.GetLastStatus(), Status::Ok);
  EXPECT_EQ(brush.GetWrapMode(), GdiPlus::WrapMode::Tile);
  GdiPlusCanvas canvas(8, 8);
  ASSERT_EQ(canvas.graphics->FillReectangleI(&brush, 0, 0, 8, 8), Status::Ok);
  EXPECT_EQ(canvas.pixel(0, 0), 0xFFFF0000u);
  EXPECT_EQ(canvas.pixel(3, 0), 0xFF00FF00u);
  EXPECT_EQ(canvas.pixel(4, 5), 0xFF0000FFu);
  EXPECT_EQ(canvas.pixel(7, 7), 0xFFFFFFFFu);

  std::shared_ptr<GdiPlusImage> image = brush.GetImage();
  ASSERT_TRUE(image);
  EXPECT_EQ(image->GetLastStatus(), Status::Ok);
  EXPECT_EQ(image->GetWidth(), 2);
  EXPECT_EQ(image->GetHeight(), 2);
}

TEST(GdiPlusTextureBrush, ConstructorsStatusesAndTransform) {
  QImage picture(4, 4, QImage::Format_ARGB32_Premultiplied);
  picture.fill(0xFF336699u);
  GdiPlusBitmap source(4, 4, picture.bytesPerLine(), GdiPlus::PixelFormat::Format32bppPARGB, picture.bits());

  GdiPlusTextureBrush noImage(nullptr, GdiPlus::WrapMode::Clamp);
  EXPECT_EQ(noImage.Handle(), 0u);
  EXPECT_EQ(noImage.GetLastStatus(), Status::InvalidParameter);
  GdiPlusTextureBrush noRect(&source, static_cast<const GdiPlusRect*>(nullptr), nullptr);
  EXPECT_EQ(noRect.GetLastStatus(), Status::InvalidParameter);

  GdiPlusRect part(0, 0, 2, 2);
  GdiPlusTextureBrush withNullAttributes(&source, &part, nullptr);
  EXPECT_EQ(withNullAttributes.GetLastStatus(), Status::Ok);
  EXPECT_NE(withNullAttributes.Handle(), 0u);
  GdiPlusImageAttributes attributes;
  GdiPlusRectF partF(0, 0, 2, 2);
  GdiPlusTextureBrush withAttributes(&source, &partF, &attributes);
  EXPECT_EQ(withAttributes.GetLastStatus(), Status::Ok);

  GdiPlusTextureBrush flipped(&source, GdiPlus::WrapMode::TileFlipXY, std::int64_t{0}, 0, 3, 3);
  EXPECT_EQ(flipped.GetWrapMode(), GdiPlus::WrapMode::TileFlipXY);
  EXPECT_EQ(flipped.SetWrapMode(GdiPlus::WrapMode::Clamp), Status::Ok);
  EXPECT_EQ(flipped.GetWrapMode(), GdiPlus::WrapMode::Clamp);

  GdiPlusMatrix matrix;
  EXPECT_EQ(flipped.RotateTransform(90, GdiPlus::MatrixOrder::Prepend), Status::Ok);
  EXPECT_EQ(flipped.GetTransform(&matrix), Status::Ok);
  std::vector<float> e;
  ASSERT_EQ(matrix.GetElements(&e), Status::Ok);
  EXPECT_NEAR(e[0], 0, 1e-5);
  EXPECT_NEAR(e[1], 1, 1e-5);
  EXPECT_NEAR(e[2], -1, 1e-5);
  EXPECT_NEAR(e[3], 0, 1e-5);
  EXPECT_EQ(flipped.ResetTransform(), Status::Ok);
  EXPECT_EQ(flipped.GetTransform(&matrix), Status::Ok);
  EXPECT_TRUE(matrix.IsIdentity());

  GdiPlusMatrix shift(1, 0, 0, 1, 5, 7);
  EXPECT_EQ(flipped.MultiplyTransform(nullptr, GdiPlus::MatrixOrder::Append), Status::InvalidParameter);
  EXPECT_EQ(flipped.SetTransform(nullptr), Status::InvalidParameter);
  EXPECT_EQ(flipped.GetTransform(nullptr), Status::InvalidParameter);
  EXPECT_EQ(flipped.MultiplyTransform(&shift, GdiPlus::MatrixOrder::Append), Status::Ok);
  EXPECT_EQ(flipped.ScaleTransform(2, 2, GdiPlus::MatrixOrder::Append), Status::Ok);
  EXPECT_EQ(flipped.GetTransform(&matrix), Status::Ok);
  EXPECT_FLOAT_EQ(matrix.OffsetX(), 10);  // (shift then scale) in append order
  EXPECT_FLOAT_EQ(matrix.OffsetY(), 14);

  GdiPlusTextureBrush none;
  EXPECT_EQ(none.GetImage(), nullptr);
  EXPECT_NE(none.GetLastStatus(), Status::Ok);
}

TEST(GdiPlusTextureBrush, RectangleAndNumberFormsAgree) {
  // A 4 x 1 picture of four colours; each form picks the middle two.
  QImage picture(4, 1, QImage::Format_ARGB32_Premultiplied);
  const std::uint32_t colours[4] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu};
  for (int x = 0; x < 4; ++x) picture.setPixel(x, 0, colours[x]);
  GdiPlusBitmap source(4, 1, picture.bytesPerLine(), GdiPlus::PixelFormat::Format32bppPARGB, picture.bits());

  GdiPlusRect rect(1, 0, 2, 1);
  GdiPlusRectF rectF(1, 0, 2, 1);
  GdiPlusTextureBrush form4(&source, GdiPlus::WrapMode::Tile, &rect);
  GdiPlusTextureBrush form5(&source, GdiPlus::WrapMode::Tile, &rectF);
  GdiPlusTextureBrush form6(&source, GdiPlus::WrapMode::Tile, std::int64_t{1}, 0, 2, 1);
  GdiPlusTextureBrush form7(&source, GdiPlus::WrapMode::Tile, 1.0f, 0.0f, 2.0f, 1.0f);
  std::vector<std::uint32_t> rows[4];
  GdiPlusTextureBrush* forms[4] = {&form4, &form5, &form6, &form7};
  for (int i = 0; i < 4; ++i) {
    ASSERT_EQ(forms[i]->GetLastStatus(), Status::Ok) << "form " << i + 4;
    GdiPlusCanvas canvas(6, 1);
    ASSERT_EQ(canvas.graphics->FillReectangleI(forms[i], 0, 0, 6, 1), Status::Ok);
    for (int x = 0; x < 6; ++x) rows[i].push_back(canvas.pixel(x, 0));
  }
  const std::vector<std::uint32_t> want = {0xFF00FF00u, 0xFF0000FFu, 0xFF00FF00u,
                                           0xFF0000FFu, 0xFF00FF00u, 0xFF0000FFu};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(rows[i], want) << "form " << i + 4;
}
