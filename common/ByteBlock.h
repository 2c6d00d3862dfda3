#pragma once
// A sized block of bytes with typed reads and writes at byte offsets. One
// little-endian flag governs every multi-byte access, so a reader sets the
// flag once for the byte order of the record it walks. Every access is
// checked against the block's size and raises OutOfBoundsException instead
// of touching memory outside it.
#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <utility>

class ByteBlock final {
 public:
  // An empty block (size 0).
  ByteBlock() = default;
  // A zero-filled block of `size` bytes; a negative size raises
  // OutOfBoundsException.
  explicit ByteBlock(qsizetype size);
  // A block holding exactly these bytes.
  explicit ByteBlock(QByteArray bytes, bool littleEndian = true);

  [[nodiscard]] qsizetype Size() const noexcept { return mBytes.size(); }

  // True: least significant byte first. False: most significant byte first.
  bool LittleEndian = true;

  [[nodiscard]] std::uint8_t UInt8Value(qsizetype offset) const;
  [[nodiscard]] std::int8_t Int8Value(qsizetype offset) const;
  [[nodiscard]] std::uint16_t UInt16Value(qsizetype offset) const;
  [[nodiscard]] std::int16_t Int16Value(qsizetype offset) const;
  [[nodiscard]] std::uint32_t UInt32Value(qsizetype offset) const;
  [[nodiscard]] std::int32_t Int32Value(qsizetype offset) const;
  [[nodiscard]] std::uint64_t UInt64Value(qsizetype offset) const;
  [[nodiscard]] std::int64_t Int64Value(qsizetype offset) const;

  void setUInt8Value(qsizetype offset, std::uint8_t value);
  void setInt8Value(qsizetype offset, std::int8_t value);
  void setUInt16Value(qsizetype offset, std::uint16_t value);
  void setInt16Value(qsizetype offset, std::int16_t value);
  void setUInt32Value(qsizetype offset, std::uint32_t value);
  void setInt32Value(qsizetype offset, std::int32_t value);
  void setUInt64Value(qsizetype offset, std::uint64_t value);
  void setInt64Value(qsizetype offset, std::int64_t value);

  // `length` bytes starting at `offset`, as they stand.
  [[nodiscard]] QByteArray StringValue(qsizetype offset, qsizetype length) const;
  // Copies the bytes in at `offset`; the block does not grow.
  void setStringValue(qsizetype offset, QByteArrayView bytes);
  // The bytes followed by one zero byte, at `offset`.
  void setCString(qsizetype offset, QByteArrayView bytes);

  // The whole block.
  [[nodiscard]] const QByteArray& Bytes() const noexcept { return mBytes; }
  // Gives the bytes away, leaving the block empty.
  [[nodiscard]] QByteArray TakeBytes() && noexcept { return std::move(mBytes); }

  friend bool operator==(const ByteBlock& a, const ByteBlock& b) {
    return a.LittleEndian == b.LittleEndian && a.mBytes == b.mBytes;
  }

 private:
  // Raises OutOfBoundsException unless [offset, offset + width) lies inside.
  void checkRange(qsizetype offset, qsizetype width) const;
  template <typename T>
  [[nodiscard]] T readValue(qsizetype offset) const;
  template <typename T>
  void writeValue(qsizetype offset, T value);

  QByteArray mBytes;
};
