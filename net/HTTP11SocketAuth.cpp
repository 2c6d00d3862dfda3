// Authentication challenges: a 401 or 407 with a Basic or Digest challenge
// asks the user, without waiting, and the request goes out again with the
// credentials, which every later request to the same place then carries.
#include "net/HTTP11Socket.h"

#include "net/CredentialsPrompt.h"
#include "net/HTTPAuth.h"

#include <QRegularExpression>

bool HTTP11Socket::_authorization() {
  if (!pageHeaders || (httpStatusCode != 401 && httpStatusCode != 407)) return false;
  const QString challenge = pageHeaders->Lookup("WWW-Authenticate").toString();
  if (challenge.isEmpty()) return false;
  static const QRegularExpression pattern(QStringLiteral("(Basic|Digest)\\s*realm\\s*=\\s*\"([^\"]*)\"(.*)"),
                                          QRegularExpression::CaseInsensitiveOption);
  const auto m = pattern.match(challenge);
  if (!m.hasMatch()) return false;
  const QString key = location();
  std::shared_ptr<HTTPAuth> auth = authentications->value(key);
  if (!auth) auth = std::make_shared<HTTPAuth>();
  auth->type = m.captured(1);
  auth->realm = m.captured(2);
  auth->digest = m.captured(3);
  auth->uri = path;
  auth->method = method;
  const QString url = processingURL;
  const std::optional<FolderItem> file = f;
  const quint64 epoch = mEpoch;
  Authorizing(url, file, *pageHeaders);
  if (epoch != mEpoch) return true;  // the handler moved on to something else
  // The socket stays held, and its response kept, until the user answers.
  mAwaitingCredentials = true;
  QPointer<HTTP11Socket> self(this);
  CredentialsPrompt::Current().Ask(hostAddress + u':' + QString::number(httpPort), auth,
                                   [self, epoch, auth, key, url, file](bool canceled) {
                                     if (self && self->mEpoch == epoch && self->mAwaitingCredentials)
                                       self->authorizationAnswered(auth, key, url, file, canceled);
                                   });
  return true;
}

void HTTP11Socket::authorizationAnswered(const std::shared_ptr<HTTPAuth>& auth, const QString& key, const QString& url,
                                         const std::optional<FolderItem>& file, bool canceled) {
  mAwaitingCredentials = false;
  if (!canceled) {
    authentications->insert(key, auth);
    SendRequest(auth->method, url, file);
    Authorization(url, file, false);
    return;
  }
  const quint64 epoch = mEpoch;
  Authorization(url, file, true);
  // Refused: the challenge itself is the answer the owner gets.
  if (epoch == mEpoch && !mResponseTerminated) deliverBody();
}
