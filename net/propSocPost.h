#pragma once
// Offers props of the user's bag to the server's prop web service: posts one
// new-props request ("webservice/props/new/" under the server's web-service
// address) with a record for each waiting prop, and posts the props that
// gathered meanwhile as the next batch once the answer is in. While a post is
// in flight a further POSTNEWprops does nothing.
//
// The object keeps itself alive while a post runs. When it ends, every id it
// was given is handed to `ended`, so its room can take them off its list of
// props at the web service.
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class propSocPostRequest;

class propSocPost final : public QObject, public std::enable_shared_from_this<propSocPost> {
  Q_OBJECT
 public:
  // `webService`: the server's web-service address, ending in "/".
  // `recordOf`: the prop's new-prop record, or empty when it is not offered.
  propSocPost(QString webService, std::function<QByteArray(qint64 id)> recordOf,
              std::function<void(const QList<qint64>& ids)> ended);
  ~propSocPost() override;

  QList<qint64> quepid;       // every id given
  QList<qint64> waitingPIDS;  // still to post, newest first
  bool sentget = false;       // a post is in flight

  // Posts the waiting props, oldest first, unless a post is in flight or no
  // waiting prop has a record.
  void POSTNEWprops();
  [[nodiscard]] QByteArray retrieve2upload(qint64 id) const;
  // The address the new-props request goes to.
  [[nodiscard]] QString NewPropsUrl() const;

 private:
  friend class propSocPostRequest;
  void processPOSTNEWresponce(qint64 status, const QByteArray& content);
  void Failed();
  void next();

  QString mWebService;
  std::function<QByteArray(qint64 id)> mRecordOf;
  std::function<void(const QList<qint64>& ids)> mEnded;
  std::shared_ptr<propSocPostRequest> mRequest;
  std::shared_ptr<propSocPost> mSelf;  // set while a post runs
};
