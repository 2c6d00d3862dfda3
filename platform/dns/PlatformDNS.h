#pragma once
// The system's IPv4 name query. It blocks, so callers run it on a worker
// thread; it cannot be cancelled.
#include <QHostAddress>
#include <QList>
#include <QString>

#include <functional>

namespace PlatformDNS {

// A blocking query: the IPv4 addresses of the name, in the resolver's order;
// empty when the name does not resolve to any.
using Query = std::function<QList<QHostAddress>(const QByteArray& name)>;

// Runs the query in force (the system's, or the one set for tests). Safe to
// call from any thread.
[[nodiscard]] QList<QHostAddress> queryA(const QByteArray& name);

// Replaces the query (tests); an empty one restores the system's. Set it
// only while no query runs.
void setQueryForTests(Query query);

}  // namespace PlatformDNS
