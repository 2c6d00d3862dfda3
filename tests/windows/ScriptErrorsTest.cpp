#include "windows/ScriptErrors.h"

#include "app/DiagnosticsHookup.h"
#include "protocol/PacketLog.h"
#include "protocol/ZivezaDudazi.h"
#include "tests/support/DiagnosticsFixture.h"
#include "tests/support/TestVivivuServer.h"
#include "ui/ChatLog.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

class PacketLogWindow : public DiagnosticsTest {
 protected:
  PacketLogWindow() { DiagnosticsHookup::Install(); }
  ~PacketLogWindow() override {
    PacketLog::SetSink({});
    delete static_cast<QObject*>(ScriptErrors::existing());
  }
};

class LoggingSocket final : public ZivezaDudazi {};

TEST_F(PacketLogWindow, SentMessagesAppearInTheScriptErrorsLogAsPlainText) {
  LoggingSocket s;
  s.logpackets = 1;
  s.Write(TestVivivuServer::frame(MessageCode::Talk, 5, QByteArray("\x01\x02\xFF", 3), false));
  s.Write(TestVivivuServer::frame(0x3C623E00, 0, "<i>", false));  // "<b>" as a code
  ScriptErrors* window = ScriptErrors::existing();
  ASSERT_NE(window, nullptr);
  const QString text = window->edtScriptErrorssLog->toPlainText();
  EXPECT_TRUE(text.startsWith(QString::fromLatin1(TestVivivuServer::codeBytes(MessageCode::Talk, false) + "[3][5]")))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("\\x01\\x02\\xFF")));
  EXPECT_TRUE(text.contains(QStringLiteral("<b>[3][0]")));
  EXPECT_TRUE(text.contains(QStringLiteral("\\x3C\\x69\\x3E")));

  // The label is green, the text in the log's own colour.
  QTextCursor cursor(window->edtScriptErrorssLog->document());
  cursor.setPosition(1);
  EXPECT_EQ(cursor.charFormat().foreground().color(), QColor(0x00, 0xAA, 0x00));
}

}  // namespace
