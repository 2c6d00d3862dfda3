#include "common/BinaryStream.h"

#include "common/RuntimeException.h"
#include "common/StringUtils.h"

#include <bit>
#include <cstring>

QByteArray BinaryReadStream::Read(qsizetype count) {
  const qsizetype n = qBound<qsizetype>(0, count, Remaining());
  QByteArray out = mBytes.mid(mPos, n);
  mPos += n;
  return out;
}

std::uint64_t BinaryReadStream::readBig(int width) {
  std::uint64_t v = 0;
  for (int i = 0; i < width; ++i) {
    std::uint8_t b = 0;
    if (mPos < mBytes.size()) b = std::uint8_t(mBytes[mPos++]);
    v = (v << 8) | b;
  }
  return v;
}

std::uint8_t BinaryReadStream::ReadUInt8() { return std::uint8_t(readBig(1)); }
std::uint16_t BinaryReadStream::ReadUInt16() { return std::uint16_t(readBig(2)); }
std::int32_t BinaryReadStream::ReadInt32() { return std::int32_t(std::uint32_t(readBig(4))); }
std::int64_t BinaryReadStream::ReadInt64() { return std::int64_t(readBig(8)); }
double BinaryReadStream::ReadDouble() { return std::bit_cast<double>(readBig(8)); }

QColor BinaryReadStream::ReadRGB() {
  const int r = ReadUInt8();
  const int g = ReadUInt8();
  const int b = ReadUInt8();
  return QColor(r, g, b);
}

void BinaryWriteStream::writeBig(std::uint64_t v, int width) {
  for (int i = width - 1; i >= 0; --i) mBytes.append(char((v >> (8 * i)) & 0xFF));
}

void BinaryWriteStream::WriteDouble(double v) { writeBig(std::bit_cast<std::uint64_t>(v), 8); }

void BinaryWriteStream::WritePString(const QString& text) {
  WritePStringBytes(StringUtils::trunkUnicode(text, 255).toUtf8());
}

void BinaryWriteStream::WritePStringBytes(QByteArrayView bytes) {
  if (bytes.size() > 255) throw OutOfBoundsException(QStringLiteral("length-prefixed string over 255 bytes"));
  WriteUInt8(std::uint8_t(bytes.size()));
  Write(bytes);
}

void BinaryWriteStream::WriteRGB(const QColor& c) {
  WriteUInt8(std::uint8_t(c.red()));
  WriteUInt8(std::uint8_t(c.green()));
  WriteUInt8(std::uint8_t(c.blue()));
}
