#pragma once
// Keeps finished or cancelled URL connections referenced for a while after
// their owner let go of them, so that a connection whose owner has gone is
// never destroyed in the middle of one of its own callbacks.
#include <QPointer>

#include <functional>
#include <vector>

class QNetworkReply;

namespace Globals {

// How long a connection is kept (microseconds) and how often the list is
// swept (milliseconds).
inline constexpr double LingerMicros = 300000000.0;
inline constexpr int LingerReapIntervalMs = 1000;

// Takes over a connection whose owner has detached its handlers; nothing for
// a null connection. The first hand-over schedules a sweep.
void LingerURLConnection(QNetworkReply* conn);

// Lets go of every connection kept longer than LingerMicros (aborting it if
// it is still running) and schedules the next sweep while any remain.
void ReapLingeringURLConnections();

// The kept connections and, at the same index, the clock time at which each
// was handed over. A connection that finishes while kept deletes itself, so
// an entry may hold a null pointer until it is swept.
[[nodiscard]] const std::vector<QPointer<QNetworkReply>>& LingeringURLConnections();
[[nodiscard]] const std::vector<double>& LingeringSince();
// True while a sweep is scheduled; at most one is.
[[nodiscard]] bool LingerSweepScheduled();
// Forgets every kept connection (without letting go of it) and any
// scheduled sweep, as at process start (tests).
void LingerReset();

// How a sweep is scheduled: by default a one-shot timer on the event loop.
// Tests replace it to run sweeps by hand; an empty function restores it.
using LingerScheduler = std::function<void(int ms, std::function<void()> call)>;
void setLingerScheduler(LingerScheduler scheduler);

}  // namespace Globals
