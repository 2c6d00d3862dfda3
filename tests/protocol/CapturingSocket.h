#pragma once
// A session socket that keeps what it would send instead of sending it, so
// messages are checked byte for byte without a server.
#include "protocol/ZivezaDudazi.h"

#include <vector>

class CapturingSocket final : public ZivezaDudazi {
 public:
  CapturingSocket(bool littleEndian, bool loggedIn) {
    servertype = littleEndian;
    fullyloggedin = loggedIn;
  }

  void Write(const QByteArray& data) override { written.push_back(data); }

  std::vector<QByteArray> written;
  int dataSent = 0;

 protected:
  void DataSent() override { ++dataSent; }
};
