#pragma once
// The two fences around what scripts from a visited server may reach: file
// names they may use in the media folders, and hosts their HTTP requests may
// go to. Both are pure predicates of their arguments (no state, no log, no
// file, no name lookup); callers refuse and record what fails. The host check
// reads the URL as text only: the network layer still checks every resolved
// address before it connects.
#include <QString>

namespace Globals {

// True when `name` may be joined onto a media folder: a relative path of at
// most 128 UTF-8 bytes with no control bytes, no ":", no leading separator or
// dot, no empty, parent or hidden component, and no device name such as CON,
// NUL, COM1 or LPT9 (in any letter case, with or without an extension).
// Sub-folders ("Sounds/bell.wav", "Sounds\\bell.wav") pass.
[[nodiscard]] bool ValidateScriptFilename(const QString& name);

// True when a script's HTTP request to `url` may be sent. `trustedHost` (the
// host of the current server's web address, possibly empty) is always
// allowed. Otherwise localhost names and the loopback, private, link-local,
// shared and this-network blocks are refused, as IPv4 dotted quads and as
// IPv6 literals in brackets (IPv4-mapped ones included); names pass.
[[nodiscard]] bool IsAllowedScriptHost(const QString& url, const QString& trustedHost);

}  // namespace Globals
