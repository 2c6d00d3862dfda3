#pragma once
// The messages shown to the user for the socket error codes (the codes are
// listed in net/SocketErrors.h).
#include <QString>

namespace Globals {

// The message for a socket error code; a code without a message of its own
// reads "Socket error: " followed by the code.
[[nodiscard]] QString errormsg(qint64 code);

}  // namespace Globals
