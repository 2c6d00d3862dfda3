#pragma once
// Scoped replacements of what the network code asks the machine: which
// loopback fixtures may be reached, which addresses are the machine's own
// interfaces, and what a host name resolves to. Each restores the default
// when it goes.
#include "net/AddressPolicy.h"
#include "net/DNS.h"
#include "net/HostResolver.h"
#include "platform/dns/PlatformDNS.h"

#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// Loopback addresses that tests may connect to.
class TestAllowList {
 public:
  explicit TestAllowList(const QList<QHostAddress>& addresses) { AddressPolicy::setTestAllowList(addresses); }
  ~TestAllowList() { AddressPolicy::setTestAllowList({}); }
  TestAllowList(const TestAllowList&) = delete;
  TestAllowList& operator=(const TestAllowList&) = delete;
};

// The machine's interface addresses, replaced by a fixed list.
class TestInterfaces {
 public:
  explicit TestInterfaces(const QList<QHostAddress>& addresses) {
    AddressPolicy::setInterfaceAddressesForTests(addresses);
  }
  ~TestInterfaces() { AddressPolicy::setInterfaceAddressesForTests(std::nullopt); }
  TestInterfaces(const TestInterfaces&) = delete;
  TestInterfaces& operator=(const TestInterfaces&) = delete;
};

// Host names answered from a table; a name not in it fails to resolve.
// Counts the lookups asked for.
class TestResolver {
 public:
  explicit TestResolver(QMap<QString, QList<QHostAddress>> table) : mTable(std::move(table)) {
    HostResolver::setImplementation([this](const QString& name, QObject*, HostResolver::Done done) {
      ++mLookups;
      mNames.append(name);
      if (mSilent.contains(name.toLower())) return;
      done(mTable.value(name.toLower()));
    });
  }
  ~TestResolver() { HostResolver::setImplementation({}); }
  TestResolver(const TestResolver&) = delete;
  TestResolver& operator=(const TestResolver&) = delete;

  [[nodiscard]] int lookups() const { return mLookups; }
  // The names asked for, in order.
  [[nodiscard]] QStringList names() const { return mNames; }
  // Names whose lookups never answer.
  void setSilent(const QStringList& names) { mSilent = names; }
  void set(const QString& name, const QList<QHostAddress>& addresses) { mTable[name] = addresses; }

 private:
  QMap<QString, QList<QHostAddress>> mTable;
  QStringList mSilent;
  QStringList mNames;
  int mLookups = 0;
};

// The blocking system query of the worker lookups, replaced.
class TestSystemQuery {
 public:
  explicit TestSystemQuery(PlatformDNS::Query query) { PlatformDNS::setQueryForTests(std::move(query)); }
  ~TestSystemQuery() { PlatformDNS::setQueryForTests({}); }
  TestSystemQuery(const TestSystemQuery&) = delete;
  TestSystemQuery& operator=(const TestSystemQuery&) = delete;
};

// A resolution cache that starts and ends empty.
class TestDNSCache {
 public:
  TestDNSCache() {
    DNS::DNScache.reset();
    DNS::init();
  }
  ~TestDNSCache() { DNS::DNScache.reset(); }
  TestDNSCache(const TestDNSCache&) = delete;
  TestDNSCache& operator=(const TestDNSCache&) = delete;
};
