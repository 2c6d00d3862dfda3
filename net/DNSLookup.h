#pragma once
// The lookup that sockets waiting for the same host share. It sits in the
// resolution cache under its host while it runs; at its end it stores the
// answer in the cache and connects the waiting sockets or tells them of the
// failure.
#include "net/DNSThread.h"

#include <QPointer>

#include <memory>
#include <vector>

class TCPDNSSocket;

class DNSLookup final : public DNSThread, public std::enable_shared_from_this<DNSLookup> {
 public:
  // The sockets waiting for this lookup, in the order they joined.
  std::vector<QPointer<TCPDNSSocket>> socs;

  // Joins the socket to this lookup and starts it unless it runs. A host
  // text that is no host name fails the socket with 103 at once.
  void Lookup(const QString& host, TCPDNSSocket* socket);
  using DNSThread::Lookup;

 protected:
  void Event_Finished(const QString& host, const QString& address) override;
};
