#include "graphics/GdiPlusMatrix.h"

#include "graphics/GdiPlusPoint.h"
#include "graphics/GdiPlusPointF.h"
#include "graphics/GdiPlusRect.h"
#include "graphics/GdiPlusRectF.h"
#include "platform/gdiplus/GdiPlusFlat.h"

#include <cstring>

using namespace GdiPlusFlat;

namespace {
constexpr auto order32 = [](GdiPlus::MatrixOrder order) { return static_cast<std::int32_t>(order); };
}  // namespace

GdiPlusMatrix::GdiPlusMatrix() {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return;
  }
  Native matrix = nullptr;
  record(Flat(GdipCreateMatrix, &matrix));
  mHandle = handleOf(matrix);
}

GdiPlusMatrix::GdiPlusMatrix(float m11, float m12, float m21, float m22, float dx, float dy) {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return;
  }
  Native matrix = nullptr;
  record(Flat(GdipCreateMatrix2, m11, m12, m21, m22, dx, dy, &matrix));
  mHandle = handleOf(matrix);
}

// GDI+ reads the destination as three corners (upper left, upper right,
// lower left), so all three are passed, not the one point given.
GdiPlusMatrix::GdiPlusMatrix(const GdiPlusRect* rect, const GdiPlusPoint* corner) {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return;
  }
  bind(GdipCreateMatrix3I);
  if (!rect || !corner) throwNil("matrix rectangle or corner");
  const GdiPlusPoint corners[3] = {*corner, GdiPlusPoint(corner->X() + rect->Width(), corner->Y()),
                                   GdiPlusPoint(corner->X(), corner->Y() + rect->Height())};
  unsigned char block[24];
  for (int i = 0; i < 3; ++i) std::memcpy(block + 8 * i, corners[i].Operator_Convert().data(), 8);
  Native matrix = nullptr;
  record(Flat(GdipCreateMatrix3I, static_cast<const void*>(rect->Operator_Convert().data()),
              static_cast<const void*>(block), &matrix));
  mHandle = handleOf(matrix);
}

GdiPlusMatrix::GdiPlusMatrix(const GdiPlusRectF* rect, const GdiPlusPointF* corner) {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return;
  }
  bind(GdipCreateMatrix3);
  if (!rect || !corner) throwNil("matrix rectangle or corner");
  const GdiPlusPointF corners[3] = {*corner, GdiPlusPointF(corner->X() + rect->Width(), corner->Y()),
                                    GdiPlusPointF(corner->X(), corner->Y() + rect->Height())};
  unsigned char block[24];
  for (int i = 0; i < 3; ++i) std::memcpy(block + 8 * i, corners[i].Operator_Convert().data(), 8);
  Native matrix = nullptr;
  record(Flat(GdipCreateMatrix3, static_cast<const void*>(rect->Operator_Convert().data()),
              static_cast<const void*>(block), &matrix));
  mHandle = handleOf(matrix);
}

GdiPlusMatrix::~GdiPlusMatrix() { deleteNative(GdipDeleteMatrix, mHandle); }

std::shared_ptr<GdiPlusMatrix> GdiPlusMatrix::Clone() {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return nullptr;
  }
  Native copy = nullptr;
  if (record(Flat(GdipCloneMatrix, native(mHandle), &copy)) != kOk) return nullptr;
  return std::make_shared<GdiPlusMatrix>(handleOf(copy), mLastResult);
}

bool GdiPlusMatrix::Equals(const GdiPlusMatrix* other) {
  if (!other) {
    record(kInvalidParameter);
    return false;
  }
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return false;
  }
  std::int32_t equal = 0;
  record(Flat(GdipIsMatrixEqual, native(mHandle), native(other->mHandle), &equal));
  return equal != 0;
}

GdiPlus::Status GdiPlusMatrix::GetElements(std::vector<float>* elements) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  float block[6] = {};
  const GdiPlus::Status status = record(Flat(GdipGetMatrixElements, native(mHandle), block));
  if (status != kOk) return status;
  if (!elements) throwNil("element array");
  elements->assign(block, block + 6);
  return mLastResult;
}

GdiPlus::Status GdiPlusMatrix::GetLastStatus() noexcept {
  const GdiPlus::Status status = mLastResult;
  mLastResult = kOk;
  return status;
}

void GdiPlusMatrix::setHandle(std::uintptr_t handle) noexcept {
  if (handle == mHandle) return;  // releasing it would leave a deleted matrix
  deleteNative(GdipDeleteMatrix, mHandle);
  mHandle = handle;
}

GdiPlus::Status GdiPlusMatrix::Invert() {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  return record(Flat(GdipInvertMatrix, native(mHandle)));
}

bool GdiPlusMatrix::readFlag(const Reader<std::int32_t>& function) {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return false;
  }
  std::int32_t flag = 0;
  record(Flat(function, native(mHandle), &flag));
  return flag != 0;
}

bool GdiPlusMatrix::IsIdentity() { return readFlag(GdipIsMatrixIdentity); }
bool GdiPlusMatrix::IsInvertible() { return readFlag(GdipIsMatrixInvertible); }

GdiPlus::Status GdiPlusMatrix::Multiply(const GdiPlusMatrix* other, GdiPlus::MatrixOrder order) {
  if (!other) return record(kInvalidParameter);
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  return record(Flat(GdipMultiplyMatrix, native(mHandle), native(other->mHandle), order32(order)));
}

float GdiPlusMatrix::OffsetX() {
  std::vector<float> elements;
  return GetElements(&elements) == kOk ? elements[4] : 0.0f;
}

float GdiPlusMatrix::OffsetY() {
  std::vector<float> elements;
  return GetElements(&elements) == kOk ? elements[5] : 0.0f;
}

GdiPlus::Status GdiPlusMatrix::Reset() { return SetElements(1, 0, 0, 1, 0, 0); }

GdiPlus::Status GdiPlusMatrix::Rotate(float newAngle, GdiPlus::MatrixOrder order) {
  angle = newAngle;
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  return record(Flat(GdipRotateMatrix, native(mHandle), newAngle, order32(order)));
}

GdiPlus::Status GdiPlusMatrix::RotateAt(float newAngle, const GdiPlusPointF* centre, GdiPlus::MatrixOrder order) {
  angle = newAngle;
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  const float sign = order == GdiPlus::MatrixOrder::Prepend ? 1.0f : -1.0f;
  bind(GdipTranslateMatrix);
  if (!centre) throwNil("rotation centre");
  record(Flat(GdipTranslateMatrix, native(mHandle), sign * centre->X(), sign * centre->Y(), order32(order)));
  record(Flat(GdipRotateMatrix, native(mHandle), newAngle, order32(order)));
  return record(Flat(GdipTranslateMatrix, native(mHandle), -sign * centre->X(), -sign * centre->Y(), order32(order)));
}

GdiPlus::Status GdiPlusMatrix::Scale(float sx, float sy, GdiPlus::MatrixOrder order) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  return record(Flat(GdipScaleMatrix, native(mHandle), sx, sy, order32(order)));
}

GdiPlus::Status GdiPlusMatrix::SetElements(float m11, float m12, float m21, float m22, float dx, float dy) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  return record(Flat(GdipSetMatrixElements, native(mHandle), m11, m12, m21, m22, dx, dy));
}

GdiPlus::Status GdiPlusMatrix::Shear(float shx, float shy, GdiPlus::MatrixOrder order) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  return record(Flat(GdipShearMatrix, native(mHandle), shx, shy, order32(order)));
}

GdiPlus::Status GdiPlusMatrix::Translate(float dx, float dy, GdiPlus::MatrixOrder order) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  return record(Flat(GdipTranslateMatrix, native(mHandle), dx, dy, order32(order)));
}

template <typename P>
GdiPlus::Status GdiPlusMatrix::transform(const Export<FlatStatus(Native, void*, std::int32_t)>& function,
                                         std::vector<std::shared_ptr<P>>* points, std::int64_t count) {
  if (count < 0) return record(kInvalidParameter);
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  std::vector<unsigned char> block(static_cast<std::size_t>(count) * 8);
  for (std::int64_t i = 0; i < count; ++i) {
    if (!points) throwNil("point array");
    std::memcpy(block.data() + 8 * i, objectAt(*points, i).Operator_Convert().data(), 8);
  }
  const GdiPlus::Status status =
      record(Flat(function, native(mHandle), static_cast<void*>(block.data()), static_cast<std::int32_t>(count)));
  if (status != kOk) return status;
  if (!points) throwNil("point array");
  points->clear();
  for (std::int64_t i = 0; i < count; ++i) {
    auto point = std::make_shared<P>();
    std::memcpy(point->Operator_Convert().data(), block.data() + 8 * i, 8);
    points->push_back(std::move(point));
  }
  return status;
}

GdiPlus::Status GdiPlusMatrix::TransformPoints(std::vector<std::shared_ptr<GdiPlusPoint>>* points, std::int64_t count) {
  return transform(GdipTransformMatrixPointsI, points, count);
}
GdiPlus::Status GdiPlusMatrix::TransformPoints(std::vector<std::shared_ptr<GdiPlusPointF>>* points,
                                               std::int64_t count) {
  return transform(GdipTransformMatrixPoints, points, count);
}
GdiPlus::Status GdiPlusMatrix::TransformVectors(std::vector<std::shared_ptr<GdiPlusPoint>>* points,
                                                std::int64_t count) {
  return transform(GdipVectorTransformMatrixPointsI, points, count);
}
GdiPlus::Status GdiPlusMatrix::TransformVectors(std::vector<std::shared_ptr<GdiPlusPointF>>* points,
                                                std::int64_t count) {
  return transform(GdipVectorTransformMatrixPoints, points, count);
}
