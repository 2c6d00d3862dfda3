#include "graphics/ProjectPictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ProjectPicturesFolder : public ::testing::Test {
 protected:
  void TearDown() override { ProjectPictures::UseFolder({}); }
};

// Every picture of the set ships beside the program.
TEST_F(ProjectPicturesFolder, AllPicturesShipBesideTheProgram) {
  EXPECT_EQ(ProjectPictures::Folder(),
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Project Pictures")));
#define QH_EXPECT_PICTURE(name, file) EXPECT_TRUE(ProjectPictures::name()) << file;
  QH_PROJECT_PICTURES(QH_EXPECT_PICTURE)
#undef QH_EXPECT_PICTURE
}

// The relations the tab drawing relies on.
TEST_F(ProjectPicturesFolder, MasksMatchTheirPictures) {
  using namespace ProjectPictures;
  const auto same = [](const Picture& a, const Picture& b) {
    return a && b && a->width() == b->width() && a->height() == b->height();
  };
  EXPECT_TRUE(same(closeBoxData(), closeBoxMask()));
  EXPECT_TRUE(same(closeBoxData(), closeBoxMaskOver()));
  EXPECT_TRUE(same(closeBoxData(), closeBoxMaskClicked()));
  EXPECT_TRUE(same(moreTabsData(), moreTabsMask()));
  EXPECT_TRUE(same(moreTabsData(), moreTabsMaskOver()));
  EXPECT_TRUE(same(moreTabsData(), moreTabsMaskClicked()));
  EXPECT_TRUE(same(rightTabOutline(), rightTabOutlineMask()));
  EXPECT_TRUE(same(rightTabOutlineS(), rightTabOutlineMaskS()));
  for (const Picture& end : {leftTabMask(), leftTabMaskS(), rightTabMask(), rightTabMaskS()})
    EXPECT_EQ(end->height(), tabBackground()->height());
}

TEST_F(ProjectPicturesFolder, LoadedOnceAndSharedMissingAskedAgain) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ProjectPictures::UseFolder(dir.path());
  EXPECT_FALSE(ProjectPictures::tabSeparator());

  const QString shipped = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Project Pictures"));
  const QString file = dir.filePath(QStringLiteral("tabSeparator.bmp"));
  ASSERT_TRUE(QFile::copy(QDir(shipped).filePath(QStringLiteral("tabSeparator.bmp")), file));
  // Put in place after a failed load: picked up at the next call.
  const ProjectPictures::Picture first = ProjectPictures::tabSeparator();
  ASSERT_TRUE(first);
  // Loaded once: removing the file changes nothing, and every caller shares
  // the same picture.
  ASSERT_TRUE(QFile::remove(file));
  EXPECT_EQ(ProjectPictures::tabSeparator(), first);
}

TEST_F(ProjectPicturesFolder, UnreadableFileGivesNoPicture) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile bad(dir.filePath(QStringLiteral("remove.png")));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("not a picture");
  bad.close();
  ProjectPictures::UseFolder(dir.path());
  EXPECT_FALSE(ProjectPictures::remove());
}

}  // namespace
