#include "net/AddressPolicy.h"

#include "net/NetworkInterfaces.h"
#include "tests/support/TestNetwork.h"

#include <gtest/gtest.h>

namespace {

using AddressPolicy::Kind;

struct KindCase {
  const char* address;
  Kind kind;
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << c.address; }

class Classify : public ::testing::TestWithParam<KindCase> {};

TEST_P(Classify, NamesTheAddressClass) {
  EXPECT_EQ(AddressPolicy::classify(QHostAddress(QString::fromLatin1(GetParam().address))), GetParam().kind)
      << GetParam().address;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Classify,
    ::testing::Values(
        KindCase{"8.8.8.8", Kind::Public}, KindCase{"127.0.0.1", Kind::Loopback},
        KindCase{"127.255.0.9", Kind::Loopback}, KindCase{"::1", Kind::Loopback},
        KindCase{"::ffff:127.0.0.2", Kind::Loopback}, KindCase{"10.1.2.3", Kind::Private},
        KindCase{"172.16.0.1", Kind::Private}, KindCase{"172.31.255.255", Kind::Private},
        KindCase{"172.32.0.1", Kind::Public}, KindCase{"192.168.1.20", Kind::Private},
        KindCase{"::ffff:192.168.0.1", Kind::Private}, KindCase{"fd00::2", Kind::Private},
        KindCase{"fc00::1", Kind::Private}, KindCase{"169.254.1.1", Kind::LinkLocal},
        KindCase{"fe80::1", Kind::LinkLocal}, KindCase{"100.64.0.1", Kind::Shared},
        KindCase{"100.127.255.254", Kind::Shared}, KindCase{"100.128.0.1", Kind::Public},
        KindCase{"224.0.0.1", Kind::Multicast}, KindCase{"239.255.255.250", Kind::Multicast},
        KindCase{"ff02::1", Kind::Multicast}, KindCase{"0.0.0.0", Kind::Unspecified},
        KindCase{"0.1.2.3", Kind::Unspecified}, KindCase{"::", Kind::Unspecified},
        KindCase{"255.255.255.255", Kind::Broadcast}, KindCase{"2001:4860:4860::8888", Kind::Public},
        // Documentation, benchmarking, IETF protocol assignments, future use.
        KindCase{"192.0.2.1", Kind::Reserved}, KindCase{"198.51.100.7", Kind::Reserved},
        KindCase{"203.0.113.5", Kind::Reserved}, KindCase{"198.18.0.1", Kind::Reserved},
        KindCase{"198.19.255.255", Kind::Reserved}, KindCase{"198.20.0.1", Kind::Public},
        KindCase{"198.17.255.255", Kind::Public}, KindCase{"192.0.0.8", Kind::Reserved},
        KindCase{"192.0.0.170", Kind::Reserved}, KindCase{"192.0.0.9", Kind::Public},
        KindCase{"192.0.1.1", Kind::Public}, KindCase{"192.88.99.1", Kind::Reserved},
        KindCase{"240.0.0.1", Kind::Reserved}, KindCase{"255.255.255.254", Kind::Reserved},
        KindCase{"2001:db8::1", Kind::Reserved}, KindCase{"3fff::1", Kind::Reserved},
        KindCase{"2001::1", Kind::Reserved}, KindCase{"2001:2::1", Kind::Reserved}, KindCase{"2001:1::1", Kind::Public},
        KindCase{"2001:20::1", Kind::Public}, KindCase{"2001:200::1", Kind::Public}, KindCase{"100::1", Kind::Reserved},
        KindCase{"5f00::1", Kind::Reserved}, KindCase{"::ffff:0:7f00:1", Kind::Reserved},
        // IPv4-mapped, in several spellings.
        KindCase{"::ffff:7f00:1", Kind::Loopback}, KindCase{"0:0:0:0:0:ffff:127.0.0.1", Kind::Loopback},
        KindCase{"0000:0000:0000:0000:0000:FFFF:0A00:0001", Kind::Private},
        KindCase{"::FFFF:169.254.169.254", Kind::LinkLocal}, KindCase{"::ffff:0.0.0.0", Kind::Unspecified},
        KindCase{"::ffff:198.18.0.1", Kind::Reserved}, KindCase{"::ffff:8.8.8.8", Kind::Public},
        // IPv4-compatible.
        KindCase{"::127.0.0.1", Kind::Loopback}, KindCase{"::7f00:1", Kind::Loopback},
        KindCase{"::10.0.0.1", Kind::Private}, KindCase{"::0.0.0.2", Kind::Unspecified},
        KindCase{"::8.8.8.8", Kind::Public},
        // NAT64, well-known and local-use prefixes; a local-use address is
        // also read in the shorter layouts its zero bits allow.
        KindCase{"64:ff9b::127.0.0.1", Kind::Loopback}, KindCase{"64:ff9b::a9fe:a9fe", Kind::LinkLocal},
        KindCase{"64:ff9b::192.168.1.1", Kind::Private}, KindCase{"64:ff9b::8.8.8.8", Kind::Public},
        KindCase{"64:ff9b:1::10.1.2.3", Kind::Private}, KindCase{"64:ff9b:1:ab::8.8.8.8", Kind::Public},
        KindCase{"64:ff9b:1:0:7f:0:100:0", Kind::Loopback}, KindCase{"64:ff9b:1:7f00:0:100::", Kind::Unspecified},
        KindCase{"64:ff9b:2::8.8.8.8", Kind::Reserved},
        // 6to4.
        KindCase{"2002:7f00:1::1", Kind::Loopback}, KindCase{"2002:c0a8:101::", Kind::Private},
        KindCase{"2002:a9fe:a9fe::1", Kind::LinkLocal}, KindCase{"2002:808:808::1", Kind::Public}));

TEST(AddressPolicy, InvalidAddressIsNeitherPublicNorReachable) {
  EXPECT_EQ(AddressPolicy::classify(QHostAddress()), Kind::Invalid);
  EXPECT_TRUE(AddressPolicy::isOwnAddress(QHostAddress()));
  EXPECT_FALSE(AddressPolicy::isPublicOrTestAllowed(QHostAddress()));
}

TEST(AddressPolicy, OwnAddressesAreLoopbackUnspecifiedAndEveryInterface) {
  TestInterfaces nics({QHostAddress(QStringLiteral("192.0.2.2")), QHostAddress(QStringLiteral("fd00::2")),
                       QHostAddress(QStringLiteral("10.0.0.5"))});
  for (const char* own : {"127.0.0.1", "127.0.0.2", "::1", "0.0.0.0", "::", "192.0.2.2", "::ffff:192.0.2.2", "fd00::2",
                          "10.0.0.5", "::ffff:127.0.0.1", "::ffff:7f00:1", "::127.0.0.1", "64:ff9b::127.0.0.1",
                          "64:ff9b::10.0.0.5", "64:ff9b:1::192.0.2.2", "2002:c000:202::1", "2002:7f00:1::1"})
    EXPECT_TRUE(AddressPolicy::isOwnAddress(QHostAddress(QString::fromLatin1(own)))) << own;
  for (const char* other : {"192.0.2.3", "10.0.0.6", "8.8.8.8", "fd00::3", "64:ff9b::8.8.8.8", "2002:c000:203::1"})
    EXPECT_FALSE(AddressPolicy::isOwnAddress(QHostAddress(QString::fromLatin1(other)))) << other;
}

TEST(AddressPolicy, AllowListOpensOnlyTheListedLoopbackFixtures) {
  TestInterfaces nics({QHostAddress(QStringLiteral("192.0.2.2"))});
  const QHostAddress fixture(QStringLiteral("127.0.0.2"));
  EXPECT_TRUE(AddressPolicy::isOwnAddress(fixture));
  EXPECT_FALSE(AddressPolicy::isPublicOrTestAllowed(fixture));
  {
    TestAllowList allow({fixture, QHostAddress(QStringLiteral("192.0.2.2")), QHostAddress(QStringLiteral("10.0.0.1"))});
    EXPECT_FALSE(AddressPolicy::isOwnAddress(fixture));
    EXPECT_FALSE(AddressPolicy::isOwnAddress(QHostAddress(QStringLiteral("::ffff:127.0.0.2"))));
    EXPECT_TRUE(AddressPolicy::isPublicOrTestAllowed(fixture));
    // Other loopback addresses stay closed.
    EXPECT_TRUE(AddressPolicy::isOwnAddress(QHostAddress(QStringLiteral("127.0.0.1"))));
    // Only loopback entries are honoured: an interface or private address on
    // the list stays refused.
    EXPECT_TRUE(AddressPolicy::isOwnAddress(QHostAddress(QStringLiteral("192.0.2.2"))));
    EXPECT_FALSE(AddressPolicy::isPublicOrTestAllowed(QHostAddress(QStringLiteral("10.0.0.1"))));
  }
  EXPECT_TRUE(AddressPolicy::isOwnAddress(fixture));
}

TEST(AddressPolicy, RealInterfacesLeaveOutLoopback) {
  for (const QHostAddress& a : AddressPolicy::interfaceAddresses())
    EXPECT_NE(AddressPolicy::classify(a), Kind::Loopback) << a.toString().toStdString();
}

// The host texts of the machine, checked before any lookup.
class BlockList : public ::testing::Test {
 protected:
  void TearDown() override {
    NetworkInterfaces::SetAddressesForTesting(std::nullopt);
    AddressPolicy::rebuildBlockList();
  }
  static void rebuild(const QStringList& interfaces) {
    NetworkInterfaces::SetAddressesForTesting(interfaces);
    AddressPolicy::rebuildBlockList();
  }
};

TEST_F(BlockList, TheOwnAddressIsTheLowestInterfaceWithAnIPv4Address) {
  rebuild({QStringLiteral("192.168.1.20"), QStringLiteral("10.0.0.5")});
  const HostMap& list = AddressPolicy::blockList();
  EXPECT_EQ(list.Keys(),
            (QStringList{QStringLiteral("127.0.0.1"), QStringLiteral("localhost"), QStringLiteral("192.168.1.20")}));
  for (const QString& v : list.Values()) EXPECT_TRUE(v.isEmpty());

  rebuild({QStringLiteral("fe80::1"), QStringLiteral("10.0.0.5"), QStringLiteral("172.16.0.9")});
  EXPECT_EQ(AddressPolicy::blockList().Keys().value(2), QStringLiteral("10.0.0.5"));
  EXPECT_EQ(AddressPolicy::blockList().Count(), 3);
}

TEST_F(BlockList, WithoutAnIPv4InterfaceTheThirdKeyIsEmpty) {
  for (const QStringList& interfaces : {QStringList{}, QStringList{QStringLiteral("fe80::1"), QString()}}) {
    rebuild(interfaces);
    ASSERT_EQ(AddressPolicy::blockList().Count(), 3);
    EXPECT_EQ(AddressPolicy::blockList().Keys()[2], QString());
  }
}

TEST_F(BlockList, IsRebuiltWholeAndIgnoresLetterCase) {
  rebuild({QStringLiteral("10.0.0.5")});
  // The first interface's address when a connection starts joins the list.
  NetworkInterfaces::SetAddressesForTesting(QStringList{QStringLiteral("192.168.9.9")});
  EXPECT_EQ(AddressPolicy::blockedHostReplacement(QStringLiteral("192.168.9.9")), QString());
  EXPECT_TRUE(AddressPolicy::blockList().HasKey(QStringLiteral("192.168.9.9")));
  rebuild({QStringLiteral("10.0.0.6")});
  EXPECT_FALSE(AddressPolicy::blockList().HasKey(QStringLiteral("192.168.9.9")));
  EXPECT_FALSE(AddressPolicy::blockList().HasKey(QStringLiteral("10.0.0.5")));
  EXPECT_TRUE(AddressPolicy::blockList().HasKey(QStringLiteral("LocalHost")));
  EXPECT_EQ(AddressPolicy::blockedHostReplacement(QStringLiteral("LOCALHOST")), QString());
  EXPECT_EQ(AddressPolicy::blockedHostReplacement(QStringLiteral("example.org")), QStringLiteral("example.org"));
}

}  // namespace
