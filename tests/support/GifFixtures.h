#pragma once
// Animated GIF files made in memory (the framework writes no GIF): every
// frame covers the whole canvas in one colour of a four-colour table, with
// its delay in hundredths of a second. The picture data is LZW with a clear
// code after every two pixels, so the code width never grows.
#include <QByteArray>
#include <QColor>

#include <vector>

namespace GifFixtures {

struct Frame {
  int colour = 0;       // index into the colour table, 0 to 3
  int hundredths = 10;  // delay
};

inline void le16(QByteArray& out, int value) {
  out.append(char(value & 0xFF));
  out.append(char((value >> 8) & 0xFF));
}

// Codes of 3 bits, least significant bit first, in sub-blocks.
inline QByteArray lzw(int pixels, int colour) {
  constexpr int kClear = 4;
  constexpr int kEnd = 5;
  std::vector<int> codes;
  for (int i = 0; i < pixels; ++i) {
    if (i % 2 == 0) codes.push_back(kClear);
    codes.push_back(colour);
  }
  codes.push_back(kEnd);
  QByteArray packed;
  quint32 bits = 0;
  int count = 0;
  for (int code : codes) {
    bits |= quint32(code) << count;
    count += 3;
    while (count >= 8) {
      packed.append(char(bits & 0xFF));
      bits >>= 8;
      count -= 8;
    }
  }
  if (count > 0) packed.append(char(bits & 0xFF));
  QByteArray out;
  out.append(char(2));  // minimum code size
  for (qsizetype at = 0; at < packed.size(); at += 255) {
    const QByteArray block = packed.mid(at, 255);
    out.append(char(block.size()));
    out += block;
  }
  out.append(char(0));
  return out;
}

inline QByteArray animated(int width, int height, const std::vector<QColor>& table, const std::vector<Frame>& frames) {
  QByteArray out("GIF89a");
  le16(out, width);
  le16(out, height);
  out.append(char(0xF1));  // a global table of 4 colours
  out.append(char(0));
  out.append(char(0));
  for (int i = 0; i < 4; ++i) {
    const QColor c = i < int(table.size()) ? table[std::size_t(i)] : QColor(Qt::black);
    out.append(char(c.red()));
    out.append(char(c.green()));
    out.append(char(c.blue()));
  }
  out += QByteArray("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
  for (const Frame& f : frames) {
    out += QByteArray("\x21\xF9\x04\x00", 4);
    le16(out, f.hundredths);
    out += QByteArray("\x00\x00", 2);
    out.append(char(0x2C));
    le16(out, 0);
    le16(out, 0);
    le16(out, width);
    le16(out, height);
    out.append(char(0));
    out += lzw(width * height, f.colour);
  }
  out.append(char(0x3B));
  return out;
}

}  // namespace GifFixtures
