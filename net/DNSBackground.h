#pragma once
// The DNS module's background resolver: sockets ask for a name through
// TCPDNSSocket::StartNameLookup, at most one lookup job runs per name however
// many sockets wait for it, a job that gives no answer in 15 s is given up,
// and every waiting socket is told the answer, in the order the sockets
// asked. A name that fails but resolved earlier in this run of the program
// is answered with that earlier address.
//
// A job runs an outside resolver program (net/DNSShell.h). No connection
// path uses this resolver: connections resolve through
// TCPDNSSocket::ConnectDNS, the name cache and the worker lookup.
//
// Everything here runs on the main thread. Tables keyed by a name use
// DNS::NameKey of it.
#include <QByteArray>
#include <QHash>
#include <QPointer>
#include <QString>

#include <optional>
#include <vector>

class QProcess;
class QTimer;
class TCPDNSSocket;

namespace DNS {

// A socket waiting for a name, with the tag and ticket it asked with.
struct LookupWaiter {
  QPointer<TCPDNSSocket> socket;
  qint64 tag = 0;
  qint64 ticket = 0;
};

// A job older than this (microseconds of Clock) is given up.
inline constexpr double kLookupGiveUpUs = 15'000'000;
// How long an answer, and an earlier answer handed out after a failure,
// count in LookupTables::mDigIPs (microseconds).
inline constexpr double kDigAnswerValidUs = 300'000'000;
inline constexpr double kDigFallbackValidUs = 60'000'000;
// The poll timer's period.
inline constexpr int kLookupPollMs = 50;

// The resolver's tables, made together by the first request. A name is in
// mJobs, and its job in mJobHost, exactly while a job for it runs; mJobOut,
// mJobStage and mJobStarted hold it from its first job until its lookup
// ends; mJobWaiters from its first request until its lookup ends.
//
// mDigLastGood is the last address a lookup job found for each name in this
// run; it never expires. mDigIPs and mDigUntil record each answer handed out
// and until when it counts; nothing answers from them.
struct LookupTables {
  std::optional<QHash<QString, QProcess*>> mJobs;
  QHash<QProcess*, QString> mJobHost;                     // job -> name as asked
  QHash<QString, QByteArray> mJobOut;                     // output read from the job, capped
  QHash<QString, qint64> mJobStage;                       // 1 or 2
  QHash<QString, double> mJobStarted;                     // Clock microseconds
  QHash<QString, std::vector<LookupWaiter>> mJobWaiters;  // in asking order
  // Runs every kLookupPollMs while any job runs.
  QPointer<QTimer> mPollTimer;

  QHash<QString, QString> mDigLastGood;
  QHash<QString, QString> mDigIPs;
  QHash<QString, double> mDigUntil;
};

// The tables: kept here, shared with the lookup jobs (net/DNSShell.h).
[[nodiscard]] LookupTables& Lookups();
// Lets go of every running job (its program is killed), the poll timer and
// every table entry, as at process start (tests).
void ResetLookups();

// Registers the socket as waiting for the name (a second request of the
// same socket replaces its tag and ticket, keeping its place) and starts a
// job unless one runs for the name. The answer comes later, through
// TCPDNSSocket::NameResolved.
void ResolveAsync(const QString& name, TCPDNSSocket* socket, qint64 tag, qint64 ticket);
// Ends the lookup of the name and tells each waiting socket the address
// (empty: none), or the earlier address after a failure. The name's tables
// are cleared first, so a socket that asks again at once starts a new job.
// An exception from a socket is logged and the next socket still told.
void FinishLookup(const QString& name, const QString& address);
// The poll timer's action: gives up jobs older than kLookupGiveUpUs and
// stops the timer once no job runs.
void LookupPoll();
// Remembers a found address, unless the name is empty or itself an
// address, or the address is not one.
void DigRemember(const QString& name, const QString& address);
// The last address found for the name in this run, or empty.
[[nodiscard]] QString DigLastGoodIP(const QString& name);
// The address to hand out after the name failed: its last good one (logged
// and recorded), or empty.
[[nodiscard]] QString DigFallbackAfterFailure(const QString& name);

}  // namespace DNS
