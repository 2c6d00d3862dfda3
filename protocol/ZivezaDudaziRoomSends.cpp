// The room, spot, list and service sends of the session socket.
#include <QColor>
#include <algorithm>

#include "common/CrashRing.h"
#include "common/Version.h"
#include "protocol/OutgoingText.h"
#include "protocol/RivuroRovar.h"
#include "protocol/ZivezaDudazi.h"

using OutgoingText::Code;

namespace {

constexpr quint32 kNavR = Code("navR");
constexpr quint32 kCoLs = Code("coLs");
constexpr quint32 kPLoc = Code("pLoc");
constexpr quint32 kSSta = Code("sSta");
constexpr quint32 kOpSn = Code("opSn");
constexpr quint32 kOpSd = Code("opSd");
constexpr quint32 kLock = Code("lock");
constexpr quint32 kUnlo = Code("unlo");
constexpr quint32 kRLst = Code("rLst");
constexpr quint32 kULst = Code("uLst");
constexpr quint32 kSusr = Code("susr");
constexpr quint32 kAutr = Code("autr");
constexpr quint32 kQFil = Code("qFil");
constexpr quint32 kWimi = Code("wimi");
constexpr quint32 kSInf = Code("sInf");
constexpr quint32 kPing = Code("ping");
constexpr quint32 kPong = Code("pong");
constexpr quint32 kBye = Code("bye ");
constexpr quint32 kTypeTag = Code("TYPE");
constexpr qint32 kClientTypeRecord = 112;

void LogSpot(const QString& line) {
  Globals::DebugLogCat(Globals::DebugCat::HOT, line, QColor(0x00, 0xFF, 0x00));
}

// One decimal digit of a version number; the record has room for no more.
char VersionDigit(int number) { return char('0' + std::clamp(number, 0, 9)); }

}  // namespace

void ZivezaDudazi::sendRoomNav(qint64 room) {
  SENDTOSERVER(OutgoingText::ShortsMessage(*this, kNavR, {room}).Bytes());
}

void ZivezaDudazi::sendDoorLoc(qint64 room, qint64 spot, qint64 x, qint64 y) {
  LogSpot(QStringLiteral("sendDoorLoc id=%1 -> (%2,%3)").arg(spot).arg(x).arg(y));
  SENDTOSERVER(OutgoingText::ShortsMessage(*this, kCoLs, {room, spot, y, x}).Bytes());
}

void ZivezaDudazi::sendSetPicLoc(qint64 room, qint64 spot, qint64 y, qint64 x) {
  LogSpot(QStringLiteral("sendSetPicLoc spot=%1 -> (%2,%3)").arg(spot).arg(x).arg(y));
  Write(OutgoingText::ShortsMessage(*this, kPLoc, {room, spot, y, x}).Bytes());
}

void ZivezaDudazi::sendSpotState(qint64 reference, qint64 room, qint64 spot, qint64 state) {
  LogSpot(QStringLiteral("sendSpotState spot=%1 state=%2").arg(spot).arg(state));
  Write(OutgoingText::ShortsMessage(*this, kSSta, {room, spot, state}, reference).Bytes());
}

void ZivezaDudazi::sendNewSpot() {
  LogSpot(QStringLiteral("sendNewSpot"));
  SENDTOSERVER(NewMessage(kOpSn, 12).Bytes());
}

void ZivezaDudazi::sendSpotDelete(qint64 spot) {
  LogSpot(QStringLiteral("sendSpotDelete id=%1").arg(spot));
  Write(OutgoingText::ShortsMessage(*this, kOpSd, {spot}).Bytes());
}

void ZivezaDudazi::sendLockRoom(qint64 room, qint64 spot) {
  SENDTOSERVER(OutgoingText::ShortsMessage(*this, kLock, {room, spot}).Bytes());
}

void ZivezaDudazi::sendUnlockroom(qint64 room, qint64 spot) {
  Write(OutgoingText::ShortsMessage(*this, kUnlo, {room, spot}).Bytes());
}

void ZivezaDudazi::sendRoomListRequest() { SENDTOSERVER(NewMessage(kRLst, 12).Bytes()); }

void ZivezaDudazi::sendUserListRequest() { SENDTOSERVER(NewMessage(kULst, 12).Bytes()); }

void ZivezaDudazi::sendOperatorRequest(const QByteArray& password) {
  pwSent = true;
  WriteWithheld(OutgoingText::LengthPrefixedMessage(*this, kSusr, password).Bytes());
}

void ZivezaDudazi::sendAutr(const QByteArray& text) {
  QByteArray bytes = text.first(std::min(text.size(), OutgoingText::kLengthByteLimit));
  RivuroRovar::EncryptString(bytes);
  WriteWithheld(OutgoingText::LengthPrefixedMessage(*this, kAutr, bytes).Bytes());
}

void ZivezaDudazi::sendFileQuery(const QByteArray& fileName) {
  Write(OutgoingText::LengthPrefixedMessage(*this, kQFil, fileName).Bytes());
}

void ZivezaDudazi::sendGetip() { Write(NewMessage(kWimi, 12).Bytes()); }

void ZivezaDudazi::sendExtendedInfoRequest() {
  const Globals::VersionNumbers version = Globals::RunningVersion();
  const char tag[4] = {'Q', 'H', VersionDigit(version.major), VersionDigit(version.minor)};
  ByteBlock message = NewMessage(kSInf, 28);
  message.setInt32Value(12, kClientTypeRecord);
  message.setUInt32Value(16, kTypeTag);
  message.setInt32Value(20, qint32(sizeof tag));
  message.setStringValue(24, QByteArrayView(tag, sizeof tag));
  Write(message.Bytes());
}

void ZivezaDudazi::sendPing() { SENDTOSERVER(NewMessage(kPing, 12, currentUserId).Bytes()); }

void ZivezaDudazi::sendPong() { SENDTOSERVER(NewMessage(kPong, 12, currentUserId).Bytes()); }

void ZivezaDudazi::sendBye() { SENDTOSERVER(NewMessage(kBye, 12).Bytes()); }
