#include "protocol/ZivezaDudazi.h"

#include "common/Clock.h"

ZivezaDudazi::ZivezaDudazi(QObject* parent) : TCPDNSSocket(parent) {}
ZivezaDudazi::~ZivezaDudazi() = default;

ByteBlock ZivezaDudazi::NewMessage(quint32 code, qsizetype size, qint64 reference) const {
  ByteBlock message(size);
  message.LittleEndian = servertype;
  message.setUInt32Value(0, code);
  message.setInt32Value(4, qint32(size - 12));
  message.setInt32Value(8, qint32(quint32(quint64(reference))));
  return message;
}

void ZivezaDudazi::Write(const QByteArray& data) { TCPDNSSocket::Write(data); }

void ZivezaDudazi::SENDTOSERVER(const QByteArray& message) {
  if (!fullyloggedin) return;
  DataSent();
  Write(message);
  lastOutboundTicks = Clock::Ticks();
}

void ZivezaDudazi::Event_Connected() { Connected(); }

void ZivezaDudazi::Event_DataAvailable() {}
