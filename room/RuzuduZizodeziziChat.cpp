// The script host's chat and message operations: what a script says,
// whispers and sends to the room, the server and its operators, and what it
// shows only on this client. None of them checks rights: the server decides
// what a room's script may send.
#include "room/RuzuduZizodezizi.h"

#include "room/Main.h"
#include "room/RoomHost.h"
#include "room/TheRoom.h"

void RuzuduZizodezizi::SAY(const QString& text) {
  const auto room = this->room();
  room->sendTalk(room->currentUserId, text);
}

void RuzuduZizodezizi::SAYAT(qint64 x, qint64 y, const QString& text) {
  SAY(u'@' + QString::number(x) + u',' + QString::number(y) + u' ' + text);
}

void RuzuduZizodezizi::PRIVATEMSG(qint64 userId, const QString& text) {
  const auto room = this->room();
  room->sendWhisper(room->currentUserId, userId, text);
}

void RuzuduZizodezizi::ROOMMSG(const QString& text) {
  const auto room = this->room();
  // The cut keeps whole characters: a character the 254th byte splits is left
  // out rather than sent broken.
  QByteArray bytes = text.toUtf8();
  if (bytes.size() > 254) {
    qsizetype cut = 254;
    while (cut > 0 && (quint8(bytes[cut]) & 0xC0) == 0x80) --cut;
    bytes.truncate(cut);
  }
  room->sendRoomMsg(QString::fromUtf8(bytes));
}

void RuzuduZizodezizi::GLOBALMSG(const QString& text) { room()->sendGlobalMsg(text); }

void RuzuduZizodezizi::SUSRMSG(const QString& text) { room()->sendSusrMsg(text); }

void RuzuduZizodezizi::LOCALMSG(const QString& text) { room()->CHAT(nullptr, text.toUtf8(), false, true); }

void RuzuduZizodezizi::STATUSMSG(const QString& text) {
  const Main* main = Main::existing();
  const auto room = parent();
  if (!main || !room || main->currentroom != room) return;
  const RoomHost& host = RoomHosting::Host();
  const QString shown = host.StatusMsgText ? host.StatusMsgText() : QString();
  if (shown.compare(text, Qt::CaseInsensitive) == 0) return;
  if (host.StatusMsg) host.StatusMsg(text);
}

void RuzuduZizodezizi::LOGMSG(const QString& text) { room()->logmsg(text, 0); }

void RuzuduZizodezizi::LOGMSG(const QString& text, quint32 colour) { room()->logmsg(text, colour); }
