#pragma once
// The program's socket error codes, the numbers every socket's error event
// carries and handlers branch on, and the one place where the framework's
// socket and network-reply errors are turned into them.
#include <QAbstractSocket>
#include <QNetworkReply>
#include <QString>

namespace SocketErrors {

enum Code : qint64 {
  None = 0,              // also: an error the framework does not name
  InvalidArgument = 22,  // unanswered ("the server did not respond")
  TimedOut = -1,
  OpenFailed = 100,
  ConnectionLost = 102,  // lost, refused, or closed by the peer
  NameLookupFailed = 103,
  AddressInUse = 105,
  InvalidState = 106,
  InvalidPort = 107,
  OutOfMemory = 108,
};

// The code for a framework socket error. `wasConnected` tells a network
// failure of an open connection (lost, 102) from one while connecting (no
// answer, 22).
[[nodiscard]] qint64 fromSocketError(QAbstractSocket::SocketError error, bool wasConnected);

// The code for a failed network reply of the URL connection.
[[nodiscard]] qint64 fromReplyError(QNetworkReply::NetworkError error);

}  // namespace SocketErrors
