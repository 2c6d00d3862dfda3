#include "common/PrefFiles.h"

#include "common/CrashRing.h"
#include "common/PrefSettingsFile.h"
#include "platform/protect/Protect.h"
#include "tests/common/PrefTestFixture.h"
#include "tests/support/FileReadBack.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using PrefFilesTest = PrefTest;

QString previous(const QString& name) { return QDir(Globals::PrefsFolderForVersion(4)).filePath(name); }

TEST_F(PrefFilesTest, FirstStartCreatesNothingUntilTheFirstSave) {
  Pref::homevivivu = QStringLiteral("nodot");
  EXPECT_TRUE(Pref::LoadSavePrefs(true));
  EXPECT_FALSE(QFileInfo::exists(folder()));
  // Defaults give the welcome server, which has a dot.
  EXPECT_EQ(Pref::connecthistory, QStringList{Pref::DefaultHomeServer()});
  EXPECT_EQ(Pref::profile, QStringLiteral("I havent set my profile yet."));
  ASSERT_TRUE(Pref::pdns.has_value());
  EXPECT_EQ(Pref::pdns->value(Pref::WelcomeHost() + QStringLiteral(":9998")),
            Pref::WelcomeHost() + QStringLiteral(":9999"));

  EXPECT_FALSE(Pref::LoadSavePrefs(false));
  EXPECT_EQ(FileReadBack::mode(folder()), 0700);
  for (const char* name : {"Settings", "Operator", "Auth", "Profile", "History"}) {
    EXPECT_EQ(FileReadBack::mode(file(QString::fromLatin1(name))), 0600) << name;
    EXPECT_FALSE(QFileInfo::exists(file(QString::fromLatin1(name) + QStringLiteral(".tmp")))) << name;
  }
}

TEST_F(PrefFilesTest, AFileThatCannotBeSavedLeavesTheOthersSaved) {
  makeFolder();
  // A folder with something in it where "Settings" belongs: the finished
  // file cannot be put in its place.
  ASSERT_TRUE(QDir().mkpath(file(QStringLiteral("Settings/kept"))));
  Pref::profile = QStringLiteral("my profile");
  Pref::connecthistory = {QStringLiteral("h.example:9998")};
  Pref::autooplist = {QStringLiteral("h:1")};
  Pref::autooplistPass = {QStringLiteral("pw")};
  Pref::autoauthlist = {QStringLiteral("h:2")};
  Pref::autoauthlistPass = {QStringLiteral("a:b")};
  Globals::CrashRingReset();

  EXPECT_NO_THROW(EXPECT_FALSE(Pref::LoadSavePrefs(false)));
  EXPECT_TRUE(QFileInfo(file(QStringLiteral("Settings"))).isDir());
  EXPECT_TRUE(Globals::DumpCrashLog().contains(QStringLiteral("[PREF] saving Settings failed")));
  EXPECT_EQ(FileReadBack::bytes(file(QStringLiteral("Profile"))), QByteArray("my profile"));
  for (const char* name : {"Operator", "Auth", "History"}) {
    EXPECT_EQ(FileReadBack::mode(file(QString::fromLatin1(name))), 0600) << name;
  }
  Globals::CrashRingReset();
}

TEST_F(PrefFilesTest, SideFilesRoundTrip) {
  makeFolder();
  Pref::connecthistory = {QStringLiteral("a.exa\r\nmple:99\t98"), QString(), QStringLiteral("ü.example:1")};
  Pref::profile = QString(300, u'p');
  Pref::autooplist = {QStringLiteral("myserver:9998"), QStringLiteral("")};
  Pref::autooplistPass = {QStringLiteral("s3cret"), QStringLiteral("x")};
  Pref::autoauthlist = {QStringLiteral("h:1")};
  Pref::autoauthlistPass = {QStringLiteral("ann:pw")};
  EXPECT_FALSE(Pref::LoadSavePrefs(false));
  EXPECT_EQ(FileReadBack::bytes(file(QStringLiteral("Profile"))), QByteArray(300, 'p'));
  EXPECT_EQ(FileReadBack::bytes(file(QStringLiteral("History"))), QByteArray("\x0e"
                                                                             "a.example:9998\x00\x0c",
                                                                             17) +
                                                                      QString::fromUtf8("ü.example:1").toUtf8());
  const QByteArray op = FileReadBack::bytes(file(QStringLiteral("Operator")));
  EXPECT_EQ(op.size(), (1 + 13 + 1 + 6 + 44) + (1 + 0 + 1 + 1 + 44));
  EXPECT_EQ(op.indexOf("s3cret"), -1);

  Pref::resetToInitialValues();
  Pref::LoadHistory(file(QStringLiteral("History")));
  Pref::LoadProfile(file(QStringLiteral("Profile")));
  Pref::LoadAutoOp(file(QStringLiteral("Operator")));
  Pref::LoadAutoAuth(file(QStringLiteral("Auth")));
  EXPECT_EQ(Pref::connecthistory, (QStringList{"a.example:9998", "", QString::fromUtf8("ü.example:1")}));
  EXPECT_EQ(Pref::profile, QString(300, u'p'));
  EXPECT_EQ(Pref::autooplist, (QStringList{"myserver:9998", ""}));
  EXPECT_EQ(Pref::autooplistPass, (QStringList{"s3cret", "x"}));
  EXPECT_EQ(Pref::autoauthlistPass, QStringList{QStringLiteral("ann:pw")});
}

TEST_F(PrefFilesTest, PasswordFilesOfOlderVersionsLoadAndGetSealed) {
  makeFolder();
  // Key 0 and password 0 of 5 bytes, key 1 of 4 and password 1 of 3: 21 bytes.
  const QByteArray legacy(
      "\x05"
      "host1\x05"
      "pass1\x04"
      "h:22\x03"
      "pw2",
      21);
  ASSERT_TRUE(FileReadBack::write(file(QStringLiteral("Operator")), legacy));
  Pref::LoadAutoOp(file(QStringLiteral("Operator")));
  EXPECT_EQ(Pref::autooplist, (QStringList{"host1", "h:22"}));
  EXPECT_EQ(Pref::autooplistPass, (QStringList{"pass1", "pw2"}));
  Pref::SaveAutoOp(file(QStringLiteral("Operator.tmp")));
  EXPECT_EQ(FileReadBack::bytes(file(QStringLiteral("Operator"))).size(), 21 + 2 * Protect::kOverhead);

  // A file that ends after a key gives it an empty value; lists stay paired.
  ASSERT_TRUE(FileReadBack::write(file(QStringLiteral("Auth")), QByteArray("\x03"
                                                                           "k:1",
                                                                           4)));
  Pref::LoadAutoAuth(file(QStringLiteral("Auth")));
  EXPECT_EQ(Pref::autoauthlist, QStringList{QStringLiteral("k:1")});
  EXPECT_EQ(Pref::autoauthlistPass, QStringList{QString()});
}

TEST_F(PrefFilesTest, SealedValuesThatDoNotOpenDropTheirEntry) {
  makeFolder();
  Pref::autoauthlist = {QStringLiteral("a:1"), QStringLiteral("b:2")};
  Pref::autoauthlistPass = {QStringLiteral("u:p"), QStringLiteral("v:q")};
  Pref::SaveAutoAuth(file(QStringLiteral("Auth.tmp")));
  QByteArray bytes = FileReadBack::bytes(file(QStringLiteral("Auth")));
  bytes[bytes.size() - 1] = char(bytes.at(bytes.size() - 1) ^ 1);  // damage the second box
  ASSERT_TRUE(FileReadBack::write(file(QStringLiteral("Auth")), bytes));
  Pref::autoauthlist.clear();
  Pref::autoauthlistPass.clear();
  Pref::LoadAutoAuth(file(QStringLiteral("Auth")));
  EXPECT_EQ(Pref::autoauthlist, QStringList{QStringLiteral("a:1")});
  EXPECT_EQ(Pref::autoauthlistPass, QStringList{QStringLiteral("u:p")});
}

TEST_F(PrefFilesTest, EntriesTooLongToSealAreLeftOutWhole) {
  makeFolder();
  Pref::autooplist = {QStringLiteral("long"), QStringLiteral("ok")};
  Pref::autooplistPass = {QString(212, u'x'), QString(211, u'y')};
  Pref::SaveAutoOp(file(QStringLiteral("Operator.tmp")));
  Pref::autooplist.clear();
  Pref::autooplistPass.clear();
  Pref::LoadAutoOp(file(QStringLiteral("Operator")));
  EXPECT_EQ(Pref::autooplist, QStringList{QStringLiteral("ok")});
  EXPECT_EQ(Pref::autooplistPass, QStringList{QString(211, u'y')});
}

TEST_F(PrefFilesTest, FailedSavesKeepThePreviousFileAndTheRunGoesOn) {
  makeFolder();
  Pref::profile = QStringLiteral("old");
  Pref::connecthistory = {QStringLiteral("h.example:1")};
  Pref::LoadSavePrefs(false);
  const QByteArray oldAuth = FileReadBack::bytes(file(QStringLiteral("Auth")));
  ASSERT_TRUE(QDir().mkpath(file(QStringLiteral("Auth.tmp"))));
  // A link planted under the temporary name is never followed.
  ASSERT_TRUE(QFile::link(file(QStringLiteral("elsewhere")), file(QStringLiteral("Profile.tmp"))));
  Pref::profile = QStringLiteral("new");
  Pref::autoauthlist = {QStringLiteral("a:1")};
  Pref::autoauthlistPass = {QStringLiteral("p")};
  Pref::connecthistory = {QStringLiteral("n.example:2")};
  Pref::LoadSavePrefs(false);
  EXPECT_EQ(messages, (QStringList{"Error saving Auth.tmp", "Error saving Profile.tmp"}));
  EXPECT_EQ(FileReadBack::bytes(file(QStringLiteral("Auth"))), oldAuth);
  EXPECT_EQ(FileReadBack::bytes(file(QStringLiteral("Profile"))), QByteArray("old"));
  EXPECT_FALSE(QFileInfo::exists(file(QStringLiteral("elsewhere"))));
  EXPECT_EQ(FileReadBack::bytes(file(QStringLiteral("History"))), QByteArray("\x0bn.example:2"));
}

TEST_F(PrefFilesTest, NameDirectory) {
  makeFolder();
  const QByteArray body = " {\"mtime\": 1700000000, \"entries\": {\"a:9998\": \"b:9999\"}, \"x\": 1}\n";
  Pref::SavePdns(file(QStringLiteral("pdns.tmp")), body);
  EXPECT_EQ(FileReadBack::bytes(file(QStringLiteral("pdns"))), body);
  Pref::LoadPdns(file(QStringLiteral("pdns")));
  ASSERT_TRUE(Pref::pdns.has_value());
  EXPECT_EQ(Pref::pdnsMtime, 1700000000);
  EXPECT_EQ(*Pref::pdns, (QMap<QString, QString>{{"a:9998", "b:9999"}}));

  for (const QByteArray& bad :
       {QByteArray("{\"mtime\": 1, \"entries\": [1]}"), QByteArray("{\"mtime\": 1}"), QByteArray("{broken")}) {
    Pref::SavePdns(file(QStringLiteral("pdns.tmp")), bad);
    Pref::pdns.reset();
    Pref::LoadSavePrefs(true);
    ASSERT_TRUE(Pref::pdns.has_value()) << bad.constData();
    EXPECT_EQ(Pref::pdns->size(), 1) << bad.constData();  // the welcome entry only
  }

  ASSERT_TRUE(QDir().mkpath(file(QStringLiteral("pdns.tmp"))));
  messages.clear();
  Pref::SavePdns(file(QStringLiteral("pdns.tmp")), "{}");
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(PrefFilesTest, TakesOverThePreviousVersionWithoutOverwriting) {
  ASSERT_TRUE(QDir().mkpath(Globals::PrefsFolderForVersion(4) + QStringLiteral("/sub")));
  makeFolder();
  Pref::resetToInitialValues();
  Pref::themeName = QStringLiteral("from4");
  Pref::SaveSettings(previous(QStringLiteral("Settings.tmp")));
  ASSERT_TRUE(FileReadBack::write(previous(QStringLiteral("History")), QByteArray("\x03old")));
  ASSERT_TRUE(FileReadBack::write(file(QStringLiteral("History")), QByteArray("\x03new")));
  Pref::resetToInitialValues();
  EXPECT_FALSE(Pref::LoadSavePrefs(true));
  EXPECT_EQ(Pref::themeName, QStringLiteral("from4"));
  EXPECT_EQ(Pref::connecthistory, QStringList{QStringLiteral("new")});
  EXPECT_FALSE(QFileInfo::exists(file(QStringLiteral("sub"))));
  EXPECT_TRUE(QFileInfo::exists(previous(QStringLiteral("Settings"))));

  // With its own settings file the new folder never looks back.
  ASSERT_TRUE(FileReadBack::write(previous(QStringLiteral("Profile")), QByteArray("four")));
  Pref::LoadSavePrefs(true);
  EXPECT_FALSE(QFileInfo::exists(file(QStringLiteral("Profile"))));
}

TEST_F(PrefFilesTest, LeftoverTemporaryFilesAreNeverRead) {
  makeFolder();
  ASSERT_TRUE(FileReadBack::write(file(QStringLiteral("Profile.tmp")), QByteArray("half")));
  Pref::LoadProfile(file(QStringLiteral("Profile")));
  EXPECT_EQ(Pref::profile, QStringLiteral("I havent set my profile yet."));
  ASSERT_TRUE(FileReadBack::write(file(QStringLiteral("History")), QByteArray()));
  Pref::homevivivu = QStringLiteral("home.example:9998");
  Pref::LoadHistory(file(QStringLiteral("History")));
  EXPECT_EQ(Pref::connecthistory, QStringList{QStringLiteral("home.example:9998")});
}

}  // namespace
