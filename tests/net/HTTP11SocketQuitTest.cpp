// Quitting with a request in flight: the program still ends cleanly. The
// helper program quits at that moment and ends as the program does; it is
// built with the same sanitizers as the tests, which fail it for anything
// of the client destroyed after the application or never freed.
#include <QProcess>

#include <gtest/gtest.h>

namespace {

class HTTP11SocketQuit : public ::testing::TestWithParam<const char*> {};

TEST_P(HTTP11SocketQuit, EndsCleanly) {
  QProcess helper;
  helper.start(QStringLiteral(QH_QUIT_HELPER), {QLatin1String(GetParam())});
  ASSERT_TRUE(helper.waitForFinished(60000));
  const QByteArray errors = helper.readAllStandardError();
  EXPECT_EQ(helper.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(helper.exitCode(), 0) << errors.data();
  EXPECT_EQ(helper.readAllStandardOutput().trimmed(), "quit");
  EXPECT_FALSE(errors.contains("Sanitizer") || errors.contains("runtime error")) << errors.data();
}

INSTANTIATE_TEST_SUITE_P(Moments, HTTP11SocketQuit,
                         ::testing::Values("pending", "answered", "securePending", "urlPending"));

}  // namespace
