#include "net/HTTPFileManager.h"

#include "net/URLRequestSocket.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <functional>

namespace {

// One request that tells its manager how it ended.
class FileRequest final : public URLRequestSocket {
 public:
  using Done = std::function<void(URLRequestSocket*, qint64 status, const QByteArray& content, bool failed)>;
  explicit FileRequest(Done done) : mDone(std::move(done)) {}

 protected:
  void Event_PageReceived(const QString&, qint64 status, const Dictionary&, const QByteArray& content) override {
    mDone(this, status, content, false);
  }
  void Event_Error(qint64) override { mDone(this, 0, {}, true); }

 private:
  Done mDone;
};

bool sameName(const QString& path, const QString& name) {
  return QFileInfo(path).fileName().compare(name, Qt::CaseInsensitive) == 0;
}

}  // namespace

HTTPFileManager::HTTPFileManager(QObject* parent) : QObject(parent) {}

HTTPFileManager::~HTTPFileManager() { Shutdown(); }

void HTTPFileManager::DownloadFile(const QString& file, const QString& address) {
  if (file.isEmpty() || address.isEmpty()) return;
  mQueue.push_back({file, address, nullptr});
  startNext();
}

bool HTTPFileManager::LookupFile(const QString& name) const {
  const auto named = [&](const Job& job) { return sameName(job.file, name); };
  return std::any_of(mQueue.begin(), mQueue.end(), named) || std::any_of(mRunning.begin(), mRunning.end(), named);
}

void HTTPFileManager::Shutdown() {
  mQueue.clear();
  std::vector<Job> running;
  running.swap(mRunning);
  for (Job& job : running) {
    job.request->Close();
    QFile::remove(job.file);
  }
}

void HTTPFileManager::startNext() {
  while (int(mRunning.size()) < kRunning && !mQueue.empty()) {
    Job job = std::move(mQueue.front());
    mQueue.pop_front();
    job.request =
        std::make_shared<FileRequest>([this](URLRequestSocket* request, qint64 status, const QByteArray& content,
                                             bool failed) { finish(request, status, content, failed); });
    job.request->Timeout = Timeout;
    URLRequestSocket* request = job.request.get();
    const QString address = job.address;
    mRunning.push_back(std::move(job));
    // A refused address may answer before Get returns.
    request->Get(address);
  }
}

void HTTPFileManager::finish(URLRequestSocket* request, qint64 status, const QByteArray& content, bool failed) {
  const auto it =
      std::find_if(mRunning.begin(), mRunning.end(), [&](const Job& j) { return j.request.get() == request; });
  if (it == mRunning.end()) return;
  Job job = std::move(*it);
  mRunning.erase(it);
  QString why;
  if (failed) {
    why = QStringLiteral("the request failed");
  } else if (status != 200) {
    why = QStringLiteral("HTTP status ") + QString::number(status);
  } else if (content.isEmpty()) {
    why = QStringLiteral("empty answer");
  } else {
    QSaveFile out(job.file);
    if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size() || !out.commit())
      why = QStringLiteral("cannot write ") + QFileInfo(job.file).fileName();
  }
  // The request object may be the one reporting: it goes after the event.
  QMetaObject::invokeMethod(
      this, [held = job.request] { Q_UNUSED(held); }, Qt::QueuedConnection);
  if (why.isEmpty()) {
    emit ReceivedFile(job.file);
  } else {
    QFile::remove(job.file);
    emit DownloadError(job.file, why);
  }
  startNext();
}
