#include "net/DNSBackground.h"

#include "common/Clock.h"
#include "common/CrashRing.h"
#include "common/RuntimeException.h"
#include "common/TypeName.h"
#include "net/DNS.h"
#include "net/DNSShell.h"
#include "net/TCPDNSSocket.h"

#include <QColor>
#include <QProcess>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <typeinfo>

namespace DNS {

namespace {

void logNet(const QString& text) { Globals::DebugLogCat(Globals::DebugCat::NET, text, QColor(0x00, 0xFF, 0x00)); }

}  // namespace

void ResolveAsync(const QString& name, TCPDNSSocket* socket, qint64 tag, qint64 ticket) {
  if (!Lookups().mJobs) {
    Lookups().mJobs.emplace();
    Lookups().mJobHost.clear();
    Lookups().mJobOut.clear();
    Lookups().mJobStage.clear();
    Lookups().mJobStarted.clear();
    Lookups().mJobWaiters.clear();
  }
  const QString key = NameKey(name);
  std::vector<LookupWaiter>& waiters = Lookups().mJobWaiters[key];
  const auto it =
      std::find_if(waiters.begin(), waiters.end(), [socket](const LookupWaiter& w) { return w.socket == socket; });
  if (it != waiters.end()) {
    it->tag = tag;
    it->ticket = ticket;
  } else {
    waiters.push_back({socket, tag, ticket});
  }

  if (Lookups().mJobs->contains(key)) {
    logNet(QStringLiteral("dns: ") + name + QStringLiteral(" is already being looked up, waiting for it"));
    return;
  }
  logNet(QStringLiteral("dns: resolving ") + name + QStringLiteral(" (in the background)"));
  StartLookupShell(name, 1);
}

void FinishLookup(const QString& name, const QString& address) {
  QString answer = address;
  if (!answer.isEmpty())
    DigRemember(name, answer);
  else
    answer = DigFallbackAfterFailure(name);

  const QString key = NameKey(name);
  const std::vector<LookupWaiter> waiters = Lookups().mJobWaiters.take(key);
  Lookups().mJobOut.remove(key);
  Lookups().mJobStage.remove(key);
  Lookups().mJobStarted.remove(key);

  for (const LookupWaiter& w : waiters) {
    // A socket destroyed since it asked has nobody left to tell.
    if (!w.socket) continue;
    try {
      w.socket->NameResolved(name, answer, w.tag, w.ticket);
    } catch (const RuntimeException& e) {
      logNet(QStringLiteral("dns: the answer for ") + name + QStringLiteral(" raised ") + e.Type() +
             QStringLiteral(": ") + e.Message);
    } catch (const std::exception& e) {
      logNet(QStringLiteral("dns: the answer for ") + name + QStringLiteral(" raised ") + TypeName(typeid(e)) +
             QStringLiteral(": ") + QString::fromUtf8(e.what()));
    }
  }
}

void LookupPoll() {
  if (!Lookups().mJobs || Lookups().mJobs->isEmpty()) {
    if (Lookups().mPollTimer) Lookups().mPollTimer->stop();
    return;
  }
  const double now = Clock::Microseconds();
  // Finishing a name may start or end other jobs: walk a copy of the names.
  const QStringList keys = Lookups().mJobs->keys();
  for (const QString& key : keys) {
    const auto it = Lookups().mJobs->constFind(key);
    if (it == Lookups().mJobs->constEnd()) continue;
    QProcess* job = it.value();
    // The job's output and completion arrive through the event loop, never
    // from inside this walk, so the job found is still the name's.
    const double elapsed = now - Lookups().mJobStarted.value(key, now);
    if (elapsed <= kLookupGiveUpUs) continue;
    const QString name = Lookups().mJobHost.value(job, key);
    logNet(QStringLiteral("dns: no answer for ") + name + QStringLiteral(" in 15 s, giving up"));
    Lookups().mJobHost.remove(job);
    Lookups().mJobs->remove(key);
    CloseJob(job);
    FinishLookup(name, QString());
  }
}

void DigRemember(const QString& name, const QString& address) {
  if (name.isEmpty() || isIpAddress(name) || !isIpAddress(address)) return;
  const QString key = NameKey(name);
  Lookups().mDigIPs.insert(key, address);
  Lookups().mDigUntil.insert(key, Clock::Microseconds() + kDigAnswerValidUs);
  Lookups().mDigLastGood.insert(key, address);
}

QString DigLastGoodIP(const QString& name) {
  if (name.isEmpty()) return {};
  return Lookups().mDigLastGood.value(NameKey(name));
}

QString DigFallbackAfterFailure(const QString& name) {
  const QString address = DigLastGoodIP(name);
  if (address.isEmpty()) return {};
  const QString key = NameKey(name);
  Lookups().mDigIPs.insert(key, address);
  Lookups().mDigUntil.insert(key, Clock::Microseconds() + kDigFallbackValidUs);
  logNet(QStringLiteral("dns: ") + name +
         QStringLiteral(" did not resolve; going on with the last address that worked this session, ") + address);
  return address;
}

LookupTables& Lookups() {
  static LookupTables tables;
  return tables;
}

void ResetLookups() {
  LookupTables& t = Lookups();
  if (t.mJobs) {
    for (QProcess* job : std::as_const(*t.mJobs)) {
      QObject::disconnect(job, nullptr, nullptr, nullptr);
      delete job;  // kills a program that still runs
    }
  }
  delete t.mPollTimer.data();
  t = LookupTables();
}

}  // namespace DNS
