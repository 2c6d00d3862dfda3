#include "net/PWSrequestTimer.h"

#include <utility>

PWSrequestTimer::PWSrequestTimer(std::function<void(const QList<qint64>& ids)> query, QObject* parent)
    : QTimer(parent), mQuery(std::move(query)) {
  setSingleShot(true);
  connect(this, &QTimer::timeout, this, &PWSrequestTimer::queryPROPrequest);
}

void PWSrequestTimer::addtorequest(qint64 id, qint64 delayMs) {
  if (!mPending.contains(id)) mPending.append(id);
  if (isActive()) return;
  setInterval(int(std::clamp<qint64>(delayMs, 0, std::numeric_limits<int>::max())));
  start();
}

void PWSrequestTimer::queryPROPrequest() {
  const QList<qint64> ids = std::exchange(mPending, {});
  if (!ids.isEmpty() && mQuery) mQuery(ids);
}
