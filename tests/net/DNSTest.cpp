#include "net/DNS.h"
#include "net/NetworkInterfaces.h"

#include <QHostAddress>

#include <gtest/gtest.h>

namespace {

TEST(DNS, IsIpAddressWantsExactlyFourDigitRuns) {
  struct Row {
    const char* text;
    bool ip;
  };
  const Row rows[] = {
      {"10.0.0.1", true}, {"999.1.1.1", true}, {"0.0.0.0", true},    {"1.2.3", false},     {"1.2.3.4.5", false},
      {"1..2.3", false},  {".1.2.3", false},   {"1.2.3.", false},    {"1.2.3.4\n", false}, {" 1.2.3.4", false},
      {"a.b.c.d", false}, {"::1", false},      {"localhost", false}, {"", false},
  };
  for (const Row& r : rows) EXPECT_EQ(DNS::isIpAddress(QString::fromLatin1(r.text)), r.ip) << r.text;
  // Digits of other scripts are not decimal digits here.
  EXPECT_FALSE(DNS::isIpAddress(QStringLiteral("\u0661.2.3.4")));
}

TEST(NetworkInterfaces, ListsOnlyUpNonLoopbackIPv4Addresses) {
  NetworkInterfaces::SetAddressesForTesting(std::nullopt);
  for (const QString& text : NetworkInterfaces::IPAddresses()) {
    const QHostAddress address(text);
    EXPECT_EQ(address.protocol(), QAbstractSocket::IPv4Protocol) << text.toStdString();
    EXPECT_FALSE(address.isLoopback()) << text.toStdString();
  }
  NetworkInterfaces::SetAddressesForTesting(QStringList{QStringLiteral("fe80::1"), QStringLiteral("10.0.0.5")});
  EXPECT_EQ(NetworkInterfaces::IPAddresses(), (QStringList{QStringLiteral("fe80::1"), QStringLiteral("10.0.0.5")}));
  NetworkInterfaces::SetAddressesForTesting(std::nullopt);
}

}  // namespace
