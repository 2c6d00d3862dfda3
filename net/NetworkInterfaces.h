#pragma once
// The machine's own network addresses, as the connection checks need them:
// one IPv4 address text per interface that is up, loopback left out, in the
// system's order. Index 0 is the machine's main address.
#include <QHostAddress>
#include <QList>
#include <QStringList>

#include <optional>

namespace NetworkInterfaces {

[[nodiscard]] QStringList IPAddresses();

// Every address of each interface that is up, loopback left out, one list
// per interface in the system's order. (Not affected by the test list.)
[[nodiscard]] QList<QList<QHostAddress>> UpInterfaceAddresses();

// For tests: IPAddresses() returns exactly this list (each text as an
// interface would report it) until called with nothing.
void SetAddressesForTesting(std::optional<QStringList> addresses);

}  // namespace NetworkInterfaces
