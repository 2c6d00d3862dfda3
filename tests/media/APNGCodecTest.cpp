// Animated PNG files: the kind test and the frames composed on the canvas
// with their delays, blending and disposal.
#include "common/CrashRing.h"
#include "common/FolderItem.h"
#include "graphics/MyPicture.h"
#include "media/APNGCodec.h"
#include "tests/support/FileReadBack.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>

#include <zlib.h>

namespace {

void be32(QByteArray& out, quint32 v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.append(char((v >> shift) & 0xFF));
}
void be16(QByteArray& out, quint16 v) {
  out.append(char(v >> 8));
  out.append(char(v & 0xFF));
}

QByteArray chunk(const QByteArray& type, const QByteArray& data) {
  QByteArray out;
  be32(out, quint32(data.size()));
  const QByteArray body = type + data;
  out += body;
  be32(out, quint32(crc32(0, reinterpret_cast<const Bytef*>(body.constData()), uInt(body.size()))));
  return out;
}

// The chunks of a PNG file of the picture: its header's data and its image
// data (all IDAT chunks joined).
std::pair<QByteArray, QByteArray> pngParts(const QImage& image) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  QByteArray header, data;
  for (qsizetype at = 8; at + 12 <= png.size();) {
    const auto length = qsizetype(quint8(png[at])) << 24 | qsizetype(quint8(png[at + 1])) << 16 |
                        qsizetype(quint8(png[at + 2])) << 8 | qsizetype(quint8(png[at + 3]));
    const QByteArray type = png.mid(at + 4, 4);
    if (type == "IHDR") header = png.mid(at + 8, length);
    if (type == "IDAT") data += png.mid(at + 8, length);
    at += 12 + length;
  }
  return {header, data};
}

QImage Solid(int w, int h, QRgb colour) {
  QImage image(w, h, QImage::Format_ARGB32);
  image.fill(colour);
  return image;
}

struct Frame {
  QImage image;
  quint32 x = 0, y = 0;
  quint16 delayNum = 1, delayDen = 10;
  quint8 dispose = 0, blend = 0;
};

// An animated PNG of the frames on the first frame's canvas; the first
// frame is the default image.
QByteArray Apng(const std::vector<Frame>& frames, quint32 plays, quint32 canvasWidth = 0) {
  const auto [header, firstData] = pngParts(frames.front().image);
  QByteArray ihdr = header;
  if (canvasWidth) {
    QByteArray w;
    be32(w, canvasWidth);
    ihdr.replace(0, 4, w);
  }
  QByteArray actl;
  be32(actl, quint32(frames.size()));
  be32(actl, plays);
  QByteArray out = QByteArray("\x89PNG\r\n\x1A\n", 8) + chunk("IHDR", ihdr) + chunk("acTL", actl);
  quint32 sequence = 0;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const Frame& f = frames[i];
    QByteArray fctl;
    be32(fctl, sequence++);
    be32(fctl, quint32(f.image.width()));
    be32(fctl, quint32(f.image.height()));
    be32(fctl, f.x);
    be32(fctl, f.y);
    be16(fctl, f.delayNum);
    be16(fctl, f.delayDen);
    fctl.append(char(f.dispose));
    fctl.append(char(f.blend));
    out += chunk("fcTL", fctl);
    if (i == 0) {
      out += chunk("IDAT", firstData);
    } else {
      QByteArray fdat;
      be32(fdat, sequence++);
      out += chunk("fdAT", fdat + pngParts(f.image).second);
    }
  }
  return out + chunk("IEND", {});
}

class APNGCodecTest : public TempHomeTest {
 protected:
  FolderItem File(const QByteArray& bytes) {
    const QString path = mHome->root() + QStringLiteral("/anim.png");
    EXPECT_TRUE(FileReadBack::write(path, bytes));
    return FolderItem(path);
  }
  std::vector<std::int64_t> mDelays;
  std::int64_t mLoops = -1;
};

TEST_F(APNGCodecTest, FramesAreComposedWithTheirDelays) {
  const FolderItem file = File(Apng({{Solid(4, 4, 0xFFFF0000)},
                                     {Solid(2, 2, 0xFF0000FF), 1, 1, 1, 20, 0, 1},
                                     {Solid(1, 1, 0x8000FF00), 3, 3, 0, 0, 1, 0}},
                                    3));
  ASSERT_TRUE(APNGCodec::IsAPNGFile(&file));
  const auto frames = APNGCodec::DecodeAPNGFile(&file, mDelays, mLoops);
  ASSERT_EQ(frames.size(), 3U);
  EXPECT_EQ(mDelays, (std::vector<std::int64_t>{100, 50, 0}));
  EXPECT_EQ(mLoops, 3);
  const QImage second = frames[1]->RBPicture(false);
  EXPECT_EQ(second.size(), QSize(4, 4));
  EXPECT_EQ(second.pixel(0, 0), 0xFFFF0000);
  EXPECT_EQ(second.pixel(1, 1), 0xFF0000FF);
  EXPECT_EQ(second.pixel(2, 2), 0xFF0000FF);
  // Drawn over the last frame without blending: its own half alpha.
  const QImage third = frames[2]->RBPicture(false);
  EXPECT_EQ(qAlpha(third.pixel(3, 3)), 0x80);
  EXPECT_EQ(third.pixel(1, 1), 0xFF0000FF);
}

TEST_F(APNGCodecTest, DisposalClearsTheRegionForTheNextFrame) {
  const FolderItem file =
      File(Apng({{Solid(4, 4, 0xFFFF0000), 0, 0, 1, 10, 1, 0}, {Solid(1, 1, 0xFF00FF00), 0, 0, 1, 10, 0, 1}}, 0));
  const auto frames = APNGCodec::DecodeAPNGFile(&file, mDelays, mLoops);
  ASSERT_EQ(frames.size(), 2U);
  const QImage second = frames[1]->RBPicture(false);
  EXPECT_EQ(second.pixel(0, 0), 0xFF00FF00);
  EXPECT_EQ(qAlpha(second.pixel(3, 3)), 0);
}

TEST_F(APNGCodecTest, StillPngsAndBrokenAnimationsGiveNoFrames) {
  QByteArray still;
  QBuffer buffer(&still);
  buffer.open(QIODevice::WriteOnly);
  Solid(3, 3, 0xFF112233).save(&buffer, "PNG");
  const FolderItem plain = File(still);
  EXPECT_FALSE(APNGCodec::IsAPNGFile(&plain));

  Globals::CrashRingReset();
  // The second frame reaches past the canvas.
  const FolderItem outside = File(Apng({{Solid(4, 4, 0xFFFF0000)}, {Solid(2, 2, 0xFF0000FF), 3, 0}}, 0));
  EXPECT_TRUE(APNGCodec::DecodeAPNGFile(&outside, mDelays, mLoops).empty());
  EXPECT_FALSE(Globals::CrashRingEntries().filter(QStringLiteral("[apng] DecodeAPNGFile threw: ")).isEmpty());
  EXPECT_TRUE(mDelays.empty());
  const FolderItem truncated = File(Apng({{Solid(4, 4, 0xFFFF0000)}}, 0).left(60));
  EXPECT_TRUE(APNGCodec::DecodeAPNGFile(&truncated, mDelays, mLoops).empty());
}

}  // namespace
