#include "net/DNSThread.h"

#include "net/AddressPolicy.h"
#include "net/HostResolver.h"

#include <QTimer>

DNSThread::DNSThread() { options = 8; }

DNSThread::~DNSThread() = default;

void DNSThread::Lookup(const QString& name) {
  if (isRunning) return;
  isRunning = true;
  nameAddress = name;
  address = name.toUtf8();
  addresses.clear();
  const quint64 run = ++mRun;
  HostResolver::lookup(name, this,
                       [this, run](const QList<QHostAddress>& found) { finishedOnMain(run, found, false); });
  QTimer::singleShot(TimeoutMs, this, [this, run] { finishedOnMain(run, {}, true); });
}

void DNSThread::finishedOnMain(quint64 run, const QList<QHostAddress>& found, bool timedOut) {
  // Only the first outcome of the current run counts: the answer after a
  // time-out, or the time-out after an answer, is dropped.
  if (!isRunning || run != mRun) return;
  ++mRun;
  isRunning = false;
  addresses.clear();
  bool haveV4 = false;
  for (const QHostAddress& a : found) {
    const QHostAddress c = AddressPolicy::canonical(a);
    addresses.append(c);
    if (!haveV4 && c.protocol() == QAbstractSocket::IPv4Protocol) {
      address = c.toString().toLatin1();
      haveV4 = true;
    }
  }
  if (timedOut) address.clear();
  if (!haveV4 && !timedOut) {
    const QHostAddress self(QString::fromUtf8(address));
    if (self.protocol() == QAbstractSocket::IPv4Protocol) addresses.append(self);
  }
  Event_Finished(nameAddress, QString::fromUtf8(address));
}
