#include "tests/support/FileReadBack.h"
#include "tests/support/TempHome.h"

#include <QDir>
#include <QStandardPaths>

#include <gtest/gtest.h>

using TempHomeFixture = TempHomeTest;

TEST_F(TempHomeFixture, StandardFoldersLieInsideTheTemporaryHome) {
  for (auto location : {QStandardPaths::GenericConfigLocation, QStandardPaths::GenericDataLocation,
                        QStandardPaths::GenericCacheLocation, QStandardPaths::DocumentsLocation,
                        QStandardPaths::HomeLocation, QStandardPaths::RuntimeLocation}) {
    const QString path = QStandardPaths::writableLocation(location);
    EXPECT_TRUE(path.startsWith(mHome->root())) << path.toStdString();
  }
  EXPECT_EQ(QDir::homePath(), mHome->home());
  EXPECT_EQ(FileReadBack::mode(mHome->runtimeDir()), 0700);
}

TEST(TempHome, EachHomeIsFreshAndTheOldEnvironmentReturns) {
  const QByteArray before = qgetenv("HOME");
  QString first;
  {
    TempHome a;
    first = a.home();
    ASSERT_TRUE(FileReadBack::write(a.home() + QStringLiteral("/x"), "1"));
    TempHome b;
    EXPECT_NE(b.home(), first);
    EXPECT_FALSE(QFile::exists(b.home() + QStringLiteral("/x")));
  }
  EXPECT_EQ(qgetenv("HOME"), before);
  EXPECT_FALSE(QDir(first).exists());
}
