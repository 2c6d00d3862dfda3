#pragma once
// Asks the user for a user name and a password when a web server challenges
// a request. Asking never blocks: the answer comes later through the
// continuation, so no socket handler runs a nested event loop. The standard
// prompt is the credentials window; tests install their own.
#include <QString>

#include <functional>
#include <memory>

class HTTPAuth;

class CredentialsPrompt {
 public:
  virtual ~CredentialsPrompt() = default;

  // Asks for the credentials of `auth` (its realm is shown as plain text
  // beside `server`, the host and port). On confirmation the user name and
  // password are stored into `auth` and `done(false)` runs; any other close
  // leaves `auth` alone and runs `done(true)` (canceled).
  virtual void Ask(const QString& server, std::shared_ptr<HTTPAuth> auth, std::function<void(bool canceled)> done) = 0;

  // The prompt in use.
  [[nodiscard]] static CredentialsPrompt& Current();
  // Replaces the prompt (tests); nullptr brings back the standard one.
  static void Install(std::unique_ptr<CredentialsPrompt> prompt);
};

// The standard prompt: the credentials window (windows/HTTPAuthWindow.h).
[[nodiscard]] std::unique_ptr<CredentialsPrompt> MakeHTTPAuthWindowPrompt();
