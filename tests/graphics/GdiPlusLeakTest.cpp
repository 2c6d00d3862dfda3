#include "graphics/GdiPlusColor.h"
#include "graphics/GdiPlusHatchBrush.h"
#include "graphics/GdiPlusMatrix.h"
#include "graphics/GdiPlusPen.h"
#include "graphics/GdiPlusSolidBrush.h"

#include <gtest/gtest.h>

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's count of live heap bytes (GCC ships no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#define QH_ALLOCATED_BYTES() __sanitizer_get_current_allocated_bytes()
#endif

namespace {
// One round of the native objects the painting makes most: every wrapper and
// every object a wrapper hands out releases its native object.
void makeAndDrop() {
  GdiPlusColor red(255, 255, 0, 0), white(255, 255, 255, 255);
  GdiPlusSolidBrush solid(&red);
  GdiPlusHatchBrush hatch(GdiPlus::HatchStyle::Cross, &red, &white);
  std::shared_ptr<GdiPlusBrush> copy;
  (void)hatch.Clone(copy);
  GdiPlusPen pen(&solid, 2.0f);
  std::shared_ptr<GdiPlusBrush> fill = pen.GetBrush();
  std::shared_ptr<GdiPlusPen> penCopy = pen.Clone();
  GdiPlusMatrix matrix;
  (void)matrix.Rotate(10, GdiPlus::MatrixOrder::Prepend);
  std::shared_ptr<GdiPlusMatrix> matrixCopy = matrix.Clone();
  (void)pen.GetTransform(matrixCopy.get());
}
}  // namespace

TEST(GdiPlusLeaks, TenThousandRoundsKeepAllocatedBytesFlat) {
#ifndef QH_ALLOCATED_BYTES
  GTEST_SKIP() << "needs the AddressSanitizer allocator";
#else
  for (int i = 0; i < 100; ++i) makeAndDrop();  // first-use bindings and caches
  const std::size_t before = QH_ALLOCATED_BYTES();
  for (int i = 0; i < 10000; ++i) makeAndDrop();
  const std::size_t after = QH_ALLOCATED_BYTES();
  EXPECT_EQ(after, before);
#endif
}
