#include "net/propSocPost.h"

#include "common/CrashRing.h"
#include "common/DebugCategories.h"
#include "net/URLRequestSocket.h"
#include "net/WebFetch.h"

#include <QColor>
#include <QUrl>

#include <utility>

// One post of the new-props request; its outcome goes back to the offer.
class propSocPostRequest final : public URLRequestSocket {
 public:
  explicit propSocPostRequest(std::weak_ptr<propSocPost> owner) : mOwner(std::move(owner)) {}

 protected:
  void Event_PageReceived(const QString& url, qint64 status, const Dictionary& headers,
                          const QByteArray& content) override {
    Q_UNUSED(url);
    Q_UNUSED(headers);
    if (const auto owner = mOwner.lock()) owner->processPOSTNEWresponce(status, content);
  }
  void Event_Error(qint64 code) override {
    Q_UNUSED(code);
    if (const auto owner = mOwner.lock()) owner->Failed();
  }

 private:
  std::weak_ptr<propSocPost> mOwner;
};

propSocPost::propSocPost(QString webService, std::function<QByteArray(qint64 id)> recordOf,
                         std::function<void(const QList<qint64>& ids)> ended)
    : mWebService(std::move(webService)), mRecordOf(std::move(recordOf)), mEnded(std::move(ended)) {}

propSocPost::~propSocPost() {
  if (mRequest) mRequest->Close();
  if (mEnded) mEnded(quepid + waitingPIDS);
}

QByteArray propSocPost::retrieve2upload(qint64 id) const { return mRecordOf ? mRecordOf(id) : QByteArray(); }

QString propSocPost::NewPropsUrl() const { return mWebService + QStringLiteral("webservice/props/new/"); }

void propSocPost::POSTNEWprops() {
  if (sentget) return;
  QByteArray records;
  while (!waitingPIDS.isEmpty()) {
    const QByteArray record = retrieve2upload(waitingPIDS.takeLast());
    if (record.isEmpty()) continue;
    if (!records.isEmpty()) records += ',';
    records += record;
  }
  if (records.isEmpty()) return;
  // Props go to the server's own web service only: an address that is no
  // web address sends nothing.
  const QUrl url(NewPropsUrl());
  if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
    Globals::DebugLogCat(Globals::DebugCat::WEB, QStringLiteral("propSocPost: no web-service address, nothing posted"),
                         QColor(0xCC, 0x00, 0x00));
    return;
  }
  sentget = true;
  mSelf = shared_from_this();
  mRequest = std::make_shared<propSocPostRequest>(weak_from_this());
  mRequest->SetPostContent(R"({"props":[)" + records + R"(],"api_version":1})", QStringLiteral("application/json"));
  mRequest->Post(url.toString());
}

void propSocPost::processPOSTNEWresponce(qint64 status, const QByteArray& content) {
  Globals::DebugLogCat(Globals::DebugCat::WEB,
                       QStringLiteral("propSocPost: new-props answer %1, %2 bytes").arg(status).arg(content.size()),
                       QColor(0, 136, 0));
  next();
}

void propSocPost::Failed() {
  Globals::DebugLogCat(Globals::DebugCat::WEB,
                       QStringLiteral("propSocPost: new-props post failed: ") + WebFetch::forLog(QUrl(NewPropsUrl())),
                       QColor(0xCC, 0x00, 0x00));
  next();
}

void propSocPost::next() {
  // Whatever happens below, this object may end once the call returns.
  const std::shared_ptr<propSocPost> keep = std::move(mSelf);
  mRequest.reset();
  sentget = false;
  if (!waitingPIDS.isEmpty()) POSTNEWprops();
}
