#include "platform/protect/Protect.h"

#include "common/Files.h"
#include "tests/support/FileReadBack.h"
#include "tests/support/TempHome.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using ProtectTest = TempHomeTest;

// The settings folder, where the program keeps its key.
QString folder() { return Globals::PrefsFolderForApp().NativePath(); }
QString keyFile() { return QDir(folder()).filePath(QStringLiteral("Protect Key")); }

TEST_F(ProtectTest, SealsUnderAPrivateKeyAndOpensAgain) {
  const QByteArray plain("operator password");
  const auto sealed = Protect::Seal(folder(), plain);
  ASSERT_TRUE(sealed.has_value());
  EXPECT_EQ(sealed->size(), plain.size() + 44);
  EXPECT_TRUE(sealed->startsWith("QHP1"));
  EXPECT_EQ(sealed->indexOf(plain), -1);
  EXPECT_NE(Protect::Seal(folder(), plain), sealed);  // a fresh nonce every time
  EXPECT_EQ(Protect::Open(folder(), *sealed), plain);
  EXPECT_EQ(FileReadBack::mode(keyFile()), 0600);
  EXPECT_EQ(FileReadBack::mode(folder()), 0700);
  EXPECT_EQ(QFile(keyFile()).size(), 32);

  QByteArray changed = *sealed;
  changed[20] = char(changed[20] ^ 0x40);
  EXPECT_FALSE(Protect::Open(folder(), changed).has_value());
  EXPECT_FALSE(Protect::Open(folder(), "QHP1 too short").has_value());
  EXPECT_FALSE(Protect::Open(folder(), plain).has_value());
}

TEST_F(ProtectTest, AnotherUsersKeyOpensNothing) {
  const auto sealed = Protect::Seal(folder(), "x");
  ASSERT_TRUE(sealed.has_value());
  ASSERT_TRUE(QFile::remove(keyFile()));
  ASSERT_TRUE(Protect::Seal(folder(), "y").has_value());  // a new key
  EXPECT_FALSE(Protect::Open(folder(), *sealed).has_value());
}

TEST_F(ProtectTest, RefusesKeyFilesOthersCouldReadOrThatAreLinks) {
  QDir().mkpath(folder());
  ASSERT_TRUE(FileReadBack::write(keyFile(), QByteArray(32, 'k')));
  QFile::setPermissions(keyFile(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
  EXPECT_FALSE(Protect::Seal(folder(), "x").has_value());

  ASSERT_TRUE(QFile::remove(keyFile()));
  const QString target = QDir(mHome->root()).filePath(QStringLiteral("planted"));
  ASSERT_TRUE(FileReadBack::write(target, QByteArray(32, 'k')));
  QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
  ASSERT_TRUE(QFile::link(target, keyFile()));
  EXPECT_FALSE(Protect::Seal(folder(), "x").has_value());
  EXPECT_EQ(FileReadBack::bytes(target), QByteArray(32, 'k'));
}

}  // namespace
