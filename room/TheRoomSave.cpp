#include "room/TheRoom.h"

#include "common/CrashRing.h"
#include "common/DebugCategories.h"
#include "common/Placeholders.h"
#include "common/PrefEncoding.h"
#include "common/RuntimeException.h"
#include "common/StringUtils.h"
#include "common/Strings.h"
#include "protocol/MessageCodes.h"
#include "protocol/RivuroRovar.h"
#include "room/DoorInfo.h"
#include "room/DrawInfo.h"
#include "room/PictureInfo.h"
#include "room/RoomHost.h"

#include <QColor>
#include <QLocale>

#include <algorithm>
#include <iterator>

namespace {

constexpr qint64 kBaseSaveLimit = 15984;
constexpr qint64 kBigSaveLimit = 24000;
constexpr qint64 kMaxSavedStrokes = 128;

// A value of the room model in a 16-bit field. Ids, places and counts beyond
// the field would reach the server as other values, so the save raises.
qint16 value16(qint64 v) {
  if (v < -32768 || v > 32767) throw OutOfBoundsException(QStringLiteral("%1 does not fit a 16-bit field").arg(v));
  return qint16(v);
}

// An offset into the variable buffer. One past the 16-bit range only occurs
// in a message over the size limits, which is never sent.
qint16 offset16(qsizetype v) { return qint16(quint16(v & 0xFFFF)); }

// Sizes and limits in the save texts: whole numbers with the thousands
// grouped by the system's separator ("15,985"), also where the system
// locale itself would not group.
QString grouped(qint64 n) {
  QString digits = QString::number(n < 0 ? -n : n);
  const QString separator = QLocale::system().groupSeparator();
  for (qsizetype at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, separator);
  return n < 0 ? u'-' + digits : digits;
}

}  // namespace

QByteArray TheRoom::roomdataSEND(bool probe, bool withPaint) {
  try {
    return buildRoomSave(probe, withPaint);
  } catch (const OutOfBoundsException& e) {
    Globals::DebugLogCat(Globals::DebugCat::HOT, QStringLiteral("roomdataSEND: not sent: ") + e.Message,
                         QColor(0xCC, 0x00, 0x00));
    return {};
  }
}

QByteArray TheRoom::buildRoomSave(bool probe, bool withPaint) {
  if (!probe) {
    Globals::DebugLogCat(Globals::DebugCat::HOT, QStringLiteral("roomdataSEND (door/script/settings save)"),
                         QColor(0x00, 0xFF, 0x00));
    roomdataDeleteTemp();
  }
  const bool le = servertype;
  const auto encoding = Pref::GetEncodingByName(serverTextEncoding);
  const auto out = [&](const QString& text) { return Pref::DefineOutEncoding(text, encoding); };
  const auto short2 = [le](qint64 v) { return StringUtils::Short2Ascii(value16(v), le); };
  // A zero-filled entry in the connection's byte order.
  const auto entry = [le](qsizetype size) {
    ByteBlock e(size);
    e.LittleEndian = le;
    return e;
  };

  ByteBlock record = entry(40);
  QByteArray buffer;
  record.setInt32Value(0, qint32(ROOMINFOflags));
  record.setInt16Value(8, value16(ROOMINFOid));
  buffer += StringUtils::makePstring(out(ROOMINFOname));
  record.setInt16Value(12, offset16(buffer.size()));
  buffer += StringUtils::makePstring(out(ROOMINFObgfullname));
  record.setInt16Value(14, offset16(buffer.size()));
  buffer += StringUtils::makePstring(out(ROOMINFOartist));
  record.setInt16Value(16, offset16(buffer.size()));
  // The password's bytes go back as the description brought them.
  QByteArray password = ROOMINFOpassword.left(255);
  buffer += StringUtils::makePstring(RivuroRovar::EncryptString(password));
  record.setInt16Value(18, value16(qint64(door.size())));
  record.setInt16Value(20, offset16(buffer.size()));
  record.setInt16Value(22, value16(qint64(PICTURES.size())));
  record.setInt16Value(30, value16(qint64(user.size())));
  const qint64 looseProps = qint64(loosepropsid.size()) - 1;
  record.setInt16Value(32, value16(looseProps));

  const qsizetype spotEnd = buffer.size() + RoomDescription::kSpotEntrySize * qsizetype(door.size());
  QByteArray spotData;
  for (const auto& spot : door) {
    ByteBlock e = entry(RoomDescription::kSpotEntrySize);
    e.setInt32Value(4, qint32(spot->flags));
    e.setInt32Value(12, qint32(spot->refCon));
    e.setInt16Value(16, value16(spot->y));
    e.setInt16Value(18, value16(spot->x));
    e.setInt16Value(20, value16(spot->id));
    e.setInt16Value(22, value16(spot->dest));
    const qsizetype points = qsizetype(spot->Points.size() - 1) / 2;
    e.setInt16Value(24, value16(points));
    e.setInt16Value(26, offset16(spotEnd + spotData.size()));
    for (qsizetype k = 0; k < points; ++k)
      spotData += short2(spot->Points[std::size_t(2 * k + 2)]) + short2(spot->Points[std::size_t(2 * k + 1)]);
    e.setInt16Value(28, value16(spot->type));
    e.setInt16Value(36, value16(spot->state));
    e.setInt16Value(38, value16(qint64(spot->stateInfos.size())));
    e.setInt16Value(40, offset16(spotEnd + spotData.size()));
    for (const DoorStateInfo& state : spot->stateInfos)
      spotData += short2(state.picId) + short2(0) + short2(state.picY) + short2(state.picX);
    e.setInt16Value(42, offset16(spotEnd + spotData.size()));
    spotData += StringUtils::makePstring(out(spot->name));
    e.setInt16Value(44, offset16(spotEnd + spotData.size()));
    spotData += StringUtils::makeCString(out(spot->script));
    buffer += e.Bytes();
  }
  buffer += spotData;

  record.setInt16Value(24, offset16(buffer.size()));
  const qsizetype pictureEnd = buffer.size() + RoomDescription::kPictureEntrySize * qsizetype(PICTURES.size());
  QByteArray names;
  for (const auto& picture : PICTURES) {
    ByteBlock e = entry(RoomDescription::kPictureEntrySize);
    e.setInt16Value(4, value16(picture->id));
    e.setInt16Value(6, offset16(pictureEnd + names.size()));
    e.setInt16Value(8, value16(picture->transparency));
    names += StringUtils::makePstring(out(picture->fullname));
    buffer += e.Bytes();
  }
  buffer += names;

  record.setInt16Value(34, offset16(buffer.size()));
  for (qint64 k = 1; k <= looseProps; ++k) {
    ByteBlock e = entry(RoomDescription::kLoosePropEntrySize);
    const qsizetype next = k < looseProps ? buffer.size() + RoomDescription::kLoosePropEntrySize : 0;
    e.setInt16Value(0, offset16(next));
    e.setInt32Value(4, qint32(loosepropsid[std::size_t(k)]));
    e.setUInt32Value(8, loosepropscrc[std::size_t(k)]);
    e.setInt16Value(20, value16(loosepropsy[std::size_t(k)]));
    e.setInt16Value(22, value16(loosepropsx[std::size_t(k)]));
    buffer += e.Bytes();
  }

  const qsizetype sizeWithoutPaint = 12 + 40 + buffer.size();
  qint64 strokes = 0;
  qint64 strokesLeftOut = 0;
  if (withPaint && !probe) {
    const qsizetype first = buffer.size();
    QByteArray paint;
    for (const auto& stroke : draw) {
      if (stroke->rawData.isEmpty()) continue;
      const qsizetype at = first + paint.size();
      ByteBlock e = entry(RoomDescription::kPaintEntrySize);
      e.setInt16Value(0, offset16(at + RoomDescription::kPaintEntrySize + stroke->rawData.size()));
      e.setInt16Value(4, value16(stroke->type));
      e.setInt16Value(6, value16(stroke->rawData.size()));
      e.setInt16Value(8, offset16(at + RoomDescription::kPaintEntrySize));
      paint += e.Bytes() + stroke->rawData;
      ++strokes;
    }
    if (strokes > kMaxSavedStrokes) {
      Globals::DebugLogCat(Globals::DebugCat::HOT,
                           QStringLiteral("roomdataSEND: ") + QString::number(strokes) +
                               QStringLiteral(" paint strokes, over the server's 128 -- saved without the paint"),
                           QColor(0xCC, 0x00, 0x00));
      strokesLeftOut = strokes;
      strokes = 0;
    } else if (strokes > 0) {
      record.setInt16Value(26, value16(strokes));
      record.setInt16Value(28, offset16(first));
      buffer += paint;
    }
  }
  record.setInt16Value(38, offset16(buffer.size()));
  ByteBlock header = entry(12);
  header.setUInt32Value(0, quint32(MessageCode::RoomSaved));
  header.setInt32Value(4, qint32(40 + buffer.size()));
  const QByteArray message = header.Bytes() + record.Bytes() + buffer;

  const qint64 base = serverHasBigRoomData ? kBigSaveLimit : kBaseSaveLimit;
  const qint64 size = message.size();
  if (strokes > 0) {
    if (sizeWithoutPaint > base || size > kBigSaveLimit) {
      QByteArray withoutPaint = roomdataSEND(probe, false);
      if (withoutPaint.isEmpty()) return {};
      logmsg(Strings::fillPlaceholders(Strings::roomsavednopaint_fmt(), {grouped(size), grouped(kBigSaveLimit)}),
             0x0000FF);
      return withoutPaint;
    }
  } else if (size > base) {
    logmsg(Strings::fillPlaceholders(Strings::roomtoobig_fmt(), {grouped(size), grouped(base)}), 0x0000FF);
    return {};
  }
  if (strokesLeftOut > 0)
    logmsg(Strings::fillPlaceholders(Strings::roomsavednopaintstrokes_fmt(),
                                     {QString::number(strokesLeftOut), QStringLiteral("128")}),
           0x0000FF);
  return message;
}

void TheRoom::roomdataDeleteTemp() {
  for (const auto& spot : door) {
    spot->removeTempStates();
    // A state whose picture is gone from the room saves as picture 0.
    for (auto it = spot->stateInfos.rbegin(); it != spot->stateInfos.rend(); ++it) {
      const qint64 picId = it->picId;
      const bool known = std::any_of(PICTURES.begin(), PICTURES.end(), [&](const auto& p) { return p->id == picId; });
      if (!known) it->picId = 0;
    }
  }
  for (auto it = door.size(); it-- > 0;) {
    if (!door[it]->temp) continue;
    door[it]->parentroom.reset();
    door.erase(door.begin() + std::ptrdiff_t(it));
  }
}
