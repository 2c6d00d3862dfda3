#include "room/TheRoom.h"

#include "common/CrashRing.h"
#include "common/DebugCategories.h"
#include "common/RuntimeException.h"
#include "common/StringUtils.h"
#include "common/TypeName.h"
#include "protocol/PacketLog.h"

#include <QColor>

#include <new>

namespace {

constexpr quint32 kUnhandledColour = 0x0000FF;
constexpr quint32 kPacketLogColour = 0xDD0000;

}  // namespace

const std::vector<TheRoom::HandlerRow>& TheRoom::Handlers() {
  // Every code the server sends, each with exactly one handler; a test walks
  // the message table against this one.
  static const std::vector<HandlerRow> rows = {
      {MessageCode::ScriptSignal, &TheRoom::ReceivedScriptSignal},
      {MessageCode::Json, &TheRoom::ReceivedJson},
      {MessageCode::UserFace, &TheRoom::ReceivedUserFace},
      {MessageCode::UserColour, &TheRoom::ReceivedUserColour},
      {MessageCode::UserProps, &TheRoom::ReceivedUserProps},
      {MessageCode::UserOutfit, &TheRoom::ReceivedUserOutfit},
      {MessageCode::UserLocation, &TheRoom::ReceivedUserLocation},
      {MessageCode::UserLeft, &TheRoom::ReceivedUserLeft},
      {MessageCode::EncipheredWhisper, &TheRoom::ReceivedEncipheredWhisper},
      {MessageCode::EncipheredTalk, &TheRoom::ReceivedEncipheredTalk},
      {MessageCode::Talk, &TheRoom::ReceivedTalk},
      {MessageCode::Whisper, &TheRoom::ReceivedWhisper},
      {MessageCode::UserName, &TheRoom::ReceivedUserName},
      {MessageCode::Bye, &TheRoom::ReceivedBye},
      {MessageCode::PropData, &TheRoom::ReceivedPropData},
      {MessageCode::PropDrop, &TheRoom::ReceivedPropDrop},
      {MessageCode::PropMove, &TheRoom::ReceivedPropMove},
      {MessageCode::PropRanks, &TheRoom::ReceivedPropRanks},
      {MessageCode::PropDelete, &TheRoom::ReceivedPropDelete},
      {MessageCode::Draw, &TheRoom::ReceivedDraw},
      {MessageCode::FilePiece, &TheRoom::ReceivedFilePiece},
      {MessageCode::FileNotFound, &TheRoom::ReceivedFileNotFound},
      {MessageCode::MediaAddress, &TheRoom::ReceivedMediaAddress},
      {MessageCode::NavigationError, &TheRoom::ReceivedNavigationError},
      {MessageCode::ServerDown, &TheRoom::ReceivedServerDown},
      {MessageCode::PropRequest, &TheRoom::ReceivedPropRequest},
      {MessageCode::UserStatus, &TheRoom::ReceivedUserStatus},
      {MessageCode::SpotState, &TheRoom::ReceivedSpotState},
      {MessageCode::RoomUsers, &TheRoom::ReceivedRoomUsers},
      {MessageCode::UserLoggedOn, &TheRoom::ReceivedUserLoggedOn},
      {MessageCode::RoomSaved, &TheRoom::ReceivedRoomSaved},
      {MessageCode::RoomDescription, &TheRoom::ReceivedRoomDescription},
      {MessageCode::RoomDescriptionEnd, &TheRoom::ReceivedRoomDescriptionEnd},
      {MessageCode::RoomList, &TheRoom::ReceivedRoomList},
      {MessageCode::UserList, &TheRoom::ReceivedUserList},
      {MessageCode::UserEntered, &TheRoom::ReceivedUserEntered},
      {MessageCode::ServerInfo, &TheRoom::ReceivedServerInfo},
      {MessageCode::AuthRequest, &TheRoom::ReceivedAuthRequest},
      {MessageCode::SpotMove, &TheRoom::ReceivedSpotMove},
      {MessageCode::SpotPictureMove, &TheRoom::ReceivedSpotPictureMove},
      {MessageCode::DoorLock, &TheRoom::ReceivedDoorLock},
      {MessageCode::DoorUnlock, &TheRoom::ReceivedDoorUnlock},
      {MessageCode::Rep2, &TheRoom::ReceivedIgnored},
      {MessageCode::Version, &TheRoom::ReceivedIgnored},
      {MessageCode::Ping, &TheRoom::ReceivedPing},
      {MessageCode::Pong, &TheRoom::ReceivedIgnored},
      {MessageCode::BlowThrough, &TheRoom::ReceivedBlowThrough},
      {MessageCode::ExtendedInfo, &TheRoom::ReceivedExtendedInfo},
      {MessageCode::Greeting, &TheRoom::ReceivedGreeting},
  };
  return rows;
}

TheRoom::Handler TheRoom::HandlerFor(quint32 code) {
  for (const HandlerRow& row : Handlers())
    if (quint32(row.code) == code) return row.handler;
  return nullptr;
}

void TheRoom::PacketReceived(quint32 code, const ByteBlock& message) { PacketReceivedImpl(code, message); }

namespace {

// The code's four bytes in wire order, as characters.
QString codeText(quint32 code, bool littleEndian) {
  return QString::fromLatin1(StringUtils::Long2Ascii(qint64(code), littleEndian));
}

void logCaught(const QString& type, qint64 errorNumber, quint32 code, bool littleEndian, qsizetype size,
               const QString& text) {
  QString name;
  try {
    name = codeText(code, littleEndian);
  } catch (...) {
    name.clear();
  }
  Globals::DebugLogCat(Globals::DebugCat::NET,
                       QStringLiteral("[PacketReceived] caught ") + type + QStringLiteral(" errno=") +
                           QString::number(errorNumber) + QStringLiteral(" in packet ") + name +
                           QStringLiteral(" (0x") + QString::number(code, 16) + QStringLiteral(", ") +
                           QString::number(size) + QStringLiteral(" bytes): msg='") + text + u'\'',
                       QColor(0xCC, 0x00, 0x00));
}

}  // namespace

void TheRoom::PacketReceivedImpl(quint32 code, const ByteBlock& message) {
  // A handler may end up closing the room's tab; the room lives until the
  // message is handled.
  const std::shared_ptr<TheRoom> keep = weak_from_this().lock();
  try {
    if (logpackets == 1) {
      // A JSON message may carry the media token: its body stays out.
      const bool withhold = code == quint32(MessageCode::Json);
      const PacketLog::Entry entry = PacketLog::Describe(message.Bytes(), servertype, withhold);
      PacketLog::Add(entry.label, kPacketLogColour, entry.text);
    }
    if (message.Size() < 12) {
      logmsg(QStringLiteral("Unhandled protocol: Badly structured data from server - ") + codeText(code, servertype),
             kUnhandledColour);
      return;
    }
    if (const Handler handler = HandlerFor(code)) {
      (this->*handler)(message);
      return;
    }
    logmsg(QStringLiteral("Unhandled protocol: ") + QString::fromLatin1(message.Bytes().first(4)), kUnhandledColour);
  } catch (const RuntimeException& e) {
    logCaught(e.Type(), e.ErrorNumber, code, servertype, message.Size(), e.Message);
  } catch (const std::bad_alloc& e) {
    logCaught(QStringLiteral("OutOfMemoryException"), 0, code, servertype, message.Size(),
              QString::fromLatin1(e.what()));
  } catch (const std::exception& e) {
    logCaught(TypeName(typeid(e)), 0, code, servertype, message.Size(), QString::fromLatin1(e.what()));
  }
}
