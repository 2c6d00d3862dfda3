#include "platform/dns/PlatformDNS.h"

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <mutex>

namespace PlatformDNS {

namespace {

std::mutex& queryLock() {
  static std::mutex m;
  return m;
}

Query& injected() {
  static Query q;
  return q;
}

QList<QHostAddress> systemQuery(const QByteArray& name) {
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* list = nullptr;
  QList<QHostAddress> found;
  if (getaddrinfo(name.constData(), nullptr, &hints, &list) != 0 || !list) return found;
  for (const addrinfo* ai = list; ai; ai = ai->ai_next) {
    if (ai->ai_family != AF_INET || !ai->ai_addr) continue;
    const auto* sin = reinterpret_cast<const sockaddr_in*>(ai->ai_addr);
    const QHostAddress a(ntohl(sin->sin_addr.s_addr));
    if (!found.contains(a)) found.append(a);
  }
  freeaddrinfo(list);
  return found;
}

}  // namespace

QList<QHostAddress> queryA(const QByteArray& name) {
  Query q;
  {
    std::lock_guard lock(queryLock());
    q = injected();
  }
  return q ? q(name) : systemQuery(name);
}

void setQueryForTests(Query query) {
  std::lock_guard lock(queryLock());
  injected() = std::move(query);
}

}  // namespace PlatformDNS
