#include "common/ChatLogHead.h"

#include "common/Pref.h"

#include <gtest/gtest.h>

namespace {

class ChatLogHeadTest : public ::testing::Test {
 protected:
  void SetUp() override { mSavedFont = Pref::logfontmenu; }
  void TearDown() override { Pref::logfontmenu = mSavedFont; }

  // The head split at CR LF; fails when a line ends any other way.
  static QStringList lines(const QString& head) {
    EXPECT_TRUE(head.endsWith(QStringLiteral("\r\n")));
    QStringList out = head.split(QStringLiteral("\r\n"));
    EXPECT_TRUE(out.last().isEmpty());
    out.removeLast();
    for (const QString& l : out) EXPECT_FALSE(l.contains(u'\r') || l.contains(u'\n')) << l.toStdString();
    return out;
  }

  QString mSavedFont;
};

TEST_F(ChatLogHeadTest, FortyFixedLinesWithTitleAndFont) {
  Pref::logfontmenu = QStringLiteral("Arial");
  const QStringList got =
      lines(Globals::LogToFileCSS(QStringLiteral("Harbor"), QStringLiteral("Monday, 3 March 2025")));
  const QStringList expected = {
      QStringLiteral("<!DOCTYPE html>"),
      QStringLiteral("<html>"),
      QStringLiteral("<head>"),
      QStringLiteral(R"(<meta http-equiv="Content-Type" content="text/html; charset=utf-8">)"),
      QStringLiteral("<title>Harbor - Monday, 3 March 2025</title>"),
      QStringLiteral("<style>"),
      QStringLiteral("body {font-family: Arial;"),
      QStringLiteral("font-size: 9pt;}"),
      QStringLiteral("h1 {font-size: 10pt;"),
      QStringLiteral("font: bold;"),
      QStringLiteral("display: inline;}"),
      QStringLiteral("h2 {font-size: 10pt;"),
      QStringLiteral("font: bold;"),
      QStringLiteral("display: inline;"),
      QStringLiteral("font-style: italic;}"),
      QStringLiteral(".t1 {font-style: italic;"),
      QStringLiteral("color: #009600;}"),
      QStringLiteral(".t2 {color: #A0A0A0;}"),
      QStringLiteral(".c1 {color: #9F4F4F;}"),
      QStringLiteral(".c2 {color: #9F6D46;}"),
      QStringLiteral(".c3 {color: #9F8C4F;}"),
      QStringLiteral(".c4 {color: #959F4F;}"),
      QStringLiteral(".c5 {color: #769F4F;}"),
      QStringLiteral(".c6 {color: #589F4F;}"),
      QStringLiteral(".c7 {color: #4F9F64;}"),
      QStringLiteral(".c8 {color: #4F9F82;}"),
      QStringLiteral(".c9 {color: #4F9E9F;}"),
      QStringLiteral(".c10 {color: #4F809F;}"),
      QStringLiteral(".c11 {color: #4F629F;}"),
      QStringLiteral(".c12 {color: #5A4F9F;}"),
      QStringLiteral(".c13 {color: #794F9F;}"),
      QStringLiteral(".c14 {color: #974F9F;}"),
      QStringLiteral(".c15 {color: #9F4F8A;}"),
      QStringLiteral(".c16 {color: #9F4F6B;}"),
      QStringLiteral("[data-theme=dark] body{background:#1e1e1e;color:#e0e0e0;}"),
      QStringLiteral("[data-theme=dark] .t1{color:#7fc97f;}"),
      QStringLiteral("[data-theme=dark] .t2{color:#888;}"),
      QStringLiteral("</style>"),
      QStringLiteral("</head>"),
      QStringLiteral("<body>"),
  };
  ASSERT_EQ(got.size(), 40);
  for (int i = 0; i < 40; ++i) EXPECT_EQ(got[i], expected[i]) << "line " << i + 1;
}

TEST_F(ChatLogHeadTest, TitlePartsAreEscaped) {
  const QStringList got = lines(Globals::LogToFileCSS(QStringLiteral("a<b"), QStringLiteral("x")));
  EXPECT_EQ(got[4], QStringLiteral("<title>a&lt;b - x</title>"));
  const QStringList all =
      lines(Globals::LogToFileCSS(QStringLiteral(R"(</title><script>"&)"), QStringLiteral("<i>Café</i>")));
  EXPECT_EQ(all[4], QStringLiteral("<title>&lt;/title&gt;&lt;script&gt;&quot;&amp; - &lt;i&gt;Café&lt;/i&gt;</title>"));
  EXPECT_EQ(lines(Globals::LogToFileCSS({}, {}))[4], QStringLiteral("<title> - </title>"));
}

TEST_F(ChatLogHeadTest, FontNameIsUnquotedAndCannotLeaveItsValue) {
  Pref::logfontmenu = QStringLiteral("Segoe UI");
  EXPECT_EQ(lines(Globals::LogToFileCSS(QStringLiteral("s"), QStringLiteral("d")))[6],
            QStringLiteral("body {font-family: Segoe UI;"));
  Pref::logfontmenu = QStringLiteral(R"(Arial;} </style><script>"'\x)");
  const QStringList got = lines(Globals::LogToFileCSS(QStringLiteral("s"), QStringLiteral("d")));
  ASSERT_EQ(got.size(), 40);
  EXPECT_EQ(got[6], QStringLiteral("body {font-family: Arial /stylescriptx;"));
}

}  // namespace
