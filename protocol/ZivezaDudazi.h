#pragma once
// The Vivivu session socket: settles the byte order from the server's
// greeting, cuts the received stream into messages, logs on and builds every
// client message. The room derives from it; each tab's room is its own
// connection.
#include "common/ByteBlock.h"
#include "net/TCPDNSSocket.h"
#include "protocol/MessageCodes.h"
#include "protocol/MessageCutter.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>

class QStringConverter;

class ZivezaDudazi : public TCPDNSSocket {
  Q_OBJECT
 public:
  explicit ZivezaDudazi(QObject* parent = nullptr);
  ~ZivezaDudazi() override;

  QString sessionNick;             // name to log on with; empty: the settings' name
  qint64 currentUserId = 0;        // the user's own id on the server
  bool fullyloggedin = false;      // until set, SENDTOSERVER sends nothing
  qint64 lastInboundTicks = 0;     // 1/60 s ticks of the last data received
  qint64 lastOutboundTicks = 0;    // 1/60 s ticks of the last SENDTOSERVER
  quint8 logpackets = 0;           // packet log: 0 off, 1 on
  QString Paddy;                   // the server's host as the user gave it
  qint64 Pport = 9998;             // the server's port
  bool pwSent = false;             // an operator password request went out
  bool retryregistration = false;  // picks a capability word of the logon
  bool ryit = false;               // the server's greeting has been seen
  bool sentregi = false;           // the logon went out on this connection
  QString serverTextEncoding;      // encoding name of the server's texts
  bool servertype = false;         // true: the server is little-endian
  qint64 userroomid = 0;           // room the logon asks for

  // A fresh zero-filled message of `size` bytes (header included) in the
  // connection's byte order, with the code, the body length (size - 12) and
  // the reference number written in.
  [[nodiscard]] ByteBlock NewMessage(MessageCode code, qsizetype size, qint64 reference = 0) const;

  // Sends the bytes and writes the packet log entry when logging is on.
  // The bodies of the logon, operator password and credentials messages are
  // never logged.
  void Write(const QByteArray& data) override;
  // Like Write, but the packet log shows only the header of the message:
  // for messages that carry a secret whatever their code (the operator
  // password, credentials, a password typed as talk). It goes through Write,
  // with logWithholdBody set for that one call.
  void WriteWithheld(const QByteArray& data);
  // While set, Write's packet-log entry shows the label but not the body.
  bool logWithholdBody = false;

  // ---- Logon ----
  // Writes the logon message, once per connection (later calls send
  // nothing). It goes out before the logon is complete, past SENDTOSERVER.
  void sendRegistration();

  // ---- Reasons the server gives ----
  // The text for the reason the server gave for ending the connection;
  // `text` is the text that came with it.
  [[nodiscard]] static QString LogServerDown(qint64 reason, const QString& text);
  // The text for the reason the server refused a move to another room.
  [[nodiscard]] static QString LogNavigationError(qint64 code);

  // Sends one whole message once the logon is complete; drops it before.
  // True when it went out.
  bool SENDTOSERVER(const QByteArray& message);

  // ---- Client message sends ----
  // Every operation builds one whole message with NewMessage and sends it
  // either through SENDTOSERVER (dropped until the logon is complete) or
  // straight through Write (sent in any state), as its comment says. Integer
  // fields are cut to their width (16 or 32 bits) without range checks.

  // Chat texts: line breaks folded (to the chat break mark, or to spaces for
  // RoomMessage), DEL removed, converted to serverTextEncoding (UTF-8 when it cannot
  // hold the text) and cut by whole characters to 254 bytes.
  // Talk: direct. `withhold` keeps the body out of the packet log (the
  // answer to a server's password prompt).
  void sendTalk(qint64 reference, const QString& text, bool withhold = false);
  // EncipheredTalk: enciphered talk, gated.
  void sendXtlk(const QString& text, qint64 reference);
  // EncipheredWhisper: enciphered whisper to one user, direct.
  void sendWhisper(qint64 reference, qint64 target, const QString& text);
  // GlobalMessage: to every user of the server, gated.
  void sendGlobalMsg(const QString& text);
  // RoomMessage: to the room, breaks folded to spaces, gated.
  void sendRoomMsg(const QString& text);
  // OperatorsMessage: to the server's operators, direct.
  void sendSusrMsg(const QString& text);
  // ScriptSignal: script signal to a user id, the bytes unchanged, gated. A body
  // over the message limit sends nothing and is logged.
  void sendSignalMsg(const QByteArray& text, qint64 target);

  // User state.
  // UserFace: face number, gated.
  void sendFace(qint64 face);
  // UserColour: face colour number, gated.
  void sendFaceColor(qint64 colour);
  // UserName: new user name, direct. A name that cleans to nothing sends
  // nothing; with `remember` the cleaned name becomes sessionNick.
  void sendUserName(const QString& name, bool remember);
  // UserLocation: position, vertical first on the wire, gated.
  void sendUserLocation(qint64 x, qint64 y);
  // UserProps: worn prop ids, gated.
  void sendPropDress(const QList<qint64>& props);
  // UserOutfit: a whole outfit: face, colour and props, gated.
  void sendMacroDress(const QList<qint64>& props, qint64 face, qint64 colour);
  // BlowThrough: blow-through to the users named by `targets` (4-byte ids in the
  // connection's byte order) or to everyone, direct. A body over the message
  // limit sends nothing and is logged.
  void sendBlow(qint64 flags, bool allUsers, qint64 reference, const QByteArray& targets, quint32 subCode,
                const QByteArray& data);

  // Rooms, spots, lists and services. Spot operations write a debug line.
  // RoomNavigate: go to a room, gated.
  void sendRoomNav(qint64 room);
  // SpotMove: move a spot, gated.
  void sendDoorLoc(qint64 room, qint64 spot, qint64 x, qint64 y);
  // SpotPictureMove: move a spot's picture, direct (note the argument order y, x).
  void sendSetPicLoc(qint64 room, qint64 spot, qint64 y, qint64 x);
  // SpotState: set a spot's state, direct.
  void sendSpotState(qint64 reference, qint64 room, qint64 spot, qint64 state);
  // SpotNew: create a spot, gated.
  void sendNewSpot();
  // SpotDelete: delete a spot, direct.
  void sendSpotDelete(qint64 spot);
  // DoorLock: lock a door, gated.
  void sendLockRoom(qint64 room, qint64 spot);
  // DoorUnlock: unlock a door, direct.
  void sendUnlockroom(qint64 room, qint64 spot);
  // RoomList: room list request, gated.
  void sendRoomListRequest();
  // UserList: user list request, gated.
  void sendUserListRequest();
  // Length-prefixed strings below go as given, cut to 255 bytes.
  // OperatorRequest: operator password (already enciphered by the caller), direct;
  // sets pwSent first. Its body never reaches the packet log.
  void sendOperatorRequest(const QByteArray& password);
  // Credentials: credentials "user:password", enciphered here, direct. Its body
  // never reaches the packet log.
  void sendAutr(const QByteArray& text);
  // FileQuery: file request, direct.
  void sendFileQuery(const QByteArray& fileName);
  // OwnAddressQuery: own address request, direct.
  void sendGetip();
  // ExtendedInfo: extended information request with the client-type record, direct.
  void sendExtendedInfoRequest();
  // Ping: keep-alive with the user's own id, gated.
  void sendPing();
  // Pong: keep-alive answer with the user's own id, gated. True when it went
  // out.
  bool sendPong();
  // Bye: logoff, gated.
  void sendBye();

  // Paint (Draw), through SENDTOSERVER. Colours are 0xRRGGBB; values too
  // wide for their 16-bit fields keep their low 16 bits. `front` paints
  // above the users.
  // A line or polygon through the points x0, y0, x1, y1, ...; a list
  // without one whole point sends nothing.
  void sendDraw(bool filled, bool front, quint32 penColor, qint64 penSize, const QList<qint64>& points, quint8 penAlpha,
                quint8 fillAlpha, quint32 fillColor);
  // An ellipse; the rectangle values go out in the caller's order.
  void sendDrawEllipse(bool filled, bool front, quint8 penAlpha, quint8 fillAlpha, quint32 penColor, quint32 fillColor,
                       qint64 penSize, const std::array<qint64, 4>& rectangle);
  // A text in the script pen's font, style and colours; the text's bytes
  // go out as given, the font name cut to 255 bytes.
  void sendDrawText(qint64 first, qint64 second, const QByteArray& text);
  // A bare paint command word (3 clears the paint, 4 undoes the last).
  void sendDrawClear(qint64 command);

  // Props, through SENDTOSERVER.
  // Asks the server for a prop; id 0 sends nothing.
  void sendPropRequest(qint64 propId);
  // Drops a loose prop; the checksum field always goes out as 0.
  void sendPropDrop(qint64 x, qint64 y, qint64 propId, quint32 checksum);
  void sendPropMove(qint64 x, qint64 y, qint64 index);
  // Removes a loose prop; -1 removes them all.
  void sendPropDelete(qint64 index);
  // Answers the server's request for a prop with its record from the bag;
  // sends nothing when the bag cannot give it (see the definition).
  void sendBagProp(qint64 propId, quint32 checksum);
  // ---- end of client message sends ----

 protected:
  // The connection is up and the per-connection state reset (the greeting,
  // the logon and the password request are this connection's to come; the
  // server's texts are read as Windows-1252 again).
  virtual void Connected() {}
  // A message is about to go out through SENDTOSERVER.
  virtual void DataSent() {}
  // One whole message, header included, in the connection's byte order. The
  // server's greeting comes as MessageCode::Greeting with 12 zero bytes.
  virtual void PacketReceived(quint32 code, const ByteBlock& message) {
    Q_UNUSED(code);
    Q_UNUSED(message);
  }

  void Event_Connected() override;
  void Event_DataAvailable() override;

 private:
  // Cuts and raises every whole message buffered. A stream that breaks the
  // framing rules ends the connection with 102.
  void cutMessages();
  void writeLogged(const QByteArray& data, bool withholdBody);

  MessageCutter mCutter;
  // A cut is queued to run from the event loop: after a handler failed,
  // messages already buffered would otherwise wait for new bytes.
  bool mCutQueued = false;
};
