// The object's lifetime, its reset, the re-entry depth guard and the hold
// that keeps a socket with a request in flight alive.
#include "net/HTTP11Socket.h"

#include "common/CrashRing.h"
#include "net/AddressPolicy.h"
#include "net/HTTPAuth.h"
#include "net/HTTPLog.h"
#include "net/ReleaseAtQuit.h"
#include "net/SocketErrors.h"

#include <QIODevice>
#include <QNetworkReply>
#include <QTimer>

HTTP11Socket::HTTP11Socket(QObject* parent) : TCPDNSSocket(parent) {
  if (!authentications) authentications = std::make_unique<QHash<QString, std::shared_ptr<HTTPAuth>>>();
  for (QTimer** timer : {&mIdleTimer, &mTotalTimer}) {
    *timer = new QTimer(this);
    (*timer)->setSingleShot(true);
    connect(*timer, &QTimer::timeout, this, &HTTP11Socket::timedOut);
  }
}

HTTP11Socket::~HTTP11Socket() {
  SecureDrop(true);
  // A socket owned by no shared pointer can still be listed; it must not be
  // found there once it is gone.
  for (auto* list : {&sInFlight, &sReleasing, &sSecureHeld, &sSecureReleasing})
    std::erase_if(*list, [this](const Held& h) { return h.socket == this || h.socket.isNull(); });
}

bool HTTP11Socket::AddressAllowed(const QHostAddress& address) const {
  return AddressPolicy::isPublicOrTestAllowed(address);
}

void HTTP11Socket::ShutDown(bool keep) {
  ++mEpoch;
  disarmTimeouts();
  SecureDrop(true);
  Close();
  Purge();
  redirectCount = 0;
  continueCount = 0;
  multiPartBoundry.clear();
  filemime.clear();
  filetype.clear();
  filename.clear();
  filecharset = TextEncoding::UTF8();
  if (!keep) {
    postPartName.clear();
    postPartValue.clear();
    postPartHeaderExtras.clear();
    postContent.clear();
    postContentType.clear();
    // A compression flag belongs to the body it was set with.
    requestHeaders.Remove("Content-Encoding");
    path = QStringLiteral("/");
    processingURL.clear();
  }
  chunked = false;
  hostAddress.clear();
  httpStatusCode = 0;
  httpVersion.clear();
  _closeDataStream();
  mUploadStream.reset();
  pageBuffer.reset();
  pageHeaders.reset();
  totalLength = 0;
  currentLength = 0;
  bytesLeftSend = 0;
  mAwaitingCredentials = false;
}

void HTTP11Socket::Close() {
  SecureDrop(true);
  // Without a connection there is nothing to wait for; the total runs on
  // through a redirect, which closes and connects again.
  mIdleTimer->stop();
  mRunning = false;
  // A request closed here has ended without an event: nothing runs to hold
  // the socket for.
  HoldWhileInFlight(false);
  TCPDNSSocket::Close();
}

QString HTTP11Socket::location() const {
  const qsizetype slash = path.lastIndexOf(u'/');
  return hostAddress + u':' + QString::number(httpPort) + (slash < 0 ? QString() : path.left(slash)) + u'/';
}

// ---- Time-outs of the plain path ---------------------------------------------------

void HTTP11Socket::armTimeouts() {
  mIdleTimer->start(PlainTimeoutMs);
  if (!mTotalTimer->isActive()) mTotalTimer->start(PlainTotalTimeoutMs);
}

void HTTP11Socket::disarmTimeouts() {
  mIdleTimer->stop();
  mTotalTimer->stop();
}

void HTTP11Socket::timedOut() {
  // Closed, answered or waiting for the user: the request no longer waits
  // on the server.
  if (!mRunning || mResponseTerminated || mAwaitingCredentials) return;
  HTTPLog::orange(QStringLiteral("http: no answer in time from ") + HTTPLog::safeUrl(processingURL));
  _doError(SocketErrors::TimedOut);
}

// ---- Re-entry depth guard ------------------------------------------------------

namespace {
// Shared by all sockets: a handler of one socket may run another's.
qint64 mReadDepth = 0;
bool mReadDepthAborting = false;
QString mReadDepthUnder;
qint64 mReadDepthMax = 0;
}  // namespace

qint64 HTTP11Socket::ReadDepth() { return mReadDepth; }
qint64 HTTP11Socket::DeepestReadDepth() { return mReadDepthMax; }

template <class Work, class Over>
void HTTP11Socket::guarded(const QString& handler, Work work, Over over) {
  if (++mReadDepth == 1) mReadDepthUnder = HTTPLog::safeUrl(processingURL);
  struct Restore {
    ~Restore() {
      if (--mReadDepth < 0) mReadDepth = 0;
    }
  } restore;
  NoteReadDepth(handler);
  if (mReadDepth <= DepthLimit)
    work();
  else
    over();
}

void HTTP11Socket::NoteReadDepth(const QString& handler) {
  if (mReadDepth <= mReadDepthMax) return;
  mReadDepthMax = mReadDepth;
  if (mReadDepth >= 3)
    HTTPLog::red(QStringLiteral("http: NEW MAX socket re-entry depth ") + QString::number(mReadDepth) +
                 QStringLiteral(" in ") + handler + QStringLiteral(", ") + HTTPLog::safeUrl(processingURL) +
                 QStringLiteral("   (under: ") + mReadDepthUnder + u')');
}

void HTTP11Socket::Event_DataAvailable() {
  if (mRunning) mIdleTimer->start(PlainTimeoutMs);
  guarded(
      QStringLiteral("DataAvailable"), [this] { _readData(); },
      [this] {
        if (mReadDepthAborting) return;
        HTTPLog::red(QStringLiteral("http: DataAvailable went past depth ") + QString::number(DepthLimit) +
                     QStringLiteral(", aborting the download instead of blowing the stack: ") +
                     HTTPLog::safeUrl(processingURL));
        mReadDepthAborting = true;
        struct Clear {
          ~Clear() { mReadDepthAborting = false; }
        } clear;
        _doError(3);
      });
}

void HTTP11Socket::Event_Error(qint64 code) {
  guarded(
      QStringLiteral("Error"), [this, code] { HandleSocketError(code); },
      [this, code] {
        HTTPLog::red(QStringLiteral("http: Error went past depth ") + QString::number(DepthLimit) +
                     QStringLiteral(", not going deeper: ") + HTTPLog::safeUrl(processingURL));
        // Dropping the error would leave the request without an end: it is
        // handled again once the stack has unwound.
        const quint64 epoch = mEpoch;
        QTimer::singleShot(0, this, [this, code, epoch] {
          if (epoch == mEpoch) Event_Error(code);
        });
      });
}

void HTTP11Socket::Event_SendProgress(qint64 sent, qint64 remaining) {
  if (mRunning) mIdleTimer->start(PlainTimeoutMs);
  guarded(
      QStringLiteral("SendProgress"), [this, sent, remaining] { uploadProgress(sent, remaining); },
      [this] {
        HTTPLog::red(QStringLiteral("http: SendProgress went past depth ") + QString::number(DepthLimit) +
                     QStringLiteral(", not going deeper: ") + HTTPLog::safeUrl(processingURL));
      });
}

// ---- Holds -------------------------------------------------------------------------

HTTP11Socket::Held HTTP11Socket::heldEntry() {
  ReleaseAtQuit::install(&HTTP11Socket::ReleaseAll);
  return Held{QPointer<HTTP11Socket>(this), weak_from_this().lock()};
}

void HTTP11Socket::ReleaseAll() {
  // Taken out of the lists first: a socket destroyed here erases itself from
  // them.
  std::vector<Held> doomed;
  for (auto* list : {&sInFlight, &sReleasing, &sSecureHeld, &sSecureReleasing}) {
    for (Held& h : *list) {
      if (h.socket) h.socket->mHeld = h.socket->mSecureHeld = false;
      doomed.push_back(std::move(h));
    }
    list->clear();
  }
  doomed.clear();
  SecureLetGoAll();
}

void HTTP11Socket::release(std::vector<Held>& from, std::vector<Held>& to, const HTTP11Socket* socket) {
  for (auto it = from.begin(); it != from.end(); ++it) {
    if (it->socket != socket) continue;
    to.push_back(std::move(*it));
    from.erase(it);
    return;
  }
}

void HTTP11Socket::HoldWhileInFlight(bool hold) {
  if (hold) {
    // Sockets whose requests ended without a final event of theirs (closed
    // or abandoned) are let go here.
    for (size_t n = sInFlight.size(); n-- > 0;) {
      HTTP11Socket* s = sInFlight[n].socket;
      if (s && s != this && s->mDispatching == 0 && !s->mAwaitingCredentials &&
          (s->mResponseTerminated || !s->mRunning))
        s->HoldWhileInFlight(false);
    }
    if (mHeld) return;
    mHeld = true;
    sInFlight.push_back(heldEntry());
    return;
  }
  if (!mHeld) return;
  mHeld = false;
  release(sInFlight, sReleasing, this);
  // Let go on a later turn: the release often runs inside the socket's own
  // final event.
  if (sReleasing.size() == 1) QTimer::singleShot(0, [] { DropReleased(); });
}

void HTTP11Socket::DropReleased() {
  std::vector<Held> doomed;
  doomed.swap(sReleasing);
  doomed.clear();
}
