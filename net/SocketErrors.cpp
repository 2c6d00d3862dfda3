#include "net/SocketErrors.h"

namespace SocketErrors {

qint64 fromSocketError(QAbstractSocket::SocketError error, bool wasConnected) {
  switch (error) {
    case QAbstractSocket::RemoteHostClosedError: return ConnectionLost;
    case QAbstractSocket::NetworkError: return wasConnected ? ConnectionLost : InvalidArgument;
    case QAbstractSocket::HostNotFoundError: return NameLookupFailed;
    // The framework's socket reports a refused connection as closed, and
    // the room's retry rules expect it so: a server that is restarting
    // refuses, and is tried again.
    case QAbstractSocket::ConnectionRefusedError: return ConnectionLost;
    case QAbstractSocket::SocketTimeoutError: return TimedOut;
    case QAbstractSocket::AddressInUseError: return AddressInUse;
    case QAbstractSocket::UnsupportedSocketOperationError:
    case QAbstractSocket::OperationError: return InvalidState;
    case QAbstractSocket::SocketResourceError: return OutOfMemory;
    case QAbstractSocket::SocketAccessError: return OpenFailed;
    case QAbstractSocket::SslHandshakeFailedError:
    case QAbstractSocket::SslInternalError:
    case QAbstractSocket::SslInvalidUserDataError: return ConnectionLost;
    default: return None;
  }
}

qint64 fromReplyError(QNetworkReply::NetworkError error) {
  switch (error) {
    case QNetworkReply::ConnectionRefusedError: return InvalidArgument;
    case QNetworkReply::RemoteHostClosedError: return ConnectionLost;
    case QNetworkReply::HostNotFoundError: return NameLookupFailed;
    // A transfer time-out ends the reply as cancelled or timed out,
    // depending on the framework's version.
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError: return TimedOut;
    case QNetworkReply::SslHandshakeFailedError: return ConnectionLost;
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError: return InvalidArgument;
    default: return None;
  }
}

}  // namespace SocketErrors
