#pragma once
// Expected wire bytes written field by field, in either byte order, so one
// description of a layout gives the message for both kinds of server.
#include "protocol/MessageCodes.h"

#include <QByteArray>

#include <cstdint>

class WireBytes final {
 public:
  explicit WireBytes(bool littleEndian) : mLittleEndian(littleEndian) {}

  // A message code, or four letters of a field read big-endian.
  WireBytes& code(MessageCode code) { return integer(quint32(code), 4); }
  WireBytes& letters(const char (&letters)[5]) { return integer(FourLetterCode(letters), 4); }
  // The low 32 or 16 bits of the value.
  WireBytes& i32(std::int64_t v) { return integer(std::uint64_t(v), 4); }
  WireBytes& i16(std::int64_t v) { return integer(std::uint64_t(v), 2); }
  WireBytes& u8(unsigned v) {
    mBytes.append(char(v & 0xFF));
    return *this;
  }
  WireBytes& bytes(const QByteArray& b) {
    mBytes.append(b);
    return *this;
  }
  WireBytes& zeros(int n) {
    mBytes.append(QByteArray(n, '\0'));
    return *this;
  }

  [[nodiscard]] const QByteArray& done() const { return mBytes; }

 private:
  WireBytes& integer(std::uint64_t v, int width) {
    for (int i = 0; i < width; ++i) {
      const int shift = mLittleEndian ? 8 * i : 8 * (width - 1 - i);
      mBytes.append(char((v >> shift) & 0xFF));
    }
    return *this;
  }

  bool mLittleEndian;
  QByteArray mBytes;
};
