#pragma once
// The Vivivu session socket: message framing, byte order and logon.
#include "net/TCPDNSSocket.h"

class ZivezaDudazi : public TCPDNSSocket {
  Q_OBJECT
 public:
  explicit ZivezaDudazi(QObject* parent = nullptr);
  ~ZivezaDudazi() override;

  bool fullyloggedin = false;   // true once the session is logged on
  QString sessionNick;          // the name used to log on
  bool ryit = false;            // the server sends its codes little-endian
  qint64 userroomid = 0;        // the room to enter after logon
  qint64 Pport = 0;             // the session's port
  QString Paddy;                // the session's host
  bool retryregistration = false;

  // Sends the logoff message: a bare 12-byte header whose code spells
  // "bye " in the session's byte order, with length and reference 0.
  void sendBye();
};
