#include "app/sendinfo.h"

#include <gtest/gtest.h>

namespace {

struct LineCase {
  const char* name;
  QString line;
  bool accepted;
};

class AcceptableAddressTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(AcceptableAddressTest, ChecksTheHandedOverLine) {
  EXPECT_EQ(sendinfo::IsAcceptableAddress(GetParam().line), GetParam().accepted) << GetParam().line.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Lines, AcceptableAddressTest,
    ::testing::Values(
        LineCase{"HostOnly", QStringLiteral("h"), true}, LineCase{"HostPortRoom", QStringLiteral("h:9998/12"), true},
        LineCase{"HostRoom", QStringLiteral("chat.example-1_b.org/7"), true},
        LineCase{"Ipv4Port", QStringLiteral("127.0.0.2:9998"), true},
        LineCase{"MixedCase", QStringLiteral("Chat.Example.ORG"), true},
        LineCase{"Longest", QString(250, u'a') + QStringLiteral(":99/12"), true},
        LineCase{"OneTooLong", QString(251, u'a') + QStringLiteral(":99/12"), false},
        LineCase{"Empty", QString(), false}, LineCase{"NoHost", QStringLiteral(":9998/12"), false},
        LineCase{"EmptyPort", QStringLiteral("h:/12"), false}, LineCase{"EmptyRoom", QStringLiteral("h:9998/"), false},
        LineCase{"LetterInPort", QStringLiteral("h:99x8"), false},
        LineCase{"SignedPort", QStringLiteral("h:-1"), false},
        LineCase{"LetterInRoom", QStringLiteral("h/lobby"), false},
        LineCase{"SecondSlash", QStringLiteral("h/1/2"), false},
        LineCase{"SecondColon", QStringLiteral("h:1:2"), false}, LineCase{"Blank", QStringLiteral("h h"), false},
        LineCase{"Scheme", QStringLiteral("vivivu://h"), false}, LineCase{"UserInfo", QStringLiteral("u@h"), false},
        LineCase{"Ipv6", QStringLiteral("[::1]:9998"), false}, LineCase{"CarriageReturn", QStringLiteral("h\r"), false},
        LineCase{"Nul", QStringLiteral("h") + QChar(0), false}, LineCase{"NonAscii", QStringLiteral("h\u00E9"), false},
        LineCase{"FullwidthDigit", QStringLiteral("h:\uFF11"), false}),
    [](const auto& info) { return std::string(info.param.name); });

struct ArgumentsCase {
  const char* name;
  QStringList arguments;
  std::optional<QString> address;
};

class AddressFromArgumentsTest : public ::testing::TestWithParam<ArgumentsCase> {};

TEST_P(AddressFromArgumentsTest, FindsTheLink) {
  EXPECT_EQ(sendinfo::AddressFromArguments(GetParam().arguments), GetParam().address);
}

const QString kProgram = QStringLiteral("/opt/quillhaven/quillhaven");

INSTANTIATE_TEST_SUITE_P(
    Arguments, AddressFromArgumentsTest,
    ::testing::Values(
        ArgumentsCase{"None", {kProgram}, std::nullopt},
        ArgumentsCase{"NoLink", {kProgram, QStringLiteral("--verbose"), QStringLiteral("h:9998")}, std::nullopt},
        ArgumentsCase{"Plain", {kProgram, QStringLiteral("vivivu://h:9998/12")}, QStringLiteral("h:9998/12")},
        ArgumentsCase{"AnyCase", {kProgram, QStringLiteral("ViViVu://Host")}, QStringLiteral("Host")},
        ArgumentsCase{
            "LaterItem", {kProgram, QStringLiteral("-x"), QStringLiteral("VIVIVU://h/3")}, QStringLiteral("h/3")},
        ArgumentsCase{
            "FirstOfTwo", {kProgram, QStringLiteral("vivivu://a"), QStringLiteral("vivivu://b")}, QStringLiteral("a")},
        ArgumentsCase{"InsideAnItem", {kProgram, QStringLiteral("--url=vivivu://h:1")}, QStringLiteral("h:1")},
        ArgumentsCase{"EmptyAfterScheme", {kProgram, QStringLiteral("vivivu://")}, QString()},
        ArgumentsCase{"EndsAtLineBreak", {kProgram, QStringLiteral("vivivu://h:1\nx:2")}, QStringLiteral("h:1")},
        ArgumentsCase{"CutTo256", {kProgram, QStringLiteral("vivivu://") + QString(300, u'a')}, QString(256, u'a')},
        ArgumentsCase{"ProgramPathIsNoArgument", {QStringLiteral("/tmp/vivivu://h/quillhaven")}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
