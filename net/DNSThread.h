#pragma once
// One IPv4 name lookup at a time, run off the main thread, its answer taken
// back on the main thread through Event_Finished.
#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>

class DNSThread : public QObject {
 public:
  DNSThread();
  ~DNSThread() override;

  // A lookup given no answer in this time ends as failed; the system query
  // cannot be cancelled, so its late answer is dropped.
  static inline int TimeoutMs = 15000;

  // The host name of the current or last lookup.
  QString nameAddress;
  // The name while a lookup runs; its first IPv4 address once found, else
  // still the name (a dotted name thus ends as its own address). Empty after
  // a lookup that timed out.
  QByteArray address;
  // Every address of the last answer, IPv4-mapped forms unwrapped, so that
  // callers can check all of them and not just the first.
  QList<QHostAddress> addresses;
  // Set from Lookup until the answer has been taken on the main thread.
  bool isRunning = false;
  // Query options: bypass the resolver's own cache. Kept for its meaning;
  // getaddrinfo has no such switch, the program's cache avoids repeats.
  qint64 options = 8;

  // Starts a lookup of the name unless one is running (then the call is
  // dropped, the name is not queued).
  virtual void Lookup(const QString& name);

 protected:
  // The end of every run, on the main thread.
  virtual void Event_Finished(const QString& name, const QString& address) {
    Q_UNUSED(name);
    Q_UNUSED(address);
  }

 private:
  void finishedOnMain(quint64 run, const QList<QHostAddress>& found, bool timedOut);
  quint64 mRun = 0;
};
