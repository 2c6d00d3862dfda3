#include "net/AddressPolicy.h"

#include "net/NetworkInterfaces.h"

#include <QUrl>

namespace AddressPolicy {

namespace {

QList<QHostAddress>& allowList() {
  static QList<QHostAddress> list;
  return list;
}

std::optional<QList<QHostAddress>>& injectedInterfaces() {
  static std::optional<QList<QHostAddress>> list;
  return list;
}

bool inV4(quint32 a, quint32 net, int bits) {
  const quint32 mask = bits == 0 ? 0 : ~quint32(0) << (32 - bits);
  return (a & mask) == (net & mask);
}

Kind classifyV4(quint32 a) {
  if (inV4(a, 0x00000000u, 8)) return Kind::Unspecified;
  if (inV4(a, 0x7F000000u, 8)) return Kind::Loopback;
  if (inV4(a, 0x0A000000u, 8) || inV4(a, 0xAC100000u, 12) || inV4(a, 0xC0A80000u, 16))
    return Kind::Private;
  if (inV4(a, 0xA9FE0000u, 16)) return Kind::LinkLocal;
  if (inV4(a, 0x64400000u, 10)) return Kind::Shared;
  if (a == 0xFFFFFFFFu) return Kind::Broadcast;
  if (inV4(a, 0xE0000000u, 4)) return Kind::Multicast;
  return Kind::Public;
}

Kind classifyV6(const Q_IPV6ADDR& b) {
  bool allZero = true;
  for (int i = 0; i < 15; ++i) allZero = allZero && b[i] == 0;
  if (allZero && b[15] == 0) return Kind::Unspecified;
  if (allZero && b[15] == 1) return Kind::Loopback;
  if (b[0] == 0xFF) return Kind::Multicast;
  if (b[0] == 0xFE && (b[1] & 0xC0) == 0x80) return Kind::LinkLocal;
  if (b[0] == 0xFE && (b[1] & 0xC0) == 0xC0) return Kind::Private;  // site-local
  if ((b[0] & 0xFE) == 0xFC) return Kind::Private;                   // unique local
  return Kind::Public;
}

}  // namespace

QHostAddress canonical(const QHostAddress& address) {
  if (address.protocol() == QAbstractSocket::IPv6Protocol) {
    bool ok = false;
    const quint32 v4 = address.toIPv4Address(&ok);  // true only for ::ffff:a.b.c.d
    if (ok) return QHostAddress(v4);
    return QHostAddress(address.toIPv6Address());
  }
  return address;
}

Kind classify(const QHostAddress& address) {
  const QHostAddress a = canonical(address);
  switch (a.protocol()) {
    case QAbstractSocket::IPv4Protocol: return classifyV4(a.toIPv4Address());
    case QAbstractSocket::IPv6Protocol: return classifyV6(a.toIPv6Address());
    default: return Kind::Invalid;
  }
}

void setTestAllowList(const QList<QHostAddress>& addresses) {
  allowList().clear();
  for (const QHostAddress& a : addresses) allowList().append(canonical(a));
}

bool isTestAllowed(const QHostAddress& address) {
  if (allowList().isEmpty() || classify(address) != Kind::Loopback) return false;
  return allowList().contains(canonical(address));
}

QList<QHostAddress> interfaceAddresses() {
  if (injectedInterfaces()) return *injectedInterfaces();
  QList<QHostAddress> out;
  for (const QList<QHostAddress>& addresses : NetworkInterfaces::UpInterfaceAddresses()) out.append(addresses);
  return out;
}

void setInterfaceAddressesForTests(std::optional<QList<QHostAddress>> addresses) {
  injectedInterfaces() = std::move(addresses);
}

bool isOwnAddress(const QHostAddress& address) {
  const Kind kind = classify(address);
  if (kind == Kind::Invalid || kind == Kind::Unspecified) return true;
  if (kind == Kind::Loopback && !isTestAllowed(address)) return true;
  const QHostAddress a = canonical(address);
  const auto own = interfaceAddresses();
  for (const QHostAddress& o : own)
    if (canonical(o) == a) return true;
  return false;
}

bool isPublicOrTestAllowed(const QHostAddress& address) {
  const Kind kind = classify(address);
  return kind == Kind::Public || (kind == Kind::Loopback && isTestAllowed(address));
}

bool isFetchableUrl(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty() &&
         url.userInfo().isEmpty();
}

}  // namespace AddressPolicy
