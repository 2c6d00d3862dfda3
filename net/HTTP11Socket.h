#pragma once
// The program's HTTP/1.1 client, base of every web-service socket.
//
// One socket runs one request at a time; every request starts by resetting
// the socket (ShutDown), so a new request abandons a running one without an
// event. An http URL, or an https URL with multipart parts, is spoken over
// the socket's own connection; any other https URL goes over the framework's
// URL connection. Either way the request ends with exactly one of
// PageReceived, DownloadComplete or Error, raised later from the event loop,
// never inside the call that started it. HTTP statuses such as 404 are no
// errors: they arrive with the page.
//
// Every host passes the address policy (public addresses only, or a test
// fixture on the allow-list) and the connection goes to the checked address.
// A running socket keeps itself alive until its final event has been
// handled, so owners may let go of it once the request has started. When
// the application is about to quit, every such hold is let go.
//
// Error codes: 1 a download or upload file failed; 2 more than 20 redirects;
// 3 handlers nested past the depth limit; 102 the connection failed, was
// closed before the response was complete, or the response was malformed or
// too large; 103 the host is unknown or refused; 107 a port outside 1-65535.
#include "common/Dictionary.h"
#include "common/FolderItem.h"
#include "common/LiveCounter.h"
#include "common/TextEncoding.h"
#include "net/TCPDNSSocket.h"

#include <QByteArray>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>
#include <variant>
#include <vector>

class HTTPAuth;
class QIODevice;
class QNetworkReply;
class QTimer;

class HTTP11Socket : public TCPDNSSocket,
                     public LiveCounter<HTTP11Socket>,
                     public std::enable_shared_from_this<HTTP11Socket> {
  Q_OBJECT
 public:
  explicit HTTP11Socket(QObject* parent = nullptr);
  ~HTTP11Socket() override;

  // ---- Requests ------------------------------------------------------------

  // Starts a GET; the body goes to `file`, or stays in memory without one.
  // Any prepared body is discarded.
  virtual void Get(const QString& url, const std::optional<FolderItem>& file = std::nullopt);
  // Starts a POST with the body of SetPostContent or AddPostPart.
  virtual void Post(const QString& url);
  // Starts a request with any method; the prepared body is sent whatever the
  // method.
  virtual void SendRequest(const QString& method, const QString& url, const std::optional<FolderItem>& file);
  // Sets the plain body; with `gzip` it is compressed (zlib format) and sent
  // with "Content-Encoding: gzip".
  virtual void SetPostContent(const QByteArray& content, const QString& contentType, bool gzip);
  // Stores a header for this and every later request of the socket. A name or
  // value holding CR, LF or NUL is refused (logged, nothing stored).
  virtual void SetRequestHeader(const QString& name, const QString& value);
  // Appends a multipart form part: a text value, or a file sent from disk.
  virtual void AddPostPart(const QString& name, const QVariant& value,
                           const std::optional<Dictionary>& extras = std::nullopt);
  virtual void AddPostPart(const QString& name, const FolderItem& file,
                           const std::optional<Dictionary>& extras = std::nullopt);

  // Drops the running request without an event; `keep` keeps the prepared
  // body, the path and the URL.
  virtual void ShutDown(bool keep);
  // Closes the connection and drops an HTTPS request, without an event.
  void Close();

  // ---- Counts ----------------------------------------------------------------

  [[nodiscard]] static qint64 LiveCount() { return Live(); }
  // Sockets held while a request over their own connection runs.
  [[nodiscard]] static qint64 HeldCount() { return qint64(sInFlight.size()); }

  // ---- The response, readable until the next request -------------------------

  bool mResponseTerminated = false;
  quint64 currentLength = 0;
  std::optional<Dictionary> pageHeaders;
  qint64 httpStatusCode = 0;
  quint64 totalLength = 0;
  QString filemime;
  QString filename;
  QString filetype;
  Dictionary requestHeaders;

  // ---- Limits ----------------------------------------------------------------

  static constexpr qint64 DepthLimit = 12;
  static constexpr qint64 MaxRedirects = 20;
  static constexpr qint64 MaxContinues = 20;
  static constexpr qsizetype MaxHeaderBytes = 64 * 1024;
  // The most a body may hold in memory, and in a download file; a body that
  // would pass its cap ends with 102. Tests lower them.
  static inline quint64 MaxPageBytes = quint64(64) * 1024 * 1024;
  static inline quint64 MaxDownloadBytes = quint64(256) * 1024 * 1024;
  static constexpr qint64 FileBlockBytes = 32768;
  // The time-out of an HTTPS request without progress; tests shorten it.
  static inline int SecureTimeoutMs = 60000;
  // The time-outs of a request over the socket's own connection: nothing
  // received or sent for PlainTimeoutMs, or no whole response (redirects
  // included) PlainTotalTimeoutMs after the request began, ends it with -1.
  // The total is generous enough for the largest download on a slow line;
  // it stops a server that keeps the request alive a byte at a time.
  // Tests shorten both.
  static inline int PlainTimeoutMs = 60000;
  static inline int PlainTotalTimeoutMs = 30 * 60 * 1000;
  // The scheme the URL connection speaks for an https URL towards an address
  // on the test allow-list (tests run the path over plain http to a loopback
  // fixture); every other address always gets https.
  static inline QString sSecureScheme = QStringLiteral("https");
  // How long a detached URL connection is kept before it is let go.
  static constexpr double SecureParkMicros = 70000000.0;

 protected:
  // ---- Events for subclasses; each does nothing unless overridden -----------

  virtual void Authorization(const QString& url, const std::optional<FolderItem>& file, bool canceled) {
    Q_UNUSED(url);
    Q_UNUSED(file);
    Q_UNUSED(canceled);
  }
  virtual void Authorizing(const QString& url, const std::optional<FolderItem>& file, const Dictionary& headers) {
    Q_UNUSED(url);
    Q_UNUSED(file);
    Q_UNUSED(headers);
  }
  virtual void Connected() {}
  virtual void DataReceived(const QByteArray& data) { Q_UNUSED(data); }
  virtual void DownloadComplete(const QString& url, qint64 status, const Dictionary& headers, const FolderItem& file) {
    Q_UNUSED(url);
    Q_UNUSED(status);
    Q_UNUSED(headers);
    Q_UNUSED(file);
  }
  virtual void Error(qint64 code) { Q_UNUSED(code); }
  virtual void HeadersReceived(const Dictionary& headers, qint64 status) {
    Q_UNUSED(headers);
    Q_UNUSED(status);
  }
  // The body's bytes, unconverted, with the text encoding chosen for them.
  virtual void PageReceived(const QString& url, qint64 status, const Dictionary& headers, const QByteArray& content,
                            const TextEncoding& encoding) {
    Q_UNUSED(url);
    Q_UNUSED(status);
    Q_UNUSED(headers);
    Q_UNUSED(content);
    Q_UNUSED(encoding);
  }
  virtual void PostProgress(qint64 sent, quint64 left) {
    Q_UNUSED(sent);
    Q_UNUSED(left);
  }
  virtual void ReceiveProgress(quint64 received, quint64 total, const QByteArray& data) {
    Q_UNUSED(received);
    Q_UNUSED(total);
    Q_UNUSED(data);
  }
  virtual void SendProgress(qint64 sent, qint64 left) {
    Q_UNUSED(sent);
    Q_UNUSED(left);
  }

  // ---- Handlers of the connection's notifications ----------------------------

  void Event_Connected() override;
  void Event_DataAvailable() override;
  void Event_Error(qint64 code) override;
  void Event_SendProgress(qint64 sent, qint64 remaining) override;
  [[nodiscard]] bool AddressAllowed(const QHostAddress& address) const override;

  // ---- Request state ---------------------------------------------------------

  // The protection space of the URL: host, port and the path up to its last
  // "/"; the key of the stored credentials.
  [[nodiscard]] QString location() const;

  using PartValue = std::variant<QString, FolderItem>;
  quint64 bytesLeftSend = 0;
  bool chunked = false;
  qint64 defaultPort = 80;
  std::optional<FolderItem> f;
  std::optional<TextEncoding> filecharset;
  QString hostAddress;
  qint64 httpPort = 0;
  QString httpVersion;
  QString method;
  QString multiPartBoundry;
  QString path;
  QByteArray postContent;
  QString postContentType;
  std::vector<std::optional<Dictionary>> postPartHeaderExtras;
  std::vector<QString> postPartName;
  std::vector<PartValue> postPartValue;
  QString processingURL;
  qint64 redirectCount = 0;
  qint64 continueCount = 0;
  qint64 mRequestGen = 0;
  qint64 mDispatching = 0;

  // Stored credentials by location, shared by every socket for the run.
  static inline std::unique_ptr<QHash<QString, std::shared_ptr<HTTPAuth>>> authentications;

  // ---- Re-entry depth guard, shared by all sockets ---------------------------

  // How deep the socket handlers are nested now, and the deepest seen.
  [[nodiscard]] static qint64 ReadDepth();
  [[nodiscard]] static qint64 DeepestReadDepth();

  // ---- Holds ------------------------------------------------------------------

  // A held socket: watched always, and kept alive when it is shared-owned.
  struct Held {
    QPointer<HTTP11Socket> socket;
    std::shared_ptr<HTTP11Socket> keep;
  };
  static inline std::vector<Held> sInFlight;
  static inline std::vector<Held> sReleasing;
  static inline std::vector<Held> sSecureHeld;
  static inline std::vector<Held> sSecureReleasing;
  static inline std::vector<QPointer<QNetworkReply>> sSecureDropped;
  static inline std::vector<double> sSecureDroppedAt;
  static inline bool sSecureReapArmed = false;
  static inline qint64 sSecureInEvent = 0;

  // Lets go of every held socket and parked URL connection, when the
  // application is about to quit.
  static void ReleaseAll();
  // Lets go of parked URL connections older than SecureParkMicros.
  static void SecureReap();
  static void SecureLetGoAll();
  // Lets go of released sockets unless a URL-connection event runs.
  static void SecureFlush();
  static void DropReleased();

  // The connection of the current HTTPS request.
  QPointer<QNetworkReply> mSecureConn;

 private:
  // Request side.
  [[nodiscard]] bool _parseURL(const QString& url);
  [[nodiscard]] static QString _encodePath(const QString& path);
  void _executeRequest(const QString& url);
  [[nodiscard]] QByteArray _generateRequestHeaders();
  void storeDefaultHeader(const QByteArray& name, const QString& value);
  void dropStaleDefaults();
  void uploadProgress(qint64 sent, qint64 remaining);
  void failLater(qint64 code);
  // The plain path's time-outs: armed when it connects (the total only once
  // per request), the idle one restarted by every byte either way.
  void armTimeouts();
  void disarmTimeouts();
  void timedOut();

  // Response side.
  void _readData();
  void _parseHeaders(const QByteArray& block);
  [[nodiscard]] bool parseStatusLine(const QString& line);
  void parseContentType();
  void parseFileName();
  void _readChunk();
  [[nodiscard]] bool readChunkSize();
  void _addToBuffer(const QByteArray& bytes);
  [[nodiscard]] quint64 bodyCap() const { return f ? MaxDownloadBytes : MaxPageBytes; }
  [[nodiscard]] bool openBodyStream();
  void HandleSocketError(qint64 code);
  void _closeDataStream();
  void endBody(bool askAuthorization);
  void deliverBody();
  void _pageReceived();
  void _downloadComplete();
  void _doError(qint64 code);
  void Redirect(const QString& location);
  [[nodiscard]] QString redirectTarget(const QString& location) const;
  void dropCredentialHeaders();
  [[nodiscard]] TextEncoding chooseEncoding(const QByteArray& body) const;
  template <class Raise>
  void raiseFinal(Raise raise);
  [[nodiscard]] bool current(quint64 epoch) const { return epoch == mEpoch && !mResponseTerminated; }

  // Multipart bodies.
  [[nodiscard]] QString _generateBoundary();
  [[nodiscard]] QByteArray _generateMultiPartPostHeader(size_t part) const;
  [[nodiscard]] quint64 _calculateMultiPartLength();
  void _sendMultiPartPostData();
  [[nodiscard]] bool _sendFileData();
  [[nodiscard]] bool _openFileStream(const FolderItem& file, size_t part);
  [[nodiscard]] static QString _getMimeByExtension(const QString& name);

  // Authentication challenges.
  [[nodiscard]] bool _authorization();
  void authorizationAnswered(const std::shared_ptr<HTTPAuth>& auth, const QString& key, const QString& url,
                             const std::optional<FolderItem>& file, bool canceled);

  // HTTPS over the URL connection.
  void SecureRequest();
  void secureSend(const QHostAddress& address);
  void SecureOnHeaders(QNetworkReply* conn);
  void SecureOnProgress(QNetworkReply* conn);
  void SecureOnContent(QNetworkReply* conn);
  void SecureFinish();
  void SecureOnError(QNetworkReply* conn);
  void SecureDrop(bool cancel);
  void SecureHold(bool hold);
  template <class Handler>
  void secureEvent(QNetworkReply* conn, Handler handler);

  // Depth guard and holds.
  template <class Work, class Over>
  void guarded(const QString& handler, Work work, Over over);
  void NoteReadDepth(const QString& handler);
  void HoldWhileInFlight(bool hold);
  [[nodiscard]] Held heldEntry();
  static void release(std::vector<Held>& from, std::vector<Held>& to, const HTTP11Socket* socket);

  // The body being received: a download file, or a buffer over pageBuffer.
  std::unique_ptr<QIODevice> dataStream;
  std::optional<QByteArray> pageBuffer;
  // The file part being uploaded, with the bytes of it still to send.
  std::unique_ptr<QIODevice> mUploadStream;
  qint64 mUploadLeft = 0;
  size_t mNextPart = 0;            // the next multipart part to send
  std::vector<qint64> mPartSizes;  // counted when the length was computed
  // Chunked body: bytes of the current chunk still to read, or a state.
  qint64 mChunkLeft = -1;
  bool mHasLength = false;            // "Content-Length" was given
  bool mRunning = false;              // a socket-path request runs
  bool mHeld = false;                 // in sInFlight
  bool mSecureHeld = false;           // in sSecureHeld
  bool mSecurePending = false;        // resolving before the send
  bool mAwaitingCredentials = false;  // the credentials prompt is open
  QList<QByteArray> mStoredDefaults;  // header names the defaults set
  QTimer* mIdleTimer = nullptr;       // PlainTimeoutMs without a byte
  QTimer* mTotalTimer = nullptr;      // PlainTotalTimeoutMs for the request
  qint64 mSecureFed = 0;
  QString mSecureEncoding;
  quint64 mEpoch = 0;  // bumped by every ShutDown
};
