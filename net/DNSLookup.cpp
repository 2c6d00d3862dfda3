#include "net/DNSLookup.h"

#include "net/AddressPolicy.h"
#include "net/DNS.h"
#include "net/TCPDNSSocket.h"

void DNSLookup::Lookup(const QString& host, TCPDNSSocket* socket) {
  if (!DNS::isHostOrIP(host)) {
    socket->cachedDNSused = false;
    socket->DoError(103);
    return;
  }
  socs.emplace_back(socket);
  DNSThread::Lookup(host);
}

void DNSLookup::Event_Finished(const QString& host, const QString& address) {
  // Replacing the cache entry may drop the last reference to this object.
  const std::shared_ptr<DNSLookup> self = shared_from_this();
  const bool found = DNS::isIpAddress(address);
  // An answer that names the machine itself is not remembered, so a later
  // socket meets the same refusal rather than a harmless-looking first address.
  bool remember = found;
  for (const QHostAddress& a : addresses)
    if (AddressPolicy::isOwnAddress(a)) remember = false;
  if (remember)
    DNS::setCached(host, address);
  else
    DNS::removeCached(host);

  // Sockets that join during the walk (from an event raised here) are
  // visited by it too.
  for (size_t i = 0; i < socs.size(); ++i) {
    TCPDNSSocket* s = socs[i];
    if (!s) continue;
    s->cachedDNSused = false;
    if (s->dnsThread.get() != this) continue;  // closed or moved on since it joined
    if (found) {
      s->closeDNS();
      s->connectResolved(address, addresses);
    } else {
      s->DoError(103);
    }
  }
  socs.clear();
}
