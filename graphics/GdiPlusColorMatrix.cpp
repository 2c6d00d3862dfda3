#include "graphics/GdiPlusColorMatrix.h"

#include "common/RuntimeException.h"

#include <cstring>

std::int64_t GdiPlusColorMatrix::checkedOffset(std::int64_t offset) {
  if (offset < 0 || offset + 4 > std::int64_t(sizeof mBacking)) {
    throw OutOfBoundsException(QStringLiteral("Colour matrix offset %1 outside 100 bytes").arg(offset));
  }
  return offset;
}

float GdiPlusColorMatrix::mArray(std::int64_t k) const {
  float value = 0;
  std::memcpy(&value, mBacking + checkedOffset(4 * k), 4);
  return value;
}

void GdiPlusColorMatrix::mArray(std::int64_t k, float value) {
  std::memcpy(mBacking + checkedOffset(4 * k), &value, 4);
}

float GdiPlusColorMatrix::m(std::int64_t column, std::int64_t row) const { return mArray(column + 5 * row); }
void GdiPlusColorMatrix::m(std::int64_t column, std::int64_t row, float value) { mArray(column + 5 * row, value); }
