#pragma once
// A native GDI+ 3x2 affine matrix (m11, m12, m21, m22, dx, dy) and its
// operations. `angle` remembers the last angle given to Rotate or RotateAt
// for the scripts that report a picture's angle; nothing else reads it.
#include "graphics/GdiPlusBase.h"

#include <memory>
#include <vector>

class GdiPlusPoint;
class GdiPlusPointF;
class GdiPlusRect;
class GdiPlusRectF;

class GdiPlusMatrix final : public GdiPlusBase {
 public:
  // The identity matrix. Not supported: no native matrix, status 17.
  GdiPlusMatrix();
  GdiPlusMatrix(float m11, float m12, float m21, float m22, float dx, float dy);
  // The matrix that maps the rectangle onto the parallelogram whose upper
  // left corner is `corner` and whose sides are the rectangle's width and
  // height. A missing rectangle or corner raises NilObjectException.
  GdiPlusMatrix(const GdiPlusRect* rect, const GdiPlusPoint* corner);
  GdiPlusMatrix(const GdiPlusRectF* rect, const GdiPlusPointF* corner);
  // Takes ownership of a native matrix, with no GDI+ call.
  GdiPlusMatrix(std::uintptr_t handle, GdiPlus::Status status) noexcept : mHandle(handle), mLastResult(status) {}
  ~GdiPlusMatrix() override;

  // A matrix owning a native copy (its angle 0), or nil.
  [[nodiscard]] std::shared_ptr<GdiPlusMatrix> Clone();
  // A missing other matrix gives 2 and false.
  [[nodiscard]] bool Equals(const GdiPlusMatrix* other);
  // On Ok the array is emptied and refilled with exactly the six elements.
  // A missing array raises NilObjectException after the call.
  GdiPlus::Status GetElements(std::vector<float>* elements);
  GdiPlus::Status GetLastStatus() noexcept;
  [[nodiscard]] std::uintptr_t Handle() const noexcept { return mHandle; }
  // Releases the held native matrix, then owns the given one; writing the
  // held handle again changes nothing.
  void setHandle(std::uintptr_t handle) noexcept;
  GdiPlus::Status Invert();
  [[nodiscard]] bool IsIdentity();
  [[nodiscard]] bool IsInvertible();
  GdiPlus::Status Multiply(const GdiPlusMatrix* other, GdiPlus::MatrixOrder order);
  [[nodiscard]] float OffsetX();
  [[nodiscard]] float OffsetY();
  GdiPlus::Status Reset();
  GdiPlus::Status Rotate(float angle, GdiPlus::MatrixOrder order);
  // Rotation about `centre`, composed of a translation, the rotation and the
  // opposite translation; the status of the last translation is returned.
  GdiPlus::Status RotateAt(float angle, const GdiPlusPointF* centre, GdiPlus::MatrixOrder order);
  GdiPlus::Status Scale(float sx, float sy, GdiPlus::MatrixOrder order);
  GdiPlus::Status SetElements(float m11, float m12, float m21, float m22, float dx, float dy);
  GdiPlus::Status Shear(float shx, float shy, GdiPlus::MatrixOrder order);
  GdiPlus::Status Translate(float dx, float dy, GdiPlus::MatrixOrder order);
  // The first `count` points are transformed; on Ok the array holds exactly
  // `count` new points (the old point objects keep their values). A negative
  // count gives 2 and a count past the array's end raises
  // OutOfBoundsException, both before anything changes.
  GdiPlus::Status TransformPoints(std::vector<std::shared_ptr<GdiPlusPoint>>* points, std::int64_t count);
  GdiPlus::Status TransformPoints(std::vector<std::shared_ptr<GdiPlusPointF>>* points, std::int64_t count);
  GdiPlus::Status TransformVectors(std::vector<std::shared_ptr<GdiPlusPoint>>* points, std::int64_t count);
  GdiPlus::Status TransformVectors(std::vector<std::shared_ptr<GdiPlusPointF>>* points, std::int64_t count);

  float angle = 0.0f;

 private:
  GdiPlus::Status record(GdiPlus::Status status) noexcept { return mLastResult = status; }
  bool readFlag(const Reader<std::int32_t>& function);
  template <typename P>
  GdiPlus::Status transform(const Export<FlatStatus(Native, void*, std::int32_t)>& function,
                            std::vector<std::shared_ptr<P>>* points, std::int64_t count);

  std::uintptr_t mHandle = 0;
  GdiPlus::Status mLastResult = GdiPlus::Status::Ok;
};
