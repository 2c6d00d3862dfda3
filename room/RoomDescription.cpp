#include "room/RoomDescription.h"

#include "common/RuntimeException.h"
#include "protocol/RivuroRovar.h"
#include "room/RoomMessageFields.h"

namespace {

constexpr qsizetype kRecord = 12;

// Reads one description, keeping count of the bytes copied out of it.
class Reader final {
 public:
  explicit Reader(const ByteBlock& message) : m(message) {}

  [[nodiscard]] qint64 field(qsizetype recordOffset) const { return m.Int16Value(kRecord + recordOffset); }
  // The message position of a signed 16-bit offset into the variable buffer.
  [[nodiscard]] static qsizetype at(qint64 offset) { return RoomDescription::kBufferStart + offset; }

  [[nodiscard]] QByteArray lengthPrefixed(qint64 offset) {
    return copied(RoomMessageFields::LengthPrefixed(m, at(offset)));
  }
  [[nodiscard]] QByteArray zeroEnded(qint64 offset) { return copied(RoomMessageFields::ZeroEnded(m, at(offset))); }
  [[nodiscard]] QByteArray bytes(qint64 offset, qint64 length) {
    if (length < 0) throw OutOfBoundsException(QStringLiteral("negative data length %1").arg(length));
    return copied(m.StringValue(at(offset), length));
  }
  // A count from the room record; none when zero or less.
  [[nodiscard]] qint64 count(qsizetype recordOffset, qint64 limit, const char* what) const {
    const qint64 n = std::max<qint64>(0, field(recordOffset));
    if (n > limit)
      throw OutOfBoundsException(
          QStringLiteral("%1 %2 over the limit of %3").arg(QLatin1String(what)).arg(n).arg(limit));
    return n;
  }

  const ByteBlock& m;

 private:
  QByteArray copied(QByteArray b) {
    mCopied += b.size();
    if (mCopied > RoomDescription::kMaxCopiedBytes)
      throw OutOfBoundsException(QStringLiteral("texts and paint over %1 bytes").arg(RoomDescription::kMaxCopiedBytes));
    return b;
  }
  qsizetype mCopied = 0;
};

RoomDescription::Spot readSpot(Reader& r, qsizetype e) {
  const ByteBlock& m = r.m;
  RoomDescription::Spot s;
  s.flags = m.Int32Value(e + 4);
  s.refCon = m.Int32Value(e + 12);
  s.y = m.Int16Value(e + 16);
  s.x = m.Int16Value(e + 18);
  s.id = m.Int16Value(e + 20);
  s.dest = m.Int16Value(e + 22);
  s.type = m.Int16Value(e + 28);
  s.state = m.Int16Value(e + 36);
  s.name = r.lengthPrefixed(m.Int16Value(e + 42));
  s.script = r.zeroEnded(m.Int16Value(e + 44));
  // Points and states lie side by side in the buffer, so their counts are
  // bounded by the message's own size.
  const qint64 points = m.Int16Value(e + 24);
  const qsizetype firstPoint = Reader::at(m.Int16Value(e + 26));
  for (qint64 k = 0; k < points; ++k) {
    const qsizetype p = firstPoint + 4 * k;
    const qint64 v = m.Int16Value(p);
    s.points.push_back(m.Int16Value(p + 2));
    s.points.push_back(v);
  }
  const qint64 states = m.Int16Value(e + 38);
  const qsizetype firstState = Reader::at(m.Int16Value(e + 40));
  for (qint64 k = 0; k < states; ++k) {
    const qsizetype p = firstState + 8 * k;
    s.states.push_back({m.Int16Value(p), m.Int16Value(p + 4), m.Int16Value(p + 6)});
  }
  return s;
}

}  // namespace

RoomDescription RoomDescription::Parse(const ByteBlock& message) {
  Reader r(message);
  const ByteBlock& m = message;
  RoomDescription d;
  d.littleEndian = m.LittleEndian;
  d.flags = m.Int32Value(kRecord + 0);
  d.id = r.field(8);
  d.name = r.lengthPrefixed(r.field(10));
  d.background = r.lengthPrefixed(r.field(12));
  d.artist = r.lengthPrefixed(r.field(14));
  QByteArray password = r.lengthPrefixed(r.field(16));
  d.password = RivuroRovar::DecryptString(password);

  // Every count is read before any entry, so a description whose record is
  // cut short fails before the work of its entries.
  const qint64 spots = std::max<qint64>(0, r.field(18));
  const qint64 pictures = std::max<qint64>(0, r.field(22));
  const qint64 paint = r.count(26, kMaxPaintStrokes, "paint strokes");
  const qint64 looseProps = r.count(32, kMaxLooseProps, "loose props");

  // Loose props and paint are chains: each entry names the next, and the
  // count says how many are read, so a chain that loops still ends.
  qsizetype at = Reader::at(r.field(34));
  for (qint64 k = 0; k < looseProps; ++k) {
    d.looseProps.push_back({m.Int32Value(at + 4), m.UInt32Value(at + 8), m.Int16Value(at + 20), m.Int16Value(at + 22)});
    at = Reader::at(m.Int16Value(at));
  }
  const qsizetype firstSpot = Reader::at(r.field(20));
  for (qint64 i = 0; i < spots; ++i) d.spots.push_back(readSpot(r, firstSpot + kSpotEntrySize * i));
  const qsizetype firstPicture = Reader::at(r.field(24));
  for (qint64 i = 0; i < pictures; ++i) {
    const qsizetype e = firstPicture + kPictureEntrySize * i;
    Picture p;
    p.id = m.Int16Value(e + 4);
    p.name = r.lengthPrefixed(m.Int16Value(e + 6));
    p.transparency = m.Int16Value(e + 8);
    d.pictures.push_back(std::move(p));
  }
  at = Reader::at(r.field(28));
  for (qint64 k = 0; k < paint; ++k) {
    d.paint.push_back({m.Int16Value(at + 4), r.bytes(m.Int16Value(at + 8), m.Int16Value(at + 6))});
    at = Reader::at(m.Int16Value(at));
  }
  return d;
}
