#pragma once
// The script host's module values for HTTP answers, shared by every room of
// the program (the pen values of the same module sit with the paint sends):
// the HTTP answer being handed to a script's handlers and its headers. The HTTP
// downloaders fill them before they raise their events; the dispatch reads
// them into the handler's variables and takes back what the handler left.
#include "script/IptObject.h"

#include <QVariant>

class HashToken;

namespace VivivuIptModule {

// The answer's body: a QString, or an IptRef<IptTokenList> for a script
// answer; empty when no answer is being delivered.
QVariant& unhandledContents();
// The answer's response headers (may be empty).
IptRef<HashToken>& iptHttpHeaders();

}  // namespace VivivuIptModule
