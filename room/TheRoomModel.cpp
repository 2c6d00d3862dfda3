#include "room/TheRoom.h"

#include "common/CrashRing.h"
#include "common/DebugCategories.h"
#include "room/RoomMessageFields.h"
#include "room/RuzuduZizodezizi.h"
#include "room/UserInfo.h"

#include <QColor>

namespace {

// The room record starts at 12; its offsets count from the variable buffer
// at 52.
constexpr qsizetype kRecord = 12;
constexpr qsizetype kBuffer = 52;

// A length-prefixed text at a signed 16-bit offset of the room record.
QByteArray recordText(const ByteBlock& m, qsizetype field) {
  return RoomMessageFields::LengthPrefixed(m, kBuffer + m.Int16Value(kRecord + field));
}

// Removes index `i` of each loose-prop list (the placeholder is 0).
template <typename... Lists>
void eraseAt(std::size_t i, Lists&... lists) {
  (lists.erase(lists.begin() + std::ptrdiff_t(i)), ...);
}

}  // namespace

void TheRoom::clearroom(bool all) {
  const qint64 spots = qint64(door.size());
  draw.clear();
  loosepropsid.assign(1, 0);
  loosepropscrc.assign(1, 0);
  loosepropsx.assign(1, 0);
  loosepropsy.assign(1, 0);
  door.clear();
  if (all) {
    for (const auto& occupant : user) occupant->parentroom.reset();
    user.clear();
    userLayered.clear();
    currentUser.reset();
    doorAnimations.clear();
    doorWebPAnimations.clear();
    doorWebPDecoders.clear();
    doorWebPCacheReaders.clear();
    doorVideoPlayers.clear();
    bgDownloadPercent = -1;
    mBgLoadedFor.clear();
  }
  Globals::DebugLogCat(Globals::DebugCat::IPT,
                       QStringLiteral("[CLEARROOM] all=") + (all ? QStringLiteral("True") : QStringLiteral("False")) +
                           QStringLiteral(" doors=") + QString::number(spots) + QStringLiteral(" temp=0") +
                           (all ? QStringLiteral(" (room entry: every spot goes)")
                                : QStringLiteral(" (every spot kept; the save merges them)")),
                       QColor(0x00, 0xFF, 0x00));
}

void TheRoom::roomdata(const ByteBlock& message, bool newRoom) {
  Q_UNUSED(newRoom);
  ROOMINFOflags = message.Int32Value(kRecord + 0);
  ROOMINFOid = message.Int16Value(kRecord + 8);
  ROOMINFOname = decodeServerText(recordText(message, 10));
  const QString background = decodeServerText(recordText(message, 12));
  ROOMINFObgfullname = background;
  ROOMINFObgname = background;
  ROOMINFOartist = decodeServerText(recordText(message, 14));
  ROOMINFOpassword = recordText(message, 16);
  // Loose props are chained: each entry names the next; the count says how
  // many are read, so a chain that loops still ends.
  const qint64 count = message.Int16Value(kRecord + 32);
  qsizetype at = kBuffer + message.Int16Value(kRecord + 34);
  for (qint64 k = 0; k < count; ++k) {
    LOOSEpropADD(message.Int16Value(at + 20), message.Int16Value(at + 22), message.Int32Value(at + 4),
                 message.UInt32Value(at + 8), true);
    at = kBuffer + message.Int16Value(at);
  }
}

void TheRoom::LOOSEpropADD(qint64 y, qint64 x, qint64 propId, quint32 checksum, bool append) {
  const std::ptrdiff_t at = append ? std::ptrdiff_t(loosepropsid.size()) : 1;
  loosepropsid.insert(loosepropsid.begin() + at, propId);
  loosepropscrc.insert(loosepropscrc.begin() + at, checksum);
  loosepropsx.insert(loosepropsx.begin() + at, x);
  loosepropsy.insert(loosepropsy.begin() + at, y);
  tempInt = propId;
  DaveveViridaz->triggerHotspotEvents(QStringLiteral("LOOSEPROPADDED"));
}

void TheRoom::LOOSEpropMOVE(qint64 y, qint64 x, qint64 index) {
  if (index < 1 || index >= qint64(loosepropsid.size())) return;
  loosepropsx[std::size_t(index)] = x;
  loosepropsy[std::size_t(index)] = y;
  DaveveViridaz->triggerHotspotEvents(QStringLiteral("LOOSEPROPMOVED"));
}

void TheRoom::LOOSEpropDELETE(qint64 index) {
  if (index == -1) {
    loosepropsid.assign(1, 0);
    loosepropscrc.assign(1, 0);
    loosepropsx.assign(1, 0);
    loosepropsy.assign(1, 0);
  } else {
    // The server counts from 0; the lists hold a placeholder first.
    const qint64 at = index + 1;
    if (at < 1 || at >= qint64(loosepropsid.size())) return;
    eraseAt(std::size_t(at), loosepropsid, loosepropscrc, loosepropsx, loosepropsy);
  }
  DaveveViridaz->triggerHotspotEvents(QStringLiteral("LOOSEPROPDELETED"));
}

void TheRoom::drawCMD(const ByteBlock& message) {
  const quint16 command = message.UInt16Value(16);
  if (command == 3) {
    draw.clear();
  } else if (command == 4) {
    if (!draw.empty()) draw.pop_back();
  } else {
    draw.push_back(message.Bytes().mid(22));
  }
}
