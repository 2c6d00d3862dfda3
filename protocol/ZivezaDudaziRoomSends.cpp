// The room, spot, list and service sends of the session socket.
#include <QColor>
#include <algorithm>

#include "common/CrashRing.h"
#include "common/Version.h"
#include "protocol/OutgoingText.h"
#include "protocol/RivuroRovar.h"
#include "protocol/ZivezaDudazi.h"

namespace {

// The tag of the client-type record in the extended information request.
constexpr quint32 kTypeTag = FourLetterCode("TYPE");
constexpr qint32 kClientTypeRecord = 112;

void LogSpot(const QString& line) { Globals::DebugLogCat(Globals::DebugCat::HOT, line, QColor(0x00, 0xFF, 0x00)); }

// One decimal digit of a version number; the record has room for no more.
char VersionDigit(int number) { return char('0' + std::clamp(number, 0, 9)); }

}  // namespace

void ZivezaDudazi::sendRoomNav(qint64 room) {
  SENDTOSERVER(OutgoingText::ShortsMessage(*this, MessageCode::RoomNavigate, {room}).Bytes());
}

void ZivezaDudazi::sendDoorLoc(qint64 room, qint64 spot, qint64 x, qint64 y) {
  LogSpot(QStringLiteral("sendDoorLoc id=%1 -> (%2,%3)").arg(spot).arg(x).arg(y));
  SENDTOSERVER(OutgoingText::ShortsMessage(*this, MessageCode::SpotMove, {room, spot, y, x}).Bytes());
}

void ZivezaDudazi::sendSetPicLoc(qint64 room, qint64 spot, qint64 y, qint64 x) {
  LogSpot(QStringLiteral("sendSetPicLoc spot=%1 -> (%2,%3)").arg(spot).arg(x).arg(y));
  Write(OutgoingText::ShortsMessage(*this, MessageCode::SpotPictureMove, {room, spot, y, x}).Bytes());
}

void ZivezaDudazi::sendSpotState(qint64 reference, qint64 room, qint64 spot, qint64 state) {
  LogSpot(QStringLiteral("sendSpotState spot=%1 state=%2").arg(spot).arg(state));
  Write(OutgoingText::ShortsMessage(*this, MessageCode::SpotState, {room, spot, state}, reference).Bytes());
}

void ZivezaDudazi::sendNewSpot() {
  LogSpot(QStringLiteral("sendNewSpot"));
  SENDTOSERVER(NewMessage(MessageCode::SpotNew, 12).Bytes());
}

void ZivezaDudazi::sendSpotDelete(qint64 spot) {
  LogSpot(QStringLiteral("sendSpotDelete id=%1").arg(spot));
  Write(OutgoingText::ShortsMessage(*this, MessageCode::SpotDelete, {spot}).Bytes());
}

void ZivezaDudazi::sendLockRoom(qint64 room, qint64 spot) {
  SENDTOSERVER(OutgoingText::ShortsMessage(*this, MessageCode::DoorLock, {room, spot}).Bytes());
}

void ZivezaDudazi::sendUnlockroom(qint64 room, qint64 spot) {
  Write(OutgoingText::ShortsMessage(*this, MessageCode::DoorUnlock, {room, spot}).Bytes());
}

void ZivezaDudazi::sendRoomListRequest() { SENDTOSERVER(NewMessage(MessageCode::RoomList, 12).Bytes()); }

void ZivezaDudazi::sendUserListRequest() { SENDTOSERVER(NewMessage(MessageCode::UserList, 12).Bytes()); }

void ZivezaDudazi::sendOperatorRequest(const QByteArray& password) {
  pwSent = true;
  WriteWithheld(OutgoingText::LengthPrefixedMessage(*this, MessageCode::OperatorRequest, password).Bytes());
}

void ZivezaDudazi::sendAutr(const QByteArray& text) {
  QByteArray bytes = text.first(std::min(text.size(), OutgoingText::kLengthByteLimit));
  RivuroRovar::EncryptString(bytes);
  WriteWithheld(OutgoingText::LengthPrefixedMessage(*this, MessageCode::Credentials, bytes).Bytes());
}

void ZivezaDudazi::sendFileQuery(const QByteArray& fileName) {
  Write(OutgoingText::LengthPrefixedMessage(*this, MessageCode::FileQuery, fileName).Bytes());
}

void ZivezaDudazi::sendGetip() { Write(NewMessage(MessageCode::OwnAddressQuery, 12).Bytes()); }

void ZivezaDudazi::sendExtendedInfoRequest() {
  const Globals::VersionNumbers version = Globals::RunningVersion();
  const char tag[4] = {'Q', 'H', VersionDigit(version.major), VersionDigit(version.minor)};
  ByteBlock message = NewMessage(MessageCode::ExtendedInfo, 28);
  message.setInt32Value(12, kClientTypeRecord);
  message.setUInt32Value(16, kTypeTag);
  message.setInt32Value(20, qint32(sizeof tag));
  message.setStringValue(24, QByteArrayView(tag, sizeof tag));
  Write(message.Bytes());
}

void ZivezaDudazi::sendPing() { SENDTOSERVER(NewMessage(MessageCode::Ping, 12, currentUserId).Bytes()); }

bool ZivezaDudazi::sendPong() { return SENDTOSERVER(NewMessage(MessageCode::Pong, 12, currentUserId).Bytes()); }

void ZivezaDudazi::sendBye() { SENDTOSERVER(NewMessage(MessageCode::Bye, 12).Bytes()); }
