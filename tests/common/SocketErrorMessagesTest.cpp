#include "common/SocketErrorMessages.h"

#include <gtest/gtest.h>

namespace {

struct MessageCase {
  qint64 code;
  const char* message;
};

void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.code; }

class ErrorMessage : public ::testing::TestWithParam<MessageCase> {};

TEST_P(ErrorMessage, NamesTheFailure) {
  EXPECT_EQ(Globals::errormsg(GetParam().code), QString::fromUtf8(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(
    Codes, ErrorMessage,
    ::testing::Values(
        MessageCase{0, "Unknown connection error"},
        MessageCase{22, "The server did not respond. Check your internet connection or try another network. (22)"},
        MessageCase{100, "Error Open Transport is not installed?!"}, MessageCase{102, "Connection was closed."},
        MessageCase{103, "Server not found (Bad address?)"}, MessageCase{105, "Error address is already in use."},
        MessageCase{106, "Error socket is in an invalid state!"}, MessageCase{107, "Error invalid port."},
        MessageCase{108, "Connection was closed. (108)"}, MessageCase{-1, "Connection has timed out!"},
        MessageCase{5, "Socket error: 5"}, MessageCase{-2, "Socket error: -2"},
        MessageCase{100000, "Socket error: 100000"}));

}  // namespace
