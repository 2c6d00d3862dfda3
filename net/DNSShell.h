#pragma once
// The lookup jobs of the background resolver (net/DNSBackground.h): a job
// runs an outside resolver program for one name and reads the IPv4 address
// out of its printed output. Stage 1 runs dig; when that gives no address,
// stage 2 runs host; stage 2 always ends the lookup.
//
// The programs are started directly with an argument list (no shell reads a
// command line), only for names made of ASCII letters, digits, "-", "_" and
// "." that do not start with "-" or "." (which the programs would take as
// options), 1 to 253 characters long. Any other name starts no program: its
// lookup ends without an address from the event loop. A job's output is
// untrusted text and is kept only up to kJobOutputCap bytes.
#include <QByteArray>
#include <QString>

class QProcess;

namespace DNS {

// The resolver programs; tests put fakes in their place.
inline QString DigProgram = QStringLiteral("/usr/bin/dig");
inline QString HostProgram = QStringLiteral("/usr/bin/host");

// The most output of one job that is read; the rest is dropped.
inline constexpr qsizetype kJobOutputCap = 64 * 1024;

// Starts the job of the stage (1: dig, any other: host) for the name and
// registers it in the job tables, replacing the name's earlier job; starts
// the poll timer.
void StartLookupShell(const QString& name, qint64 stage);
// The job printed more: appends it to the name's output, up to the cap.
// Output of a job no longer known is ignored.
void LookupShellData(QProcess* job);
// The job ended (or its program could not be started): reads its answer,
// then starts stage 2 or ends the lookup. A job no longer known is ignored.
void LookupShellDone(QProcess* job);
// Lets go of a job that was given up: none of its events is heard any more
// and its program is killed.
void CloseJob(QProcess* job);

// The address in a stage's output: stage 1 takes the first line that is an
// IPv4 address; other stages the first line "<name> has address <IPv4>"
// (letter case ignored). Empty when there is none.
[[nodiscard]] QString ReadLookupAnswer(const QByteArray& output, qint64 stage);

}  // namespace DNS
