// Animations as props: WebP encoding of stills and animations, the frames
// and delays of a GIF, the thinning of an animation too large for the bag
// and the silent save of frames as one WebP prop.
#include "common/FolderItem.h"
#include "common/Pref.h"
#include "graphics/MyPicture.h"
#include "media/WebPCodec.h"
#include "props/PropM.h"
#include "props/codec/PropMPayloadReader.h"
#include "tests/props/NewPropBagFake.h"
#include "tests/support/FileReadBack.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

namespace {

std::shared_ptr<MyPicture> Solid(int width, int height, QRgb colour = 0xFF3366CC) {
  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(colour);
  return std::make_shared<MyPicture>(image, MyPicture::PixelFormat32bppARGB);
}

bool WebPAvailable() { return !WebPCodec::Encode(Solid(1, 1).get(), 100, true).isEmpty(); }

// A GIF of 2 x 2 frames in four colours, each frame's pixels given as
// palette indices, with its delay (hundredths) or none. The image data
// restarts its code table every two pixels, so every code is 3 bits.
QByteArray Gif(const std::vector<std::array<quint8, 4>>& frames, const std::vector<int>& delays) {
  QByteArray out("GIF89a");
  const auto le16 = [&](int v) {
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
  };
  le16(2);
  le16(2);
  out.append(char(0xF1));  // a global table of 4 colours
  out.append('\0');
  out.append('\0');
  for (const QRgb c : {0xFF0000U, 0x00FF00U, 0x0000FFU, 0xFFFFFFU}) {
    out.append(char(qRed(c)));
    out.append(char(qGreen(c)));
    out.append(char(qBlue(c)));
  }
  out.append(QByteArray("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19));
  for (std::size_t f = 0; f < frames.size(); ++f) {
    if (f < delays.size()) {
      out.append(QByteArray("\x21\xF9\x04\x00", 4));
      le16(delays[f]);
      out.append(QByteArray("\x00\x00", 2));
    }
    out.append(char(0x2C));
    le16(0);
    le16(0);
    le16(2);
    le16(2);
    out.append('\0');
    out.append(char(2));  // code size
    const std::array<quint8, 7> codes{4, frames[f][0], frames[f][1], 4, frames[f][2], frames[f][3], 5};
    quint32 bits = 0;
    for (std::size_t k = 0; k < codes.size(); ++k) bits |= quint32(codes[k]) << (3 * k);
    out.append(char(3));
    out.append(char(bits & 0xFF));
    out.append(char((bits >> 8) & 0xFF));
    out.append(char((bits >> 16) & 0xFF));
    out.append('\0');
  }
  out.append(char(0x3B));
  return out;
}

class AnimatedPropsTest : public TempHomeTest {
 protected:
  ~AnimatedPropsTest() override { Pref::importavatarsize = mSize; }
  std::unique_ptr<FolderItem> File(const QString& name, const QByteArray& bytes) {
    const QString path = mHome->root() + QLatin1Char('/') + name;
    EXPECT_TRUE(FileReadBack::write(path, bytes));
    return std::make_unique<FolderItem>(path);
  }

  NewPropBagFake mBag;

 private:
  std::uint16_t mSize = Pref::importavatarsize;
};

TEST_F(AnimatedPropsTest, StillAndAnimatedWebPDecodeBack) {
  if (!WebPAvailable()) GTEST_SKIP() << "no WebP writer installed";
  const auto still = WebPCodec::Encode(Solid(6, 5, 0xFF102030).get(), 100, true);
  const QImage back = PropM::DecodeStillPayload(still, "webp");
  ASSERT_EQ(back.size(), QSize(6, 5));
  EXPECT_EQ(back.pixel(3, 3), 0xFF102030);
  EXPECT_FALSE(PropM::IsAnimatedPayload(still));

  const std::vector<std::shared_ptr<MyPicture>> frames{Solid(8, 6, 0xFFFF0000), Solid(8, 6, 0x8000FF00),
                                                       Solid(8, 6, 0xFF0000FF)};
  const QByteArray animation = WebPCodec::EncodeAnimated(frames, {100, 5}, 0, 85);
  ASSERT_TRUE(PropM::IsAnimatedPayload(animation));
  std::vector<std::int64_t> delays;
  const auto decoded = PropM::DecodeAnimatedPayload(animation, delays);
  ASSERT_EQ(decoded.size(), 3U);
  EXPECT_EQ(decoded[2]->Width(), 8);
  // A delay below 10 ms is raised; a missing one is 100.
  EXPECT_EQ(delays, (std::vector<std::int64_t>{100, 10, 100}));
  const QImage red = decoded[0]->RBPicture(false);
  EXPECT_GT(qRed(red.pixel(4, 3)), 240);
  EXPECT_LT(qGreen(red.pixel(4, 3)), 20);
}

TEST_F(AnimatedPropsTest, AnimationsNeedFramesOfTheCanvasSize) {
  EXPECT_TRUE(WebPCodec::EncodeAnimated({}, {}, 0, 85).isEmpty());
  EXPECT_TRUE(WebPCodec::EncodeAnimated({Solid(8, 6), Solid(7, 6)}, {}, 0, 85).isEmpty());
  EXPECT_TRUE(WebPCodec::EncodeAnimated({Solid(8, 6), nullptr}, {}, 0, 85).isEmpty());
  EXPECT_TRUE(WebPCodec::Encode(nullptr, 100, true).isEmpty());
}

TEST_F(AnimatedPropsTest, GifFramesWithTheirDelays) {
  auto file = File(QStringLiteral("two.gif"), Gif({{0, 1, 2, 3}, {3, 3, 0, 0}}, {7, 3}));
  MyPicture gif(file.get(), true);
  ASSERT_EQ(gif.GetFrameCount(), 2);
  std::vector<std::shared_ptr<MyPicture>> frames;
  std::vector<std::int64_t> delays{55};
  PropM::ExtractGifFrames(&gif, frames, delays);
  ASSERT_EQ(frames.size(), 2U);
  EXPECT_EQ(delays, (std::vector<std::int64_t>{70, 30}));
  EXPECT_EQ(frames[0]->RBPicture(false).pixel(0, 0), 0xFFFF0000);
  EXPECT_EQ(frames[1]->RBPicture(false).pixel(0, 0), 0xFFFFFFFF);
  EXPECT_EQ(frames[1]->Width(), 2);
}

TEST_F(AnimatedPropsTest, AStillPictureIsOneFrameOf100MsAndNothingLeavesTheListsAlone) {
  QImage png(3, 3, QImage::Format_ARGB32);
  png.fill(Qt::blue);
  const QString path = mHome->root() + QStringLiteral("/still.png");
  ASSERT_TRUE(png.save(path));
  const FolderItem file(path);
  MyPicture still(&file, true);
  std::vector<std::shared_ptr<MyPicture>> frames;
  std::vector<std::int64_t> delays;
  PropM::ExtractGifFrames(&still, frames, delays);
  EXPECT_EQ(frames.size(), 1U);
  EXPECT_EQ(delays, (std::vector<std::int64_t>{100}));

  std::vector<std::shared_ptr<MyPicture>> kept{Solid(1, 1)};
  std::vector<std::int64_t> keptDelays{5};
  PropM::ExtractGifFrames(nullptr, kept, keptDelays);
  MyPicture none(nullptr, true);
  PropM::ExtractGifFrames(&none, kept, keptDelays);
  EXPECT_EQ(kept.size(), 1U);
  EXPECT_EQ(keptDelays, (std::vector<std::int64_t>{5}));
}

TEST_F(AnimatedPropsTest, ThinningKeepsAnEvenShareWithTheEnds) {
  EXPECT_EQ(PropM::ThinningPass(10, 7864320), (std::vector<std::int64_t>{0, 3, 6, 9}));
  EXPECT_EQ(PropM::ThinningPass(3, 4 * 1048576), (std::vector<std::int64_t>{0, 2}));
  EXPECT_EQ(PropM::ThinningPass(100, 100 * 1048576), (std::vector<std::int64_t>{0, 50, 99}));
  EXPECT_EQ(PropM::ThinningPass(100, 200 * 1048576), (std::vector<std::int64_t>{0, 99}));
  // Just over the limit: one frame fewer.
  EXPECT_EQ(PropM::ThinningPass(5, 0x300001).size(), 4U);
}

TEST_F(AnimatedPropsTest, NoFramesSaveNothing) {
  EXPECT_FALSE(PropM::SaveAnimatedPropSilent({}, {}, true, true, false));
  EXPECT_TRUE(mBag.stored.empty());
}

TEST_F(AnimatedPropsTest, OneFrameBecomesALosslessStillFittedIntoTheLargeSide) {
  if (!WebPAvailable()) GTEST_SKIP() << "no WebP writer installed";
  Pref::importavatarsize = 200;
  ASSERT_TRUE(PropM::SaveAnimatedPropSilent({Solid(300, 150)}, {}, true, true, false));
  ASSERT_EQ(mBag.stored.size(), 1U);
  const QByteArray& r = mBag.stored[0].record;
  EXPECT_EQ(mBag.i16(r, 42), 0x0802);
  EXPECT_EQ(mBag.i16(r, PropM::kAdvancedWidthAt), 220);
  EXPECT_EQ(mBag.i16(r, PropM::kAdvancedHeightAt), 109);
  EXPECT_EQ(mBag.i16(r, PropM::kAdvancedSpeedAt), 100);
  const QByteArray payload = r.mid(PropM::kAdvancedPayloadAt);
  EXPECT_EQ(payload.mid(12, 4), QByteArray("VP8L"));
  // A side that truncates to 0 is raised to 1.
  Pref::importavatarsize = 176;
  ASSERT_TRUE(PropM::SaveAnimatedPropSilent({Solid(1000, 1)}, {}, true, false, false));
  EXPECT_EQ(mBag.i16(mBag.stored[1].record, PropM::kAdvancedHeightAt), 1);
  EXPECT_EQ(mBag.i16(mBag.stored[1].record, 42), 0x0800);
}

TEST_F(AnimatedPropsTest, FramesBecomeOneAnimatedPropAtTheFirstFramesSize) {
  if (!WebPAvailable()) GTEST_SKIP() << "no WebP writer installed";
  Pref::importavatarsize = 0;
  ASSERT_TRUE(PropM::SaveAnimatedPropSilent({Solid(88, 44), Solid(10, 10), Solid(88, 44)}, {50}, true, true, true));
  ASSERT_EQ(mBag.stored.size(), 1U);
  const QByteArray& r = mBag.stored[0].record;
  EXPECT_EQ(mBag.i16(r, 42), 0x0806);
  const QByteArray payload = r.mid(PropM::kAdvancedPayloadAt);
  ASSERT_TRUE(PropM::IsAnimatedPayload(payload));
  std::vector<std::int64_t> delays;
  const auto frames = PropM::DecodeAnimatedPayload(payload, delays);
  ASSERT_EQ(frames.size(), 3U);
  EXPECT_EQ(frames[1]->Width(), 44);
  EXPECT_EQ(frames[1]->Height(), 22);
  EXPECT_EQ(delays, (std::vector<std::int64_t>{50, 100, 100}));
}

TEST_F(AnimatedPropsTest, ARefusedPropIsReportedAsNotSaved) {
  if (!WebPAvailable()) GTEST_SKIP() << "no WebP writer installed";
  mBag.refuse = true;
  EXPECT_FALSE(PropM::SaveAnimatedPropSilent({Solid(20, 20), Solid(20, 20)}, {}, true, true, false));
  EXPECT_TRUE(mBag.filed.empty());
}

}  // namespace
