#include "net/CredentialsPrompt.h"

namespace {

std::unique_ptr<CredentialsPrompt>& installed() {
  static std::unique_ptr<CredentialsPrompt> prompt;
  return prompt;
}

}  // namespace

CredentialsPrompt& CredentialsPrompt::Current() {
  if (!installed()) installed() = MakeHTTPAuthWindowPrompt();
  return *installed();
}

void CredentialsPrompt::Install(std::unique_ptr<CredentialsPrompt> prompt) { installed() = std::move(prompt); }
