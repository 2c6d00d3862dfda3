// Prop messages: requests for props the client lacks, the room's loose
// props, and props from the user's bag sent when the server asks for them.
#include "common/CrashRing.h"
#include "common/RuntimeException.h"
#include "common/StringUtils.h"
#include "media/zlib.h"
#include "props/PropM.h"
#include "protocol/OutgoingText.h"
#include "protocol/ZivezaDudazi.h"

#include <algorithm>
#include <optional>

namespace {

// The asset type of a prop in requests and answers.
constexpr quint32 kAssetTypeProp = FourLetterCode("Prop");

// Prop flags: formats whose data travel compressed, and formats that never
// travel over the session connection.
constexpr qint64 kCompressedFormats = 0x40 | 0x80 | 0x100 | 0x200;
constexpr qint64 kWebPProp = 0x400;
constexpr qint64 kLargeProp = 0x800;

// A bag record: the name field, then six 16-bit header values, then data.
constexpr qint64 kRecordNameWidth = 32;
constexpr qint64 kRecordFlagsOffset = 42;
constexpr qint64 kRecordDataOffset = 44;

using OutgoingText::Low16;
using OutgoingText::Low32;

void SkipBagProp(qint64 propId, const QString& why) {
  Globals::AppendCrashLog(QStringLiteral("BAG"),
                          QStringLiteral("sendBagProp: %1 on prop id=%2, skipped").arg(why).arg(propId));
}

struct BagRecord {
  qint64 index;      // in the bag index
  QByteArray bytes;  // the whole record
};

// The bag record of the prop when it may be sent, else nothing. Read
// errors are logged; every other reason is silent.
std::optional<BagRecord> ReadSendableRecord(qint64 propId, quint32 checksum) {
  const qint64 i = PropM::FindBagProp(Low32(propId), checksum);
  if (i < 0) return std::nullopt;
  if (!PropM::PropBagStream) return std::nullopt;
  try {
    const qint64 start = PropM::PBstart[std::size_t(i)];
    const qint64 length = PropM::PBlen[std::size_t(i)];
    const qint64 bagLength = PropM::PropBagLength();
    if (start < 0 || bagLength < start + kRecordDataOffset) return std::nullopt;
    // A record shorter than its own header, or one whose message no server
    // would take, is nothing to send.
    if (length < kRecordDataOffset || bagLength < start + length) return std::nullopt;
    if (length + kRecordDataOffset > OutgoingText::kMaxBodyLength) return std::nullopt;
    const QByteArray flagBytes = PropM::PropBagRead(start + kRecordFlagsOffset, 2);
    const qint64 flags = (quint8(flagBytes[0]) << 8) | quint8(flagBytes[1]);
    if (PropM::GetFlag(flags, kWebPProp | kLargeProp)) return std::nullopt;
    return BagRecord{i, PropM::PropBagRead(start, length)};
  } catch (const IOException& e) {
    SkipBagProp(propId, QStringLiteral("IO %1").arg(e.ErrorNumber));
  } catch (...) {
    SkipBagProp(propId, QStringLiteral("unknown error"));
  }
  return std::nullopt;
}

}  // namespace

void ZivezaDudazi::sendPropRequest(qint64 propId) {
  if (propId == 0) return;
  ByteBlock m = NewMessage(MessageCode::PropRequest, 24);
  m.setUInt32Value(12, kAssetTypeProp);
  m.setInt32Value(16, Low32(propId));
  SENDTOSERVER(m.Bytes());
}

void ZivezaDudazi::sendPropDrop(qint64 x, qint64 y, qint64 propId, quint32 checksum) {
  // The server looks the prop up by id alone; the checksum field stays 0.
  Q_UNUSED(checksum);
  ByteBlock m = NewMessage(MessageCode::PropDrop, 24);
  m.setInt32Value(12, Low32(propId));
  m.setInt16Value(20, Low16(y));
  m.setInt16Value(22, Low16(x));
  SENDTOSERVER(m.Bytes());
}

void ZivezaDudazi::sendPropMove(qint64 x, qint64 y, qint64 index) {
  ByteBlock m = NewMessage(MessageCode::PropMove, 20);
  m.setInt32Value(12, Low32(index));
  m.setInt16Value(16, Low16(y));
  m.setInt16Value(18, Low16(x));
  SENDTOSERVER(m.Bytes());
}

void ZivezaDudazi::sendPropDelete(qint64 index) {
  ByteBlock m = NewMessage(MessageCode::PropDelete, 16);
  m.setInt32Value(12, Low32(index));
  SENDTOSERVER(m.Bytes());
}

void ZivezaDudazi::sendBagProp(qint64 propId, quint32 checksum) {
  const std::optional<BagRecord> found = ReadSendableRecord(propId, checksum);
  if (!found) return;
  const ByteBlock record(found->bytes, false);

  // The data part as it travels: compressed for the formats that travel so.
  const qint64 flags = record.UInt16Value(kRecordFlagsOffset);
  QByteArray data = found->bytes.mid(kRecordDataOffset);
  if (PropM::GetFlag(flags, kCompressedFormats)) {
    data = zlib::zlibCompress(data);
    // A prop header without its data would reach every other client as a
    // broken prop; better no answer at all.
    if (data.isEmpty()) {
      SkipBagProp(propId, QStringLiteral("compression failed"));
      return;
    }
  }
  const qint64 u = kRecordDataOffset + data.size();

  ByteBlock m = NewMessage(MessageCode::PropAnswer, u + 44);
  m.setUInt32Value(12, kAssetTypeProp);
  m.setInt32Value(16, PropM::PBid[std::size_t(found->index)]);
  m.setUInt32Value(20, PropM::GenerateCRC(data));
  m.setInt32Value(24, qint32(u - 32));  // this block: prop header and data
  m.setInt32Value(28, 0);               // its offset in the prop
  m.setInt16Value(32, 0);               // block number
  m.setInt16Value(34, 1);               // block count: a prop always goes whole
  m.setInt32Value(40, qint32(u - 32));  // the whole prop: header and data
  // The name as a length byte and at most 31 bytes, whatever the record's
  // own length byte claims.
  const qint64 nameLength = std::min<qint64>(record.UInt8Value(0), kRecordNameWidth - 1);
  m.setStringValue(44, StringUtils::PstringPADDING(record.StringValue(1, nameLength), kRecordNameWidth));
  for (int k = 0; k < 6; ++k) m.setUInt16Value(76 + 2 * k, record.UInt16Value(kRecordNameWidth + 2 * k));
  m.setStringValue(88, data);
  SENDTOSERVER(m.Bytes());
}
