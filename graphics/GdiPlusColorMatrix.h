#pragma once
// GDI+'s 5 x 5 colour matrix of 32-bit floats in its own 100-byte layout,
// row after row. A colour (red, green, blue, alpha, 1) is multiplied as a
// row vector: m(c, r) is the weight of input component r in output
// component c, and row 4 holds the amounts added. Owns no native object and
// never calls GDI+.
#include <cstdint>
#include <span>

class GdiPlusColorMatrix final {
 public:
  // Every element 0 (not the identity).
  GdiPlusColorMatrix() = default;

  // Element at column i, row j: byte offset 4 i + 20 j. An offset outside
  // the block raises OutOfBoundsException; indices are not tested one by one
  // (m(5, 0) is m(0, 1)).
  [[nodiscard]] float m(std::int64_t column, std::int64_t row) const;
  void m(std::int64_t column, std::int64_t row, float value);
  // The k-th element in row order.
  [[nodiscard]] float mArray(std::int64_t k) const;
  void mArray(std::int64_t k, float value);

  // The matrix's own block, not a copy.
  [[nodiscard]] std::span<const unsigned char, 100> Operator_Convert() const noexcept {
    return std::span<const unsigned char, 100>(mBacking, 100);
  }

 private:
  [[nodiscard]] static std::int64_t checkedOffset(std::int64_t offset);

  alignas(4) unsigned char mBacking[100] = {};
};
