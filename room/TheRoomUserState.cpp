#include "room/TheRoom.h"

#include "common/CrashRing.h"
#include "common/Pref.h"
#include "common/Strings.h"
#include "graphics/MyPicture.h"
#include "room/RoomHost.h"
#include "room/RoomMessageFields.h"
#include "room/RuzuduZizodezizi.h"
#include "room/UserInfo.h"

#include <QColor>

namespace {

constexpr quint32 kNameChangeColour = 0x0000FF;

// The part of the message from `offset` to its end, in its byte order.
ByteBlock tail(const ByteBlock& m, qsizetype offset) { return ByteBlock(m.Bytes().mid(offset), m.LittleEndian); }

}  // namespace

std::shared_ptr<UserInfo> TheRoom::userFromReference(const ByteBlock& m) const { return getUser(m.Int32Value(8)); }

void TheRoom::ReceivedUserFace(const ByteBlock& m) {
  const std::shared_ptr<UserInfo> occupant = userFromReference(m);
  if (!occupant) return;
  occupant->changeFace(m.Int16Value(12));
}

void TheRoom::ReceivedUserColour(const ByteBlock& m) {
  const std::shared_ptr<UserInfo> occupant = userFromReference(m);
  if (!occupant) return;
  occupant->changeColor(m.Int16Value(12));
}

void TheRoom::ReceivedUserProps(const ByteBlock& m) {
  const std::shared_ptr<UserInfo> occupant = userFromReference(m);
  if (!occupant) return;
  const QList<qint64> props = UserInfo::blockPIDs2Ary(tail(m, 16));
  dressprops(occupant, true, props, false, true);
}

void TheRoom::ReceivedUserOutfit(const ByteBlock& m) {
  const std::shared_ptr<UserInfo> occupant = userFromReference(m);
  if (!occupant) return;
  const qint64 face = m.Int16Value(12);
  const qint64 colour = m.Int16Value(14);
  tempInt = occupant->userid;
  // The whole number is compared, so a value outside 0-255 is a change
  // every time; the low 8 bits are kept.
  if (qint64(occupant->face) != face) {
    occupant->face = quint8(face & 0xFF);
    DaveveViridaz->triggerEvents(QStringLiteral("FACECHANGE"));
  }
  if (qint64(occupant->facecolor) != colour) {
    occupant->facecolor = quint8(colour & 0xFF);
    DaveveViridaz->triggerEvents(QStringLiteral("COLORCHANGE"));
  }
  occupant->CacheSmiley();
  occupant->CreateNameTag();
  paintrect(occupant->NameXbounds(occupant->x), occupant->NameYbounds(occupant->y), occupant->tag->Width(),
            occupant->tag->Height(), false);
  const QList<qint64> props = UserInfo::blockPIDs2Ary(tail(m, 20));
  dressprops(occupant, true, props, true, true);
}

void TheRoom::ReceivedUserLocation(const ByteBlock& m) {
  const std::shared_ptr<UserInfo> occupant = userFromReference(m);
  if (!occupant) return;
  ROOMUserMove(occupant, m.Int16Value(14), m.Int16Value(12));
}

void TheRoom::ReceivedUserLeft(const ByteBlock& m) {
  const std::shared_ptr<UserInfo> occupant = userFromReference(m);
  if (!occupant) return;
  ROOMUserLeft(occupant, false);
  usercount();
}

void TheRoom::ReceivedUserName(const ByteBlock& m) {
  const qint64 id = m.Int32Value(8);
  const std::shared_ptr<UserInfo> occupant = getUser(id);
  const QString newName = decodeServerText(RoomMessageFields::LengthPrefixed(m, 12));
  // Letter case alone is a change.
  if (!occupant || newName == occupant->name) return;
  const QString oldName = occupant->name;
  if (Pref::namechange) logmsg(oldName + u' ' + Strings::haschangednameto() + u' ' + newName, kNameChangeColour);
  occupant->updatename(newName, true);
  tempInt = id;
  chatstr = oldName;
  DaveveViridaz->triggerEvents(QStringLiteral("NAMECHANGE"));
}

void TheRoom::ReceivedBye(const ByteBlock& m) {
  const qint64 id = m.Int32Value(8);
  Globals::DebugLog(QStringLiteral("MSG_LOGOFF: userID=") + QString::number(id), QColor(0x00, 0xFF, 0x00));
  MarkUserOffline(id);
  if (const std::shared_ptr<UserInfo> occupant = getUser(id)) {
    ROOMUserLeft(occupant, true);
    if (const auto& sound = RoomHosting::Host().PlayInternalSound) sound(QStringLiteral("SignOff"));
  }
  if (id == currentUserId) {
    logmsg(Strings::serversaysbye(), 0x000000);
    if (const auto& tab = RoomHosting::Host().ChangeTabStatus) tab(*this, 4);
    disconnect();
  }
  serverusercount = m.Int32Value(12);
  usercount();
}
