#pragma once
// Turns a host name into addresses without blocking the event loop: the
// system's query runs on a worker thread of its own and its answer comes
// back to the main thread by a queued call. Tests can answer with addresses
// of their own, so that no test depends on the machine's name service.
#include <QHostAddress>
#include <QList>
#include <QString>

#include <functional>

class QObject;

namespace HostResolver {

using Done = std::function<void(const QList<QHostAddress>& addresses)>;
using Impl = std::function<void(const QString& name, QObject* context, Done done)>;

// Looks the name up; `done` runs later on the main thread with the addresses
// found (empty when the lookup failed), and never when `context` is gone by
// then. The system's query cannot be cancelled: a worker whose receiver has
// gone finishes on its own and its answer is dropped.
void lookup(const QString& name, QObject* context, Done done);

// Replaces the resolver (tests); an empty one restores the system's.
void setImplementation(Impl impl);

}  // namespace HostResolver
