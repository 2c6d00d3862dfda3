#pragma once
// Big-endian binary streams over bytes in memory, for the settings files.
//
// The reader never fails: a read past the end gives 0, false or empty bytes
// and leaves the stream at its end, so a file cut short loads what it holds.
#include <QByteArray>
#include <QByteArrayView>
#include <QColor>
#include <QString>

#include <cstdint>

class BinaryReadStream final {
 public:
  explicit BinaryReadStream(QByteArray bytes) : mBytes(std::move(bytes)) {}

  [[nodiscard]] bool AtEnd() const noexcept { return mPos >= mBytes.size(); }
  [[nodiscard]] qsizetype Position() const noexcept { return mPos; }
  void setPosition(qsizetype pos) noexcept { mPos = qBound<qsizetype>(0, pos, mBytes.size()); }
  [[nodiscard]] qsizetype Length() const noexcept { return mBytes.size(); }
  [[nodiscard]] qsizetype Remaining() const noexcept { return mBytes.size() - mPos; }

  // Up to `count` bytes (fewer at the end).
  [[nodiscard]] QByteArray Read(qsizetype count);
  [[nodiscard]] bool ReadBoolean() { return ReadUInt8() != 0; }
  [[nodiscard]] std::uint8_t ReadUInt8();
  [[nodiscard]] std::int8_t ReadInt8() { return std::int8_t(ReadUInt8()); }
  [[nodiscard]] std::uint16_t ReadUInt16();
  [[nodiscard]] std::int16_t ReadInt16() { return std::int16_t(ReadUInt16()); }
  [[nodiscard]] std::int32_t ReadInt32();
  [[nodiscard]] std::int64_t ReadInt64();
  [[nodiscard]] double ReadDouble();
  // A length byte and that many bytes.
  [[nodiscard]] QByteArray ReadPString() { return Read(ReadUInt8()); }
  // Red, green, blue; opaque.
  [[nodiscard]] QColor ReadRGB();

 private:
  [[nodiscard]] std::uint64_t readBig(int width);
  QByteArray mBytes;
  qsizetype mPos = 0;
};

class BinaryWriteStream final {
 public:
  void Write(QByteArrayView bytes) { mBytes.append(bytes); }
  void WriteBoolean(bool v) { WriteUInt8(v ? 1 : 0); }
  void WriteUInt8(std::uint8_t v) { mBytes.append(char(v)); }
  void WriteInt8(std::int8_t v) { WriteUInt8(std::uint8_t(v)); }
  void WriteUInt16(std::uint16_t v) { writeBig(v, 2); }
  void WriteInt16(std::int16_t v) { writeBig(std::uint16_t(v), 2); }
  void WriteInt32(std::int32_t v) { writeBig(std::uint32_t(v), 4); }
  void WriteInt64(std::int64_t v) { writeBig(std::uint64_t(v), 8); }
  void WriteDouble(double v);
  // A length byte and the text's UTF-8 bytes, cut to at most 255 bytes at
  // a character boundary, so the length always matches what follows.
  void WritePString(const QString& text);
  // A length byte and the bytes; more than 255 bytes raise
  // OutOfBoundsException rather than write a length that lies.
  void WritePStringBytes(QByteArrayView bytes);
  void WriteRGB(const QColor& c);

  [[nodiscard]] const QByteArray& Bytes() const noexcept { return mBytes; }
  [[nodiscard]] qsizetype Size() const noexcept { return mBytes.size(); }

 private:
  void writeBig(std::uint64_t v, int width);
  QByteArray mBytes;
};
