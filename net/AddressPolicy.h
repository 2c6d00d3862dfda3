#pragma once
// Which network addresses the program may connect to.
//
// Two rules are built on the classification below: a Vivivu connection never
// goes to the machine itself (loopback, the unspecified address, or any
// address of the machine's own interfaces), and a fetch that a server, a room
// or a script names never goes to a non-public address. Both are applied to
// the addresses a name resolves to, and the connection is then made to the
// very address that was checked, so a name cannot be re-resolved elsewhere.
//
// Tests reach their fixtures on 127.x addresses through an allow-list that is
// empty unless a test fills it.
#include "common/HostMap.h"

#include <QHostAddress>
#include <QList>
#include <QString>

#include <optional>

class QUrl;

namespace AddressPolicy {

enum class Kind {
  Public,
  Loopback,     // 127.0.0.0/8, ::1
  Private,      // 10/8, 172.16/12, 192.168/16, fc00::/7, fec0::/10
  LinkLocal,    // 169.254/16, fe80::/10
  Shared,       // 100.64/10 (carrier-grade NAT)
  Multicast,    // 224/4, ff00::/8
  Unspecified,  // 0.0.0.0/8, ::
  Broadcast,    // 255.255.255.255
  // Special-purpose blocks that are not globally reachable: documentation,
  // benchmarking, IETF protocol assignments, reserved for future use, and
  // IPv6 space outside global unicast.
  Reserved,
  Invalid,  // not an address at all
};

// The class of an address. An IPv6 address that carries an IPv4 address
// (IPv4-mapped, IPv4-compatible, NAT64, 6to4) is classified as the IPv4
// address it carries; where the layout of a local-use NAT64 address allows
// more than one reading, the first reading that is not public decides.
[[nodiscard]] Kind classify(const QHostAddress& address);

// The IPv4 address inside an IPv4-mapped IPv6 address, else the address
// itself (scope id dropped), so equal addresses compare equal.
[[nodiscard]] QHostAddress canonical(const QHostAddress& address);

// ---- Test allow-list -------------------------------------------------------

// Replaces the allow-list. Only tests call this; outside tests it stays
// empty, and only loopback addresses are ever honoured from it.
void setTestAllowList(const QList<QHostAddress>& addresses);
[[nodiscard]] bool isTestAllowed(const QHostAddress& address);

// ---- The machine's own interfaces -----------------------------------------

// Every address, IPv4 and IPv6, of the machine's network interfaces that are
// up, loopback interfaces left out (their addresses are covered by the
// loopback class), in interface order. (The machine's main IPv4 address, one
// per interface, comes from net/NetworkInterfaces.h.)
[[nodiscard]] QList<QHostAddress> interfaceAddresses();

// Replaces the interface addresses with a fixed list (tests); nothing
// restores the real interfaces.
void setInterfaceAddressesForTests(std::optional<QList<QHostAddress>> addresses);

// ---- Rules -----------------------------------------------------------------

// True when a connection to the address would reach this machine: loopback,
// unspecified (0.0.0.0 connects to the local host on Linux) or one of the
// machine's interface addresses, also when an IPv6 address carries such an
// IPv4 address. A loopback address on the test allow-list does not count; an
// interface address always does.
[[nodiscard]] bool isOwnAddress(const QHostAddress& address);

// True when a fetch named by outside data may go to the address: public, or
// a loopback address on the test allow-list.
[[nodiscard]] bool isPublicOrTestAllowed(const QHostAddress& address);

// True when a URL named by outside data may be fetched at all, before its
// host is resolved: http or https, a host, no user name or password.
[[nodiscard]] bool isFetchableUrl(const QUrl& url);

// ---- Host texts that name the machine --------------------------------------

// The first step of the rule that a Vivivu connection never goes to the
// machine itself, taken on the host text before any lookup; isOwnAddress is
// the step after it. The block list maps each of the machine's own host
// texts (letter case ignored) to the text the connection is given instead:
// the empty text, so the attempt fails.
[[nodiscard]] const HostMap& blockList();

// Replaces the block list with "127.0.0.1", "localhost" and the machine's own
// IPv4 address (that of the lowest-numbered interface that has one; the
// empty text when none does), in this order. The first use of the list
// builds it when nothing has.
void rebuildBlockList();

// The host a Vivivu connection to `host` goes to. The current address of
// the machine's first interface joins the block list first (the machine's
// address may have changed since the list was built); then the host's entry
// is given when it has one, else the host.
[[nodiscard]] QString blockedHostReplacement(const QString& host);

}  // namespace AddressPolicy
