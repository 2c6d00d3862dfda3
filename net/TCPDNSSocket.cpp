#include "net/TCPDNSSocket.h"

TCPDNSSocket::TCPDNSSocket(QObject* parent) : QObject(parent) {}
TCPDNSSocket::~TCPDNSSocket() = default;
