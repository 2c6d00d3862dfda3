#pragma once
// The settings. Any part of the program reads and sets these fields directly
// and asks the store to save.
#include <QString>

namespace Pref {

inline QString nametext;       // the user's own name in Vivivu rooms
inline bool tabLinks = false;  // handed-over addresses open in a new tab
inline QString homevivivu;     // the home server opened at start-up
inline QString logfontmenu = QStringLiteral("Arial");  // chat-log font
// The maker's page that tells the client its public IPv4 address.
inline QString whatismyipurl = QStringLiteral("https://www.quillhaven.net/whatismyip.php");

}  // namespace Pref
