#pragma once
// The one entry through which every Vivivu connection is opened: the connect
// dialog, bookmarks, the directory, history, the toolbar, handed-over
// addresses, reconnects, script commands and the start-up all come here.
#include <QString>

#include <memory>

class TheRoom;

namespace Globals {

// Opens a connection to the Vivivu address `address`.
//
// Without a `room`: Esc held cancels (with a line in the current room's
// log); a new tab is made when `newTab` is true or Control is held; the
// current room is used and its pending automatic reconnect stopped. A given
// room is used as it is.
//
// A room still logged on says goodbye first. The session state is reset,
// the log-on name is `name` or, when empty, the user's name setting; the
// address is split, the machine's own addresses are mapped to an empty
// host, `announce` writes "Connecting to: host" to the room's log, and the
// room's socket starts its lookup and connection. The outcome arrives later
// through the room's connection events.
void newconnection(bool newTab, bool announce, const QString& address, const QString& name,
                   const std::shared_ptr<TheRoom>& room);

}  // namespace Globals
