#include "net/DNSShell.h"

#include "common/Clock.h"
#include "common/Globals.h"
#include "net/DNS.h"
#include "net/DNSBackground.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>
#include <QTimer>

namespace DNS {

namespace {

constexpr qsizetype kMaxNameLength = 253;

// Only a plain host name reaches a resolver program: anything else could be
// read as one of its options (dig's "-f<file>" sends a file's lines out as
// queries).
bool isResolverSafeName(const QString& name) {
  if (name.isEmpty() || name.size() > kMaxNameLength) return false;
  if (name.front() == u'-' || name.front() == u'.') return false;
  return isHostOrIP(name);
}

void appendCapped(QByteArray& out, const QByteArray& more) {
  if (out.size() < kJobOutputCap) out.append(more.left(kJobOutputCap - out.size()));
}

}  // namespace

void StartLookupShell(const QString& name, qint64 stage) {
  if (!isResolverSafeName(name)) {
    // Answered from the event loop, as a lookup always is, so the asking
    // socket is never told before its request has returned.
    QTimer::singleShot(0, QCoreApplication::instance(), [name] { FinishLookup(name, QString()); });
    return;
  }
  auto* job = new QProcess(QCoreApplication::instance());
  // Error text is output like any other; nothing is left unread.
  job->setProcessChannelMode(QProcess::MergedChannels);
  job->setStandardInputFile(QProcess::nullDevice());
  QObject::connect(job, &QProcess::readyReadStandardOutput, job, [job] { LookupShellData(job); });
  QObject::connect(job, &QProcess::finished, job, [job] { LookupShellDone(job); });
  // A program that cannot be started never finishes: it ends its job here,
  // from the event loop, instead of after the give-up time.
  QObject::connect(
      job, &QProcess::errorOccurred, job,
      [job](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) LookupShellDone(job);
      },
      Qt::QueuedConnection);

  if (!Lookups().mJobs) Lookups().mJobs.emplace();
  const QString key = NameKey(name);
  Lookups().mJobs->insert(key, job);
  Lookups().mJobHost.insert(job, name);
  Lookups().mJobOut.insert(key, QByteArray());
  Lookups().mJobStage.insert(key, stage);
  Lookups().mJobStarted.insert(key, Clock::Microseconds());

  if (!Lookups().mPollTimer) {
    Lookups().mPollTimer = new QTimer(QCoreApplication::instance());
    Lookups().mPollTimer->setInterval(kLookupPollMs);
    QObject::connect(Lookups().mPollTimer, &QTimer::timeout, Lookups().mPollTimer, [] { LookupPoll(); });
  }
  Lookups().mPollTimer->start();

  if (stage == 1)
    job->start(DigProgram, {QStringLiteral("+short"), QStringLiteral("+time=3"), QStringLiteral("+tries=1"), name,
                            QStringLiteral("A")});
  else
    job->start(HostProgram,
               {QStringLiteral("-W"), QStringLiteral("3"), QStringLiteral("-t"), QStringLiteral("A"), name});
}

void LookupShellData(QProcess* job) {
  const auto it = Lookups().mJobHost.constFind(job);
  if (it == Lookups().mJobHost.constEnd()) return;
  appendCapped(Lookups().mJobOut[NameKey(it.value())], job->readAll());
}

void LookupShellDone(QProcess* job) {
  const auto it = Lookups().mJobHost.constFind(job);
  if (it == Lookups().mJobHost.constEnd()) return;
  const QString name = it.value();
  const QString key = NameKey(name);
  Globals::LastResolverChildUs = Clock::Microseconds();

  QByteArray output = Lookups().mJobOut.value(key);
  appendCapped(output, job->readAll());
  const qint64 stage = Lookups().mJobStage.value(key, 1);

  Lookups().mJobHost.remove(job);
  if (Lookups().mJobs && Lookups().mJobs->value(key) == job) Lookups().mJobs->remove(key);
  QObject::disconnect(job, nullptr, nullptr, nullptr);
  job->deleteLater();

  const QString address = ReadLookupAnswer(output, stage);
  if (address.isEmpty() && stage == 1) {
    StartLookupShell(name, 2);
    return;
  }
  FinishLookup(name, address);
}

void CloseJob(QProcess* job) {
  QObject::disconnect(job, nullptr, nullptr, nullptr);
  job->kill();
  job->deleteLater();
}

QString ReadLookupAnswer(const QByteArray& output, qint64 stage) {
  static const QString phrase = QStringLiteral("has address");
  const QStringList lines = QString::fromUtf8(output).split(u'\n');
  for (const QString& raw : lines) {
    const QString line = raw.trimmed();
    if (stage == 1) {
      if (isIpAddress(line)) return line;
      continue;
    }
    // "<name> has address <IPv4>": the phrase, its following space and the
    // address; a line that starts with the phrase names nothing.
    const qsizetype at = line.indexOf(phrase, 0, Qt::CaseInsensitive);
    if (at <= 0) continue;
    const QString candidate = line.mid(at + phrase.size() + 1).trimmed();
    if (isIpAddress(candidate)) return candidate;
  }
  return {};
}

}  // namespace DNS
