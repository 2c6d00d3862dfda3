#pragma once
// Saved operator passwords and login credentials given on the user's behalf.
// Entries are keyed by the host and port the connection reached (after the
// name directory), compared ignoring case: a password goes only to the
// server it was saved for, whatever name another server announces.
#include <QString>

namespace Pref {

// What the saved-password operations need of a connected room.
class AutoLoginTarget {
 public:
  virtual ~AutoLoginTarget() = default;
  // The host and port the connection reached, "host:port".
  [[nodiscard]] virtual QString ConnectionKey() const = 0;
  // The user name the connection uses; empty until one was sent.
  [[nodiscard]] virtual QString RoomUserName() const = 0;
  // Remembers the operator password the room sent (enciphered form).
  virtual void SetOperatorPassword(const QString& enciphered) = 0;
  virtual void sendOperatorRequest(const QString& enciphered) = 0;
  virtual void sendUserName(const QString& name, bool remember) = 0;
  // Answers the authentication request with a saved credential (enciphered
  // "user:password"); the room deciphers it and sends it enciphered again.
  virtual void sendSavedCredential(const QString& enciphered) = 0;
};

// After the server granted operator rank: replaces the password saved for
// the key, or asks once (without waiting) whether to save it. While a
// question for a key is open, further grants for it ask nothing.
void AddAutoOperator(const QString& connectionKey, const QString& encipheredPassword);
// On meeting a server again: sends the saved operator password, and with
// autostar the user name with "*" in front.
void AutoOperator(AutoLoginTarget& room);
// Answers an authentication request with the saved credential; false when
// none is saved for the room's key.
bool AutoAuthenticate(AutoLoginTarget& room);

}  // namespace Pref
