// Whole-picture pixel algorithms on small fixtures, and the stock icons.
#include "common/RuntimeException.h"
#include "graphics/GdiPlusImageAttributes.h"
#include "graphics/MyPicture.h"
#include "graphics/MyPictureFunctions.h"
#include "graphics/ProjectPictures.h"
#include "tests/graphics/MyPictureFixtures.h"

#include <gtest/gtest.h>

using namespace MyPictureFixtures;

namespace {

constexpr std::uint32_t kA = 0xFF102030;
constexpr std::uint32_t kB = 0xFF142436;
constexpr std::uint32_t kC = 0xFFFFFF00;

// A w × h picture whose pixels come from a function of (x, y).
template <typename F>
std::shared_ptr<MyPicture> painted(int w, int h, F&& colourAt,
                                   GdiPlus::PixelFormat format = MyPicture::PixelFormat32bppARGB) {
  auto picture = std::make_shared<MyPicture>(w, h, format);
  picture->StartRGBSurface(static_cast<GdiPlus::ImageLockMode>(3));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) picture->Pixel2(x, y, colourAt(x, y));
  picture->EndRGBSurface();
  return picture;
}

// How many pixels hold the value.
int count(MyPicture& picture, std::uint32_t value) {
  int n = 0;
  picture.StartRGBSurface(GdiPlus::ImageLockMode::Read);
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) n += picture.Pixel2(x, y) == value ? 1 : 0;
  picture.EndRGBSurface();
  return n;
}

std::shared_ptr<MyPicture> halves() {
  return painted(8, 4, [](int x, int) { return x < 4 ? kA : kB; });
}

}  // namespace

TEST(MyPictureFloodFill, FillsTheMatchingFourConnectedRegion) {
  const MyColor fill(kC);
  struct Case {
    const char* name;
    int x, y;
    std::int64_t tolerance;
    int painted;
  };
  for (const Case c : {Case{"left half", 1, 1, 0, 16}, Case{"both halves", 1, 1, 6, 32}, Case{"outside", 8, 0, 255, 0},
                       Case{"above", 0, -1, 255, 0}, Case{"seed only", 2, 2, -1, 1}}) {
    auto picture = halves();
    picture->FloodFill(c.x, c.y, &fill, c.tolerance);
    EXPECT_EQ(count(*picture, kC), c.painted) << c.name;
    EXPECT_FALSE(picture->surfaceStarted());
  }
  auto picture = halves();
  EXPECT_THROW(picture->FloodFill(0, 0, nullptr, 0), NilObjectException);
}

TEST(MyPictureFloodFill, CornersDoNotConnectAndTheSeedColourIsTheReference) {
  // A checkerboard: only the seed's own square takes the fill.
  auto board = painted(4, 4, [](int x, int y) { return (x + y) % 2 == 0 ? kA : kB; });
  const MyColor fill(kC);
  board->FloodFill(0, 0, &fill, 0);
  EXPECT_EQ(count(*board, kC), 1);

  // Red rising by one a column: tolerance 3 reaches three steps from the
  // seed, not three steps from each neighbour.
  auto ramp = painted(10, 1, [](int x, int) { return 0xFF000000U | std::uint32_t(100 + x) << 16; });
  ramp->FloodFill(5, 0, &fill, 3);
  EXPECT_EQ(count(*ramp, kC), 7);

  // Flood erase clears the region; filling with its own colour changes
  // nothing.
  auto picture = halves();
  const MyColor clear(0U);
  picture->FloodFill(0, 0, &clear, 0);
  EXPECT_EQ(count(*picture, 0), 16);
  const MyColor same(kB);
  picture->FloodFill(7, 0, &same, 0);
  EXPECT_EQ(count(*picture, kB), 16);
}

TEST(MyPictureFloodFill, APictureSizedRegionFills) {
  auto picture = std::make_shared<MyPicture>(4000, 4000, MyPicture::PixelFormat32bppARGB);
  const MyColor fill(kC);
  picture->FloodFill(2000, 2000, &fill, 0);
  EXPECT_EQ(argbAt(*picture, 0, 0), kC);
  EXPECT_EQ(argbAt(*picture, 3999, 3999), kC);
}

TEST(MyPictureColourKey, MakeTransparencyKeysTheCopyOnly) {
  auto picture = painted(4, 1, [](int x, int) {
    const std::uint32_t colours[] = {0xFFFF00FF, 0x80F708F7, 0xFFF609FF, 0xFF00FF00};
    return colours[x];
  });
  picture->Brightness(0.2F);
  const MyColor magenta(0xFFFF00FFU);
  const auto keyed = picture->maketransparency(&magenta, 8);
  ASSERT_NE(keyed, picture);
  EXPECT_EQ(keyed->GetPixelFormat(), MyPicture::PixelFormat32bppPARGB);
  EXPECT_EQ(alphaOf(argbAt(*keyed, 0, 0)), 0);
  EXPECT_EQ(alphaOf(argbAt(*keyed, 1, 0)), 0);    // within the key whatever its alpha
  EXPECT_EQ(alphaOf(argbAt(*keyed, 2, 0)), 255);  // green 9 is outside
  EXPECT_EQ(argbAt(*keyed, 3, 0), 0xFF00FF00U);
  // The source still draws with its own adjustments and without the key.
  const auto drawn = picture->MakeCopy(1, MyPicture::PixelFormat32bppARGB);
  EXPECT_EQ(argbAt(*drawn, 0, 0), 0xFFFF33FFU);
  EXPECT_EQ(picture->maketransparency(nullptr, 8), picture);
}

TEST(MyPictureColourKey, SetTransparencyKeepsTheMatrixAndInvertingKeepsTheKey) {
  auto picture = painted(2, 1, [](int x, int) { return x == 0 ? 0xFF000000U : 0xFF808080U; });
  picture->Brightness(0.2F);
  const MyColor black(0xFF000000U);
  picture->setTransparency(&black, 0);
  auto drawn = picture->MakeCopy(1, MyPicture::PixelFormat32bppARGB);
  EXPECT_EQ(alphaOf(argbAt(*drawn, 0, 0)), 0);          // keyed
  EXPECT_EQ(redOf(argbAt(*drawn, 1, 0)), 0x80 + 0x33);  // still brightened
  // Setting the same value again (as room painting does every frame)
  // keeps both.
  picture->Brightness(0.2F);
  drawn = picture->MakeCopy(1, MyPicture::PixelFormat32bppARGB);
  EXPECT_EQ(alphaOf(argbAt(*drawn, 0, 0)), 0);
  picture->InvertColor();
  drawn = picture->MakeCopy(1, MyPicture::PixelFormat32bppARGB);
  EXPECT_EQ(alphaOf(argbAt(*drawn, 0, 0)), 0);
  EXPECT_EQ(redOf(argbAt(*drawn, 1, 0)), 0x7F);
  // Clearing the key with an adjustment in force keeps the adjustment only.
  picture->setTransparency(nullptr, 0);
  ASSERT_TRUE(picture->ima);
  drawn = picture->MakeCopy(1, MyPicture::PixelFormat32bppARGB);
  EXPECT_EQ(alphaOf(argbAt(*drawn, 0, 0)), 255);
  // Without adjustments nothing is left.
  auto plain = painted(1, 1, [](int, int) { return 0xFF000000U; });
  plain->setTransparency(&black, 0);
  ASSERT_TRUE(plain->ima);
  plain->setTransparency(nullptr, 0);
  EXPECT_FALSE(plain->ima);
  EXPECT_FALSE(plain->colormatrix);
}

TEST(MyPictureCrop, CutsToTheLivePixels) {
  auto dot = painted(10, 10, [](int x, int y) { return x == 5 && y == 7 ? 0xFF0000FFU : 0U; });
  const auto one = dot->CropDeadPixels();
  ASSERT_NE(one, dot);
  EXPECT_EQ(one->Width(), 1);
  EXPECT_EQ(one->Height(), 1);
  EXPECT_EQ(argbAt(*one, 0, 0), 0xFF0000FFU);

  auto empty = painted(10, 10, [](int, int) { return 0U; });
  EXPECT_EQ(empty->CropDeadPixels(), empty);
  auto tiny = painted(1, 1, [](int, int) { return 0U; });
  const auto tinyCrop = tiny->CropDeadPixels();
  EXPECT_NE(tinyCrop, tiny);
  EXPECT_EQ(tinyCrop->Width(), 1);
  auto opaque = painted(3, 2, [](int, int) { return 0xFF00FF00U; });
  const auto whole = opaque->CropDeadPixels();
  EXPECT_NE(whole, opaque);
  EXPECT_EQ(whole->Width(), 3);
  EXPECT_EQ(whole->Height(), 2);
  // A failed load is its own crop, at once.
  auto none = std::make_shared<MyPicture>(nullptr, false);
  EXPECT_EQ(none->CropDeadPixels(), none);
  EXPECT_EQ(none->ContentFitSquare(44), none);
  EXPECT_EQ(opaque->ContentFitSquare(-3), opaque);
}

TEST(MyPictureMask, AlphaFromTheMasksBlue) {
  auto picture = painted(3, 2, [](int, int) { return 0x80123456U; });
  const auto black = painted(3, 2, [](int, int) { return 0xFF000000U; });
  picture->DrawMaskInto(black.get());
  EXPECT_EQ(argbAt(*picture, 2, 1), 0xFF123456U);
  const auto white = painted(4, 3, [](int, int) { return 0xFFFFFFFFU; });  // larger: clipped
  picture->DrawMaskInto(white.get());
  EXPECT_EQ(argbAt(*picture, 2, 1), 0x00123456U);
  const auto small = painted(2, 2, [](int, int) { return 0xFF000000U; });
  EXPECT_THROW(picture->DrawMaskInto(small.get()), OutOfBoundsException);
  EXPECT_THROW(picture->DrawMaskInto(nullptr), NilObjectException);
  EXPECT_FALSE(picture->surfaceStarted());
}

TEST(MyPictureIcon, SquareIconsOfTheContent) {
  // Already fits and fills it: the picture itself.
  auto full = painted(44, 44, [](int, int) { return 0xFF000000U; });
  EXPECT_EQ(full->MakeIcon(44), full);
  // Content touching the left edge with a wide margin: itself too.
  auto left = painted(40, 40, [](int x, int) { return x < 20 ? 0xFF000000U : 0U; });
  EXPECT_EQ(left->MakeIcon(44), left);

  struct Case {
    int w, h;
    QRect content;  // where the content lands in the icon
  };
  // (44 / 69 × 69 truncates to 43.)
  for (const Case c : {Case{100, 50, QRect(0, 11, 44, 22)}, Case{69, 10, QRect(0, 19, 43, 6)}}) {
    auto picture = painted(c.w, c.h, [](int, int) { return 0xFF0000FFU; });
    const auto icon = picture->MakeIcon(44);
    ASSERT_NE(icon, picture);
    EXPECT_EQ(icon->Width(), 44);
    EXPECT_EQ(icon->GetPixelFormat(), MyPicture::PixelFormat32bppARGB);
    const QRect& r = c.content;
    EXPECT_GT(alphaOf(argbAt(*icon, r.left() + 1, r.top() + 1)), 200) << c.w;
    EXPECT_GT(alphaOf(argbAt(*icon, r.right() - 1, r.bottom() - 1)), 200) << c.w;
    EXPECT_EQ(alphaOf(argbAt(*icon, r.center().x(), r.top() - 2)), 0) << c.w;
    EXPECT_EQ(alphaOf(argbAt(*icon, r.center().x(), r.bottom() + 2)), 0) << c.w;
  }
  // A small square in wide transparent margins is enlarged to the icon.
  auto square = painted(44, 44, [](int x, int y) { return x >= 7 && x < 37 && y >= 7 && y < 37 ? 0xFFFF0000U : 0U; });
  const auto enlarged = square->MakeIcon(44);
  ASSERT_NE(enlarged, square);
  EXPECT_GT(alphaOf(argbAt(*enlarged, 1, 1)), 200);
  EXPECT_GT(alphaOf(argbAt(*enlarged, 42, 42)), 200);
}

TEST(MyPictureFunctions, StockIconsAreMadeOnceAndTheWeightsSumToOne) {
  const auto stop = MyPictureFunctions::StopIcon();
  ASSERT_TRUE(stop);
  EXPECT_EQ(MyPictureFunctions::StopIcon(), stop);
  EXPECT_EQ(stop->GetPixelFormat(), MyPicture::PixelFormat32bppARGB);
  EXPECT_EQ(stop->Width(), ProjectPictures::remove()->width());
  EXPECT_EQ(MyPictureFunctions::NoteIcon(), MyPictureFunctions::NoteIcon());
  EXPECT_FLOAT_EQ(
      MyPictureFunctions::redGreyScale + MyPictureFunctions::greenGreyScale + MyPictureFunctions::blueGreyScale, 1.0F);
  const FolderItem* none = nullptr;
  EXPECT_NE(MyPictureFunctions::OpenAsMyPicture(none), MyPictureFunctions::OpenAsMyPicture(none));
}
