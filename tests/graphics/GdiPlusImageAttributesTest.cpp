// Image attributes applied while a picture is drawn, and the colour matrix's
// layout.
#include "common/RuntimeException.h"
#include "graphics/GdiPlusBitmap.h"
#include "graphics/GdiPlusColor.h"
#include "graphics/GdiPlusColorMatrix.h"
#include "graphics/GdiPlusImageAttributes.h"
#include "platform/gdiplus/GdiPlusFlat.h"

#include <gtest/gtest.h>

using GdiPlus::ColorAdjustType;
using GdiPlus::PixelFormat;
using GdiPlus::Status;

namespace {

// Draws a 1 x 1 picture of `color` through the attributes onto a cleared
// straight bitmap and reads the pixel back. The graphics object's own image
// drawing lives with it, so the flat call is made here.
std::uint32_t drawnThrough(std::uint32_t color, const GdiPlusImageAttributes& attributes) {
  using GdiPlusFlat::Gp;
  GdiPlusBitmap source(1, 1, PixelFormat::Format32bppARGB);
  GdiPlusColor c(color);
  EXPECT_EQ(source.SetPixel(0, 0, &c), Status::Ok);
  GdiPlusBitmap target(1, 1, PixelFormat::Format32bppARGB);
  Gp graphics = nullptr;
  auto native = [](std::uintptr_t h) { return reinterpret_cast<Gp>(h); };
  EXPECT_EQ(GdiPlusLibrary::Bind(GdiPlusFlat::GdipGetImageGraphicsContext)(native(target.Handle()), &graphics), 0);
  EXPECT_EQ(
      GdiPlusLibrary::Bind(GdiPlusFlat::GdipDrawImageRectRectI)(graphics, native(source.Handle()), 0, 0, 1, 1, 0, 0, 1,
                                                                1, 2, native(attributes.Handle()), nullptr, nullptr),
      0);
  GdiPlusLibrary::Bind(GdiPlusFlat::GdipDeleteGraphics)(graphics);
  GdiPlusColor read;
  EXPECT_EQ(target.GetPixel(0, 0, &read), Status::Ok);
  return read.GetValue();
}

GdiPlusColorMatrix identity() {
  GdiPlusColorMatrix matrix;
  for (int i = 0; i < 5; ++i) matrix.m(i, i, 1.0f);
  return matrix;
}

}  // namespace

TEST(GdiPlusColorMatrix, ElementsLieRowAfterRow) {
  GdiPlusColorMatrix matrix;
  for (int k = 0; k < 25; ++k) EXPECT_EQ(matrix.mArray(k), 0.0f);
  matrix.m(0, 4, 0.5f);
  EXPECT_EQ(matrix.mArray(20), 0.5f);
  matrix.m(5, 0, 2.0f);  // the same element as m(0, 1)
  EXPECT_EQ(matrix.m(0, 1), 2.0f);
  float stored = 0;
  std::memcpy(&stored, matrix.Operator_Convert().data() + 80, 4);
  EXPECT_EQ(stored, 0.5f);
  EXPECT_THROW((void)matrix.mArray(25), OutOfBoundsException);
  EXPECT_THROW(matrix.m(0, 5, 1.0f), OutOfBoundsException);
  EXPECT_THROW((void)matrix.mArray(-1), OutOfBoundsException);
}

TEST(GdiPlusImageAttributes, ColorMatrixAddsToBlack) {
  GdiPlusImageAttributes attributes;
  ASSERT_EQ(attributes.GetLastStatus(), Status::Ok);
  GdiPlusColorMatrix brighter = identity();
  for (int c = 0; c < 3; ++c) brighter.m(c, 4, 0.2f);
  ASSERT_EQ(attributes.SetColorMatrix(&brighter, GdiPlus::ColorMatrixFlags::Default, ColorAdjustType::Bitmap),
            Status::Ok);
  EXPECT_EQ(drawnThrough(0xFF000000u, attributes), 0xFF333333u);
  ASSERT_EQ(attributes.ClearColorMatrix(ColorAdjustType::Bitmap), Status::Ok);
  EXPECT_EQ(drawnThrough(0xFF000000u, attributes), 0xFF000000u);
  EXPECT_EQ(attributes.SetColorMatrix(nullptr, GdiPlus::ColorMatrixFlags::Default, ColorAdjustType::Bitmap),
            Status::InvalidParameter);
  EXPECT_EQ(
      attributes.SetColorMatrices(&brighter, nullptr, GdiPlus::ColorMatrixFlags::Default, ColorAdjustType::Bitmap),
      Status::InvalidParameter);
}

TEST(GdiPlusImageAttributes, ColorKeyIgnoresAlpha) {
  GdiPlusImageAttributes attributes;
  GdiPlusColor low(0x00F00000u);
  GdiPlusColor high(0x00FF1010u);
  ASSERT_EQ(attributes.SetColorKey(&low, &high, ColorAdjustType::Bitmap), Status::Ok);
  EXPECT_EQ(GdiPlusColor::MakeARGB(0, 0, 0, 0), drawnThrough(0xFFF80808u, attributes) & 0xFF000000u);
  EXPECT_EQ(drawnThrough(0xFF00FF00u, attributes), 0xFF00FF00u);
  ASSERT_EQ(attributes.ClearColorKey(ColorAdjustType::Bitmap), Status::Ok);
  EXPECT_EQ(drawnThrough(0xFFF80808u, attributes), 0xFFF80808u);
  EXPECT_EQ(attributes.SetColorKey(&low, nullptr, ColorAdjustType::Bitmap), Status::InvalidParameter);
}

TEST(GdiPlusImageAttributes, RemapTableTakesTheFirstPairs) {
  GdiPlusImageAttributes attributes;
  std::vector<GdiPlus::ColorMap> map(2);
  map[0].oldColor = 0xFFFF0000u;
  map[0].newColor = 0xFF0000FFu;
  map[1].oldColor = 0xFF00FF00u;
  map[1].newColor = 0xFFFFFFFFu;
  ASSERT_EQ(attributes.SetRemapTable(1, &map, ColorAdjustType::Bitmap), Status::Ok);
  EXPECT_EQ(drawnThrough(0xFFFF0000u, attributes), 0xFF0000FFu);
  EXPECT_EQ(drawnThrough(0xFF00FF00u, attributes), 0xFF00FF00u);
  // No pair is read for a count of 0 (libgdiplus refuses an empty table).
  EXPECT_EQ(attributes.SetRemapTable(0, nullptr, ColorAdjustType::Bitmap), Status::InvalidParameter);
  EXPECT_THROW((void)attributes.SetRemapTable(3, &map, ColorAdjustType::Bitmap), OutOfBoundsException);
  EXPECT_THROW((void)attributes.SetBrushRemapTable(1, nullptr), NilObjectException);
  EXPECT_EQ(attributes.ClearBrushRemapTable(), Status::Ok);
}

TEST(GdiPlusImageAttributes, SettersCloneAndPalette) {
  GdiPlusImageAttributes attributes;
  EXPECT_EQ(attributes.SetGamma(1.5f, ColorAdjustType::Default), Status::Ok);
  EXPECT_EQ(attributes.ClearGamma(ColorAdjustType::Default), Status::Ok);
  EXPECT_EQ(attributes.SetNoOp(ColorAdjustType::Default), Status::Ok);
  EXPECT_EQ(attributes.ClearNoOp(ColorAdjustType::Default), Status::Ok);
  EXPECT_EQ(attributes.SetThreshold(0.5f, ColorAdjustType::Default), Status::Ok);
  EXPECT_EQ(attributes.ClearThreshold(ColorAdjustType::Default), Status::Ok);
  EXPECT_EQ(attributes.SetToIdentity(ColorAdjustType::Default), Status::Ok);
  EXPECT_EQ(attributes.Reset(ColorAdjustType::Default), Status::Ok);
  // No border colour is transparent black, not an error.
  EXPECT_EQ(attributes.SetWrapMode(GdiPlus::WrapMode::TileFlipXY, nullptr, false), Status::Ok);

  const auto copy = attributes.Clone();
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy->Handle(), attributes.Handle());

  GdiPlus::ColorPalette palette;
  palette.Count = 3;  // more entries than the record holds
  EXPECT_EQ(attributes.GetAdjustedPalette(palette, ColorAdjustType::Bitmap), Status::InvalidParameter);
}
