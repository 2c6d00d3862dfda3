#include "common/FastBuffer.h"

#include "common/RuntimeException.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

namespace {
// Growth doubles, and doubling 0 gives 0: an empty block grows from here.
constexpr std::int64_t kFirstGrowth = 16;
}  // namespace

FastBuffer::FastBuffer(std::int64_t capacity) { mData.resize(qsizetype(std::max<std::int64_t>(capacity, 0)), '\0'); }

FastBuffer::FastBuffer(const QByteArray& text) : mData(text), mBinaryLength(text.size()) {}

FastBuffer& FastBuffer::operator=(const QByteArray& text) {
  if (mData.isEmpty()) mData.resize(255, '\0');
  mBinaryLength = 0;
  AppendString(text);
  return *this;
}

void FastBuffer::AppendByte(const QByteArray& text) {
  if (!text.isEmpty()) append(text.constData(), 1);
}

void FastBuffer::setBinaryLength(std::int64_t length) {
  if (length < 0 || length > mBinaryLength) {
    throw OutOfBoundsException(QStringLiteral("FastBuffer length %1 outside 0..%2").arg(length).arg(mBinaryLength));
  }
  mBinaryLength = length;
}

void FastBuffer::append(const char* bytes, std::int64_t n) {
  if (n <= 0) return;
  const std::int64_t needed = mBinaryLength + n;
  std::int64_t capacity = mData.size();
  if (capacity < needed) {
    if (capacity == 0) capacity = kFirstGrowth;
    constexpr std::int64_t kLargest = std::numeric_limits<qsizetype>::max() / 2;
    while (capacity < needed) {
      if (capacity > kLargest) throw OutOfMemoryException(QStringLiteral("FastBuffer too large"));
      capacity *= 2;
    }
    try {
      mData.resize(qsizetype(capacity), '\0');
    } catch (const std::bad_alloc&) {
      throw OutOfMemoryException(QStringLiteral("FastBuffer cannot grow to %1 bytes").arg(capacity));
    }
  }
  std::memcpy(mData.data() + mBinaryLength, bytes, size_t(n));
  mBinaryLength = needed;
}
