#pragma once
// One HTTP authentication: the challenge a server sent (Basic or Digest with
// MD5) and the user name and password the user gave for it, from which the
// "Authorization" value of each request is computed anew.
#include "common/Dictionary.h"

#include <QString>

class HTTPAuth {
 public:
  HTTPAuth() = default;
  virtual ~HTTPAuth() = default;

  // The "Authorization" value: Basic or Digest by `type` (as the server wrote
  // it), empty for any other scheme. A Digest value with the qop "auth"
  // takes the next nonce count and a new client nonce at each call.
  [[nodiscard]] virtual QString credentials();

  // The Digest parameters in `digest`, by name (a quoted value is cut at a
  // comma).
  [[nodiscard]] Dictionary digestDictionary() const;
  // Sets `auth` and `authInt` when the comma list names "auth" or
  // "auth-int"; never clears them.
  static void authMethods(const QString& qop, bool& auth, bool& authInt);
  // The next nonce count as 8 hexadecimal digits; never reset.
  QString nonceCount();
  // 8 hexadecimal digits from a random number.
  [[nodiscard]] virtual QString clientNonce();

  QString type;
  QString realm;
  QString digest;  // the challenge's parameters after the realm
  QString uri;
  QString method;
  QString username;
  QString password;
  qint64 requestCount = 0;

 private:
  [[nodiscard]] QString basicCredentials() const;
  [[nodiscard]] QString digestCredentials();
};
