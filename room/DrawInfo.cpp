#include "room/DrawInfo.h"

#include "common/ByteBlock.h"
#include "common/RuntimeException.h"
#include "graphics/GdiPlusColor.h"
#include "graphics/GdiPlusFontFamily.h"
#include "graphics/GdiPlusGraphicsPath.h"
#include "graphics/GdiPlusPen.h"
#include "graphics/GdiPlusPoint.h"
#include "graphics/GdiPlusRect.h"
#include "graphics/GdiPlusStringFormat.h"
#include "room/GdiSurface.h"

#include <cmath>
#include <vector>

namespace {

constexpr qsizetype kTrailerBase = 22;  // a trailer record of no further points
constexpr qsizetype kTextBase = 21;     // a text record without trailer, before its two strings
constexpr qsizetype kTrailer = 8;

QColor colourAt(const ByteBlock& record, qsizetype red, qsizetype green, qsizetype blue) {
  return QColor(record.UInt8Value(red), record.UInt8Value(green), record.UInt8Value(blue));
}

}  // namespace

DrawInfo::DrawInfo(QByteArray record, bool littleEndian, qint64 command)
    : type(qint16(command)), littleEndian(littleEndian) {
  rawData = std::move(record);
  gPath = std::make_shared<GdiPlusGraphicsPath>(GdiPlus::FillMode::Alternate);
  if (rawData.isEmpty()) return;
  const ByteBlock r(rawData, littleEndian);
  pensize = r.Int16Value(0);
  const qint64 half = pensize / 2;
  const qint64 points = r.Int16Value(2);
  rgbcolor = colorfill = colourAt(r, 4, 6, 8);
  if (r.Size() == 4 * points + kTrailerBase)
    ObtainNewColors(r);
  else if (type & kFilled)
    pensize = 0;
  if (type & kText)
    buildText(r);
  else if (type & kOval)
    buildOval(r);
  else
    buildLines(r, points, half);
}

DrawInfo::~DrawInfo() = default;

void DrawInfo::ObtainNewColors(const ByteBlock& record) {
  const qsizetype size = record.Size();
  if (size < kTrailer) throw OutOfBoundsException(QStringLiteral("a colour trailer needs 8 bytes"));
  penAlpha = record.UInt8Value(size - 8);
  rgbcolor = colourAt(record, size - 7, size - 6, size - 5);
  fillAlpha = record.UInt8Value(size - 4);
  colorfill = colourAt(record, size - 3, size - 2, size - 1);
}

void DrawInfo::buildText(const ByteBlock& r) {
  pensize = r.Int16Value(0);
  const quint8 style = r.UInt8Value(18);
  bold = style & 1;
  underline = style & 2;
  italic = style & 4;
  const qsizetype fontLength = r.UInt8Value(19);
  textfont = QString::fromUtf8(r.StringValue(20, fontLength));
  const qsizetype textStart = 20 + fontLength;
  const qsizetype zero = rawData.indexOf('\0', textStart);
  if (textStart > r.Size() || zero < 0) throw OutOfBoundsException(QStringLiteral("a draw text without its end"));
  const qsizetype textLength = zero - textStart;
  msg = QString::fromUtf8(rawData.mid(textStart, textLength));
  if (r.Size() == kTextBase + kTrailer + fontLength + textLength) ObtainNewColors(r);
  x2 = r.Int16Value(10);
  y2 = r.Int16Value(12);
  // The measuring surface carries the stroke's settings, as the text is laid
  // out with that surface's style and string format.
  GdiSurface& surface = GdiSurface::Measuring();
  surface.bold = bold;
  surface.italic = italic;
  surface.Underline = underline;
  surface.TextFont = textfont;
  surface.wrap = false;
  const GdiPlusFontFamily family(textfont, nullptr);
  if (family.IsAvailable()) {
    const GdiPlusPoint origin(x2, y2);
    const std::shared_ptr<GdiPlusStringFormat> format = surface.MyStringFormat();
    gPath->AddString(msg, -1, &family, surface.MyFontStyle(), float(pensize), &origin, format.get());
  }
  getSize(0);
}

void DrawInfo::buildOval(const ByteBlock& r) {
  x2 = r.Int16Value(10);
  y2 = r.Int16Value(12);
  w = r.Int16Value(14);
  h = r.Int16Value(16);
  gPath->AddEllipseI(x2 - w / 2, y2 - h / 2, w, h);
  getSize(float(double(pensize) / 2));
}

void DrawInfo::buildLines(const ByteBlock& r, qint64 points, qint64 half) {
  const qint64 shift = (type & (kShape | kFilled)) ? 0 : half;
  // Every point is read before the path grows, so a count past the record
  // raises without building anything.
  std::vector<std::int64_t> values{0};
  qint64 x = 0;
  qint64 y = 0;
  for (qint64 k = 0; k <= points; ++k) {
    const qsizetype at = 10 + 4 * qsizetype(k);
    y += r.Int16Value(at);
    x += r.Int16Value(at + 2);
    values.push_back(x + shift);
    values.push_back(y + shift);
  }
  if (values.size() > 1) gPath->AddLinesI2(values);
  if (type & kFilled)
    gPath->CloseAllFigures();
  else
    fillAlpha = 0;
  getSize(float(double(pensize) / 9));
}

void DrawInfo::getSize(float penWidth) {
  const GdiPlusColor black(0xFF000000u);
  const GdiPlusPen pen(&black, penWidth);
  GdiPlusRect bounds;
  gPath->GetBoundsI(&bounds, nullptr, &pen);
  const qint64 margin = (type & (kText | kOval)) ? 0 : pensize;
  left = bounds.X() - margin / 2;
  top = bounds.Y() - margin / 2;
  width = bounds.Width() + margin;
  height = bounds.Height() + margin;
}

bool DrawInfo::isWithin(qint64 x, qint64 y) const { return gPath->IsVisibleI(x, y, nullptr); }
