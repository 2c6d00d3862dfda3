#include "common/ByteBlock.h"

#include "common/RuntimeException.h"

#include <QtEndian>

#include <cstring>

ByteBlock::ByteBlock(qsizetype size) {
  if (size < 0) {
    throw OutOfBoundsException(QStringLiteral("ByteBlock: negative size %1").arg(size));
  }
  mBytes = QByteArray(size, '\0');
}

ByteBlock::ByteBlock(QByteArray bytes, bool littleEndian) : LittleEndian(littleEndian), mBytes(std::move(bytes)) {}

void ByteBlock::checkRange(qsizetype offset, qsizetype width) const {
  // Written so that no sum can overflow, whatever the offset.
  if (offset < 0 || width < 0 || width > mBytes.size() || offset > mBytes.size() - width) {
    throw OutOfBoundsException(QStringLiteral("ByteBlock: %1 bytes at offset %2 of a %3-byte block")
                                   .arg(width)
                                   .arg(offset)
                                   .arg(mBytes.size()));
  }
}

template <typename T>
T ByteBlock::readValue(qsizetype offset) const {
  checkRange(offset, qsizetype(sizeof(T)));
  const char* at = mBytes.constData() + offset;
  if constexpr (sizeof(T) == 1) {
    T value;
    std::memcpy(&value, at, 1);
    return value;
  } else {
    return LittleEndian ? qFromLittleEndian<T>(at) : qFromBigEndian<T>(at);
  }
}

template <typename T>
void ByteBlock::writeValue(qsizetype offset, T value) {
  checkRange(offset, qsizetype(sizeof(T)));
  char* at = mBytes.data() + offset;
  if constexpr (sizeof(T) == 1) {
    std::memcpy(at, &value, 1);
  } else if (LittleEndian) {
    qToLittleEndian<T>(value, at);
  } else {
    qToBigEndian<T>(value, at);
  }
}

std::uint8_t ByteBlock::UInt8Value(qsizetype offset) const { return readValue<std::uint8_t>(offset); }
std::int8_t ByteBlock::Int8Value(qsizetype offset) const { return readValue<std::int8_t>(offset); }
std::uint16_t ByteBlock::UInt16Value(qsizetype offset) const { return readValue<std::uint16_t>(offset); }
std::int16_t ByteBlock::Int16Value(qsizetype offset) const { return readValue<std::int16_t>(offset); }
std::uint32_t ByteBlock::UInt32Value(qsizetype offset) const { return readValue<std::uint32_t>(offset); }
std::int32_t ByteBlock::Int32Value(qsizetype offset) const { return readValue<std::int32_t>(offset); }
std::uint64_t ByteBlock::UInt64Value(qsizetype offset) const { return readValue<std::uint64_t>(offset); }
std::int64_t ByteBlock::Int64Value(qsizetype offset) const { return readValue<std::int64_t>(offset); }

void ByteBlock::setUInt8Value(qsizetype offset, std::uint8_t value) { writeValue(offset, value); }
void ByteBlock::setInt8Value(qsizetype offset, std::int8_t value) { writeValue(offset, value); }
void ByteBlock::setUInt16Value(qsizetype offset, std::uint16_t value) { writeValue(offset, value); }
void ByteBlock::setInt16Value(qsizetype offset, std::int16_t value) { writeValue(offset, value); }
void ByteBlock::setUInt32Value(qsizetype offset, std::uint32_t value) { writeValue(offset, value); }
void ByteBlock::setInt32Value(qsizetype offset, std::int32_t value) { writeValue(offset, value); }
void ByteBlock::setUInt64Value(qsizetype offset, std::uint64_t value) { writeValue(offset, value); }
void ByteBlock::setInt64Value(qsizetype offset, std::int64_t value) { writeValue(offset, value); }

QByteArray ByteBlock::StringValue(qsizetype offset, qsizetype length) const {
  checkRange(offset, length);
  return mBytes.mid(offset, length);
}

void ByteBlock::setStringValue(qsizetype offset, QByteArrayView bytes) {
  checkRange(offset, bytes.size());
  if (bytes.isEmpty()) return;
  std::memcpy(mBytes.data() + offset, bytes.data(), size_t(bytes.size()));
}

void ByteBlock::setCString(qsizetype offset, QByteArrayView bytes) {
  // The terminator is checked with the bytes, so a write that does not fit
  // leaves the block untouched.
  checkRange(offset, bytes.size() + 1);
  setStringValue(offset, bytes);
  mBytes[offset + bytes.size()] = '\0';
}
