#pragma once
// Turns a host name into addresses without blocking the event loop. The
// sockets ask here, so that tests can answer with addresses of their own and
// no test depends on the machine's name service.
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
// then.
void lookup(const QString& name, QObject* context, Done done);

// Replaces the resolver (tests); an empty one restores the system's.
void setImplementation(Impl impl);

}  // namespace HostResolver
