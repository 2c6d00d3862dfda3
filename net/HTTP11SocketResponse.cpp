// The response side: the header block, interim answers, redirects, bodies
// by length, chunks or close, storage in memory or a file, and the one final
// event of every request.
#include "net/HTTP11Socket.h"

#include "common/FileNamePolicy.h"
#include "common/PrefEncoding.h"
#include "media/zlib.h"
#include "net/HTTPLog.h"
#include "net/SocketErrors.h"

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>

#include <limits>
#include <optional>

namespace {

constexpr qsizetype kMaxChunkLine = 4096;
constexpr qsizetype kShortChunkLine = 64;
constexpr qint64 kChunkNeedsLineEnd = -2;  // the CR LF after a chunk's data
constexpr qint64 kChunkNeedsSize = -1;
constexpr qint64 kChunksDone = -3;

QRegularExpression caseless(const char* pattern) {
  return QRegularExpression(QLatin1String(pattern), QRegularExpression::CaseInsensitiveOption);
}

QString header(const Dictionary& headers, const char* name) { return headers.Lookup(name).toString(); }

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The size on a chunk's size line: hex digits, then at most blanks and the
// extensions after a ";". Nothing for any other line, or a size that does
// not fit.
std::optional<quint64> chunkSize(QByteArrayView line) {
  quint64 size = 0;
  qsizetype i = 0;
  for (int digit; i < line.size() && (digit = hexDigit(line[i])) >= 0; ++i) {
    if (size > (std::numeric_limits<quint64>::max() >> 4)) return std::nullopt;
    size = size << 4 | quint64(digit);
  }
  if (i == 0) return std::nullopt;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  if (i < line.size() && line[i] != ';') return std::nullopt;
  return size;
}

// The body's length from every "Content-Length" field, each of which may be
// a list: repeats of one decimal number stand for it, and no field leaves
// `length` empty. False for any other value or for two different numbers,
// which leave the body's end unknown.
bool contentLength(const QStringList& fields, std::optional<quint64>& length) {
  length.reset();
  for (const QString& field : fields) {
    for (const QString& item : field.split(u',')) {
      const QString digits = item.trimmed();
      bool ok = !digits.isEmpty();
      for (const QChar c : digits) ok = ok && c >= u'0' && c <= u'9';
      const quint64 value = ok ? digits.toULongLong(&ok) : 0;
      if (!ok || (length && *length != value)) return false;
      length = value;
    }
  }
  return true;
}

}  // namespace

void HTTP11Socket::_readData() {
  const quint64 epoch = mEpoch;
  if (!pageHeaders) {
    const QByteArray waiting = Lookahead();
    DataReceived(waiting);
    if (epoch != mEpoch) return;
    const qsizetype end = waiting.indexOf("\r\n\r\n");
    // A header block is never awaited past its cap.
    if (end < 0 ? waiting.size() > MaxHeaderBytes : end + 4 > MaxHeaderBytes) {
      _doError(SocketErrors::ConnectionLost);
      return;
    }
    if (end < 0) return;
    _parseHeaders(Read(end + 4).trimmed());
  }
  if (!pageHeaders || epoch != mEpoch) return;
  if (mResponseTerminated || (totalLength > 0 && currentLength >= totalLength) || mChunkLeft == kChunksDone) {
    Purge();
    return;
  }
  if (chunked) {
    _readChunk();
    return;
  }
  qint64 take = BytesAvailable();
  // Bytes past the announced length are no part of the body.
  if (mHasLength) take = qint64(std::min<quint64>(quint64(take), totalLength - currentLength));
  _addToBuffer(Read(take));
}

bool HTTP11Socket::parseStatusLine(const QString& line) {
  static const QRegularExpression status = caseless("^HTTP/([\\d\\.]+)\\s+(\\d+)");
  const auto m = status.match(line.trimmed());
  if (!m.hasMatch()) return false;
  httpStatusCode = m.captured(2).toLongLong();
  if (httpStatusCode != 100) httpVersion = m.captured(1);
  return true;
}

void HTTP11Socket::_parseHeaders(const QByteArray& block) {
  QList<QByteArray> lines = block.split('\n');
  for (QByteArray& line : lines)
    if (line.endsWith('\r')) line.chop(1);
  pageHeaders = Dictionary();
  if (!parseStatusLine(QString::fromUtf8(lines.value(0)))) {
    // Without a status there is no response to deliver.
    _doError(SocketErrors::ConnectionLost);
    return;
  }
  if (httpStatusCode == 100) {
    if (++continueCount > MaxContinues) {
      HTTPLog::green(QStringLiteral("http: too many 100-Continue responses, giving up on ") +
                     HTTPLog::safeUrl(processingURL));
      _doError(SocketErrors::ConnectionLost);
      return;
    }
    pageHeaders.reset();
    _readData();
    return;
  }
  lines.removeFirst();
  static const QRegularExpression field(QStringLiteral("^([^:]+):(.*)$"));
  QStringList lengths;
  for (const QByteArray& line : std::as_const(lines)) {
    const auto m = field.match(QString::fromUtf8(line));
    if (!m.hasMatch()) continue;
    const QString name = m.captured(1).trimmed();
    pageHeaders->setValue(name.toUtf8(), m.captured(2).trimmed());
    if (name.compare(QLatin1String("Content-Length"), Qt::CaseInsensitive) == 0) lengths.append(m.captured(2));
  }
  if (httpStatusCode == 301 || httpStatusCode == 302) {
    Redirect(header(*pageHeaders, "Location"));
    return;
  }
  chunked = header(*pageHeaders, "Transfer-Encoding").compare(QLatin1String("chunked"), Qt::CaseInsensitive) == 0;
  mChunkLeft = kChunkNeedsSize;
  // A chunked body ends at its last chunk, whatever length is announced.
  std::optional<quint64> length;
  if (!chunked && !contentLength(lengths, length)) {
    _doError(SocketErrors::ConnectionLost);
    return;
  }
  mHasLength = length.has_value();
  totalLength = length.value_or(0);
  parseContentType();
  parseFileName();
  const quint64 epoch = mEpoch;
  HeadersReceived(*pageHeaders, httpStatusCode);
  // A body announced empty has ended already.
  if (current(epoch) && pageHeaders && mHasLength && totalLength == 0) endBody(true);
}

void HTTP11Socket::parseContentType() {
  static const QRegularExpression type = caseless("^([^/]*)/([\\w\\.\\+-]*)(;\\s*charset\\s*=\\s*([\\w-]+))?");
  const auto m = type.match(header(*pageHeaders, "Content-Type"));
  if (!m.hasMatch()) return;
  filetype = m.captured(1).trimmed();
  filemime = m.captured(2).trimmed();
  if (m.hasCaptured(4)) filecharset = Pref::GetEncodingByName(m.captured(4).trimmed().toUpper());
}

void HTTP11Socket::parseFileName() {
  static const QRegularExpression disposition =
      caseless("((.*);)?[ \\t]*((filename|name)[ \\t]*=[ \\t]*\"?(.*[^\"])\"?)?");
  const auto m = disposition.match(header(*pageHeaders, "Content-Disposition"));
  if (m.hasCaptured(5)) filename = m.captured(5).trimmed();
  if (filename.isEmpty()) {
    static const QRegularExpression segment(QStringLiteral(".*/([^/?#\\s]+)"));
    const auto s = segment.match(processingURL);
    filename = s.hasMatch() ? QUrl::fromPercentEncoding(s.captured(1).toUtf8()) : QString();
  }
  // The name comes from the server: it may only ever name a file inside the
  // folder it is saved to.
  if (!FileNamePolicy::isSafeComponent(filename)) filename = QStringLiteral("download");
}

bool HTTP11Socket::readChunkSize() {
  // Only the size line is copied out, never the chunk data queued behind it:
  // a short look first, which holds every usual line, then one as long as a
  // line may be.
  char line[kMaxChunkLine + 2];
  qsizetype seen = 0;
  qsizetype end = -1;
  for (const qsizetype reach : {kShortChunkLine, qsizetype(sizeof line)}) {
    seen = qsizetype(Lookahead(line, reach));
    end = QByteArrayView(line, seen).indexOf("\r\n");
    if (end >= 0 || seen < reach) break;
  }
  if (end < 0) {
    if (seen > kMaxChunkLine) _doError(SocketErrors::ConnectionLost);
    return false;
  }
  const std::optional<quint64> size = chunkSize(QByteArrayView(line, end));
  Read(line, end + 2);
  if (!size || *size > bodyCap() - currentLength) {
    _doError(SocketErrors::ConnectionLost);
    return false;
  }
  mChunkLeft = *size == 0 ? kChunksDone : qint64(*size);
  return true;
}

void HTTP11Socket::_readChunk() {
  const quint64 epoch = mEpoch;
  while (current(epoch) && pageHeaders) {
    if (mChunkLeft == kChunkNeedsLineEnd) {
      if (BytesAvailable() < 2) return;
      if (Read(2) != "\r\n") {
        _doError(SocketErrors::ConnectionLost);
        return;
      }
      mChunkLeft = kChunkNeedsSize;
    }
    if (mChunkLeft == kChunkNeedsSize && !readChunkSize()) return;
    if (mChunkLeft == kChunksDone) {
      // The last chunk ends the body; trailers are not read.
      endBody(true);
      return;
    }
    // Chunk data is stored as it arrives, never awaited whole.
    const qint64 take = std::min(BytesAvailable(), mChunkLeft);
    if (take == 0) return;
    mChunkLeft -= take;
    if (mChunkLeft == 0) mChunkLeft = kChunkNeedsLineEnd;
    _addToBuffer(Read(take));
  }
}

bool HTTP11Socket::openBodyStream() {
  if (dataStream) return true;
  if (f) {
    auto file = std::make_unique<QFile>(f->NativePath());
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      _doError(1);
      return false;
    }
    dataStream = std::move(file);
    return true;
  }
  pageBuffer = QByteArray();
  auto buffer = std::make_unique<QBuffer>(&*pageBuffer);
  buffer->open(QIODevice::WriteOnly);
  dataStream = std::move(buffer);
  return true;
}

void HTTP11Socket::_addToBuffer(const QByteArray& bytes) {
  if (bytes.isEmpty()) return;
  const quint64 epoch = mEpoch;
  DataReceived(bytes);
  if (!current(epoch) || !openBodyStream()) return;
  if (currentLength + quint64(bytes.size()) > bodyCap()) {
    _closeDataStream();
    _doError(SocketErrors::ConnectionLost);
    return;
  }
  if (dataStream->write(bytes) != bytes.size()) {
    _closeDataStream();
    _doError(1);
    return;
  }
  currentLength += quint64(bytes.size());
  ReceiveProgress(currentLength, totalLength, bytes);
  if (current(epoch) && totalLength > 0 && currentLength >= totalLength) endBody(true);
}

void HTTP11Socket::HandleSocketError(qint64 code) {
  // After the final event, or while the user is asked for credentials, the
  // connection has nothing left to say.
  if (mResponseTerminated || mAwaitingCredentials) {
    TCPDNSSocket::Close();
    return;
  }
  if (code == SocketErrors::ConnectionLost && pageHeaders) {
    const quint64 epoch = mEpoch;
    // The last bytes before the close belong to the body.
    if (BytesAvailable() > 0) _readData();
    if (!current(epoch) || !pageHeaders) return;
    // A body cut short of its announced length, or of its last chunk, is
    // not the page the server meant.
    if (chunked || currentLength < totalLength) {
      _doError(SocketErrors::ConnectionLost);
      return;
    }
    endBody(true);
    return;
  }
  // A redirect to a host that may not be fetched ends as a refused hop.
  _doError(code == SocketErrors::NameLookupFailed && redirectCount > 0 ? SocketErrors::ConnectionLost : code);
}

void HTTP11Socket::_closeDataStream() {
  if (!dataStream) return;
  dataStream->close();
  dataStream.reset();
}

void HTTP11Socket::endBody(bool askAuthorization) {
  // The connection has nothing more to give this request.
  TCPDNSSocket::Close();
  mRunning = false;
  disarmTimeouts();
  SecureDrop(false);
  // An empty download is still a download: the file exists, empty.
  if (f && !dataStream && currentLength == 0 && !openBodyStream()) return;
  _closeDataStream();
  if (askAuthorization && _authorization()) return;
  deliverBody();
}

void HTTP11Socket::deliverBody() {
  if (f)
    _downloadComplete();
  else
    _pageReceived();
}

template <class Raise>
void HTTP11Socket::raiseFinal(Raise raise) {
  mResponseTerminated = true;
  const qint64 gen = mRequestGen;
  ++mDispatching;
  try {
    raise();
  } catch (...) {
    --mDispatching;
    throw;
  }
  --mDispatching;
  // A handler that started a new request keeps the socket held for it.
  if (gen == mRequestGen) {
    SecureHold(false);
    HoldWhileInFlight(false);
  }
}

void HTTP11Socket::_pageReceived() {
  QByteArray body;
  if (pageBuffer && !pageBuffer->isEmpty()) {
    if (quint64(pageBuffer->size()) < currentLength) currentLength = quint64(pageBuffer->size());
    body = pageBuffer->left(qsizetype(currentLength));
    const QString coding = header(*pageHeaders, "Content-Encoding").trimmed();
    const bool gzip = coding.compare(QLatin1String("gzip"), Qt::CaseInsensitive) == 0;
    const bool deflate = coding.compare(QLatin1String("deflate"), Qt::CaseInsensitive) == 0;
    if (gzip || deflate) {
      // The inflated page is held to the same cap as any other: a small body
      // must not grow into an exhausted memory.
      const qint64 cap = qint64(MaxPageBytes);
      body = gzip ? zlib::gzipInflate(body, cap) : zlib::zlibUncompress(body, 0, cap);
      // A body that does not inflate whole is not the page.
      if (zlib::pLastErrorCode != 0) {
        _doError(SocketErrors::ConnectionLost);
        return;
      }
    }
  }
  const TextEncoding encoding = chooseEncoding(body);
  raiseFinal([&] { PageReceived(processingURL, httpStatusCode, *pageHeaders, body, encoding); });
}

TextEncoding HTTP11Socket::chooseEncoding(const QByteArray& body) const {
  TextEncoding chosen = filecharset.value_or(TextEncoding::UTF8());
  if (body.isEmpty()) return chosen;
  const QByteArray head = body.left(2048).toLower();
  if (head.contains("charset=utf-8") || head.contains("charset=\"utf-8\"")) return TextEncoding::UTF8();
  if (head.contains("charset=iso-8859") || head.contains("charset=windows-1252")) return chosen;
  if (chosen.isUTF8()) return chosen;
  bool multiByte = false;
  const qsizetype n = body.size();
  for (qsizetype i = 0; i < n && i < 4096;) {
    const auto b = static_cast<unsigned char>(body[i]);
    if (b >= 0x80 && b <= 0xBF) return chosen;
    const int extra = b >= 0xC2 && b <= 0xDF ? 1 : b >= 0xE0 && b <= 0xEF ? 2 : b >= 0xF0 && b <= 0xF4 ? 3 : 0;
    for (int k = 1; k <= extra && i + k < n; ++k) {
      const auto c = static_cast<unsigned char>(body[i + k]);
      if (c < 0x80 || c > 0xBF) return chosen;
    }
    if (extra > 0) multiByte = true;
    i += 1 + extra;
  }
  return multiByte ? TextEncoding::UTF8() : chosen;
}

void HTTP11Socket::_downloadComplete() {
  raiseFinal([this] { DownloadComplete(processingURL, httpStatusCode, *pageHeaders, *f); });
}

void HTTP11Socket::_doError(qint64 code) {
  mResponseTerminated = true;
  ShutDown(false);
  mResponseTerminated = true;
  raiseFinal([this, code] { Error(code); });
}

QString HTTP11Socket::redirectTarget(const QString& location) const {
  if (location.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
      location.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
    return location;
  const QString scheme = Secure ? QStringLiteral("https:") : QStringLiteral("http:");
  if (location.startsWith(QLatin1String("//"))) return scheme + location;
  if (!Secure) return {};  // a path on the same host and port
  return scheme + QStringLiteral("//") + hostAddress +
         (httpPort != defaultPort ? u':' + QString::number(httpPort) : QString()) +
         (location.startsWith(u'/') ? QString() : QStringLiteral("/")) + location;
}

void HTTP11Socket::dropCredentialHeaders() {
  for (const char* name : {"Authorization", "Userkey", "Cookie", "X-Vivivu-Token"}) requestHeaders.Remove(name);
}

void HTTP11Socket::Redirect(const QString& location) {
  pageHeaders.reset();
  requestHeaders.Remove("X-Vivivu-Token");
  Close();
  Purge();
  if (++redirectCount > MaxRedirects) {
    _doError(2);
    ShutDown(false);
    return;
  }
  const QString target = redirectTarget(location);
  if (target.isEmpty()) {
    // Same host and port: only the path changes.
    path = _encodePath(location.startsWith(u'/') ? location : u'/' + location);
    HoldWhileInFlight(true);
    mRunning = true;
    armTimeouts();
    // The host goes through the name directory and the cache again, as the
    // first connection's did.
    Address = hostAddress;
    ConnectDNS(true, httpPort);
    return;
  }
  const QUrl from(processingURL.trimmed());
  const QUrl to(target.trimmed());
  const bool toHttps = to.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
  if (Secure && !toHttps) {
    // Never from an encrypted page down to a plain one.
    _doError(SocketErrors::ConnectionLost);
    return;
  }
  if (from.host().compare(to.host(), Qt::CaseInsensitive) != 0 || Secure != toHttps ||
      from.port(int(defaultPort)) != to.port(toHttps ? 443 : 80))
    dropCredentialHeaders();
  _executeRequest(target);
}
