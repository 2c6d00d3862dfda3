// Avatar props from files: the kind of file by content or name, the video
// limits, the import-mode question answered later, and what reaches the
// dialogs, the editor or the bag.
#include "common/CrashRing.h"
#include "common/FolderItem.h"
#include "common/Pref.h"
#include "graphics/MyPicture.h"
#include "media/WebPCodec.h"
#include "platform/reelmint/libmf.h"
#include "props/PropM.h"
#include "props/codec/AvatarImportHost.h"
#include "tests/props/NewPropBagFake.h"
#include "tests/support/FileReadBack.h"
#include "tests/support/TempHome.h"
#include "tests/support/WebPFixtures.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <QBuffer>
#include <QFile>
#include <QImage>

namespace {

QImage Solid(int w, int h, QRgb colour = 0xFF3366CC) {
  QImage image(w, h, QImage::Format_ARGB32);
  image.fill(colour);
  return image;
}

// What the import asked of the windows.
struct RecordedWindows {
  QStringList messages;
  QStringList questions;  // text | auto caption | manual caption
  std::function<void(PropM::ImportMode)> answer;
  int stillDialogs = 0;
  int animatedImages = 0;
  std::vector<std::size_t> animatedFrames;  // frame counts handed over
  std::vector<std::vector<std::int64_t>> animatedDelays;
  std::vector<std::size_t> editorFrames;
  QStringList editorVideos;

  void Install() {
    PropM::AvatarImportHost host;
    host.showMessage = [this](const QString& text) { messages << text; };
    host.askImportMode = [this](const QString& text, const QString& a, const QString& m,
                                std::function<void(PropM::ImportMode)> reply) {
      questions << text + QLatin1Char('|') + a + QLatin1Char('|') + m;
      answer = std::move(reply);
    };
    host.loadimage = [this](std::shared_ptr<MyPicture>) { ++stillDialogs; };
    host.loadAnimatedImage = [this](std::shared_ptr<MyPicture>, bool) { ++animatedImages; };
    host.loadAnimatedFrames = [this](const auto& frames, const auto& delays, bool, bool head, bool ghost) {
      EXPECT_TRUE(head);
      EXPECT_FALSE(ghost);
      animatedFrames.push_back(frames.size());
      animatedDelays.push_back(delays);
    };
    host.editorLoadFrames = [this](const auto& frames, const auto&, bool, std::int16_t speed) {
      EXPECT_EQ(speed, 100);
      editorFrames.push_back(frames.size());
    };
    host.editorLoadVideo = [this](const FolderItem& file) {
      editorVideos << file.Name();
      return true;
    };
    PropM::SetAvatarImportHost(std::move(host));
  }
};

class AvatarImportTest : public TempHomeTest {
 protected:
  AvatarImportTest() {
    mWindows.Install();
    libmf::UseLibrary(QStringLiteral(QH_FAKE_REELMINT));
    Globals::CrashRingReset();
  }
  ~AvatarImportTest() override {
    PropM::SetAvatarImportHost({});
    libmf::UseLibrary(libmf::LibraryPath());
    Pref::lockpropcreation = mLock;
    Pref::importavatarsize = mSize;
    Pref::propformat = mFormat;
  }
  FolderItem File(const QString& name, const QByteArray& bytes) {
    const QString path = mHome->root() + QLatin1Char('/') + name;
    EXPECT_TRUE(FileReadBack::write(path, bytes));
    return FolderItem(path);
  }
  static bool Logged(const QString& text) { return !Globals::CrashRingEntries().filter(text).isEmpty(); }
  static QByteArray Png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
  }

  RecordedWindows mWindows;
  NewPropBagFake mBag;

 private:
  bool mLock = Pref::lockpropcreation;
  std::uint16_t mSize = Pref::importavatarsize;
  std::int64_t mFormat = Pref::propformat;
};

TEST_F(AvatarImportTest, AStillWebPIsOneFrameForTheAnimatedDialogWhateverItsName) {
  const QByteArray still = WebPFixtures::still(Solid(20, 10));
  if (still.isEmpty()) GTEST_SKIP() << "no WebP writer installed";
  const FolderItem file = File(QStringLiteral("picture.mp4"), still);
  EXPECT_FALSE(PropM::CreateAvatarFromFile(true, file, false, false));
  EXPECT_EQ(mWindows.animatedFrames, (std::vector<std::size_t>{1}));
  EXPECT_EQ(mWindows.animatedDelays.front(), (std::vector<std::int64_t>{0}));
  EXPECT_TRUE(mWindows.questions.isEmpty());
  // Silent: saved at once as a still WebP prop.
  EXPECT_FALSE(PropM::CreateAvatarFromFile(true, file, true, true));
  ASSERT_EQ(mBag.stored.size(), 1U);
  EXPECT_EQ(mBag.i16(mBag.stored[0].record, 42), 0x0802);
}

TEST_F(AvatarImportTest, AnAnimatedWebPAsksTheModeAndTheAnswerChoosesTheWindow) {
  const QByteArray animation = WebPFixtures::animated(Solid(8, 8), 8, 8, 3);
  if (WebPFixtures::still(Solid(1, 1)).isEmpty()) GTEST_SKIP() << "no WebP writer installed";
  const FolderItem file = File(QStringLiteral("anim.webp"), animation);
  for (const PropM::ImportMode mode :
       {PropM::ImportMode::ManualTrim, PropM::ImportMode::Auto, PropM::ImportMode::Cancel}) {
    mWindows.answer = nullptr;
    EXPECT_FALSE(PropM::CreateAvatarFromFile(true, file, false, false));
    ASSERT_TRUE(mWindows.answer);
    mWindows.answer(mode);
  }
  EXPECT_EQ(mWindows.questions.front(),
            QStringLiteral("Video duration: 3. Choose import mode:|Auto (75 frames)|Manual Trim"));
  EXPECT_EQ(mWindows.editorFrames, (std::vector<std::size_t>{3}));
  EXPECT_EQ(mWindows.animatedFrames, (std::vector<std::size_t>{3}));
  EXPECT_TRUE(Logged(QStringLiteral("[webp] CreateAvatarFromFile: animated 8x8 frames=3")));
  // Silent: no question, saved as an animated prop.
  EXPECT_FALSE(PropM::CreateAvatarFromFile(true, file, true, true));
  EXPECT_EQ(mWindows.questions.size(), 3);
  ASSERT_EQ(mBag.stored.size(), 1U);
}

TEST_F(AvatarImportTest, WebPThatDoesNotDecodeFails) {
  const FolderItem broken = File(QStringLiteral("x.webp"), QByteArray("RIFF\x10\0\0\0WEBPVP8 \x04\0\0\0abcd", 24));
  EXPECT_TRUE(PropM::CreateAvatarFromFile(true, broken, false, false));
  EXPECT_TRUE(Logged(QStringLiteral("[webp] CreateAvatarFromFile: decode failed for x.webp")));
}

TEST_F(AvatarImportTest, AnApngWithoutFramesFallsThroughToAStillPicture) {
  // acTL before IDAT, but no frame control: no frames.
  QByteArray png = Png(Solid(5, 5));
  const QByteArray body("acTL\0\0\0\x01\0\0\0\0", 12);
  QByteArray actl("\0\0\0\x08", 4);
  actl += body;
  const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(body.constData()), uInt(body.size())));
  for (int shift = 24; shift >= 0; shift -= 8) actl.append(char((crc >> shift) & 0xFF));
  png.insert(33, actl);
  const FolderItem file = File(QStringLiteral("odd.png"), png);
  EXPECT_FALSE(PropM::CreateAvatarFromFile(true, file, false, false));
  EXPECT_TRUE(Logged(QStringLiteral("[apng] decode returned 0 frames, falling through to static PNG path")));
  EXPECT_EQ(mWindows.stillDialogs, 1);
}

TEST_F(AvatarImportTest, VideoLimitsAreCheckedBeforeAnyFrame) {
  struct Case {
    const char* content;
    qint64 sparseSize;  // 0: the content's size
    bool refused;
    const char* shown;
  };
  const Case cases[] = {
      {"4 3 900001 0 5", 0, true,
       "Video too long (15.0 min).\nMaximum supported length is 15 min.\n\nPlease trim the video first."},
      {"4 3 900000 0 5", 0, false, "Video duration: 900.0s. Choose import mode:|Auto (75 frames)|Manual Trim"},
      {"4 3 0 12.3456 5", 0, false, "Video duration: 12.3s. Choose import mode:|Auto (75 frames)|Manual Trim"},
      {"fail ", 524288000, false, "Video duration: 0.0s. Choose import mode:|Auto (75 frames)|Manual Trim"},
      {"fail ", 629669888, true,
       "Video too large (600 MB).\nMaximum supported size is 500 MB.\n\nPlease trim or re-encode the video first."},
  };
  for (const Case& c : cases) {
    mWindows.messages.clear();
    mWindows.questions.clear();
    const FolderItem file = File(QStringLiteral("clip.mp4"), c.content);
    if (c.sparseSize) {
      ASSERT_TRUE(QFile::resize(file.NativePath(), c.sparseSize));
    }
    EXPECT_EQ(PropM::CreateAvatarFromFile(true, file, false, false), c.refused) << c.content;
    const QStringList& shown = c.refused ? mWindows.messages : mWindows.questions;
    ASSERT_EQ(shown.size(), 1) << c.content;
    EXPECT_EQ(shown.front(), QString::fromUtf8(c.shown));
  }
}

TEST_F(AvatarImportTest, VideoAnswersAndTheSilentImport) {
  const FolderItem file = File(QStringLiteral("clip.mkv"), "4 3 5000 5.0 90");
  EXPECT_FALSE(PropM::CreateAvatarFromFile(true, file, false, false));
  mWindows.answer(PropM::ImportMode::Auto);
  EXPECT_EQ(mWindows.animatedFrames, (std::vector<std::size_t>{75}));
  EXPECT_FALSE(PropM::CreateAvatarFromFile(true, file, false, false));
  mWindows.answer(PropM::ImportMode::ManualTrim);
  EXPECT_EQ(mWindows.editorVideos, QStringList{QStringLiteral("clip.mkv")});
  // A video the bridge cannot open passes the checks, then fails to extract.
  const FolderItem broken = File(QStringLiteral("broken.mp4"), "fail");
  EXPECT_FALSE(PropM::CreateAvatarFromFile(true, broken, false, false));
  mWindows.answer(PropM::ImportMode::Auto);
  EXPECT_TRUE(Logged(QStringLiteral("[video] CreateAvatarFromFile: extract failed for broken.mp4")));
  EXPECT_TRUE(PropM::CreateAvatarFromFile(true, broken, false, true));
  if (WebPFixtures::still(Solid(1, 1)).isEmpty()) return;
  EXPECT_FALSE(PropM::CreateAvatarFromFile(true, file, false, true));
  EXPECT_EQ(mBag.stored.size(), 1U);
}

TEST_F(AvatarImportTest, WithoutTheBridgeVideosAreRefused) {
  libmf::UseLibrary(mHome->root() + QStringLiteral("/libnone.so"));
  const FolderItem file = File(QStringLiteral("clip.mp4"), "4 3 5000 5.0 9");
  EXPECT_TRUE(PropM::CreateAvatarFromFile(true, file, false, true));
  EXPECT_TRUE(mWindows.messages.isEmpty());
  EXPECT_TRUE(PropM::CreateAvatarFromFile(true, file, false, false));
  EXPECT_EQ(mWindows.messages,
            QStringList{QStringLiteral("Reelmint.dll not found. Copy it to the application folder to import videos.")});
  EXPECT_TRUE(Logged(QStringLiteral("[video] Reelmint.dll not found — cannot import clip.mp4")));
}

TEST_F(AvatarImportTest, OtherPicturesGoToTheStillDialogOrBecomePropsAtOnce) {
  Pref::lockpropcreation = false;
  Pref::importavatarsize = 0;
  Pref::propformat = 1;
  const FolderItem file = File(QStringLiteral("face.png"), Png(Solid(30, 30)));
  EXPECT_FALSE(PropM::CreateAvatarFromFile(true, file, false, true));
  EXPECT_EQ(mWindows.stillDialogs, 1);
  EXPECT_TRUE(mBag.stored.empty());
  EXPECT_FALSE(PropM::CreateAvatarFromFile(true, file, true, false));
  ASSERT_EQ(mBag.stored.size(), 1U);
  EXPECT_EQ(mBag.i16(mBag.stored[0].record, 42), 0x0102);
  Pref::lockpropcreation = true;
  EXPECT_FALSE(PropM::CreateAvatarFromFile(true, file, false, false));
  EXPECT_EQ(mBag.stored.size(), 2U);
  const FolderItem junk = File(QStringLiteral("junk.png"), "not a picture");
  EXPECT_TRUE(PropM::CreateAvatarFromFile(true, junk, true, false));
  EXPECT_EQ(mWindows.stillDialogs, 1);
}

}  // namespace
