#include "common/Files.h"

#include "common/AppInfo.h"
#include "common/RuntimeException.h"
#include "tests/support/FileReadBack.h"
#include "tests/support/TempHome.h"

#include <QDir>
#include <QFile>

#include <cerrno>

#include <gtest/gtest.h>

namespace {

TEST(FileErrors, ErrnoBecomesTheFrameworksErrorCode) {
  QTemporaryDir dir;
  const QString inExisting = QDir(dir.path()).filePath(QStringLiteral("x"));
  const QString inMissing = QDir(dir.path()).filePath(QStringLiteral("missing/x"));
  struct Row {
    int error;
    QString path;
    int code;
  };
  const Row rows[] = {
      {0, inExisting, 0},
      {ENOENT, inMissing, 100},
      {ENOENT, inExisting, 101},
      {EACCES, inExisting, 102},
      {EPERM, inExisting, 102},
      {EROFS, inExisting, 102},
      {ENOMEM, inExisting, 103},
      {EBUSY, inExisting, 104},
      {ETXTBSY, inExisting, 104},
      {EINVAL, inExisting, 105},
      {ENAMETOOLONG, inExisting, 105},
      {ENOSPC, inExisting, 1000 + ENOSPC},  // any other failure is still a failure
  };
  for (const Row& r : rows) EXPECT_EQ(FolderItem::ErrorCodeForErrno(r.error, r.path), r.code) << r.error;
}

TEST(FileErrors, EachCodeHasItsSentence) {
  struct Row {
    int error;
    const char* text;
  };
  const Row rows[] = {
      {ENOENT, "File not found."},
      {EACCES, "Access was denied."},
      {ENOMEM, "You ran out of memory."},
      {EBUSY, "The file is in use."},
      {EINVAL, "Invalid file name."},
      {ENOSPC, ""},
      {0, ""},
  };
  for (const Row& r : rows) {
    FolderItem item(QStringLiteral("/"));
    item.setLastErrorFromErrno(r.error);
    EXPECT_EQ(Globals::FolderItemError(&item), QString::fromLatin1(r.text)) << r.error;
  }
  EXPECT_EQ(Globals::FolderItemError(nullptr), QStringLiteral("File is nil."));
}

class FolderCreation : public TempHomeTest {};

TEST_F(FolderCreation, RecordsWhyAFolderCouldNotBeMade) {
  const FolderItem root(mHome->root());
  FolderItem made = root.Child(QStringLiteral("made"));
  made.CreateAsFolder();
  EXPECT_EQ(made.LastErrorCode(), 0);
  EXPECT_TRUE(made.IsFolder());
  made.CreateAsFolder();  // already there
  EXPECT_EQ(made.LastErrorCode(), 0);

  FolderItem orphan = root.Child(QStringLiteral("no/such/parent"));
  orphan.CreateAsFolder();
  EXPECT_EQ(orphan.LastErrorCode(), 100);
  EXPECT_EQ(Globals::FolderItemError(&orphan), QStringLiteral("Destination does not exist."));

  ASSERT_TRUE(FileReadBack::write(root.Child(QStringLiteral("file")).NativePath(), "x"));
  FolderItem blocked = root.Child(QStringLiteral("file"));
  blocked.CreateAsFolder();
  EXPECT_GE(blocked.LastErrorCode(), 100);

  FolderItem tooLong = root.Child(QString(300, u'n'));
  tooLong.CreateAsFolder();
  EXPECT_EQ(tooLong.LastErrorCode(), 105);
}

class TempFiles : public TempHomeTest {
 protected:
  QString expectedFolder() const { return QDir(mHome->cacheHome()).filePath(QStringLiteral("Quillhaven")); }
};

TEST_F(TempFiles, LiveInAPrivateFolderOfTheCache) {
  const FolderItem file = Globals::SafeAppTempFile(QStringLiteral("page.html"));
  EXPECT_EQ(file.NativePath(), QDir(expectedFolder()).filePath(QStringLiteral("page.html")));
  EXPECT_FALSE(file.Exists());
  EXPECT_EQ(FileReadBack::mode(expectedFolder()), 0700);

  // A folder left with looser rights is closed again.
  ASSERT_TRUE(QFile::setPermissions(
      expectedFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
  (void)Globals::SafeAppTempFile(QStringLiteral("page.html"));
  EXPECT_EQ(FileReadBack::mode(expectedFolder()), 0700);
}

TEST_F(TempFiles, NamesMustStayInTheFolder) {
  for (const QString& bad : {QStringLiteral("../escape"), QStringLiteral("a/b"), QString(), QStringLiteral(".."),
                             QStringLiteral("a\\b"), QStringLiteral("nul\x01")})
    EXPECT_THROW((void)Globals::SafeAppTempFile(bad), IOException) << bad.toStdString();
}

TEST_F(TempFiles, ALinkInPlaceOfTheFolderIsRefusedWithNoFallback) {
  const QString elsewhere = QDir(mHome->root()).filePath(QStringLiteral("elsewhere"));
  ASSERT_TRUE(QDir().mkpath(elsewhere));
  ASSERT_TRUE(QDir().mkpath(mHome->cacheHome()));
  ASSERT_TRUE(QFile::link(elsewhere, expectedFolder()));
  EXPECT_THROW((void)Globals::SafeAppTempFile(QStringLiteral("page.html")), IOException);
}

TEST_F(TempFiles, NoCacheFolderMeansAnErrorNotTheSharedTemporaryFolder) {
  const QString notAFolder = QDir(mHome->root()).filePath(QStringLiteral("cache-file"));
  ASSERT_TRUE(FileReadBack::write(notAFolder, "x"));
  qputenv("XDG_CACHE_HOME", notAFolder.toLocal8Bit());
  EXPECT_THROW((void)Globals::TemporaryFolder(), IOException);
}

TEST_F(TempFiles, OpenAfreshPrivateFileAndReplaceEarlierOnes) {
  const FolderItem file = Globals::SafeAppTempFile(QStringLiteral("page.html"));
  {
    auto f = Globals::OpenSafeTempFile(file);
    f->write("first version, longer");
  }
  EXPECT_EQ(FileReadBack::mode(file.NativePath()), 0600);
  {
    auto f = Globals::OpenSafeTempFile(file);
    f->write("second");
  }
  EXPECT_EQ(FileReadBack::bytes(file.NativePath()), QByteArray("second"));
  EXPECT_EQ(FileReadBack::mode(file.NativePath()), 0600);
}

TEST_F(TempFiles, NeverWritesThroughALink) {
  const FolderItem file = Globals::SafeAppTempFile(QStringLiteral("page.html"));
  const QString victim = QDir(mHome->root()).filePath(QStringLiteral("victim"));
  ASSERT_TRUE(FileReadBack::write(victim, "precious"));
  ASSERT_TRUE(QFile::link(victim, file.NativePath()));
  EXPECT_THROW((void)Globals::OpenSafeTempFile(file), IOException);
  EXPECT_EQ(FileReadBack::bytes(victim), QByteArray("precious"));

  // A dangling link would make a new file wherever it points.
  QFile::remove(file.NativePath());
  const QString target = QDir(mHome->root()).filePath(QStringLiteral("created-by-link"));
  ASSERT_TRUE(QFile::link(target, file.NativePath()));
  EXPECT_THROW((void)Globals::OpenSafeTempFile(file), IOException);
  EXPECT_FALSE(QFile::exists(target));
}

class ProgramFolders : public TempHomeTest {};

TEST_F(ProgramFolders, ChatLogsAndSettingsFolders) {
  ASSERT_FALSE(AppInfo::SetUpUserSupport().isEmpty());
  EXPECT_EQ(Globals::ChatLogsFolder().NativePath(),
            QDir(mHome->documents()).filePath(QStringLiteral("Quillhaven/Chat Logs")));
  EXPECT_FALSE(Globals::ChatLogsFolder().Exists());
  EXPECT_EQ(Globals::PrefsFolderForApp().NativePath(),
            QDir(mHome->configHome()).filePath(QStringLiteral("Quillhaven 5")));
}

}  // namespace
