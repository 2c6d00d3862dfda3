#include "net/Linger.h"

#include "common/Clock.h"

#include <QNetworkReply>
#include <QTimer>

namespace Globals {

namespace {

// See LingeringURLConnections().
std::vector<QPointer<QNetworkReply>> mLingerConns;
std::vector<double> mLingerAt;
bool mLingerArmed = false;

LingerScheduler& scheduler() {
  static LingerScheduler s;
  return s;
}

void scheduleReap() {
  mLingerArmed = true;
  if (scheduler()) {
    scheduler()(LingerReapIntervalMs, [] { ReapLingeringURLConnections(); });
    return;
  }
  QTimer::singleShot(LingerReapIntervalMs, [] { ReapLingeringURLConnections(); });
}

// The manager owns a reply, so dropping the pointer frees nothing: the reply
// is told to stop and to delete itself.
void letGo(QNetworkReply* reply) {
  reply->disconnect();
  reply->abort();
  reply->deleteLater();
}

}  // namespace

void LingerURLConnection(QNetworkReply* conn) {
  if (!conn) return;
  // A reply that is done needs no keeping; once it finishes it goes.
  if (conn->isFinished()) {
    conn->deleteLater();
  } else {
    QObject::connect(conn, &QNetworkReply::finished, conn, &QObject::deleteLater);
  }
  mLingerConns.emplace_back(conn);
  mLingerAt.push_back(Clock::Microseconds());
  if (!mLingerArmed) scheduleReap();
}

void ReapLingeringURLConnections() {
  mLingerArmed = false;
  const double now = Clock::Microseconds();
  // From the end, so that removing an entry leaves the indexes still to be
  // visited, and the two lists' alignment, untouched.
  for (size_t n = mLingerConns.size(); n-- > 0;) {
    if (now - LingerMicros > mLingerAt[n]) {
      if (QNetworkReply* reply = mLingerConns[n].data()) letGo(reply);
      mLingerConns.erase(mLingerConns.begin() + qsizetype(n));
      mLingerAt.erase(mLingerAt.begin() + qsizetype(n));
    }
  }
  if (!mLingerConns.empty()) scheduleReap();
}

void setLingerScheduler(LingerScheduler s) { scheduler() = std::move(s); }

const std::vector<QPointer<QNetworkReply>>& LingeringURLConnections() { return mLingerConns; }
const std::vector<double>& LingeringSince() { return mLingerAt; }
bool LingerSweepScheduled() { return mLingerArmed; }

void LingerReset() {
  mLingerConns.clear();
  mLingerAt.clear();
  mLingerArmed = false;
}

}  // namespace Globals
