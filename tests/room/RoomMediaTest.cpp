// The room's media against the scripted Vivivu server and the HTTP test
// server: pictures fetched once into the server's media folder and shown,
// animated ones stepped by a test clock, a missing picture asked of the
// Vivivu server, hostile names and addresses refused, and room sounds
// through a recording sound service.
#include "common/AppInfo.h"
#include "common/FileNamePolicy.h"
#include "common/FolderItem.h"
#include "graphics/GdiPlus.h"
#include "graphics/MyColor.h"
#include "graphics/MyPicture.h"
#include "net/HTTPFileManager.h"
#include "room/DoorInfo.h"
#include "room/GifAnimation.h"
#include "room/MediaPreload.h"
#include "room/PictureInfo.h"
#include "room/RoomMediaDownloads.h"
#include "room/RoomScriptEvents.h"
#include "room/TheRoom.h"
#include "room/WebPAnimation.h"
#include "room/vivivuFiler.h"
#include "tests/room/ConnectedRoomTest.h"
#include "tests/support/GifFixtures.h"
#include "tests/support/TempHome.h"
#include "tests/support/TestClock.h"
#include "tests/support/TestHttpServer.h"
#include "tests/support/WebPFixtures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kGreen = 0xFF00FF00;
constexpr QRgb kBlue = 0xFF0000FF;

QImage solid(int width, int height, QRgb colour) {
  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(colour);
  return image;
}

QByteArray encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format, 100);
  return bytes;
}

// The straight ARGB colour of a pixel of a picture.
QRgb pixel(MyPicture& picture, qint64 x, qint64 y) { return picture.Pixel(x, y).GetValue(); }

class RecordingScripts final : public IRoomScriptEvents {
 public:
  void RoomReady(TheRoom&) override { ++roomReady; }
  int roomReady = 0;
};

class RoomMediaTest : public ConnectedRoomTest {
 protected:
  void SetUp() override {
    ConnectedRoomTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(GdiPlus::Startup());
    ASSERT_FALSE(AppInfo::SetUpUserSupport().isEmpty());
    RoomHost host = RoomHosting::Host();
    // The room's own media code, not the recorders of the other room tests.
    host.RequestPicture = nullptr;
    host.LoadDoorPicFile = nullptr;
    host.playsound = nullptr;
    host.AppVolume = [this] { return volume; };
    host.SoundIsPlaying = [this](const QString& alias) { return busy.contains(alias); };
    host.SoundPlay = [this](const QString& file, qint64 level, const QString& format) {
      played << QStringLiteral("sound %1 %2 %3").arg(QFileInfo(file).filePath().mid(media().size()), format).arg(level);
    };
    host.MidiPlay = [this](const QString& file, qint64, bool loop) {
      played << QStringLiteral("midi %1 %2").arg(QFileInfo(file).filePath().mid(media().size())).arg(int(loop));
    };
    host.SoundStream = [this](const QString& url, qint64) { played << QStringLiteral("stream ") + url; };
    RoomHosting::SetRoomHost(std::move(host));
    ASSERT_TRUE(mHttp.listen());
    mRoom->servername = QStringLiteral("Test Server");
    mRoom->serverMedia = TheRoom::ServerMediaName(mRoom->servername, mRoom->Paddy, mRoom->Pport);
    mRoom->scriptEvents = mScripts;
    TheRoom::soundstopped = false;
  }
  void TearDown() override {
    RoomMediaDownloads::Downloader().Shutdown();
    RoomMediaDownloads::Downloader().Timeout = 30;
    ConnectedRoomTest::TearDown();
  }

  [[nodiscard]] QString media() const { return TheRoom::MediaRoot(); }
  [[nodiscard]] QString serverPictures() const { return media() + u'/' + mRoom->serverMedia + u"/Pictures"_s; }
  [[nodiscard]] QString serverSounds() const { return media() + u'/' + mRoom->serverMedia + u"/Sounds"_s; }
  static bool write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
  }
  [[nodiscard]] bool logged(const QString& text) const {
    for (const auto& line : mRoom->LogLines())
      if (line.text == text) return true;
    return false;
  }
  [[nodiscard]] QStringList preloadSummaries() const {
    QStringList lines;
    for (const auto& line : mRoom->LogLines())
      if (line.text.startsWith(u"Media preload finished"_s)) lines << line.text;
    return lines;
  }
  [[nodiscard]] QStringList queries() const {
    QStringList names;
    if (mServer.connectionCount() == 0) return names;
    for (const auto& f : mServer.frames(0))
      if (f.code == quint32(MessageCode::FileQuery)) names << QString::fromLatin1(f.body.mid(1, f.body.at(0)));
    return names;
  }
  // A picture entry and a spot whose only state shows it.
  std::shared_ptr<PictureInfo> addSpotPicture(qint64 id, const QString& name, qint64 transparency = -1) {
    auto entry = std::make_shared<PictureInfo>();
    entry->id = id;
    entry->name = name;
    entry->fullname = name;
    entry->transparency = transparency;
    mRoom->PICTURES.push_back(entry);
    auto spot = std::make_shared<DoorInfo>();
    spot->parentroom = mRoom;
    spot->id = id;
    spot->stateInfos.emplace_back(id, 0, 0, false);
    mRoom->door.push_back(spot);
    return entry;
  }

  TempHome mHome;
  TestClock mClock;
  TestHttpServer mHttp;
  std::shared_ptr<RecordingScripts> mScripts = std::make_shared<RecordingScripts>();
  qint64 volume = 10;
  QStringList busy;
  QStringList played;
};

INSTANTIATE_TEST_SUITE_P(ByteOrders, RoomMediaTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "LittleEndian" : "BigEndian"; });

}  // namespace

TEST_P(RoomMediaTest, AnHttpRoomFetchesEachPictureOnceShowsItAndAnimates) {
  mHttp.route(u"/media/bg.png"_s, 200, encoded(solid(40, 30, kRed), "PNG"));
  mHttp.route(u"/media/anim.webp"_s, 200, WebPFixtures::animatedOf({solid(8, 8, kGreen), solid(8, 8, kBlue)}, 100));
  mHttp.route(u"/media/spin.gif"_s, 200,
              GifFixtures::animated(6, 6, {Qt::red, Qt::green, Qt::blue}, {{0, 10}, {2, 10}}));
  mRoom->serverhttp = mHttp.url(u"/media/"_s);
  mRoom->ROOMINFObgname = mRoom->ROOMINFObgfullname = u"bg.png"_s;
  const auto webp = addSpotPicture(1, u"anim.webp"_s);
  const auto gif = addSpotPicture(2, u"spin.gif"_s);

  EXPECT_FALSE(mRoom->RequestPicture(u"bg.png"_s, true, {}));
  EXPECT_FALSE(mRoom->RequestPicture(u"anim.webp"_s, false, {}));
  EXPECT_FALSE(mRoom->RequestPicture(u"spin.gif"_s, false, {}));
  ASSERT_TRUE(EventLoopWait::until([&] { return mRoom->CurrentBG && webp->loaded && gif->loaded; }));
  for (const char* name : {"bg.png", "anim.webp", "spin.gif"}) {
    EXPECT_TRUE(QFileInfo(serverPictures() + u'/' + QLatin1String(name)).isFile()) << name;
    EXPECT_FALSE(QFileInfo::exists(serverPictures() + u'/' + QLatin1String(name) + u".tmp"_s)) << name;
  }
  EXPECT_EQ(mScripts->roomReady, 1);
  EXPECT_EQ(mRoom->mBgLoadedFor, u"bg.png"_s);
  ASSERT_EQ(mRoom->CurrentBG->Width(), 40);
  EXPECT_EQ(pixel(*mRoom->CurrentBG, 5, 5), kRed);

  // The WebP spot shows frame 0 at once; the decoder brings frame 1.
  ASSERT_EQ(mRoom->doorWebPAnimations.size(), 1u);
  const auto webpPlayer = mRoom->doorWebPAnimations[0];
  EXPECT_EQ(webpPlayer->targetPic, webp->image);
  EXPECT_EQ(pixel(*webp->image, 3, 3), kGreen);
  ASSERT_TRUE(EventLoopWait::until([&] { return !webpPlayer->asyncDecoding; }));
  EXPECT_EQ(webpPlayer->Frames(), 2);
  // The GIF spot steps its own picture.
  ASSERT_EQ(mRoom->doorAnimations.size(), 1u);
  const auto gifPlayer = mRoom->doorAnimations[0];
  EXPECT_EQ(gifPlayer->currentPic, gif->image);
  EXPECT_EQ(pixel(*gif->image, 1, 1), kRed);

  // Nothing moves before its time, then both advance with the clock.
  mClock.advanceMs(50);
  webpPlayer->Tick();
  gifPlayer->Tick();
  EXPECT_EQ(pixel(*webp->image, 3, 3), kGreen);
  EXPECT_EQ(pixel(*gif->image, 1, 1), kRed);
  mClock.advanceMs(60);
  webpPlayer->Tick();
  gifPlayer->Tick();
  EXPECT_EQ(pixel(*webp->image, 3, 3), kBlue);
  EXPECT_EQ(pixel(*gif->image, 1, 1), kBlue);
  mClock.advanceMs(100);
  webpPlayer->Tick();
  EXPECT_EQ(pixel(*webp->image, 3, 3), kGreen);

  // A second entry of the room asks the network nothing.
  const int requests = mHttp.requestCount();
  EXPECT_EQ(requests, 3);
  webp->loaded = false;
  mRoom->RequestPicture(u"bg.png"_s, true, {});
  mRoom->RequestPicture(u"anim.webp"_s, false, {});
  mRoom->RequestPicture(u"spin.gif"_s, false, {});
  EXPECT_EQ(mHttp.requestCount(), requests);
  // One player per picture name.
  EXPECT_EQ(mRoom->doorWebPAnimations.size(), 1u);
  EXPECT_EQ(mRoom->doorAnimations.size(), 1u);
  EXPECT_TRUE(queries().isEmpty());
}

TEST_P(RoomMediaTest, APictureMissingOverHttpIsAskedOfTheVivivuServer) {
  mRoom->serverhttp = mHttp.url(u"/media/"_s);
  addSpotPicture(1, u"gone.gif"_s);
  mRoom->RequestPicture(u"gone.gif"_s, false, {});
  ASSERT_TRUE(EventLoopWait::until([&] { return !queries().isEmpty(); }));
  EXPECT_TRUE(mHttp.requested(u"/media/gone.gif"_s));
  // Asked as PNG first, as servers keep their pictures.
  EXPECT_EQ(queries(), QStringList{u"gone.png"_s});
  ASSERT_EQ(mRoom->vivivufile.size(), 1u);
  EXPECT_EQ(mRoom->vivivufile[0]->writeFile, serverPictures() + u"/gone.gif.tmp"_s);
  // While it is pending, no second download starts.
  EXPECT_FALSE(mRoom->DownloadVivivuFile(serverPictures() + u"/gone.gif"_s, false, {}));
}

TEST_P(RoomMediaTest, WithoutAnHttpAddressTheBackgroundIsBlackUntilItArrives) {
  mRoom->CurrentBG = std::make_shared<MyPicture>(solid(20, 10, kRed), MyPicture::PixelFormat32bppARGB);
  mRoom->ROOMINFObgname = u"b.png"_s;
  EXPECT_FALSE(mRoom->RequestPicture(u"b.png"_s, true, {}));
  ASSERT_TRUE(mRoom->CurrentBG);
  EXPECT_EQ(mRoom->CurrentBG->Width(), 20);
  EXPECT_EQ(pixel(*mRoom->CurrentBG, 3, 3), 0xFF000000u);
  ASSERT_TRUE(EventLoopWait::until([&] { return !queries().isEmpty(); }));
  EXPECT_EQ(queries(), QStringList{u"b.png"_s});
  EXPECT_EQ(mScripts->roomReady, 0);
}

TEST_P(RoomMediaTest, HostileNamesNeverReachOutsideTheMediaFolder) {
  const QString outside = QFileInfo(media()).path() + u"/evil.png"_s;
  for (const QString& name : {u"../evil.png"_s, u"/tmp/evil.png"_s, u".hidden.png"_s, u"a\"b.png"_s, u"a/b.png"_s,
                              QString(u"x\0y.png"_s), u"..\\evil.png"_s}) {
    QString file = u"unchanged"_s;
    mRoom->RequestMediaDirectory(file, name, u"Pictures"_s);
    EXPECT_TRUE(file.isEmpty()) << name.toStdString();
    EXPECT_FALSE(mRoom->RequestPicture(name, false, {})) << name.toStdString();
  }
  EXPECT_FALSE(QFileInfo::exists(outside));
  EXPECT_TRUE(mRoom->vivivufile.empty());
  EXPECT_EQ(mHttp.requestCount(), 0);
  // A server whose name is not known yet, or is only dots, names no file.
  for (const QString& server : {QString(), u"..."_s}) {
    mRoom->serverMedia = TheRoom::ServerMediaName(server, mRoom->Paddy, mRoom->Pport);
    QString file = u"unchanged"_s;
    mRoom->RequestMediaDirectory(file, u"ok.png"_s, u"Pictures"_s);
    EXPECT_TRUE(file.isEmpty()) << server.toStdString();
  }
}

TEST_P(RoomMediaTest, ServersOfOneNameKeepApartByHostAndPort) {
  const QString a = TheRoom::ServerMediaName(u"Same"_s, u"1.23.4.5"_s, 9998);
  EXPECT_NE(a, TheRoom::ServerMediaName(u"Same"_s, u"12.3.4.5"_s, 9998));
  EXPECT_NE(a, TheRoom::ServerMediaName(u"Same"_s, u"1.23.4.5"_s, 9999));
  EXPECT_EQ(a, TheRoom::ServerMediaName(u"Same"_s, u"1.23.4.5"_s, 9998));
  EXPECT_TRUE(FileNamePolicy::isSafeComponent(TheRoom::ServerMediaName(u"../x/y"_s, u"h"_s, 1)));
}

TEST_P(RoomMediaTest, AnAddressOnLoopbackIsRefusedAndWritesNothing) {
  TestHttpServer local(QHostAddress(u"127.0.0.1"_s));
  ASSERT_TRUE(local.listen());
  local.route(u"/bg.png"_s, 200, encoded(solid(4, 4, kRed), "PNG"));
  mRoom->ROOMINFObgname = u"bg.png"_s;
  mRoom->customBGurl = local.url(u"/bg.png"_s);
  mRoom->RequestPicture(u"bg.png"_s, true, mRoom->customBGurl);
  // Refused, the picture is asked of the Vivivu server instead.
  ASSERT_TRUE(EventLoopWait::until([&] { return !queries().isEmpty(); }));
  EXPECT_EQ(local.requestCount(), 0);
  EXPECT_FALSE(mRoom->CurrentBG);
  EXPECT_FALSE(DebugLinesWith(u"HTTP download of bg.png failed"_s).isEmpty());
}

TEST_P(RoomMediaTest, RoomSoundsPlayThroughTheSoundService) {
  ASSERT_TRUE(write(media() + u"/Sounds/bell.wav"_s, "RIFF....WAVEfmt "));
  ASSERT_TRUE(write(serverSounds() + u"/bell.wav"_s, "RIFF....WAVEfmt "));
  ASSERT_TRUE(write(serverSounds() + u"/tune.wav"_s, QByteArray("MThd\0\0\0\x06\0\0\0\x01", 12)));
  ASSERT_TRUE(write(serverSounds() + u"/own.mp3"_s, QByteArray("ID3\x03\0\0\0\0\0\0\0\0", 12)));
  mRoom->playsound(u"bell"_s, false, false, false);      // the shared copy, with ".wav"
  mRoom->playsound(u"tune.wav"_s, false, false, false);  // MIDI by content
  mRoom->playsound(u"own.mp3"_s, false, false, false);   // the server's folder
  mRoom->playsound(u"tune.wav"_s, true, true, false);    // MIDILOOP
  EXPECT_EQ(played,
            (QStringList{u"sound /Sounds/bell.wav WAV 10"_s, u"midi /"_s + mRoom->serverMedia + u"/Sounds/tune.wav 0"_s,
                         u"sound /"_s + mRoom->serverMedia + u"/Sounds/own.mp3 MP3 10"_s,
                         u"midi /"_s + mRoom->serverMedia + u"/Sounds/tune.wav 1"_s}));
  played.clear();
  // A sound playing drops a new one; a MIDI piece playing drops MIDIPLAY
  // but not a MIDI file the SOUND command names.
  busy = QStringList{u"sound"_s, u"midi"_s};
  mRoom->playsound(u"bell"_s, false, false, false);
  mRoom->playsound(u"tune.wav"_s, false, true, false);
  mRoom->playsound(u"tune.wav"_s, false, false, false);
  EXPECT_EQ(played, QStringList{u"midi /"_s + mRoom->serverMedia + u"/Sounds/tune.wav 0"_s});
  busy.clear();
  played.clear();
  // Volume off: nothing is played or fetched.
  volume = 0;
  mRoom->playsound(u"bell"_s, false, false, true);
  mRoom->playsound(u"missing.wav"_s, false, false, true);
  EXPECT_TRUE(played.isEmpty());
  EXPECT_TRUE(mRoom->vivivufile.empty());
  volume = 10;
  // Names that leave the folder and addresses that are no web addresses or
  // reach the machine itself play nothing.
  for (const QString& name :
       {u"../bell.wav"_s, u"a:b.wav"_s, u"file:///etc/passwd"_s, u"http://127.0.0.1/x.mp3"_s, u"sub/../../x.mp3"_s})
    mRoom->playsound(name, false, false, true);
  EventLoopWait::until([] { return false; }, 200);
  EXPECT_TRUE(played.isEmpty()) << played.join(u',').toStdString();
  EXPECT_TRUE(mRoom->vivivufile.empty());
  // A missing sound is fetched into the server's sound folder, not played.
  mRoom->playsound(u"new.wav"_s, false, false, true);
  ASSERT_EQ(mRoom->vivivufile.size(), 1u);
  EXPECT_EQ(mRoom->vivivufile[0]->writeFile, serverSounds() + u"/new.wav.tmp"_s);
  EXPECT_TRUE(TheRoom::soundstopped);
  EXPECT_TRUE(played.isEmpty());
}

TEST_P(RoomMediaTest, PlainPicturesTakeTheClassicColourKey) {
  QImage jpeg = solid(10, 10, 0xFF204060);
  for (int x = 0; x < 5; ++x) jpeg.setPixel(x, 2, kRed);
  ASSERT_TRUE(write(serverPictures() + u"/k.jpg"_s, encoded(jpeg, "JPEG")));
  ASSERT_TRUE(write(serverPictures() + u"/n.png"_s, encoded(jpeg, "PNG")));
  const auto keyed = addSpotPicture(1, u"k.jpg"_s, 0);
  const auto plain = addSpotPicture(2, u"n.png"_s, -1);
  mRoom->RequestPicture(u"k.jpg"_s, false, {});
  mRoom->RequestPicture(u"n.png"_s, false, {});
  ASSERT_TRUE(keyed->image && plain->image);
  EXPECT_EQ(qAlpha(pixel(*keyed->image, 7, 7)), 0);    // the bottom-left colour
  EXPECT_EQ(qAlpha(pixel(*keyed->image, 1, 2)), 255);  // far from it
  EXPECT_EQ(qAlpha(pixel(*plain->image, 7, 7)), 255);  // t = -1: never keyed
  EXPECT_TRUE(plain->hasAlpha);
  EXPECT_FALSE(keyed->hasAlpha);
  EXPECT_FALSE(mRoom->LoadDoorPic(FolderItem(serverPictures() + u"/other.png"_s), true));
}

TEST_P(RoomMediaTest, PruningStopsPlayersNoSpotShows) {
  ASSERT_TRUE(
      write(serverPictures() + u"/a.gif"_s, GifFixtures::animated(4, 4, {Qt::red, Qt::blue}, {{0, 10}, {1, 10}})));
  ASSERT_TRUE(
      write(serverPictures() + u"/b.gif"_s, GifFixtures::animated(4, 4, {Qt::red, Qt::blue}, {{1, 10}, {0, 10}})));
  const auto a = addSpotPicture(1, u"a.gif"_s);
  const auto b = addSpotPicture(2, u"b.gif"_s);
  mRoom->RequestPicture(u"a.gif"_s, false, {});
  mRoom->RequestPicture(u"b.gif"_s, false, {});
  ASSERT_EQ(mRoom->doorAnimations.size(), 2u);
  EXPECT_EQ(mRoom->PruneRoomMedia(), 0);
  // The second spot now shows the first picture.
  mRoom->door[1]->stateInfos[0].picId = 1;
  EXPECT_EQ(mRoom->PruneRoomMedia(), 1);
  ASSERT_EQ(mRoom->doorAnimations.size(), 1u);
  EXPECT_EQ(mRoom->doorAnimations[0]->name, u"a.gif"_s);
  EXPECT_FALSE(b->loaded);
  EXPECT_FALSE(b->image);
  EXPECT_TRUE(a->loaded);
}

TEST(RoomVideoFiles, ARecognisedStartMakesAVideo) {
  TempHome home;
  const struct {
    QByteArray bytes;
    bool video;
  } cases[] = {
      {QByteArray("\x1A\x45\xDF\xA3\0\0\0\0\0\0\0\0", 12), true},
      {QByteArray("\x1A\x45\xDF\xA3\0\0\0\0\0\0\0", 11), false},
      {QByteArray("\0\0\0\x18"
                  "ftypmp42",
                  12),
       true},
      {QByteArray("\0\0\0\x18"
                  "ftapmp42",
                  12),
       false},
      {QByteArray(), false},
  };
  for (const auto& c : cases) {
    const QString path = home.root() + u"/v.png"_s;
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(c.bytes);
    out.close();
    EXPECT_EQ(TheRoom::IsVideoFile(path), c.video) << c.bytes.toHex().toStdString();
  }
  EXPECT_FALSE(TheRoom::IsVideoFile(home.root() + u"/missing.mp4"_s));
  EXPECT_FALSE(TheRoom::IsVideoFile({}));
}

TEST_P(RoomMediaTest, APreloadBatchEndsWhenTheServerNeverAnswersSomeRequests) {
  RoomMediaDownloads::Downloader().Timeout = 1;
  mRoom->serverhttp = mHttp.url(u"/m/"_s);
  for (int i = 1; i <= 6; ++i) mHttp.route(u"/m/ok%1.png"_s.arg(i), 200, encoded(solid(2, 2, kRed), "PNG"));
  for (int i = 1; i <= 3; ++i) mHttp.silence(u"/m/never%1.png"_s.arg(i));
  mHttp.route(u"/m/fake.png"_s, 200, "<html>not a picture</html>");
  ASSERT_TRUE(write(serverPictures() + u"/here.png"_s, encoded(solid(2, 2, kRed), "PNG")));
  QStringList names{u"  here.png "_s, u"sub/x.png"_s, u"x.txt"_s, u"fake.png"_s};
  for (int i = 1; i <= 6; ++i) names << u"ok%1.png"_s.arg(i);
  for (int i = 1; i <= 3; ++i) names << u"never%1.png"_s.arg(i);
  for (const QString& name : names) mRoom->PreloadMedia(name);
  ASSERT_TRUE(EventLoopWait::until([&] { return !preloadSummaries().isEmpty(); }, 20000));
  // Ready: here and the six; failed: two refused, the fake and the three
  // that were never answered.
  EXPECT_EQ(preloadSummaries(), QStringList{u"Media preload finished: 7 file(s) ready, 6 could not be downloaded."_s});
  EXPECT_EQ(mRoom->mPreloadPending, 0);
  EXPECT_EQ(mRoom->mPreloadAsked, 0);
  for (int i = 1; i <= 6; ++i) EXPECT_TRUE(QFileInfo(serverPictures() + u"/ok%1.png"_s.arg(i)).isFile()) << i;
  EXPECT_FALSE(QFileInfo::exists(serverPictures() + u"/fake.png"_s));
  EXPECT_TRUE(QDir(serverPictures()).entryList({u"*.tmp"_s}, QDir::Files).isEmpty());
  // Nothing was asked twice, and nothing fetched ahead went to the Vivivu
  // server.
  EXPECT_EQ(mHttp.requestCount(), 10);
  EXPECT_TRUE(queries().isEmpty());
}

TEST_P(RoomMediaTest, PreloadRequestsThatNoDownloadReportsAreNotLeftPending) {
  mRoom->serverhttp = mHttp.url(u"/m/"_s);
  mHttp.silence(u"/m/slow.png"_s);
  ASSERT_TRUE(QDir().mkpath(serverPictures()));
  // Riding on a Vivivu transfer of the room.
  mRoom->DownloadVivivuAsset(serverPictures() + u"/v.png.tmp"_s);
  ASSERT_EQ(mRoom->vivivufile.size(), 1u);
  mRoom->PreloadMedia(u"v.png"_s);
  EXPECT_EQ(mRoom->mPreloadPending, 0);
  // A file already tracked by another room of the server.
  const auto other = mRooms.Add(false);
  other->serverMedia = mRoom->serverMedia;
  other->serverhttp = mRoom->serverhttp;
  other->PreloadMedia(u"slow.png"_s);
  EXPECT_EQ(other->mPreloadPending, 1);
  mRoom->PreloadMedia(u"slow.png"_s);
  EXPECT_EQ(mRoom->mPreloadPending, 0);
  EXPECT_EQ(other->mPreloadPending, 1);
  // The room's own batch ends although the other room's download runs on.
  ASSERT_TRUE(EventLoopWait::until([&] { return !preloadSummaries().isEmpty(); }));
  EXPECT_EQ(preloadSummaries(), QStringList{u"Media preload finished: 0 file(s) ready."_s});
}

TEST_P(RoomMediaTest, PreloadWithoutHttpMediaIsRefusedAndSummarised) {
  mRoom->PreloadMedia(u"room2.png"_s);
  EXPECT_FALSE(DebugLinesWith(u"[PRELOAD] refused 'room2.png': this server has no HTTP media"_s).isEmpty());
  EXPECT_TRUE(preloadSummaries().isEmpty());
  ASSERT_TRUE(EventLoopWait::until([&] { return !preloadSummaries().isEmpty(); }));
  EXPECT_EQ(preloadSummaries(), QStringList{u"Media preload finished: 0 file(s) ready, 1 could not be downloaded."_s});
}

TEST(MediaPreloadNames, OnlyPlainMediaNamesMayBeFetched) {
  const QString longest = QString(116, u'a') + u".png"_s;
  const struct {
    QString name;
    const char* folder;
  } cases[] = {
      {u"room2.png"_s, "Pictures"},
      {u" room2.PNG "_s, "Pictures"},
      {u"ding.wav"_s, "Sounds"},
      {u"tune.midi"_s, "Sounds"},
      {u"clip.mov"_s, "Pictures"},
      {longest, "Pictures"},
      {u"a"_s + longest, ""},
      {u"sounds/ding.wav"_s, ""},
      {u"http://x/y.png"_s, ""},
      {u".hidden.png"_s, ""},
      {u"a..png"_s, ""},
      {u"noext"_s, ""},
      {u"notes.txt"_s, ""},
      {u"a\\b.png"_s, ""},
      {u"a\"b.png"_s, ""},
      {u"a\u0001.png"_s, ""},
      {u"c:x.png"_s, ""},
      {u"w*.png"_s, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MediaPreload::FolderFor(c.name), QLatin1String(c.folder)) << c.name.toStdString();
}
