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

// The kept connections and, at the same index, the clock time at which each
// was handed over. A connection that finishes while kept deletes itself, so
// an entry may hold a null pointer until it is swept.
inline std::vector<QPointer<QNetworkReply>> mLingerConns;
inline std::vector<double> mLingerAt;
// True while a sweep is scheduled; at most one is.
inline bool mLingerArmed = false;

// Takes over a connection whose owner has detached its handlers; nothing for
// a null connection. The first hand-over schedules a sweep.
void LingerURLConnection(QNetworkReply* conn);

// Lets go of every connection kept longer than LingerMicros (aborting it if
// it is still running) and schedules the next sweep while any remain.
void ReapLingeringURLConnections();

// How a sweep is scheduled: by default a one-shot timer on the event loop.
// Tests replace it to run sweeps by hand; an empty function restores it.
using LingerScheduler = std::function<void(int ms, std::function<void()> call)>;
void setLingerScheduler(LingerScheduler scheduler);

}  // namespace Globals
