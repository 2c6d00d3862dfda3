// Files the server sends in pieces, over the scripted Vivivu server: the
// names asked for in turn, the pieces written up to the announced size, the
// finished file delivered to the tabs of the same server, and the limits.
#include "common/FolderItem.h"
#include "graphics/GdiPlus.h"
#include "graphics/MyPicture.h"
#include "room/PictureInfo.h"
#include "room/TheRoom.h"
#include "room/vivivuFiler.h"
#include "tests/room/ConnectedRoomTest.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class VivivuFilerTest : public ConnectedRoomTest {
 protected:
  void SetUp() override {
    ConnectedRoomTest::SetUp();
    if (HasFatalFailure()) return;
    // The finished picture is decoded and shown as a background.
    ASSERT_TRUE(GdiPlus::Startup());
    RoomHost host = RoomHosting::Host();
    host.playsound = [this](TheRoom& room, const QString& name, bool, bool, bool) {
      mSounds.emplace_back(&room, name);
    };
    host.LoadDoorPicFile = [this](TheRoom& room, const FolderItem& file, bool) {
      mPictureLoads.emplace_back(&room, file.NativePath());
      return true;
    };
    RoomHosting::SetRoomHost(std::move(host));
    ASSERT_TRUE(QDir(mDir.path()).mkpath(QStringLiteral("Srv/Pictures")));
    ASSERT_TRUE(QDir(mDir.path()).mkpath(QStringLiteral("Srv/Sounds")));
  }

  [[nodiscard]] QString path(const QString& relative) const { return QDir(mDir.path()).filePath(relative); }
  // The names the client asked for, in order.
  [[nodiscard]] QStringList queries() const {
    QStringList names;
    for (const auto& f : mServer.frames(0))
      if (f.code == quint32(MessageCode::FileQuery)) names << QString::fromLatin1(f.body.mid(1, f.body.at(0)));
    return names;
  }
  void waitForQueries(qsizetype n) {
    ASSERT_TRUE(EventLoopWait::until([&] { return queries().size() >= n; })) << queries().join(u',').toStdString();
  }
  void notFound(const QByteArray& name) {
    mServer.send(0, mServer.message(quint32(MessageCode::FileNotFound), 0, Body(le()).pstring(name).data()));
  }
  // A first piece: transfer id, piece length, piece 0, the announced size,
  // the name in its 64-byte field and the data.
  [[nodiscard]] QByteArray firstPiece(qint64 id, const QByteArray& name, qint64 size, const QByteArray& data) const {
    return mServer.message(quint32(MessageCode::FilePiece), 0,
                           Body(le())
                               .i32(id)
                               .i32(data.size())
                               .i16(0)
                               .i16(0)
                               .i32(size)
                               .pstring(name)
                               .zeros(63 - name.size())
                               .bytes(data)
                               .data());
  }
  [[nodiscard]] QByteArray laterPiece(qint64 id, qint64 number, const QByteArray& data) const {
    return mServer.message(quint32(MessageCode::FilePiece), 0,
                           Body(le()).i32(id).i32(data.size()).i16(number).i16(0).bytes(data).data());
  }
  [[nodiscard]] bool logged(const QString& text) const {
    for (const auto& line : mRoom->LogLines())
      if (line.text == text) return true;
    return false;
  }
  static QByteArray png(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
  }

  QTemporaryDir mDir;
  std::vector<std::pair<TheRoom*, QString>> mSounds;
  std::vector<std::pair<TheRoom*, QString>> mPictureLoads;
};

INSTANTIATE_TEST_SUITE_P(ByteOrders, VivivuFilerTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "LittleEndian" : "BigEndian"; });

TEST_P(VivivuFilerTest, AMissingGifIsAskedForUnderEachNameThenReported) {
  const QString tmp = path(QStringLiteral("Srv/Pictures/x.gif.tmp"));
  mRoom->DownloadVivivuAsset(tmp);
  // A second request of the same name while it is pending is refused.
  mRoom->DownloadVivivuAsset(tmp);
  ASSERT_EQ(mRoom->vivivufile.size(), 1u);
  waitForQueries(1);
  for (const QByteArray& name : {QByteArray("x.png"), QByteArray("x.jpg")}) {
    {
      QFile stale(tmp);
      ASSERT_TRUE(stale.open(QIODevice::Append));
      stale.write("stale");
    }
    notFound(name);
    waitForQueries(queries().size() + 1);
    EXPECT_EQ(QFileInfo(tmp).size(), 0);  // the temporary file starts again empty
  }
  EXPECT_EQ(queries(), (QStringList{"x.png", "x.jpg", "x.gif"}));
  notFound("x.gif");
  ASSERT_TRUE(EventLoopWait::until([&] { return mRoom->vivivufile.empty(); }));
  EXPECT_TRUE(logged(QStringLiteral("File x.gif was not found.")));
  EXPECT_FALSE(QFileInfo::exists(tmp));
  EXPECT_EQ(queries().size(), 3);
}

TEST_P(VivivuFilerTest, PngAndJpgNamesAskTwiceAndOnce) {
  const struct {
    const char* name;
    QStringList asked;
  } cases[] = {{"y.PNG", {"y.PNG", "y.jpg"}}, {"z.jpg", {"z.jpg"}}, {"favicon.ico", {"favicon.ico"}}};
  qsizetype before = 0;
  for (const auto& c : cases) {
    mRoom->DownloadVivivuAsset(path(QStringLiteral("Srv/Pictures/%1.tmp").arg(QLatin1String(c.name))));
    for (const QString& name : c.asked) {
      waitForQueries(before + 1);
      EXPECT_EQ(queries().back(), name);
      ++before;
      notFound(name.toLatin1());
    }
    ASSERT_TRUE(EventLoopWait::until([&] { return mRoom->vivivufile.empty(); })) << c.name;
  }
  EXPECT_EQ(queries().size(), 4);
  EXPECT_FALSE(logged(QStringLiteral("File favicon.ico was not found.")));
  EXPECT_TRUE(logged(QStringLiteral("File z.jpg was not found.")));
}

TEST_P(VivivuFilerTest, AOnePieceFileGoesToEveryTabOfTheSameServer) {
  // Another tab of the same server shows the picture as its background; a
  // tab of another server with the same background name is left alone.
  const auto sameServer = mRooms.Add(false);
  sameServer->Paddy = mRoom->Paddy;
  sameServer->Pport = mRoom->Pport;
  sameServer->ROOMINFObgname = QStringLiteral("x.png");
  const auto otherServer = mRooms.Add(false);
  otherServer->Paddy = mRoom->Paddy;
  otherServer->Pport = mRoom->Pport + 1;
  otherServer->serverMedia = mRoom->serverMedia;
  otherServer->ROOMINFObgname = QStringLiteral("x.png");
  auto picture = std::make_shared<PictureInfo>();
  picture->name = QStringLiteral("X.png");
  mRoom->PICTURES.push_back(picture);

  const QString tmp = path(QStringLiteral("Srv/Pictures/x.png.tmp"));
  mRoom->DownloadVivivuAsset(tmp);
  waitForQueries(1);
  const QByteArray data = png(5, 3);
  mServer.send(0, firstPiece(77, "x.png", data.size(), data));
  ASSERT_TRUE(EventLoopWait::until([&] { return mRoom->vivivufile.empty(); }));
  EXPECT_TRUE(logged(QStringLiteral("Received file x.png")));
  EXPECT_FALSE(QFileInfo::exists(tmp));
  QFile done(path(QStringLiteral("Srv/Pictures/x.png")));
  ASSERT_TRUE(done.open(QIODevice::ReadOnly));
  EXPECT_EQ(done.readAll(), data);
  ASSERT_TRUE(sameServer->CurrentBG);
  EXPECT_EQ(sameServer->CurrentBG->Width(), 5);
  EXPECT_FALSE(otherServer->CurrentBG);
  // Only the room whose picture list names the file loads it.
  EXPECT_EQ(mPictureLoads,
            (std::vector<std::pair<TheRoom*, QString>>{{mRoom.get(), path(QStringLiteral("Srv/Pictures/x.png"))}}));
}

TEST_P(VivivuFilerTest, PiecesStopAtTheAnnouncedSize) {
  const QString tmp = path(QStringLiteral("Srv/Pictures/p.png.tmp"));
  mRoom->DownloadVivivuAsset(tmp);
  waitForQueries(1);
  mServer.send(0, firstPiece(5, "p.png", 16, QByteArray(10, 'a')));
  mServer.send(0, laterPiece(5, 1, QByteArray(10, 'b')));
  ASSERT_TRUE(EventLoopWait::until([&] { return mRoom->vivivufile.empty(); }));
  QFile done(path(QStringLiteral("Srv/Pictures/p.png")));
  ASSERT_TRUE(done.open(QIODevice::ReadOnly));
  EXPECT_EQ(done.readAll(), QByteArray(10, 'a') + QByteArray(6, 'b'));
}

TEST_P(VivivuFilerTest, ASoundPlaysInTheTabThatAskedForIt) {
  const auto shown = mRooms.Add(true);  // another tab is the one shown
  const QString tmp = path(QStringLiteral("Srv/Sounds/ding.wav.tmp"));
  mRoom->DownloadVivivuAsset(tmp);
  waitForQueries(1);
  mServer.send(0, firstPiece(9, "ding.wav", 4, "RIFF"));
  ASSERT_TRUE(EventLoopWait::until([&] { return !mSounds.empty(); }));
  EXPECT_EQ(mSounds[0].first, mRoom.get());
  EXPECT_EQ(mSounds[0].second, QStringLiteral("ding.wav"));
  EXPECT_NE(mSounds[0].first, shown.get());
}

TEST_P(VivivuFilerTest, AnOversizedTransferEnds) {
  const QString tmp = path(QStringLiteral("Srv/Pictures/big.png.tmp"));
  mRoom->DownloadVivivuAsset(tmp);
  waitForQueries(1);
  mServer.send(0, firstPiece(3, "big.png", vivivuFiler::kMaxBytes + 1, "abc"));
  ASSERT_TRUE(EventLoopWait::until([&] { return mRoom->vivivufile.empty(); }));
  EXPECT_FALSE(QFileInfo::exists(tmp));
  EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Srv/Pictures/big.png"))));
  EXPECT_EQ(DebugLinesWith(QStringLiteral("over the limit: download ended")).size(), 1);
}

TEST_P(VivivuFilerTest, BlocksRunningPastTheirMessageAndNegativeTotalsAreRefused) {
  const QString tmp = path(QStringLiteral("Srv/Pictures/q.png.tmp"));
  mRoom->DownloadVivivuAsset(tmp);
  waitForQueries(1);
  // A first block that claims 40 bytes and carries 10 is dropped whole.
  mServer.send(0, mServer.message(quint32(MessageCode::FilePiece), 0,
                                  Body(le())
                                      .i32(7)
                                      .i32(40)
                                      .i16(0)
                                      .i16(0)
                                      .i32(20)
                                      .pstring("q.png")
                                      .zeros(58)
                                      .bytes(QByteArray(10, 'a'))
                                      .data()));
  mServer.send(0, firstPiece(7, "q.png", 20, QByteArray(12, 'b')));
  // So is a later block that overruns its message.
  mServer.send(0, mServer.message(quint32(MessageCode::FilePiece), 0,
                                  Body(le()).i32(7).i32(30).i16(1).i16(0).bytes(QByteArray(4, 'x')).data()));
  mServer.send(0, laterPiece(7, 1, QByteArray(8, 'c')));
  ASSERT_TRUE(EventLoopWait::until([&] { return mRoom->vivivufile.empty(); }));
  QFile done(path(QStringLiteral("Srv/Pictures/q.png")));
  ASSERT_TRUE(done.open(QIODevice::ReadOnly));
  EXPECT_EQ(done.readAll(), QByteArray(12, 'b') + QByteArray(8, 'c'));
  // A negative total gives the transfer up.
  const QString negative = path(QStringLiteral("Srv/Pictures/n.png.tmp"));
  mRoom->DownloadVivivuAsset(negative);
  waitForQueries(2);
  mServer.send(0, firstPiece(8, "n.png", -5, "abc"));
  ASSERT_TRUE(EventLoopWait::until([&] { return mRoom->vivivufile.empty(); }));
  EXPECT_FALSE(QFileInfo::exists(negative));
  EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Srv/Pictures/n.png"))));
}

TEST_P(VivivuFilerTest, UnsafeOrUnwritableTargetsAskForNothing) {
  for (const QString& name : {QStringLiteral("a\nb.png"), QStringLiteral("..")})
    mRoom->DownloadVivivuAsset(path(QStringLiteral("Srv/Pictures/") + name + QStringLiteral(".tmp")));
  EXPECT_TRUE(mRoom->vivivufile.empty());
  // A folder that does not exist: the request fails, is reported and ends.
  mRoom->DownloadVivivuAsset(path(QStringLiteral("Nowhere/Pictures/q.png.tmp")));
  EXPECT_TRUE(mRoom->vivivufile.empty());
  EXPECT_TRUE(logged(QStringLiteral("Unable to request file q.png.")));
  EventLoopWait::pump(50);
  EXPECT_TRUE(queries().isEmpty());
}

TEST_P(VivivuFilerTest, StoppingTheDownloadsDeletesTheirFiles) {
  const QString tmp = path(QStringLiteral("Srv/Pictures/s.png.tmp"));
  mRoom->DownloadVivivuAsset(tmp);
  waitForQueries(1);
  mServer.send(0, firstPiece(4, "s.png", 100, "part"));
  ASSERT_TRUE(EventLoopWait::until([&] { return QFileInfo(tmp).size() == 4; }));
  mRoom->disconnect();
  EXPECT_TRUE(mRoom->vivivufile.empty());
  EXPECT_FALSE(QFileInfo::exists(tmp));
}

}  // namespace
