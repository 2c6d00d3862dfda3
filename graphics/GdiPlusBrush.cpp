#include "graphics/GdiPlusBrush.h"

#include "graphics/GdiPlusColor.h"
#include "graphics/GdiPlusMatrix.h"
#include "platform/gdiplus/GdiPlusFlat.h"

#include <QtGlobal>

using namespace GdiPlusFlat;

namespace {
std::int32_t i32(std::int64_t value) { return static_cast<std::int32_t>(value); }
}  // namespace

GdiPlusBrush::~GdiPlusBrush() { deleteNative(GdipDeleteBrush, mBrush); }

GdiPlus::Status GdiPlusBrush::Clone(std::shared_ptr<GdiPlusBrush>& brush) const {
  if (!IsGdiPlusSupported()) return kUnsupported;
  Native copy = nullptr;
  const GdiPlus::Status status = Flat(GdipCloneBrush, native(mBrush), &copy);
  if (status == kOk) {
    brush = std::shared_ptr<GdiPlusBrush>(new GdiPlusBrush(handleOf(copy)));
  } else {
    brush.reset();
  }
  return status;
}

GdiPlus::Status GdiPlusBrush::GetLastStatus() noexcept {
  const GdiPlus::Status status = mLastResult;
  mLastResult = kOk;
  return status;
}

void GdiPlusBrush::setHandle(std::uintptr_t handle) noexcept {
  Q_ASSERT_X(mBrush == 0 || mBrush == handle, "GdiPlusBrush::setHandle", "a held native brush would be lost");
  mBrush = handle;
}

GdiPlus::Status GdiPlusBrush::Type(GdiPlus::BrushType& type) const {
  if (!IsGdiPlusSupported()) return kUnsupported;
  auto* out = reinterpret_cast<std::int32_t*>(&type);
  return Flat(GdipGetBrushType, native(mBrush), out);
}

std::uintptr_t GdiPlusBrush::matrixHandle(const GdiPlusMatrix& matrix) noexcept { return matrix.Handle(); }

std::int32_t GdiPlusBrush::readInt32(const Reader<std::int32_t>& function) {
  return readNative<std::int32_t>(function, mBrush, mLastResult);
}

GdiPlus::Status GdiPlusBrush::getBlend(const BlendReader& function, std::vector<float>& factors,
                                       std::vector<float>& positions, std::int64_t count) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  if (count < 0) return record(kInvalidParameter);
  std::vector<float> factorBlock(static_cast<std::size_t>(count));
  std::vector<float> positionBlock(static_cast<std::size_t>(count));
  const GdiPlus::Status status =
      record(Flat(function, native(mBrush), factorBlock.data(), positionBlock.data(), i32(count)));
  if (status != kOk) return status;
  factors = std::move(factorBlock);
  positions = std::move(positionBlock);
  return status;
}

GdiPlus::Status GdiPlusBrush::setBlend(const BlendWriter& function, const std::vector<float>& factors,
                                       const std::vector<float>& positions, std::int64_t count) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  if (count < 0) return record(kInvalidParameter);
  std::vector<float> factorBlock(static_cast<std::size_t>(count));
  std::vector<float> positionBlock(static_cast<std::size_t>(count));
  for (std::int64_t i = 0; i < count; ++i) {
    factorBlock[static_cast<std::size_t>(i)] = elementAt(factors, i);
    positionBlock[static_cast<std::size_t>(i)] = elementAt(positions, i);
  }
  return record(Flat(function, native(mBrush), static_cast<const float*>(factorBlock.data()),
                     static_cast<const float*>(positionBlock.data()), i32(count)));
}

GdiPlus::Status GdiPlusBrush::getPresetBlend(const PresetBlendReader& function, ColorArray& colors,
                                             std::vector<float>& positions, std::int64_t count) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  if (count < 0) return record(kInvalidParameter);
  std::vector<std::uint32_t> colorBlock(static_cast<std::size_t>(count));
  std::vector<float> positionBlock(static_cast<std::size_t>(count));
  const GdiPlus::Status status =
      record(Flat(function, native(mBrush), colorBlock.data(), positionBlock.data(), i32(count)));
  if (status != kOk) return status;
  colors.clear();
  for (std::uint32_t argb : colorBlock) colors.push_back(std::make_shared<GdiPlusColor>(argb));
  positions = std::move(positionBlock);
  return status;
}

GdiPlus::Status GdiPlusBrush::setPresetBlend(const PresetBlendWriter& function, const ColorArray& colors,
                                             const std::vector<float>& positions, std::int64_t count) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  if (count < 0) return record(kInvalidParameter);
  std::vector<std::uint32_t> colorBlock(static_cast<std::size_t>(count));
  std::vector<float> positionBlock(static_cast<std::size_t>(count));
  for (std::int64_t i = 0; i < count; ++i) {
    colorBlock[static_cast<std::size_t>(i)] = objectAt(colors, i).GetValue();
    positionBlock[static_cast<std::size_t>(i)] = elementAt(positions, i);
  }
  return record(Flat(function, native(mBrush), static_cast<const std::uint32_t*>(colorBlock.data()),
                     static_cast<const float*>(positionBlock.data()), i32(count)));
}
