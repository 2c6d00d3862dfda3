#pragma once
// The main window's download manager of media files: each download fetches
// one address into one target file (a ".tmp" name chosen by the caller)
// over the URL connection, so every address passes the address policy
// (net/WebFetch.h). A few downloads run at once; the rest wait in order.
// A finished download reports the file it wrote (`ReceivedFile`); a failed
// one, an error status included, reports its target, which it leaves
// deleted (`DownloadError`). Shutdown stops everything without reports.
#include <QObject>
#include <QString>

#include <deque>
#include <memory>
#include <vector>

class URLRequestSocket;

class HTTPFileManager final : public QObject {
  Q_OBJECT
 public:
  explicit HTTPFileManager(QObject* parent = nullptr);
  ~HTTPFileManager() override;

  // Downloads running at once.
  static constexpr int kRunning = 4;
  // Seconds a download may go without receiving anything.
  qint64 Timeout = 30;

  // Queues the download of `address` into `file`; nothing for an empty
  // address or file.
  void DownloadFile(const QString& file, const QString& address);
  // True when a download (running or queued) writes a file of that name
  // (letter case ignored).
  [[nodiscard]] bool LookupFile(const QString& name) const;
  // Stops every download; their partial files are deleted.
  void Shutdown();
  // Downloads running or queued.
  [[nodiscard]] std::size_t Pending() const { return mQueue.size() + mRunning.size(); }

 signals:
  void ReceivedFile(const QString& file);
  void DownloadError(const QString& file, const QString& why);

 private:
  struct Job {
    QString file;
    QString address;
    std::shared_ptr<URLRequestSocket> request;
  };
  void startNext();
  void finish(URLRequestSocket* request, qint64 status, const QByteArray& content, bool failed);

  std::deque<Job> mQueue;
  std::vector<Job> mRunning;
};
