#include "net/AddressPolicy.h"

#include "net/DNS.h"
#include "net/NetworkInterfaces.h"

#include <QUrl>

#include <array>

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

struct Block {
  const char* network;
  int bits;
  Kind kind;
};

// The special-purpose blocks, after the IANA IPv4 and IPv6 Special-Purpose
// Address Registries
//   https://www.iana.org/assignments/iana-ipv4-special-registry/
//   https://www.iana.org/assignments/iana-ipv6-special-registry/
// with multicast from the IANA multicast address space registries and
// global unicast (2000::/3) from the IANA IPv6 Address Space registry. A
// block counts as public only where the registry calls it globally
// reachable. An address belongs to the first row that holds it, so the
// globally reachable rows inside a wider block come first. An IPv4 address
// in no row is public.
constexpr Block kV4Blocks[] = {
    {"192.0.0.9", 32, Kind::Public},    // Port Control Protocol anycast
    {"192.0.0.10", 32, Kind::Public},   // TURN relay anycast
    {"0.0.0.0", 8, Kind::Unspecified},  // "this network"
    {"10.0.0.0", 8, Kind::Private},       {"100.64.0.0", 10, Kind::Shared},
    {"127.0.0.0", 8, Kind::Loopback},     {"169.254.0.0", 16, Kind::LinkLocal},
    {"172.16.0.0", 12, Kind::Private},    {"192.0.0.0", 24, Kind::Reserved},   // IETF protocol assignments
    {"192.0.2.0", 24, Kind::Reserved},                                         // documentation (TEST-NET-1)
    {"192.88.99.0", 24, Kind::Reserved},                                       // deprecated 6to4 relay anycast
    {"192.168.0.0", 16, Kind::Private},   {"198.18.0.0", 15, Kind::Reserved},  // benchmarking
    {"198.51.100.0", 24, Kind::Reserved},                                      // documentation (TEST-NET-2)
    {"203.0.113.0", 24, Kind::Reserved},                                       // documentation (TEST-NET-3)
    {"224.0.0.0", 4, Kind::Multicast},    {"255.255.255.255", 32, Kind::Broadcast},
    {"240.0.0.0", 4, Kind::Reserved},  // reserved for future use
};

// IPv6 rows; the forms that carry an IPv4 address are read before these.
constexpr Block kV6Blocks[] = {
    {"::", 128, Kind::Unspecified},     {"::1", 128, Kind::Loopback},
    {"2001:1::1", 128, Kind::Public},    // Port Control Protocol anycast
    {"2001:1::2", 128, Kind::Public},    // TURN relay anycast
    {"2001:1::3", 128, Kind::Public},    // DNS-SD service registration anycast
    {"2001:3::", 32, Kind::Public},      // AMT
    {"2001:4:112::", 48, Kind::Public},  // AS112-v6
    {"2001:20::", 28, Kind::Public},     // ORCHIDv2
    {"2001:30::", 28, Kind::Public},     // drone remote ID
    {"2001::", 23, Kind::Reserved},      // IETF protocol assignments (Teredo, benchmarking, ...)
    {"2001:db8::", 32, Kind::Reserved},  // documentation
    {"3fff::", 20, Kind::Reserved},      // documentation
    {"fc00::", 7, Kind::Private},        // unique local
    {"fec0::", 10, Kind::Private},       // site-local (deprecated)
    {"fe80::", 10, Kind::LinkLocal},    {"ff00::", 8, Kind::Multicast},
    {"2000::", 3, Kind::Public},  // global unicast
    {"::", 0, Kind::Reserved},    // the rest is reserved by the IETF
};

struct Subnet {
  QHostAddress network;
  int bits;
  Kind kind;
};

template <std::size_t N>
QList<Subnet> subnets(const Block (&blocks)[N]) {
  QList<Subnet> out;
  for (const Block& b : blocks) out.append({QHostAddress(QLatin1String(b.network)), b.bits, b.kind});
  return out;
}

Kind inTable(const QHostAddress& address, const QList<Subnet>& table, Kind otherwise) {
  for (const Subnet& s : table)
    if (address.isInSubnet(s.network, s.bits)) return s.kind;
  return otherwise;
}

Kind classifyV4(quint32 a) {
  static const QList<Subnet> table = subnets(kV4Blocks);
  return inTable(QHostAddress(a), table, Kind::Public);
}

using Octets = std::array<int, 4>;

quint32 v4At(const Q_IPV6ADDR& b, const Octets& at) {
  quint32 v = 0;
  for (int i : at) v = v << 8 | b[i];
  return v;
}

bool zeroFrom(const Q_IPV6ADDR& b, int from, int to) {
  for (int i = from; i < to; ++i)
    if (b[i] != 0) return false;
  return true;
}

// The IPv4 addresses an IPv6 address stands for, when it is one of the forms
// that carry one: IPv4-mapped (::ffff:0:0/96), IPv4-compatible (::/96, the
// unspecified and loopback addresses left out), NAT64 (well-known
// 64:ff9b::/96, local-use 64:ff9b:1::/48) and 6to4 (2002::/16, the relay's
// IPv4 address after the prefix).
QList<quint32> carriedV4(const Q_IPV6ADDR& b) {
  const quint32 low = v4At(b, {12, 13, 14, 15});
  if (zeroFrom(b, 0, 10) && b[10] == 0xFF && b[11] == 0xFF) return {low};
  if (zeroFrom(b, 0, 12)) return low > 1 ? QList<quint32>{low} : QList<quint32>{};
  if (b[0] == 0x20 && b[1] == 0x02) return {v4At(b, {2, 3, 4, 5})};
  if (b[0] != 0x00 || b[1] != 0x64 || b[2] != 0xFF || b[3] != 0x9B) return {};
  if (zeroFrom(b, 4, 12)) return {low};
  if (b[4] != 0x00 || b[5] != 0x01) return {};
  // The local-use prefix may hold translation prefixes of /48 to /96. A
  // /96 one carries the address in the last 32 bits; a shorter one places
  // it around the zero byte 8 and zeroes what follows (RFC 6052, 2.2). Every
  // layout the bits fit is a reading.
  QList<quint32> readings{low};
  struct Layout {
    Octets at;
    int suffix;
  };
  static constexpr Layout layouts[] = {{{6, 7, 9, 10}, 11}, {{7, 9, 10, 11}, 12}, {{9, 10, 11, 12}, 13}};
  if (b[8] == 0)
    for (const Layout& l : layouts)
      if (zeroFrom(b, l.suffix, 16)) readings.append(v4At(b, l.at));
  return readings;
}

Kind classifyV6(const Q_IPV6ADDR& b) {
  const QList<quint32> carried = carriedV4(b);
  if (!carried.isEmpty()) {
    for (quint32 v4 : carried)
      if (const Kind k = classifyV4(v4); k != Kind::Public) return k;
    return Kind::Public;
  }
  static const QList<Subnet> table = subnets(kV6Blocks);
  return inTable(QHostAddress(b), table, Kind::Reserved);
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
  const QHostAddress a = canonical(address);
  QList<QHostAddress> readings{a};
  if (a.protocol() == QAbstractSocket::IPv6Protocol)
    for (quint32 v4 : carriedV4(a.toIPv6Address())) readings.append(QHostAddress(v4));
  const QList<QHostAddress> own = interfaceAddresses();
  for (const QHostAddress& r : readings) {
    const Kind kind = classify(r);
    if (kind == Kind::Invalid || kind == Kind::Unspecified) return true;
    if (kind == Kind::Loopback && !isTestAllowed(r)) return true;
    for (const QHostAddress& o : own)
      if (canonical(o) == r) return true;
  }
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

namespace {

std::optional<HostMap>& blockListState() {
  static std::optional<HostMap> list;
  return list;
}

HostMap& builtBlockList() {
  if (!blockListState()) rebuildBlockList();
  return *blockListState();
}

}  // namespace

const HostMap& blockList() { return builtBlockList(); }

void rebuildBlockList() {
  QString ownAddress;
  for (const QString& text : NetworkInterfaces::IPAddresses()) {
    if (DNS::isIpAddress(text)) {
      ownAddress = text;
      break;
    }
  }
  HostMap list;
  list.setValue(QStringLiteral("127.0.0.1"), QString());
  list.setValue(QStringLiteral("localhost"), QString());
  list.setValue(ownAddress, QString());
  blockListState() = std::move(list);
}

QString blockedHostReplacement(const QString& host) {
  HostMap& list = builtBlockList();
  const QStringList interfaces = NetworkInterfaces::IPAddresses();
  if (!interfaces.isEmpty()) list.setValue(interfaces.first(), QString());
  return list.Lookup(host, host);
}

}  // namespace AddressPolicy
