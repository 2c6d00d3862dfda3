#include "net/NetworkInterfaces.h"

#include <QHostAddress>
#include <QNetworkInterface>

namespace NetworkInterfaces {
namespace {
std::optional<QStringList>& injected() {
  static std::optional<QStringList> list;
  return list;
}
}  // namespace

QList<QList<QHostAddress>> UpInterfaceAddresses() {
  QList<QList<QHostAddress>> out;
  for (const QNetworkInterface& nif : QNetworkInterface::allInterfaces()) {
    // Loopback comes first on Linux and would hide the real address.
    const auto flags = nif.flags();
    if (!flags.testFlag(QNetworkInterface::IsUp) || flags.testFlag(QNetworkInterface::IsLoopBack)) continue;
    QList<QHostAddress> addresses;
    for (const QNetworkAddressEntry& entry : nif.addressEntries()) addresses.append(entry.ip());
    out.append(addresses);
  }
  return out;
}

QStringList IPAddresses() {
  if (injected()) return *injected();
  QStringList out;
  for (const QList<QHostAddress>& addresses : UpInterfaceAddresses()) {
    for (const QHostAddress& ip : addresses) {
      if (ip.protocol() == QAbstractSocket::IPv4Protocol) {
        out.append(ip.toString());
        break;
      }
    }
  }
  return out;
}

void SetAddressesForTesting(std::optional<QStringList> addresses) { injected() = std::move(addresses); }

}  // namespace NetworkInterfaces
