#pragma once
// Scoped replacements of what the network code asks the machine: which
// loopback fixtures may be reached, which addresses are the machine's own
// interfaces, and what a host name resolves to. Each restores the default
// when it goes.
#include "net/AddressPolicy.h"
#include "net/HostResolver.h"

#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QString>

// Loopback addresses that tests may connect to.
class TestAllowList {
 public:
  explicit TestAllowList(const QList<QHostAddress>& addresses) {
    AddressPolicy::setTestAllowList(addresses);
  }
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
      done(mTable.value(name.toLower()));
    });
  }
  ~TestResolver() { HostResolver::setImplementation({}); }
  TestResolver(const TestResolver&) = delete;
  TestResolver& operator=(const TestResolver&) = delete;

  [[nodiscard]] int lookups() const { return mLookups; }

 private:
  QMap<QString, QList<QHostAddress>> mTable;
  int mLookups = 0;
};
