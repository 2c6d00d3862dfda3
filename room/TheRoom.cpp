#include "room/TheRoom.h"

#include "common/Pref.h"
#include "common/PrefEncoding.h"
#include "net/PropRequestTimer.h"
#include "protocol/RivuroRovar.h"
#include "room/IdlePingTimer.h"
#include "room/Main.h"
#include "room/RoomHost.h"
#include "room/RuzuduZizodezizi.h"
#include "room/UserInfo.h"

TheRoom::TheRoom()
    : IdlePinger(new IdlePingTimer(this)),
      DaveveViridaz(std::make_unique<RuzuduZizodezizi>(this)),
      chatLogCompactMode(Pref::chatLogCompactMode) {
  PropRequester = new PropRequestTimer([this] { return PropRequesterTick(); }, this);
}

TheRoom::~TheRoom() { LogtoFileClose(); }

bool TheRoom::isCurrentRoom() const {
  Main* main = Main::existing();
  return main && main->currentroom.get() == this;
}

bool TheRoom::isOperator() const {
  const RoomHost& host = RoomHosting::Host();
  if (!host.OperatorChecked || !host.OperatorChecked()) return false;
  // Operators author only on a server that lets them.
  if ((serverflags & 0x40) == 0) return false;
  return (currentUserStatus & 1) != 0;
}

QString TheRoom::decodeServerText(QByteArrayView bytes) const {
  return Pref::DefineUTF8(bytes, Pref::GetEncodingByName(serverTextEncoding));
}

QByteArray TheRoom::encodeServerText(const QString& text) const {
  return Pref::GetEncodingByName(serverTextEncoding).encode(text);
}

QString TheRoom::decodeChatText(QByteArrayView bytes) const {
  return Pref::DefineChatUTF8(bytes, Pref::GetEncodingByName(serverTextEncoding));
}

// ---- Saved-password target ----

QString TheRoom::ConnectionKey() const { return Paddy + u':' + QString::number(Pport); }

QString TheRoom::RoomUserName() const { return sessionNick; }

void TheRoom::SetOperatorPassword(const QString& enciphered) { password = enciphered; }

void TheRoom::sendOperatorRequest(const QString& enciphered) {
  ZivezaDudazi::sendOperatorRequest(enciphered.toLatin1());
}

void TheRoom::sendUserName(const QString& name, bool remember) { ZivezaDudazi::sendUserName(name, remember); }

void TheRoom::sendSavedCredential(const QString& enciphered) {
  QByteArray plain = enciphered.toLatin1();
  RivuroRovar::DecryptString(plain);
  sendAutr(plain);
}
