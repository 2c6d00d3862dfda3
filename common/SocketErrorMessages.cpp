#include "common/SocketErrorMessages.h"

#include "common/Strings.h"

namespace Globals {

QString errormsg(qint64 code) {
  switch (code) {
    case 0: return QStringLiteral("Unknown connection error");
    case 22: return Strings::servernoresponse() + QStringLiteral(" (22)");
    case 100: return QStringLiteral("Error Open Transport is not installed?!");
    case 102: return Strings::connectionwasclosed();
    case 103: return Strings::servernotfound();
    case 105: return QStringLiteral("Error address is already in use.");
    case 106: return QStringLiteral("Error socket is in an invalid state!");
    case 107: return QStringLiteral("Error invalid port.");
    case 108: return Strings::connectionwasclosed() + QStringLiteral(" (108)");
    case -1: return QStringLiteral("Connection has timed out!");
    default: return QStringLiteral("Socket error: ") + QString::number(code);
  }
}

}  // namespace Globals
