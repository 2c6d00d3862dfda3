#pragma once
// A TCP (or TLS) connection with its own name resolution. The Vivivu session
// socket and the room build on it.
#include <QObject>
#include <QString>

class TCPDNSSocket : public QObject {
  Q_OBJECT
 public:
  explicit TCPDNSSocket(QObject* parent = nullptr);
  ~TCPDNSSocket() override;

  // The host to connect to (a name or an address) and the port.
  QString Address;
  qint64 Port = 0;
};
