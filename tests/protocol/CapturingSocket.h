#pragma once
// A session socket that keeps what it would send instead of sending it, so
// messages are checked byte for byte without a server. It also keeps whether
// the packet log was to withhold each body, and the order of the gate's
// DataSent event and the writes.
#include "protocol/ZivezaDudazi.h"

#include <QString>

#include <vector>

class CapturingSocket final : public ZivezaDudazi {
 public:
  CapturingSocket(bool littleEndian, bool loggedIn) {
    servertype = littleEndian;
    fullyloggedin = loggedIn;
  }

  void Write(const QByteArray& data) override {
    events.push_back(QStringLiteral("Write"));
    written.push_back(data);
    withheld.push_back(logWithholdBody);
  }

  std::vector<QByteArray> written;
  std::vector<bool> withheld;
  std::vector<QString> events;
  int dataSent = 0;

 protected:
  void DataSent() override {
    events.push_back(QStringLiteral("DataSent"));
    ++dataSent;
  }
};
