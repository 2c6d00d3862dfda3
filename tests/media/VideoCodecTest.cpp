// Video frames through the media bridge binding, against a fake bridge
// library: names that make a video, the frame budget and size limit, the
// frames and delays taken, and the handle closed on every path.
#include "common/CrashRing.h"
#include "common/FolderItem.h"
#include "common/RuntimeException.h"
#include "graphics/MyPicture.h"
#include "media/VideoCodec.h"
#include "platform/reelmint/libmf.h"
#include "tests/support/FileReadBack.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <dlfcn.h>

namespace {

class VideoCodecTest : public TempHomeTest {
 protected:
  VideoCodecTest() {
    libmf::UseLibrary(QStringLiteral(QH_FAKE_REELMINT));
    Globals::CrashRingReset();
  }
  ~VideoCodecTest() override { libmf::UseLibrary(libmf::LibraryPath()); }
  FolderItem Video(const QString& name, const QByteArray& content) {
    const QString path = mHome->root() + QLatin1Char('/') + name;
    EXPECT_TRUE(FileReadBack::write(path, content));
    return FolderItem(path);
  }
  // The fake's last extraction: 0 count, 1 span, 2 start; 3 open handles.
  static std::int32_t Last(std::int32_t what) {
    void* lib = dlopen(QH_FAKE_REELMINT, RTLD_NOW | RTLD_NOLOAD);
    const auto read = reinterpret_cast<std::int32_t (*)(std::int32_t)>(dlsym(lib, "FakeReelmint_Last"));
    const std::int32_t value = read ? read(what) : -99;
    if (lib) dlclose(lib);
    return value;
  }
  static bool Logged(const QString& text) { return !Globals::CrashRingEntries().filter(text).isEmpty(); }

  std::vector<std::shared_ptr<MyPicture>> mFrames;
  std::vector<std::int64_t> mDelays;
};

TEST_F(VideoCodecTest, VideosAreKnownByTheirNames) {
  for (const auto& [name, video] :
       {std::pair{"clip.MP4", true}, std::pair{"clip.webm", true}, std::pair{"clip.3gp", true},
        std::pair{"clip.png", false}, std::pair{"mp4", false}}) {
    const FolderItem file = Video(QLatin1String(name), "x");
    EXPECT_EQ(VideoCodec::IsVideoFile(&file), video) << name;
  }
  const FolderItem missing(mHome->root() + QStringLiteral("/gone.mkv"));
  EXPECT_FALSE(VideoCodec::IsVideoFile(&missing));
  ASSERT_TRUE(QDir(mHome->root()).mkdir(QStringLiteral("folder.avi")));
  const FolderItem folder(mHome->root() + QStringLiteral("/folder.avi"));
  EXPECT_FALSE(VideoCodec::IsVideoFile(&folder));
  EXPECT_FALSE(VideoCodec::IsVideoFile(nullptr));
}

TEST_F(VideoCodecTest, FramesWithTheirDelaysFromTheStart) {
  ASSERT_TRUE(VideoCodec::IsAvailable());
  const FolderItem file = Video(QStringLiteral("clip.mp4"), "4 3 5000 5.0 10");
  ASSERT_TRUE(VideoCodec::ExtractFrames(&file, mFrames, mDelays, 75, 15000, 0, 0));
  ASSERT_EQ(mFrames.size(), 10U);
  EXPECT_EQ(mDelays.front(), 100);
  EXPECT_EQ(mDelays.back(), 109);
  EXPECT_EQ(mFrames[2]->Width(), 4);
  EXPECT_EQ(mFrames[2]->RBPicture(false).pixel(3, 2), 0xFFFF0002);
  EXPECT_EQ(Last(0), 75);
  EXPECT_EQ(Last(1), 15000);
  EXPECT_EQ(Last(2), -1);
  EXPECT_EQ(Last(3), 0);
  EXPECT_TRUE(Logged(QStringLiteral("[video] opened clip.mp4 4x3 dur=5.0s fps=25.0")));
  EXPECT_TRUE(Logged(QStringLiteral("[video] converted 10 frames to MyPicture 4x3")));
}

TEST_F(VideoCodecTest, AStartPositionAMissingFrameAndAtLeastTwoAsked) {
  const FolderItem file = Video(QStringLiteral("clip.mov"), "4 3 1000 1.0 3 1");
  ASSERT_TRUE(VideoCodec::ExtractFrames(&file, mFrames, mDelays, 1, 1000, 0, 3000));
  EXPECT_EQ(Last(0), 2);
  EXPECT_EQ(Last(2), 3000);
  EXPECT_EQ(mFrames.size(), 1U);
  EXPECT_EQ(mDelays, (std::vector<std::int64_t>{100}));
}

TEST_F(VideoCodecTest, TheFrameBudgetLowersTheCount) {
  const FolderItem file = Video(QStringLiteral("big.mp4"), "1920 1080 1000 1.0 1");
  ASSERT_TRUE(VideoCodec::ExtractFrames(&file, mFrames, mDelays, 75, 15000, 0, 0));
  EXPECT_EQ(Last(0), 25);
  EXPECT_TRUE(Logged(QStringLiteral("[video] frame budget 75 -> 25 for 1920x1080")));
}

TEST_F(VideoCodecTest, RefusedAndFailedVideosCloseTheirHandles) {
  const FolderItem wide = Video(QStringLiteral("wide.mp4"), "1921 10 1000 1.0 5");
  EXPECT_FALSE(VideoCodec::ExtractFrames(&wide, mFrames, mDelays, 75, 15000, 0, 0));
  EXPECT_TRUE(Logged(QStringLiteral("[video] rejected wide.mp4 1921x10 (exceeds 1920px, would OOM Win32)")));
  const FolderItem empty = Video(QStringLiteral("empty.mp4"), "4 3 1000 1.0 0");
  EXPECT_FALSE(VideoCodec::ExtractFrames(&empty, mFrames, mDelays, 75, 15000, 0, 0));
  EXPECT_TRUE(Logged(QStringLiteral("[video] no frames extracted from empty.mp4")));
  EXPECT_EQ(Last(3), 0);
  const FolderItem broken = Video(QStringLiteral("fail.mp4"), "fail");
  EXPECT_FALSE(VideoCodec::ExtractFrames(&broken, mFrames, mDelays, 75, 15000, 0, 0));
  EXPECT_TRUE(Logged(QStringLiteral("[video] MFOpen failed: fail.mp4 stage=7 hr=0x80004005")));
  EXPECT_TRUE(mFrames.empty());
}

TEST_F(VideoCodecTest, WithoutTheBridgeNothingIsAvailable) {
  libmf::UseLibrary(mHome->root() + QStringLiteral("/libnothing.so"));
  EXPECT_FALSE(VideoCodec::IsAvailable());
  const FolderItem file = Video(QStringLiteral("clip.mp4"), "4 3 5000 5.0 10");
  EXPECT_FALSE(VideoCodec::ExtractFrames(&file, mFrames, mDelays, 75, 15000, 0, 0));
  libmf::MFClose(nullptr);
  std::int32_t w = 0, h = 0;
  double s = 0, f = 0;
  EXPECT_THROW((void)libmf::MFOpen(file.NativePath(), w, h, s, f), FunctionNotFoundException);
}

}  // namespace
