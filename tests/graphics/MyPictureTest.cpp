// The picture: construction, copies, drawing surface, frames, pixel access,
// framework pictures, PNG data and PNG files.
#include "common/FolderItem.h"
#include "common/RuntimeException.h"
#include "graphics/MyGraphics.h"
#include "graphics/MyPicture.h"
#include "tests/graphics/GdiPlusPictureFiles.h"
#include "tests/graphics/MyPictureFixtures.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

using namespace MyPictureFixtures;

namespace {

constexpr std::uint32_t kRawPng = 0xB96B3CAF;
constexpr std::uint32_t kRawJpeg = 0xB96B3CAE;

class MyPictureFiles : public ::testing::Test {
 protected:
  FolderItem file(const QString& name, const QByteArray& bytes) { return FolderItem(files.write(name, bytes)); }

  GdiPlusPictureFiles files;
};

}  // namespace

TEST_F(MyPictureFiles, PngOpensPremultipliedUnlessTheFormatIsKept) {
  QImage ramp(3, 2, QImage::Format_ARGB32);
  ramp.fill(qRgba(200, 100, 50, 128));
  const FolderItem png = file(QStringLiteral("ramp.png"), GdiPlusPictureFiles::encoded(ramp, "PNG"));

  MyPicture converted(&png, false);
  EXPECT_EQ(converted.Width(), 3);
  EXPECT_EQ(converted.Height(), 2);
  EXPECT_EQ(converted.GetPixelFormat(), MyPicture::PixelFormat32bppPARGB);
  EXPECT_FALSE(converted.useCachedBitmap);
  const std::uint32_t p = argbAt(converted, 1, 1);  // premultiplied: may lose a step
  EXPECT_EQ(alphaOf(p), 128);
  EXPECT_NEAR(redOf(p), 200, 1);
  EXPECT_NEAR(blueOf(p), 50, 1);

  MyPicture kept(&png, true);
  EXPECT_NE(kept.GetPixelFormat(), MyPicture::PixelFormat32bppPARGB);
  EXPECT_TRUE(kept.useCachedBitmap);
  EXPECT_EQ(kept.getFormat(), kRawPng);
}

TEST_F(MyPictureFiles, RawFormatNamesTheDecodedFile) {
  const FolderItem jpeg = file(QStringLiteral("a.jpg"), GdiPlusPictureFiles::encoded(solid(4, 4, 0xFF808080), "JPEG"));
  MyPicture picture(&jpeg, true);
  EXPECT_EQ(picture.getFormat(), kRawJpeg);
  MyPicture none(nullptr, false);
  EXPECT_EQ(none.getFormat(), 0U);
}

TEST_F(MyPictureFiles, MissingFileGivesAnEmptyPictureWithoutError) {
  const FolderItem missing(files.write(QStringLiteral("gone.png"), {}) + QStringLiteral(".nothing"));
  MyPicture picture(&missing, false);
  EXPECT_EQ(picture.Width(), 0);
  EXPECT_EQ(picture.Height(), 0);
  EXPECT_EQ(picture.Handle(), 0U);
  MyPicture none(nullptr, false);
  EXPECT_EQ(none.Width(), 0);
}

TEST_F(MyPictureFiles, AnimatedGifKeepsItsFramesAndFormat) {
  const FolderItem gif = file(QStringLiteral("anim2.gif"), GdiPlusPictureFiles::animatedGif());
  MyPicture picture(&gif, false);
  EXPECT_TRUE(picture.isAnimated());
  EXPECT_NE(picture.GetPixelFormat(), MyPicture::PixelFormat32bppPARGB);
  EXPECT_EQ(picture.GetFrameCount(), 2);

  const auto frames = picture.OpenMultipleFrames();
  ASSERT_TRUE(frames);
  ASSERT_EQ(frames->size(), 2U);
  EXPECT_EQ((*frames)[0]->GetPixelFormat(), MyPicture::PixelFormat32bppARGB);
  EXPECT_EQ(argbAt(*(*frames)[0], 0, 0), 0xFFFF0000);
  EXPECT_EQ(argbAt(*(*frames)[1], 0, 0), 0xFF0000FF);
  // The last frame stays active.
  EXPECT_EQ(argbAt(picture, 1, 1), 0xFF0000FF);
  picture.SelectFrame(0);
  EXPECT_EQ(argbAt(picture, 1, 1), 0xFFFF0000);

  const auto framework = picture.OpenMultipleFramesRB();
  ASSERT_TRUE(framework);
  ASSERT_EQ(framework->size(), 2U);
  EXPECT_EQ((*framework)[1].pixel(0, 0), 0xFF0000FF);
}

TEST(MyPicture, AStillPictureIsNotAnimatedAndHasOneFrame) {
  auto picture = pictureOf(solid(2, 2, 0xFF102030));
  EXPECT_FALSE(picture->isAnimated());
  MyPicture empty(nullptr, false);
  EXPECT_EQ(empty.GetFrameCount(), 0);
  EXPECT_FALSE(empty.OpenMultipleFrames());
  EXPECT_FALSE(empty.OpenMultipleFramesRB());
}

TEST(MyPicture, FrameworkPictureKeepsItsTransparencyInStraightAlpha) {
  QImage source(2, 1, QImage::Format_ARGB32);
  source.setPixel(0, 0, qRgba(255, 0, 0, 255));
  source.setPixel(1, 0, qRgba(10, 20, 30, 0));
  MyPicture picture(source, MyPicture::PixelFormat32bppARGB);
  EXPECT_EQ(picture.GetPixelFormat(), MyPicture::PixelFormat32bppARGB);
  EXPECT_EQ(picture.Pixel2(0, 0), 0xFFFF0000);
  EXPECT_EQ(alphaOf(picture.Pixel2(1, 0)), 0);

  // A premultiplied source reads back straight.
  QImage half(1, 1, QImage::Format_ARGB32_Premultiplied);
  half.fill(QColor(200, 100, 0, 128));
  MyPicture fromHalf(half, MyPicture::PixelFormat32bppARGB);
  const std::uint32_t p = argbAt(fromHalf, 0, 0);
  EXPECT_EQ(alphaOf(p), 128);
  EXPECT_NEAR(redOf(p), 200, 2);
}

TEST(MyPicture, EmptyFrameworkPictureGivesNoImage) {
  // (A framework picture without width has no height either.)
  MyPicture picture(QImage(0, 7, QImage::Format_ARGB32), MyPicture::PixelFormat32bppARGB);
  EXPECT_EQ(picture.Handle(), 0U);
  EXPECT_EQ(picture.Width(), 0);
  EXPECT_EQ(picture.Height(), 0);
}

TEST(MyPicture, MemoryBlockStaysThePixelStoreOnlyWhenTheFormatIsKept) {
  auto block = std::make_shared<QByteArray>(2 * 2 * 4, '\0');
  MyPicture kept(2, 2, 8, MyPicture::PixelFormat32bppPARGB, block, true);
  // PARGB over caller memory draws in place: a byte written later shows.
  (*block)[3] = char(0xFF);
  (*block)[2] = char(0xFF);
  EXPECT_EQ(argbAt(kept, 0, 0), 0xFFFF0000);

  auto straight = std::make_shared<QByteArray>(2 * 2 * 4, '\0');
  (*straight)[3] = char(0xFF);
  (*straight)[1] = char(0xFF);
  MyPicture converted(2, 2, 8, MyPicture::PixelFormat32bppARGB, straight, false);
  EXPECT_EQ(converted.GetPixelFormat(), MyPicture::PixelFormat32bppPARGB);
  straight->fill('\0');
  EXPECT_EQ(argbAt(converted, 0, 0), 0xFF00FF00);
}

TEST(MyPicture, ConvertToPargbChangesNothingOnAPargbPicture) {
  MyPicture picture(4, 4, MyPicture::PixelFormat32bppPARGB);
  const std::uintptr_t before = picture.Handle();
  picture.ConvertToPARGB();
  EXPECT_EQ(picture.Handle(), before);
  EXPECT_TRUE(picture.useCachedBitmap);
}

TEST(MyPicture, CloneOwnsACopyInTheAskedFormat) {
  auto picture = pictureOf(solid(3, 3, 0x80FF0000));
  const auto copy = picture->Clone(MyPicture::PixelFormat32bppPARGB);
  EXPECT_NE(copy->Handle(), picture->Handle());
  EXPECT_EQ(copy->GetPixelFormat(), MyPicture::PixelFormat32bppPARGB);
  EXPECT_EQ(argbAt(*copy, 2, 2), 0x80FF0000);
  MyPicture empty(nullptr, false);
  EXPECT_THROW((void)empty.Clone(MyPicture::PixelFormat32bppARGB), NilObjectException);
}

TEST(MyPicture, GraphicsIsKeptUntilDropped) {
  MyPicture picture(8, 8, MyPicture::PixelFormat32bppPARGB);
  const auto first = picture.Graphics();
  EXPECT_EQ(picture.Graphics(), first);
  picture.Graphics(nullptr);
  EXPECT_NE(picture.Graphics(), first);
  picture.gHandle = 5;
  picture.InvalidateCache();
  EXPECT_EQ(picture.gHandle, 0);
}

TEST(MyColor, RBcolorIsOpaque) {
  const MyColor colour(std::uint8_t{0}, std::uint8_t{255}, std::uint8_t{0}, std::uint8_t{0});
  EXPECT_EQ(colour.RBcolor(), QColor(255, 0, 0));
}

// --- Pixel access ---------------------------------------------------------------------

TEST(MyPicturePixels, PixelReadsShareOneColourObject) {
  auto picture = withDots(2, 1, {{0, 0, 0xFF112233}, {1, 0, 0x80445566}});
  MyColor& first = picture->Pixel(0, 0);
  EXPECT_EQ(first.GetValue(), 0xFF112233);
  MyColor& second = picture->Pixel(1, 0);
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(first.GetValue(), 0x80445566);
  EXPECT_EQ(first.Alpha, 0x80);
}

TEST(MyPicturePixels, OutsideWithoutASurfaceReadsZeroAndWritesNothing) {
  auto picture = withDots(2, 2, {{0, 0, 0xFFFFFFFF}});
  EXPECT_EQ(picture->Pixel2(-1, 0), 0U);
  EXPECT_EQ(picture->Pixel2(2, 0), 0U);
  EXPECT_EQ(picture->Pixel(2, 0).GetValue(), 0U);
  picture->Pixel2(2, 0, 0xFF00FF00);
  picture->Pixel(0, 0, nullptr);
  EXPECT_EQ(picture->Pixel2(0, 0), 0xFFFFFFFF);
}

TEST(MyPicturePixels, SurfaceWritesReachAPremultipliedPicture) {
  MyPicture picture(2, 2, MyPicture::PixelFormat32bppPARGB);
  picture.StartRGBSurface(static_cast<GdiPlus::ImageLockMode>(3));
  ASSERT_TRUE(picture.surfaceStarted());
  EXPECT_EQ(picture.bmd.Stride, 8);
  const MyColor colour(0x80FF0000U);
  picture.Pixel(1, 1, &colour);
  picture.Pixel(0, 0, nullptr);
  EXPECT_EQ(picture.Pixel2(1, 1), 0x80FF0000);
  picture.EndRGBSurface();
  EXPECT_FALSE(picture.surfaceStarted());
  EXPECT_EQ(argbAt(picture, 1, 1), 0x80FF0000);
  EXPECT_EQ(argbAt(picture, 0, 0), 0U);
  // Ending an idle picture does no harm.
  picture.EndRGBSurface();
  EXPECT_FALSE(picture.surfaceStarted());
}

TEST(MyPicturePixels, HasTransparencyStopsAtTheFirstTranslucentPixel) {
  struct Case {
    std::uint32_t corner;
    bool expected;
  };
  for (const Case c : {Case{0xFF000000, false}, Case{0xFE000000, true}, Case{0x00000000, true}}) {
    auto picture = withDots(2, 2, {{0, 0, 0xFF000000}, {1, 0, 0xFF000000}, {0, 1, 0xFF000000}, {1, 1, c.corner}});
    EXPECT_EQ(picture->HasTransparency(), c.expected) << std::hex << c.corner;
    EXPECT_FALSE(picture->surfaceStarted());
  }
  // Called while the caller holds the surface, it leaves the picture idle.
  auto held = withDots(1, 1, {{0, 0, 0xFF000000}});
  held->StartRGBSurface(GdiPlus::ImageLockMode::Read);
  (void)held->HasTransparency();
  EXPECT_FALSE(held->surfaceStarted());
}

TEST(MyPicturePixels, HitTestNeedsASurfaceAndAPointInside) {
  auto picture = withDots(3, 2, {{1, 1, 0x01000000}});
  EXPECT_FALSE(picture->hitTest(1, 1));
  picture->StartRGBSurface(GdiPlus::ImageLockMode::Read);
  EXPECT_TRUE(picture->hitTest(1, 1));
  EXPECT_FALSE(picture->hitTest(0, 0));
  EXPECT_FALSE(picture->hitTest(-1, 0));
  EXPECT_FALSE(picture->hitTest(3, 0));
  EXPECT_FALSE(picture->hitTest(0, 2));
  picture->EndRGBSurface();
}

TEST(MyPicturePixels, RawPixelsComeInThePicturesOwnLayout) {
  auto picture = withDots(3, 2, {{0, 0, 0x80102030}});
  const QByteArray raw = picture->GetRawPixels();
  ASSERT_EQ(raw.size(), 24);
  EXPECT_EQ(QByteArray(raw.constData(), 4), QByteArray("\x30\x20\x10\x80", 4));
  picture->StartRGBSurface(GdiPlus::ImageLockMode::Read);
  EXPECT_TRUE(picture->GetRawPixels().isEmpty());
  picture->EndRGBSurface();
}

TEST(MyPicturePixels, BilinearChannelSampler) {
  struct Case {
    std::int64_t c00, c10, c01, c11;
    double fx, fy;
    std::int64_t expected;
  };
  for (const Case c :
       {Case{0, 255, 0, 255, 0.5, 0.5, 128}, Case{10, 20, 30, 40, 0, 0, 10}, Case{10, 20, 30, 40, 1, 1, 40},
        Case{300, 300, 300, 300, 0, 0, 255}, Case{-5, -5, -5, -5, 0, 0, 0}})
    EXPECT_EQ(MyPicture::bilerpCh(c.c00, c.c10, c.c01, c.c11, c.fx, c.fy), c.expected) << c.c00 << " " << c.fx;
}

// --- Copies, framework pictures, PNG ---------------------------------------------------

TEST(MyPictureCopies, MakeCopyBakesTheOpacityInAndRestoresTheSource) {
  auto picture = pictureOf(solid(4, 4, 0xFF204080));
  const auto copy = picture->MakeCopy(0.5F, MyPicture::PixelFormat32bppARGB);
  const std::uint32_t p = argbAt(*copy, 2, 2);
  EXPECT_NEAR(alphaOf(p), 128, 1);
  EXPECT_NEAR(redOf(p), 0x20, 2);
  EXPECT_FLOAT_EQ(picture->Opacity(), 1.0F);
  EXPECT_FALSE(picture->ima);
}

TEST(MyPictureCopies, PngDataRoundTripsOpaqueAndTransparentPixels) {
  QImage source(2, 1, QImage::Format_ARGB32);
  source.setPixel(0, 0, qRgba(255, 0, 0, 255));
  source.setPixel(1, 0, qRgba(0, 0, 0, 0));
  auto picture = pictureOf(source);
  const QByteArray png = picture->toPngData();
  ASSERT_TRUE(png.startsWith("\x89PNG"));
  const QImage back = QImage::fromData(png, "PNG").convertToFormat(QImage::Format_ARGB32);
  EXPECT_EQ(back.pixel(0, 0), qRgba(255, 0, 0, 255));
  EXPECT_EQ(qAlpha(back.pixel(1, 0)), 0);
}

TEST(MyPictureCopies, RBPictureKeepsTranslucencyWhateverTheFlag) {
  auto picture = pictureOf(solid(3, 3, qRgba(10, 200, 30, 100)));
  for (const bool useMask : {false, true}) {
    const QImage image = picture->RBPicture(useMask);
    ASSERT_EQ(image.size(), QSize(3, 3));
    EXPECT_EQ(image.pixel(1, 1), qRgba(10, 200, 30, 100)) << useMask;
  }
}

TEST(MyPictureCopies, NothingComesOfAPictureWithoutPixels) {
  MyPicture empty(nullptr, false);
  EXPECT_TRUE(empty.toPngData().isEmpty());
  EXPECT_TRUE(empty.RBPicture(false).isNull());
}

// --- PNG files -------------------------------------------------------------------------

TEST(MyPictureSave, WritesAPngAndRefusesToReplaceAnExistingFile) {
  QTemporaryDir dir;
  auto picture = pictureOf(solid(2, 2, 0x80FF0000));
  const FolderItem target(dir.filePath(QStringLiteral("out.anything")));
  picture->SaveToFile(&target);
  const QImage written(dir.filePath(QStringLiteral("out.anything")), "PNG");
  EXPECT_EQ(written.convertToFormat(QImage::Format_ARGB32).pixel(1, 1), 0x80FF0000);
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("out.anything.tmp"))));

  // An existing file is neither replaced nor touched.
  QFile existing(dir.filePath(QStringLiteral("keep.png")));
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.write("old");
  existing.close();
  const FolderItem keep(existing.fileName());
  try {
    picture->SaveToFile(&keep);
    ADD_FAILURE() << "replaced an existing file";
  } catch (const IOException& e) {
    EXPECT_EQ(e.ErrorNumber, EEXIST);
  }
  ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
  EXPECT_EQ(existing.readAll(), QByteArray("old"));
  existing.close();

  // With the user's consent it is replaced whole.
  picture->SaveToFile(&keep, true);
  EXPECT_FALSE(QImage(existing.fileName(), "PNG").isNull());
}

TEST(MyPictureSave, APictureWithoutPixelsLeavesNoFile) {
  QTemporaryDir dir;
  MyPicture empty(nullptr, false);
  const FolderItem target(dir.filePath(QStringLiteral("empty.png")));
  try {
    empty.SaveToFile(&target);
    ADD_FAILURE() << "saved a picture without pixels";
  } catch (const IOException& e) {
    EXPECT_EQ(e.ErrorNumber, EINVAL);
  }
  EXPECT_FALSE(QFile::exists(target.NativePath()));
  empty.SaveToFile(nullptr);  // no file: nothing to do
}

TEST(MyPictureSave, AnUnwritableFolderRaisesAndLeavesNothing) {
  auto picture = pictureOf(solid(2, 2, 0xFF000000));
  const FolderItem target(QStringLiteral("/nonexistent-folder-for-test/out.png"));
  EXPECT_THROW(picture->SaveToFile(&target), IOException);
}
