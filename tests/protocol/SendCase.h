#pragma once
// One row of a send table: an operation with its arguments, and the bytes
// it must write for a server of either byte order.
#include "tests/protocol/CapturingSocket.h"

#include <functional>
#include <ostream>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

struct SendCase {
  const char* name;
  std::function<void(ZivezaDudazi&)> send;
  std::function<QByteArray(bool littleEndian)> expected;
};
inline void PrintTo(const SendCase& c, std::ostream* os) { *os << c.name; }

// (little-endian server, case)
using SendCaseParam = std::tuple<bool, SendCase>;

inline std::string SendCaseName(const ::testing::TestParamInfo<SendCaseParam>& info) {
  return std::string(std::get<1>(info.param).name) + (std::get<0>(info.param) ? "_LE" : "_BE");
}

// Once logged on: exactly the expected message, through the send gate.
inline void ExpectSent(const SendCaseParam& p) {
  const auto& [le, c] = p;
  CapturingSocket s(le, true);
  c.send(s);
  ASSERT_EQ(s.written.size(), 1u);
  EXPECT_EQ(s.written[0].toHex(' '), c.expected(le).toHex(' '));
  EXPECT_EQ(s.dataSent, 1);
}

// Before the logon completes: nothing, not even the gate's event.
inline void ExpectDroppedBeforeLogon(const SendCaseParam& p) {
  const auto& [le, c] = p;
  CapturingSocket s(le, false);
  c.send(s);
  EXPECT_TRUE(s.written.empty());
  EXPECT_EQ(s.dataSent, 0);
}
