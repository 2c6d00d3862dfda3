#pragma once
// A growable byte string. Texts that are built a byte or a chunk at a time
// (JSON, HTML heads, script output) go through here, so each appended byte
// costs amortised constant time: the block doubles when it fills instead of
// the whole text being copied on every append.
#include <QByteArray>

#include <cstdint>

class FastBuffer final {
 public:
  // An empty buffer over a block of `capacity` bytes (a negative capacity
  // counts as 0).
  explicit FastBuffer(std::int64_t capacity);
  // A buffer holding exactly the bytes of `text`, its block no larger.
  explicit FastBuffer(const QByteArray& text);

  // Conversion from text: the buffer keeps its block (255 bytes when it has
  // none), drops its content and holds the bytes of `text`.
  FastBuffer& operator=(const QByteArray& text);

  // Appends the first byte of `text`; an empty text appends nothing.
  void AppendByte(const QByteArray& text);
  void AppendByte(std::uint8_t byte) {
    if (mBinaryLength < mData.size()) {
      mData.data()[mBinaryLength++] = char(byte);
    } else {
      const char c = char(byte);
      append(&c, 1);
    }
  }
  void AppendString(const QByteArray& text) { append(text.constData(), text.size()); }

  // Number of bytes in use.
  [[nodiscard]] std::int64_t LenB() const { return mBinaryLength; }
  [[nodiscard]] std::int64_t binaryLength() const { return mBinaryLength; }
  // Lowers the length to drop bytes at the end (0 empties the buffer and
  // keeps the block). Raising it would expose bytes that were never written,
  // so a length outside 0..LenB() raises OutOfBoundsException.
  void setBinaryLength(std::int64_t length);

  // The storage; its size is the capacity.
  [[nodiscard]] const QByteArray& data() const { return mData; }

  // The bytes in use, with no text encoding.
  [[nodiscard]] QByteArray StringValue() const { return mData.left(mBinaryLength); }
  operator QByteArray() const { return StringValue(); }  // NOLINT: conversion to text

 private:
  void append(const char* bytes, std::int64_t n);

  QByteArray mData;
  std::int64_t mBinaryLength = 0;
};
