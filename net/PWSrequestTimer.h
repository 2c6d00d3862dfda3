#pragma once
// Gathers prop ids for the prop web service so that ids asked for close
// together go out in one query. The first id after a quiet spell starts the
// timer once, with that id's delay; ids added while it runs join the same
// query.
#include <QList>
#include <QTimer>

#include <functional>

class PWSrequestTimer final : public QTimer {
  Q_OBJECT
 public:
  // `query` gets every pending id when the timer fires.
  PWSrequestTimer(std::function<void(const QList<qint64>& ids)> query, QObject* parent);

  // Adds the id once; a timer that is off starts once after `delayMs`.
  void addtorequest(qint64 id, qint64 delayMs);
  [[nodiscard]] const QList<qint64>& Pending() const { return mPending; }

 private:
  void queryPROPrequest();

  std::function<void(const QList<qint64>& ids)> mQuery;
  QList<qint64> mPending;
};
