// Paint messages: every stroke a user or a script draws goes to the server
// as one draw message, and the room draws it when the server echoes it.
#include "common/StringUtils.h"
#include "protocol/OutgoingText.h"
#include "protocol/VivivuIptModule.h"
#include "protocol/ZivezaDudazi.h"

namespace {

// Flags in the high byte of the draw command word.
constexpr quint16 kDrawFilled = 0x0100;
constexpr quint16 kDrawText = 0x2000;
constexpr quint16 kDrawEllipse = 0x4000;
constexpr quint16 kDrawFront = 0x8000;

// The paint record header that starts every body: link, command word,
// length of the paint data after it, offset of the data.
constexpr qsizetype kPaintDataOffset = 22;

using OutgoingText::Low16;

quint8 Red(quint32 rgb) { return quint8(rgb >> 16); }
quint8 Green(quint32 rgb) { return quint8(rgb >> 8); }
quint8 Blue(quint32 rgb) { return quint8(rgb); }

ByteBlock NewPaint(const ZivezaDudazi& socket, qsizetype size, quint16 command) {
  ByteBlock m = socket.NewMessage(MessageCode::Draw, size);
  m.setUInt16Value(16, command);
  m.setInt16Value(18, Low16(size - kPaintDataOffset));
  return m;
}

// The pen colour as three 16-bit fields, each holding its 8-bit component
// in both bytes, so it reads the same in either byte order.
void WriteDoubledColor(ByteBlock& m, qsizetype offset, quint32 rgb) {
  const quint8 parts[3] = {Red(rgb), Green(rgb), Blue(rgb)};
  for (int i = 0; i < 3; ++i) {
    m.setUInt8Value(offset + 2 * i, parts[i]);
    m.setUInt8Value(offset + 2 * i + 1, parts[i]);
  }
}

// Alpha, red, green, blue, one byte each.
void WriteAlphaColor(ByteBlock& m, qsizetype offset, quint8 alpha, quint32 rgb) {
  m.setUInt8Value(offset, alpha);
  m.setUInt8Value(offset + 1, Red(rgb));
  m.setUInt8Value(offset + 2, Green(rgb));
  m.setUInt8Value(offset + 3, Blue(rgb));
}

quint16 CommandWord(quint16 kind, bool filled, bool front) {
  return quint16(kind | (filled ? kDrawFilled : 0) | (front ? kDrawFront : 0));
}

}  // namespace

void ZivezaDudazi::sendDraw(bool filled, bool front, quint32 penColor, qint64 penSize, const QList<qint64>& points,
                            quint8 penAlpha, quint8 fillAlpha, quint32 fillColor) {
  const qsizetype n = points.size();
  const qsizetype pointCount = n / 2;
  // Without a point the stroke would announce -1 points; receivers have
  // nothing to draw, so nothing goes out.
  if (pointCount == 0) return;

  ByteBlock m = NewPaint(*this, 2 * n + 40, CommandWord(0, filled, front));
  m.setInt16Value(22, Low16(penSize));
  m.setInt16Value(24, Low16(pointCount - 1));
  WriteDoubledColor(m, 26, penColor);
  // Each point as its change from the one before (y first), the first
  // against the origin. An odd last value has no partner and stays out;
  // its two bytes remain zero.
  quint64 previousX = 0;
  quint64 previousY = 0;
  for (qsizetype i = 0; i < pointCount; ++i) {
    const quint64 x = quint64(points[2 * i]);
    const quint64 y = quint64(points[2 * i + 1]);
    m.setInt16Value(32 + 4 * i, Low16(qint64(y - previousY)));
    m.setInt16Value(34 + 4 * i, Low16(qint64(x - previousX)));
    previousX = x;
    previousY = y;
  }
  WriteAlphaColor(m, 2 * n + 32, penAlpha, penColor);
  WriteAlphaColor(m, 2 * n + 36, fillAlpha, fillColor);
  SENDTOSERVER(m.Bytes());
}

void ZivezaDudazi::sendDrawEllipse(bool filled, bool front, quint8 penAlpha, quint8 fillAlpha, quint32 penColor,
                                   quint32 fillColor, qint64 penSize, const std::array<qint64, 4>& rectangle) {
  ByteBlock m = NewPaint(*this, 48, CommandWord(kDrawEllipse, filled, front));
  m.setInt16Value(22, Low16(penSize));
  m.setInt16Value(24, 1);
  WriteDoubledColor(m, 26, penColor);
  for (int i = 0; i < 4; ++i) m.setInt16Value(32 + 2 * i, Low16(rectangle[i]));
  WriteAlphaColor(m, 40, penAlpha, penColor);
  WriteAlphaColor(m, 44, fillAlpha, fillColor);
  SENDTOSERVER(m.Bytes());
}

void ZivezaDudazi::sendDrawText(qint64 first, qint64 second, const QByteArray& text) {
  namespace Pen = VivivuIptModule;
  // A script may set any font name; the length byte counts at most 255.
  const QByteArray font = StringUtils::makePstring(Pen::PENFONT);
  const qsizetype f = font.size() - 1;
  const qsizetype t = text.size();

  ByteBlock m = NewPaint(*this, 51 + f + t, CommandWord(kDrawText, false, Pen::PENFRONT));
  m.setInt16Value(22, Low16(Pen::PENSIZE));
  WriteDoubledColor(m, 26, Pen::PENCOLOR);
  m.setInt16Value(32, Low16(first));
  m.setInt16Value(34, Low16(second));
  m.setInt16Value(36, 1);
  m.setInt16Value(38, 1);
  m.setUInt8Value(40, quint8((Pen::PENBOLD ? 1 : 0) | (Pen::PENUNDERLINE ? 2 : 0) | (Pen::PENITALIC ? 4 : 0)));
  m.setStringValue(41, font);
  m.setCString(42 + f, text);
  // Fill before pen: receivers fill the letters with the first colour.
  WriteAlphaColor(m, 43 + f + t, Pen::FILLALPHA, Pen::FILLCOLOR1);
  WriteAlphaColor(m, 47 + f + t, Pen::PENALPHA, Pen::PENCOLOR);
  SENDTOSERVER(m.Bytes());
}

void ZivezaDudazi::sendDrawClear(qint64 command) {
  ByteBlock m = NewPaint(*this, 22, quint16(Low16(command)));
  SENDTOSERVER(m.Bytes());
}
