#include "common/ScriptSandbox.h"

#include <gtest/gtest.h>

TEST(ScriptSandbox, FileNamesThatStayInsideTheirFolderPass) {
  const QString accepted[] = {
      u"a"_qs.repeated(128),
      u"a.txt"_qs,
      u"Sounds/bell.wav"_qs,
      u"Sounds\\bell.wav"_qs,
      u"COM0"_qs,
      u"COM10"_qs,
      u"CONSOLE.txt"_qs,
      u"LPTX"_qs,
      u"\u00E9\u00E8\u00EA\u00E0\u00E7\u00F1"_qs,  // accented letters only
      u"\u00E9"_qs.repeated(64),                   // 128 bytes in UTF-8
      u"a\u007Fb.png"_qs,                          // 127 is no control byte here
      u"Pictures/sub/x.y.z.png"_qs,
      u"my file (2).gif"_qs,
  };
  for (const QString& name : accepted) EXPECT_TRUE(Globals::ValidateScriptFilename(name)) << name.toStdString();
}

TEST(ScriptSandbox, FileNamesThatCouldLeaveTheFolderOrNameADeviceAreRefused) {
  const QString refused[] = {
      QString(),
      u"a"_qs.repeated(129),
      u"\u00E9"_qs.repeated(65),  // 65 characters but 130 bytes
      u"a\tb.wav"_qs,
      u"a\nb.wav"_qs,
      u"a\rb.wav"_qs,
      QString(QChar(0)) + u"a"_qs,
      u"/a.txt"_qs,
      u"\\a.txt"_qs,
      u"C:a.txt"_qs,
      u"a:stream"_qs,
      u".a"_qs,
      u".."_qs,
      u"a/.b"_qs,
      u"a/../b"_qs,
      u"a\\..\\b"_qs,
      u"a//b"_qs,
      u"a/"_qs,
      u"a\\"_qs,
      u"con"_qs,
      u"Con.wav"_qs,
      u"nul.tar.gz"_qs,
      u"PRN"_qs,
      u"Sounds/aux.mid"_qs,
      u"COM1.txt"_qs,
      u"com9"_qs,
      u"lpt9"_qs,
      u"LPT1.a.b"_qs,
  };
  for (const QString& name : refused) EXPECT_FALSE(Globals::ValidateScriptFilename(name)) << name.toStdString();
}

TEST(ScriptSandbox, PrivateAndLoopbackQuadsAreRefusedAndPublicOnesAllowed) {
  const char* refused[] = {"10.1.2.3",    "127.0.0.1",       "0.1.2.3",        "0.0.0.0",
                           "169.254.9.9", "172.16.0.1",      "172.31.255.255", "192.168.0.10",
                           "100.64.0.1",  "100.127.255.255", "010.1.1.1",      "127.999.1.1"};
  const char* allowed[] = {"172.15.0.1", "172.32.0.1",  "192.169.0.1", "100.63.0.1", "100.128.0.1", "203.0.113.7",
                           "300.1.1.1",  "169.253.1.1", "1.2.3",       "1.2.3.4.5",  "1..2.3",      "8.8.8.8"};
  for (const char* host : refused) {
    const QString url = u"http://"_qs + QLatin1StringView(host) + u"/page.php?x=1"_qs;
    EXPECT_FALSE(Globals::IsAllowedScriptHost(url, QString())) << host;
  }
  for (const char* host : allowed) {
    const QString url = u"https://"_qs + QLatin1StringView(host) + u"/page.php"_qs;
    EXPECT_TRUE(Globals::IsAllowedScriptHost(url, QString())) << host;
  }
}

TEST(ScriptSandbox, PortsSchemesAndPathsDoNotChangeTheHost) {
  EXPECT_FALSE(Globals::IsAllowedScriptHost(u"http://10.0.0.1:8080/x"_qs, QString()));
  EXPECT_TRUE(Globals::IsAllowedScriptHost(u"http://203.0.113.7:8080/x"_qs, QString()));
  EXPECT_FALSE(Globals::IsAllowedScriptHost(u"10.0.0.1/path/file.png"_qs, QString()));
  EXPECT_FALSE(Globals::IsAllowedScriptHost(u"10.0.0.1"_qs, QString()));
  EXPECT_TRUE(Globals::IsAllowedScriptHost(u"example.org/a"_qs, QString()));
  EXPECT_FALSE(Globals::IsAllowedScriptHost(u"  HTTP://192.168.1.1/"_qs, QString()));
  EXPECT_FALSE(Globals::IsAllowedScriptHost(QString(), QString()));
  EXPECT_FALSE(Globals::IsAllowedScriptHost(u"http:///x"_qs, QString()));
  EXPECT_FALSE(Globals::IsAllowedScriptHost(u"http://:80/x"_qs, QString()));
}

TEST(ScriptSandbox, LocalhostNamesAreRefused) {
  for (const char* host : {"localhost", "LOCALHOST", "printer.localhost", "a.b.LocalHost"}) {
    EXPECT_FALSE(Globals::IsAllowedScriptHost(u"http://"_qs + QLatin1StringView(host) + u"/x"_qs, QString())) << host;
  }
  EXPECT_TRUE(Globals::IsAllowedScriptHost(u"http://localhost.example.org/x"_qs, QString()));
  EXPECT_TRUE(Globals::IsAllowedScriptHost(u"http://mylocalhost/x"_qs, QString()));
}

TEST(ScriptSandbox, IPv6LiteralsInBrackets) {
  const char* refused[] = {"::1",
                           "::",
                           "fe80::1",
                           "febf::1",
                           "fd00::5",
                           "fc00::1",
                           "::ffff:192.168.0.1",
                           "::ffff:127.0.0.1",
                           "0:0:0:0:0:0:0:1",
                           "FE80::1%25eth0"};
  const char* allowed[] = {"2001:db8::1", "::ffff:8.8.8.8", "fec0::1", "2606:4700::1111"};
  for (const char* literal : refused) {
    for (const char* tail : {"/x", ":8080/x", ""}) {
      const QString url = u"http://["_qs + QLatin1StringView(literal) + u"]"_qs + QLatin1StringView(tail);
      EXPECT_FALSE(Globals::IsAllowedScriptHost(url, QString())) << url.toStdString();
    }
  }
  for (const char* literal : allowed) {
    for (const char* tail : {"/x", ":8080/x", ""}) {
      const QString url = u"http://["_qs + QLatin1StringView(literal) + u"]"_qs + QLatin1StringView(tail);
      EXPECT_TRUE(Globals::IsAllowedScriptHost(url, QString())) << url.toStdString();
    }
  }
  // A bracket that never closes names no host; a bracketed dotted quad is a quad.
  EXPECT_FALSE(Globals::IsAllowedScriptHost(u"http://[2001:db8::1"_qs, QString()));
  EXPECT_FALSE(Globals::IsAllowedScriptHost(u"http://[10.0.0.1]/x"_qs, QString()));
}

TEST(ScriptSandbox, TheServersOwnWebHostIsTrustedWhateverItsAddress) {
  EXPECT_TRUE(Globals::IsAllowedScriptHost(u"http://192.168.0.10/media/a.png"_qs, u"192.168.0.10"_qs));
  EXPECT_TRUE(Globals::IsAllowedScriptHost(u"http://192.168.0.10:8080/a"_qs, u"  192.168.0.10\t"_qs));
  EXPECT_TRUE(Globals::IsAllowedScriptHost(u"http://LocalHost/a"_qs, u" LOCALHOST "_qs));
  EXPECT_TRUE(Globals::IsAllowedScriptHost(u"http://[::1]:9000/a"_qs, u"::1"_qs));
  // Trust is for that host alone.
  EXPECT_FALSE(Globals::IsAllowedScriptHost(u"http://192.168.0.11/a"_qs, u"192.168.0.10"_qs));
  EXPECT_FALSE(Globals::IsAllowedScriptHost(u"http://10.0.0.1/a"_qs, u"media.example.org"_qs));
  // An empty trusted host trusts nothing, not even an empty host.
  EXPECT_FALSE(Globals::IsAllowedScriptHost(u"http:///a"_qs, QString()));
  EXPECT_FALSE(Globals::IsAllowedScriptHost(u"http:// /a"_qs, u" "_qs));
}
