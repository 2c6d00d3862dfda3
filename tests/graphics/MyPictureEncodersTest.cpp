// The prop image encodings, byte for byte, and the Vivivu palette methods,
// on small hand-made pictures that were never drawn.
#include "common/FolderItem.h"
#include "graphics/MyPicture.h"
#include "graphics/PropMPalette.h"
#include "tests/graphics/GdiPlusPictureFiles.h"
#include "tests/graphics/MyPictureFixtures.h"

#include <gtest/gtest.h>

using namespace MyPictureFixtures;

namespace {

QByteArray repeat(const QByteArray& bytes, int times) {
  QByteArray out;
  for (int i = 0; i < times; ++i) out += bytes;
  return out;
}

QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

// A 44 × 44 picture in the format with the given pixels set.
std::shared_ptr<MyPicture> prop(std::initializer_list<Dot> dots,
                                GdiPlus::PixelFormat format = MyPicture::PixelFormat32bppARGB) {
  return withDots(44, 44, dots, format);
}

// A 44 × 44 picture of one colour.
std::shared_ptr<MyPicture> filled(std::uint32_t argb) { return pictureOf(solid(44, 44, argb)); }

// The palette index the 8-bit encoder gives a colour (the first pixel's).
int indexOf(std::uint32_t argb) {
  const QByteArray bytes = prop({{0, 0, argb}})->propencode8BIT();
  return static_cast<unsigned char>(bytes[1]);
}

}  // namespace

TEST(VivivuPalette, TableFollowsTheColourAndGreyRule) {
  PropM::VivivuClutClose();
  ASSERT_TRUE(PropM::palcolor.empty());
  PropM::VivivuClutOpen();
  ASSERT_EQ(PropM::palcolor.size(), 256U);
  struct Entry {
    int index;
    std::uint32_t rgb;
  };
  for (const Entry e :
       {Entry{0, 0xFFFFFF}, Entry{1, 0xCCFFFF}, Entry{6, 0xFFDFFF}, Entry{53, 0x0000FF}, Entry{54, 0xEEEEEE},
        Entry{58, 0xFFFFAA}, Entry{76, 0xAAAAAA}, Entry{113, 0x999999}, Entry{117, 0xFFFF55}, Entry{153, 0x555555},
        Entry{172, 0x444444}, Entry{175, 0x111111}, Entry{176, 0xFFFF00}, Entry{181, 0x00FF00}, Entry{224, 0xFF0000},
        Entry{228, 0x330000}, Entry{229, 0x000000}, Entry{255, 0x000000}})
    EXPECT_EQ(PropM::palcolor[std::size_t(e.index)].GetValue(), 0xFF000000U | e.rgb) << e.index;
  PropM::PropEditorOpen = true;
  PropM::VivivuClutClose();
  EXPECT_EQ(PropM::palcolor.size(), 256U);
  PropM::PropEditorOpen = false;
}

TEST(PropEncode8Bit, RowsOfRuns) {
  struct Case {
    const char* name;
    std::shared_ptr<MyPicture> picture;
    QByteArray row0;
    int size;
  };
  const QByteArray white15 = repeat(QByteArray(1, '\0'), 15);
  const Case cases[] = {
      {"transparent", prop({}), hex("F0F0E0"), 132},
      {"first pixel", prop({{0, 0, 0xFF0000FF}}), hex("0135F0F0D0"), 132 + 2},
      {"last pixel", prop({{43, 0, 0xFF0000FF}}), hex("F0F0D135"), 132 + 1},
      {"pixel 42", prop({{42, 0, 0xFF0000FF}}), hex("F0F0C13510"), 132 + 2},
      {"alpha 1 is coloured", prop({{0, 0, 0x010000FF}}), hex("0135F0F0D0"), 132 + 2},
      {"one colour", filled(0xFFFFFFFF), hex("0F") + white15 + hex("0F") + white15 + hex("0E") + white15.left(14),
       2068},
  };
  for (const Case& c : cases) {
    const QByteArray bytes = c.picture->propencode8BIT();
    EXPECT_EQ(bytes.size(), c.size) << c.name;
    EXPECT_EQ(bytes.left(c.row0.size()).toHex(), c.row0.toHex()) << c.name;
  }
}

TEST(PropEncode8Bit, AlternatingPixelsGive45BytesARow) {
  auto picture = std::make_shared<MyPicture>(44, 44, MyPicture::PixelFormat32bppARGB);
  picture->StartRGBSurface(static_cast<GdiPlus::ImageLockMode>(3));
  for (int y = 0; y < 44; ++y)
    for (int x = 0; x < 44; x += 2) picture->Pixel2(x, y, 0xFF000000);
  picture->EndRGBSurface();
  const QByteArray bytes = picture->propencode8BIT();
  ASSERT_EQ(bytes.size(), 45 * 44);
  EXPECT_EQ(bytes.left(4).toHex(), QByteArray("01e511e5"));
  EXPECT_EQ(bytes.mid(44, 1).toHex(), QByteArray("10"));
}

TEST(PropEncode8Bit, NearestIndexes) {
  struct Case {
    std::uint32_t argb;
    int index;
  };
  for (const Case c : {Case{0xFF000000, 229}, Case{0xFFFFFFFF, 0}, Case{0xFF010101, 229}, Case{0xFF808080, 114},
                       Case{0xFFFF0000, 224}, Case{0xFF00FF00, 181}, Case{0xFF0000FF, 53}, Case{0xFF220011, 175}})
    EXPECT_EQ(indexOf(c.argb), c.index) << std::hex << c.argb;
  EXPECT_EQ(MyPicture::nearest8bitcolor(MyColor(0x10808080U)).GetValue(), PropM::palcolor[114].GetValue());
}

TEST(PropEncode8Bit, OpensAClosedPaletteAndGivesTheSameBytes) {
  auto picture = prop({{3, 3, 0xFF336699}, {40, 40, 0x80FF0000}});
  PropM::VivivuClutOpen();
  const QByteArray open = picture->propencode8BIT();
  PropM::VivivuClutClose();
  EXPECT_EQ(picture->propencode8BIT(), open);
}

TEST(PropEncode8Bit, PixelsOutsideASmallerPictureAreTransparent) {
  const QByteArray bytes = withDots(2, 2, {{0, 0, 0xFF0000FF}})->propencode8BIT();
  EXPECT_EQ(bytes.size(), 134);
  EXPECT_EQ(bytes.left(5).toHex(), QByteArray("0135f0f0d0"));
  MyPicture empty(nullptr, false);
  EXPECT_TRUE(empty.propencode8BIT().isEmpty());
}

TEST(PropEncodePairs, TwentyBitAndS20Layouts) {
  for (const GdiPlus::PixelFormat format : {MyPicture::PixelFormat32bppARGB, MyPicture::PixelFormat32bppPARGB}) {
    auto pair = prop({{0, 0, 0xFFFF0000}, {1, 0, 0x800000FF}}, format);
    const QByteArray twenty = pair->propencode20BIT();
    const QByteArray s20 = pair->propencodeS20BIT();
    ASSERT_EQ(twenty.size(), 4840);
    ASSERT_EQ(s20.size(), 4840);
    EXPECT_EQ(twenty.left(5).toHex(), QByteArray("fc003000fe")) << int(format);
    EXPECT_EQ(s20.left(5).toHex(), QByteArray("f801f003f0")) << int(format);
    EXPECT_EQ(twenty.mid(5), QByteArray(4835, '\0'));
  }
  EXPECT_EQ(filled(0xFFFFFFFF)->propencode20BIT(), QByteArray(4840, char(0xFF)));
  EXPECT_EQ(filled(0xFFFFFFFF)->propencodeS20BIT(), QByteArray(4840, char(0xFF)));
  EXPECT_EQ(filled(0)->propencode20BIT(), QByteArray(4840, '\0'));
  EXPECT_EQ(filled(0)->propencodeS20BIT(), QByteArray(4840, '\0'));
}

TEST(PropEncodePairs, TwoBitAlphaSteps) {
  struct Case {
    std::uint32_t alpha;
    int bits;
  };
  for (const Case c : {Case{42, 0}, Case{43, 1}, Case{127, 1}, Case{128, 2}, Case{212, 2}, Case{213, 3}}) {
    const QByteArray bytes = prop({{1, 0, c.alpha << 24}})->propencode20BIT();
    EXPECT_EQ(static_cast<unsigned char>(bytes[4]) & 3, c.bits) << c.alpha;
  }
}

TEST(PropEncode32Bit, RedGreenBlueAlphaAndThePictureUnchanged) {
  struct Case {
    GdiPlus::PixelFormat format;
    std::uint32_t first;
    const char* bytes;
  };
  // (Stored premultiplied, a faint pixel would lose its colour: the
  // premultiplied case uses an opaque one.)
  for (const Case c : {Case{MyPicture::PixelFormat32bppARGB, 0x04010203, "01020304"},
                       Case{MyPicture::PixelFormat32bppPARGB, 0xFF010203, "010203ff"}}) {
    auto picture = prop({{0, 0, c.first}, {43, 43, 0xFFA0B0C0}}, c.format);
    const QByteArray bytes = picture->propencode32BIT();
    ASSERT_EQ(bytes.size(), 7744);
    EXPECT_EQ(bytes.left(4).toHex(), QByteArray(c.bytes)) << int(c.format);
    EXPECT_EQ(bytes.right(4).toHex(), QByteArray("a0b0c0ff"));
    EXPECT_EQ(argbAt(*picture, 43, 43), 0xFFA0B0C0U);
  }
}

TEST(VivivuPalette, SnapMakesPaletteColoursOrTransparentBlack) {
  auto picture = withDots(2, 1, {{0, 0, 0x000A141E}, {1, 0, 0x64FAFAFA}});
  picture->VivivuPalette();
  EXPECT_EQ(argbAt(*picture, 0, 0), 0U);
  EXPECT_EQ(argbAt(*picture, 1, 0), 0xFFFFFFFFU);
}

TEST(VivivuPalette, PictureOwnPaletteEntries) {
  GdiPlusPictureFiles files;
  const FolderItem gif(files.write(QStringLiteral("anim2.gif"), GdiPlusPictureFiles::animatedGif()));
  MyPicture picture(&gif, false);
  const auto first = picture.GetPaletteIndexColor(0);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->GetValue(), 0xFFFF0000U);
  EXPECT_EQ(picture.GetPaletteIndexColor(1)->GetValue(), 0xFF0000FFU);
  EXPECT_FALSE(picture.GetPaletteIndexColor(4));
  EXPECT_FALSE(picture.GetPaletteIndexColor(-1));
  EXPECT_FALSE(pictureOf(solid(2, 2, 0xFF000000))->GetPaletteIndexColor(0));
}
