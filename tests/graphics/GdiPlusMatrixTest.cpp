#include "common/RuntimeException.h"
#include "graphics/GdiPlusMatrix.h"
#include "graphics/GdiPlusPoint.h"
#include "graphics/GdiPlusPointF.h"
#include "graphics/GdiPlusRectF.h"
#include "graphics/GdiPlusSolidBrush.h"
#include "platform/gdiplus/GdiPlusFlat.h"
#include "tests/graphics/GdiPlusCanvas.h"

#include <gtest/gtest.h>

#include <vector>

using GdiPlus::MatrixOrder;
using GdiPlus::Status;

namespace {
std::vector<float> elementsOf(GdiPlusMatrix& m) {
  std::vector<float> e;
  EXPECT_EQ(m.GetElements(&e), Status::Ok);
  return e;
}
void expectElements(GdiPlusMatrix& m, std::vector<float> want) {
  const std::vector<float> got = elementsOf(m);
  ASSERT_EQ(got.size(), 6u);
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(got[i], want[i], 1e-4) << "element " << i;
}
}  // namespace

TEST(GdiPlusMatrix, NewMatrixIsIdentity) {
  GdiPlusMatrix m;
  ASSERT_NE(m.Handle(), 0u);
  std::vector<float> e = {9, 9, 9, 9, 9, 9, 9, 9};  // replaced, not appended to
  ASSERT_EQ(m.GetElements(&e), Status::Ok);
  EXPECT_EQ(e, (std::vector<float>{1, 0, 0, 1, 0, 0}));
  EXPECT_TRUE(m.IsIdentity());
  EXPECT_TRUE(m.IsInvertible());
  EXPECT_EQ(m.angle, 0.0f);
}

TEST(GdiPlusMatrix, RotationsComposeAndAngleKeepsTheLast) {
  GdiPlusMatrix m;
  EXPECT_EQ(m.Rotate(30, MatrixOrder::Prepend), Status::Ok);
  EXPECT_EQ(m.Rotate(15, MatrixOrder::Prepend), Status::Ok);
  expectElements(m, {0.70710677f, 0.70710677f, -0.70710677f, 0.70710677f, 0, 0});
  EXPECT_EQ(m.angle, 15.0f);
  EXPECT_EQ(m.Reset(), Status::Ok);
  EXPECT_TRUE(m.IsIdentity());
  EXPECT_EQ(m.angle, 15.0f);

  m.angle = 30;
  std::shared_ptr<GdiPlusMatrix> copy = m.Clone();
  ASSERT_TRUE(copy);
  EXPECT_NE(copy->Handle(), m.Handle());
  EXPECT_EQ(copy->angle, 0.0f);
  EXPECT_TRUE(copy->Equals(&m));
  EXPECT_EQ(copy->GetLastStatus(), Status::Ok);
}

TEST(GdiPlusMatrix, RotateAtOrdersItsTranslations) {
  // About (10, 0) by 90 degrees, prepended to the identity: (10,0) stays put.
  GdiPlusMatrix prepend;
  GdiPlusPointF centre(10, 0);
  EXPECT_EQ(prepend.RotateAt(90, &centre, MatrixOrder::Prepend), Status::Ok);
  expectElements(prepend, {0, 1, -1, 0, 10, -10});
  EXPECT_EQ(prepend.angle, 90.0f);
  // Appended: the negated centre comes first, the centre last; the same
  // rotation about the centre results on an identity matrix.
  GdiPlusMatrix append;
  EXPECT_EQ(append.RotateAt(90, &centre, MatrixOrder::Append), Status::Ok);
  expectElements(append, {0, 1, -1, 0, 10, -10});
  // On a translated matrix the two orders differ.
  GdiPlusMatrix shiftedPrepend(1, 0, 0, 1, 5, 0), shiftedAppend(1, 0, 0, 1, 5, 0);
  shiftedPrepend.RotateAt(90, &centre, MatrixOrder::Prepend);
  shiftedAppend.RotateAt(90, &centre, MatrixOrder::Append);
  expectElements(shiftedPrepend, {0, 1, -1, 0, 15, -10});
  expectElements(shiftedAppend, {0, 1, -1, 0, 10, -5});

  GdiPlusMatrix untouched;
  EXPECT_THROW(untouched.RotateAt(45, nullptr, MatrixOrder::Prepend), NilObjectException);
  EXPECT_EQ(untouched.angle, 45.0f);
  EXPECT_TRUE(untouched.IsIdentity());
}

TEST(GdiPlusMatrix, ComposeInvertCompare) {
  GdiPlusMatrix m(2, 0, 0, 4, 6, 8);
  EXPECT_FLOAT_EQ(m.OffsetX(), 6);
  EXPECT_FLOAT_EQ(m.OffsetY(), 8);
  GdiPlusMatrix inverse(2, 0, 0, 4, 6, 8);
  EXPECT_EQ(inverse.Invert(), Status::Ok);
  expectElements(inverse, {0.5f, 0, 0, 0.25f, -3, -2});
  EXPECT_EQ(inverse.Multiply(&m, MatrixOrder::Append), Status::Ok);
  EXPECT_TRUE(inverse.IsIdentity());
  EXPECT_FALSE(m.Equals(&inverse));
  EXPECT_FALSE(m.Equals(nullptr));
  EXPECT_EQ(m.GetLastStatus(), Status::InvalidParameter);
  EXPECT_EQ(m.GetLastStatus(), Status::Ok);
  EXPECT_EQ(m.Multiply(nullptr, MatrixOrder::Prepend), Status::InvalidParameter);

  GdiPlusMatrix singular(0, 0, 0, 0, 1, 1);
  EXPECT_FALSE(singular.IsInvertible());
  EXPECT_NE(singular.Invert(), Status::Ok);

  GdiPlusMatrix shear;
  EXPECT_EQ(shear.Shear(1, 0, MatrixOrder::Prepend), Status::Ok);
  expectElements(shear, {1, 0, 1, 1, 0, 0});
  EXPECT_EQ(shear.SetElements(1, 2, 3, 4, 5, 6), Status::Ok);
  expectElements(shear, {1, 2, 3, 4, 5, 6});
  EXPECT_EQ(shear.Translate(1, 1, MatrixOrder::Append), Status::Ok);
  expectElements(shear, {1, 2, 3, 4, 6, 7});
}

TEST(GdiPlusMatrix, RectangleToParallelogram) {
  GdiPlusRectF rect(0, 0, 10, 20);
  GdiPlusPointF corner(5, 7);
  GdiPlusMatrix m(&rect, &corner);
  ASSERT_EQ(m.GetLastStatus(), Status::Ok);
  // Same size at the corner: a pure translation.
  expectElements(m, {1, 0, 0, 1, 5, 7});
  EXPECT_THROW(GdiPlusMatrix(&rect, static_cast<const GdiPlusPointF*>(nullptr)), NilObjectException);
}

TEST(GdiPlusMatrix, TransformPointsMakesNewPoints) {
  GdiPlusMatrix scale;
  scale.Scale(1.5f, 1.5f, MatrixOrder::Prepend);
  auto a = std::make_shared<GdiPlusPoint>(1, 1);
  auto b = std::make_shared<GdiPlusPoint>(3, 3);
  std::vector<std::shared_ptr<GdiPlusPoint>> points = {a, b, std::make_shared<GdiPlusPoint>(7, 7),
                                                       std::make_shared<GdiPlusPoint>(8, 8),
                                                       std::make_shared<GdiPlusPoint>(9, 9)};
  ASSERT_EQ(scale.TransformPoints(&points, 2), Status::Ok);
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[0]->X(), 2);
  EXPECT_EQ(points[0]->Y(), 2);
  EXPECT_EQ(points[1]->X(), 5);
  EXPECT_EQ(points[1]->Y(), 5);
  EXPECT_EQ(a->X(), 1);  // the old point objects keep their values
  EXPECT_EQ(b->X(), 3);

  GdiPlusMatrix shift(1, 0, 0, 1, 100, 100);
  std::vector<std::shared_ptr<GdiPlusPointF>> vectors = {std::make_shared<GdiPlusPointF>(1.5f, 2.5f)};
  ASSERT_EQ(shift.TransformVectors(&vectors, 1), Status::Ok);  // vectors ignore the offset
  EXPECT_FLOAT_EQ(vectors[0]->X(), 1.5f);
  std::vector<std::shared_ptr<GdiPlusPointF>> pointsF = {std::make_shared<GdiPlusPointF>(1.5f, 2.5f)};
  ASSERT_EQ(shift.TransformPoints(&pointsF, 1), Status::Ok);
  EXPECT_FLOAT_EQ(pointsF[0]->X(), 101.5f);

  // Faults leave array and matrix untouched.
  std::vector<std::shared_ptr<GdiPlusPoint>> two = {a, b};
  EXPECT_THROW(scale.TransformPoints(&two, 3), OutOfBoundsException);
  EXPECT_EQ(scale.TransformPoints(&two, -1), Status::InvalidParameter);
  std::vector<std::shared_ptr<GdiPlusPoint>> holed = {a, nullptr};
  EXPECT_THROW(scale.TransformPoints(&holed, 2), NilObjectException);
  EXPECT_EQ(two.size(), 2u);
  EXPECT_EQ(two[0], a);
}

TEST(GdiPlusMatrix, HandleWriteReleasesTheOldMatrix) {
  GdiPlusMatrix holder;
  const std::uintptr_t own = holder.Handle();
  holder.setHandle(own);  // the held handle again: still usable
  EXPECT_TRUE(holder.IsIdentity());
  EXPECT_EQ(holder.GetLastStatus(), Status::Ok);

  // Native matrices made straight through the flat API, owned by no wrapper.
  auto* create = GdiPlusLibrary::Bind(GdiPlusFlat::GdipCreateMatrix2);
  GdiPlusLibrary::Object* first = nullptr;
  GdiPlusLibrary::Object* second = nullptr;
  ASSERT_EQ(create(1, 0, 0, 1, 3, 4, &first), 0);
  ASSERT_EQ(create(1, 0, 0, 1, 7, 8, &second), 0);

  GdiPlusMatrix empty(0, Status::Ok);
  empty.setHandle(reinterpret_cast<std::uintptr_t>(first));  // nothing to release
  EXPECT_FLOAT_EQ(empty.OffsetX(), 3);
  // Replacing releases the held matrix (LeakSanitizer would see it kept).
  empty.setHandle(reinterpret_cast<std::uintptr_t>(second));
  EXPECT_FLOAT_EQ(empty.OffsetX(), 7);
  EXPECT_EQ(empty.angle, 0.0f);
}

TEST(GdiPlusMatrix, WorldTransformMovesAFill) {
  GdiPlusCanvas canvas;
  GdiPlusMatrix shift(1, 0, 0, 1, 10, 5);
  ASSERT_EQ(canvas.graphics->SetTransform(&shift), Status::Ok);
  GdiPlusSolidBrush red(0xFFFF0000u);
  ASSERT_EQ(canvas.graphics->FillReectangleI(&red, 0, 0, 4, 4), Status::Ok);
  EXPECT_EQ(canvas.pixel(10, 5), 0xFFFF0000u);
  EXPECT_EQ(canvas.pixel(13, 8), 0xFFFF0000u);
  EXPECT_EQ(canvas.pixel(9, 5), 0u);
  EXPECT_EQ(canvas.pixel(14, 8), 0u);
  EXPECT_EQ(canvas.pixel(0, 0), 0u);
}
