#include "ui/FilesUi.h"

#include "common/AppInfo.h"
#include "common/FolderItem.h"
#include "common/RuntimeException.h"
#include "tests/support/FakeAlertService.h"
#include "tests/support/TempHome.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <optional>

// Receives the URLs the program asks the desktop to open.
class OpenedUrls : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> urls;
 public slots:
  void open(const QUrl& url) { urls.append(url); }
};

namespace {

class FileWindows : public TempHomeTest {
 protected:
  ScopedFakeAlerts mAlerts;
};

TEST_F(FileWindows, AFolderMadeWithoutErrorShowsNothing) {
  FolderItem folder = FolderItem(mHome->root()).Child(QStringLiteral("fine"));
  folder.CreateAsFolder();
  EXPECT_FALSE(Globals::FolderItemCreateError(folder));
  EXPECT_TRUE(mAlerts->messages.empty());
}

TEST_F(FileWindows, AFailedFolderIsReportedWithPathErrorAndAccess) {
  FolderItem folder = FolderItem(mHome->root()).Child(QStringLiteral("missing/Chat Logs"));
  folder.CreateAsFolder();
  ASSERT_EQ(folder.LastErrorCode(), 100);
  EXPECT_TRUE(Globals::FolderItemCreateError(folder));
  ASSERT_EQ(mAlerts->messages.size(), 1u);
  EXPECT_EQ(mAlerts->messages[0].text,
            QStringLiteral("Error creating directory ") + folder.NativePath() +
                QStringLiteral("\n\nDestination does not exist.\nYou do not have read access.\n"
                               "You do not have write access."));
}

TEST_F(FileWindows, RevealOpensTheFilesFolderAndRefusesNothing) {
  OpenedUrls opened;
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
  const FolderItem file(QDir(mHome->documents()).filePath(QStringLiteral("Quillhaven/PropBag.bundle")));
  Globals::RevealinFinder(&file);
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
  ASSERT_EQ(opened.urls.size(), 1);
  EXPECT_EQ(opened.urls[0], QUrl::fromLocalFile(QDir(mHome->documents()).filePath(QStringLiteral("Quillhaven"))));

  EXPECT_THROW(Globals::RevealinFinder(nullptr), NilObjectException);
  const FolderItem root(QStringLiteral("/"));
  EXPECT_THROW(Globals::RevealinFinder(&root), NilObjectException);
}

TEST_F(FileWindows, PicturePickerStartsInTheServersPicturesAndGivesTheNameOnly) {
  const QString media = QDir(AppInfo::SetUpUserSupport()).filePath(QStringLiteral("Media"));
  std::optional<QString> picked;
  Globals::GetPictureName(QStringLiteral("Club3ATen"), [&](const QString& name) { picked = name; });
  ASSERT_EQ(mAlerts->files.size(), 1u);
  EXPECT_EQ(mAlerts->files[0].title, QStringLiteral("Select a file to use its filename."));
  EXPECT_EQ(mAlerts->files[0].startFolder, media + QStringLiteral("/Club3ATen/Pictures"));
  EXPECT_FALSE(picked.has_value());
  mAlerts->files[0].done(media + QStringLiteral("/Club3ATen/Pictures/door.png"));
  EXPECT_EQ(picked, QStringLiteral("door.png"));

  Globals::GetPictureName(QStringLiteral("Club3ATen"), [&](const QString& name) { picked = name; });
  mAlerts->files[1].done(QString());
  EXPECT_EQ(picked, QString());

  // A server's folder name never leads out of Media.
  for (const QString& bad : {QStringLiteral(".."), QStringLiteral("../../etc"), QStringLiteral("a\\b")}) {
    Globals::GetPictureName(bad, {});
    EXPECT_EQ(mAlerts->files.back().startFolder, media) << bad.toStdString();
  }
}

}  // namespace

#include "FilesUiTest.moc"
