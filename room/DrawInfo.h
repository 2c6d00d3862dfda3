#pragma once
// One paint stroke of the room: a line or freehand path, a polygon, an oval
// or a piece of text, read once from its draw record and never changed. The
// record is kept byte for byte, so an operator's save sends it back as it
// came. The room painter fills and outlines `gPath`; the room's mouse
// handling asks `isWithin`.
//
// The draw record (16-bit fields in the connection's byte order): pen size
// at 0, the number of points after the first at 2, red, green and blue in
// the first byte of the 16-bit fields at 4, 6 and 8; then the points (a
// vertical and a horizontal value each, every point after the first
// relative to the one before), the oval (centre x and y, width, height) or
// the text (origin x and y at 10 and 12, style bits at 18, the font name as
// a length byte and UTF-8 at 19, then the UTF-8 text and a zero byte). A
// colour trailer of 8 bytes may end the record: pen alpha, red, green,
// blue, then fill alpha, red, green, blue.
#include <QByteArray>
#include <QColor>
#include <QString>

#include <memory>

class ByteBlock;
class GdiPlusGraphicsPath;

class DrawInfo final {
 public:
  // Bits of the command word.
  static constexpr qint64 kShape = 0x0001;   // a line or polygon is not shifted by half the pen
  static constexpr qint64 kFilled = 0x0100;  // closed and filled
  static constexpr qint64 kText = 0x2000;
  static constexpr qint64 kOval = 0x4000;
  static constexpr qint64 kFront = 0x8000;  // the front paint layer (the painter's business)

  // Builds the stroke from one draw record; an empty record gives a stroke
  // with an empty path that paints and hits nothing. A record shorter than
  // what its kind reads raises OutOfBoundsException and no stroke exists.
  DrawInfo(QByteArray record, bool littleEndian, qint64 command);
  ~DrawInfo();
  DrawInfo(const DrawInfo&) = delete;
  DrawInfo& operator=(const DrawInfo&) = delete;

  qint16 type = 0;
  QByteArray rawData;
  bool littleEndian = true;  // the byte order the record was read in
  qint64 pensize = 0;        // pen width; for text, the em size in pixels
  QColor rgbcolor{0, 0, 0};
  QColor colorfill{0, 0, 0};
  quint8 penAlpha = 255;
  quint8 fillAlpha = 255;
  std::shared_ptr<GdiPlusGraphicsPath> gPath;  // room pixels, fill mode alternate
  qint64 x2 = 0;
  qint64 y2 = 0;
  qint64 w = 0;
  qint64 h = 0;
  QString msg;
  QString textfont;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  qint64 left = 0;
  qint64 top = 0;
  qint64 width = 0;
  qint64 height = 0;

  // Reads the colour trailer at the record's end.
  void ObtainNewColors(const ByteBlock& record);
  // The covered rectangle from the path's bounds drawn with a pen of that
  // width, grown by the pen size for lines and polygons.
  void getSize(float penWidth);
  // True when the room point lies where filling the path would paint.
  [[nodiscard]] bool isWithin(qint64 x, qint64 y) const;

 private:
  void buildText(const ByteBlock& record);
  void buildOval(const ByteBlock& record);
  void buildLines(const ByteBlock& record, qint64 points, qint64 half);
};
