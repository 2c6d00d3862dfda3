#include "app/sendinfo.h"

#include "common/CrashRing.h"
#include "common/Pref.h"
#include "room/Connection.h"
#include "room/Main.h"
#include "services/Declares.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>

#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr QLatin1StringView kScheme("vivivu://");
constexpr QByteArrayView kAnswer("quit\n");

std::optional<uint>& peerUidOverride() {
  static std::optional<uint> uid;
  return uid;
}

// The user id of the process at the other end of a connected local socket.
std::optional<uint> peerUid(qintptr descriptor) {
  if (peerUidOverride()) return peerUidOverride();
  if (descriptor < 0) return std::nullopt;
  ucred credentials{};
  socklen_t size = sizeof credentials;
  if (::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 || size != sizeof credentials)
    return std::nullopt;
  return uint(credentials.uid);
}

bool isHostChar(QChar c) {
  const char16_t u = c.unicode();
  return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'-' || u == u'_' ||
         u == u'.';
}

bool isDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

// Whether `text` is one or more characters that all pass `test`.
template <typename Test>
bool allOf(QStringView text, Test test) {
  if (text.isEmpty()) return false;
  for (QChar c : text)
    if (!test(c)) return false;
  return true;
}

void logChannel(const QString& text) {
  Globals::DebugLogCat(Globals::DebugCat::NET, QStringLiteral("[sendinfo] ") + text);
}

}  // namespace

sendinfo::sendinfo(QObject* parent) : QObject(parent) {}

sendinfo::~sendinfo() = default;

QString sendinfo::Path() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("quillhaven-protocol"));
}

bool sendinfo::IsAcceptableAddress(QStringView line) {
  if (line.size() > MaxAddressChars) return false;
  QStringView rest = line;
  QStringView room;
  if (const qsizetype slash = rest.indexOf(u'/'); slash >= 0) {
    room = rest.mid(slash + 1);
    rest = rest.left(slash);
    if (!allOf(room, isDigit)) return false;
  }
  if (const qsizetype colon = rest.indexOf(u':'); colon >= 0) {
    if (!allOf(rest.mid(colon + 1), isDigit)) return false;
    rest = rest.left(colon);
  }
  return allOf(rest, isHostChar);
}

std::optional<QString> sendinfo::AddressFromArguments(const QStringList& arguments) {
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    const qsizetype at = argument.indexOf(kScheme, 0, Qt::CaseInsensitive);
    if (at < 0) continue;
    QString address = argument.mid(at + kScheme.size());
    for (qsizetype end = 0; end < address.size(); ++end)
      if (address[end] == u'\r' || address[end] == u'\n') {
        address.truncate(end);
        break;
      }
    address.truncate(MaxAddressChars);
    return address;
  }
  return std::nullopt;
}

bool sendinfo::Listen() {
  const QString path = Path();
  if (path.isEmpty()) {
    logChannel(QStringLiteral("no runtime folder; addresses from later starts are not taken"));
    return false;
  }
  delete mServer;
  mServer = new QLocalServer(this);
  mServer->setSocketOptions(QLocalServer::UserAccessOption);
  // Whatever is there was left by a copy that died: the caller holds the lock.
  QLocalServer::removeServer(path);
  if (!mServer->listen(path)) {
    logChannel(QStringLiteral("cannot listen: ") + mServer->errorString());
    delete mServer;
    mServer = nullptr;
    return false;
  }
  connect(mServer, &QLocalServer::newConnection, this, &sendinfo::Event_Connection);
  return true;
}

void sendinfo::Event_Connection() {
  while (QLocalSocket* peer = mServer->nextPendingConnection()) {
    connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
    const std::optional<uint> uid = peerUid(peer->socketDescriptor());
    if (!uid || *uid != uint(::getuid())) {
      Refuse(peer, QStringLiteral("the peer belongs to another user"));
      continue;
    }
    // Idle connections must not pile up: each holds a descriptor.
    if (mWaiting >= MaxWaitingPeers) {
      Refuse(peer, QStringLiteral("too many connections are waiting"));
      continue;
    }
    ++mWaiting;
    connect(peer, &QObject::destroyed, this, [this] { --mWaiting; });
    // The line and one byte past its longest form is all that is read.
    peer->setReadBufferSize(MaxAddressChars + 1);
    QTimer::singleShot(LineWaitMs, peer, [this, peer] {
      if (peer->state() == QLocalSocket::ConnectedState) {
        Refuse(peer, QStringLiteral("no address came in time"));
      } else {
        // Answered, but the peer does not take the answer.
        peer->abort();
        peer->deleteLater();
      }
    });
    connect(peer, &QLocalSocket::readyRead, this, [this, peer] { Event_DataAvailable(peer); });
    connect(peer, &QLocalSocket::errorOccurred, this, [this, peer] { Event_Error(peer); });
    if (peer->bytesAvailable() > 0) Event_DataAvailable(peer);
  }
}

void sendinfo::Event_DataAvailable(QLocalSocket* peer) {
  // One line per connection; whatever follows it is not read.
  const QByteArray head = peer->peek(MaxAddressChars + 1);
  const qsizetype end = head.indexOf('\n');
  if (end < 0) {
    if (head.size() > MaxAddressChars) Refuse(peer, QStringLiteral("the address is too long"));
    return;
  }
  const QString line = QString::fromLatin1(peer->read(end + 1).chopped(1));
  if (!IsAcceptableAddress(line)) {
    Refuse(peer, QStringLiteral("not a server address"));
    return;
  }
  Answer(peer, line);
}

void sendinfo::Event_Error(QLocalSocket* peer) {
  // The peer has gone (or its socket failed): drop that connection. The
  // server itself goes on listening, so the next start is served too.
  peer->abort();
  peer->deleteLater();
}

void sendinfo::Refuse(QLocalSocket* peer, const QString& why) {
  logChannel(QStringLiteral("refused a handed-over address: ") + why);
  disconnect(peer, nullptr, this, nullptr);
  peer->abort();
  peer->deleteLater();
}

void sendinfo::Answer(QLocalSocket* peer, const QString& address) {
  disconnect(peer, &QLocalSocket::readyRead, this, nullptr);
  peer->write(kAnswer.data(), kAnswer.size());
  // Nothing more is read: whatever the peer sends after its line is left
  // unread and the connection closes once the answer is out.
  peer->disconnectFromServer();
  Declares::BringWindowToFront(Main::instance());
  Globals::newconnection(Pref::tabLinks, true, address, {}, nullptr);
}

bool sendinfo::HandOver(const QString& address, int waitMs) {
  const QString path = Path();
  if (path.isEmpty()) return false;
  const QDeadlineTimer deadline(waitMs);
  QLocalSocket socket;
  socket.connectToServer(path);
  if (!socket.waitForConnected(int(deadline.remainingTime()))) return false;

  QEventLoop loop;
  QByteArray answer;
  bool answered = false;
  connect(&socket, &QLocalSocket::readyRead, &loop, [&] {
    answer += socket.read(kAnswer.size() - answer.size());
    if (answer.size() < kAnswer.size()) return;
    answered = answer == kAnswer;
    loop.quit();
  });
  connect(&socket, &QLocalSocket::disconnected, &loop, &QEventLoop::quit);
  connect(&socket, &QLocalSocket::errorOccurred, &loop, &QEventLoop::quit);
  QTimer timer;
  timer.setSingleShot(true);
  // A coarse timer may fire up to 5% early; the wait is a promise to the
  // running copy.
  timer.setTimerType(Qt::PreciseTimer);
  connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);

  socket.write(address.toUtf8() + '\n');
  socket.flush();
  if (socket.state() != QLocalSocket::ConnectedState) return false;
  timer.start(int(deadline.remainingTime()));
  loop.exec();
  socket.abort();
  return answered;
}

void sendinfo::SetPeerUidForTesting(std::optional<uint> uid) { peerUidOverride() = uid; }
