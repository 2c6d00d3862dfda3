// The room split around web embeds: the in-front rule, the overlays and
// room backgrounds pushed to a recording stand-in of the bridge library.
#include "media/WebView2.h"
#include "room/DoorInfo.h"
#include "tests/room/RoomFrameTestSupport.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace {

class RoomOverlayTest : public RoomFrameTest {
 protected:
  void SetUp() override {
    RoomFrameTest::SetUp();
    WebView2::UseLibrary(QStringLiteral(QH_FAKE_GLAZEWICK));
    mLibrary = dlopen(QH_FAKE_GLAZEWICK, RTLD_NOW | RTLD_LOCAL);
    ASSERT_TRUE(mLibrary);
    reinterpret_cast<void (*)()>(dlsym(mLibrary, "FakeGlazewick_Reset"))();
  }
  void TearDown() override {
    // The rooms close their spots' views as they go, through the stand-in.
    MainWindowRooms::clear();
    mRoom.reset();
    if (mLibrary) dlclose(mLibrary);
    WebView2::UseLibrary(QString());
    WebView2::compositionMode = true;
    RoomFrameTest::TearDown();
  }
  QStringList calls() {
    using Log = const char* (*)();
    return QString::fromLatin1(reinterpret_cast<Log>(dlsym(mLibrary, "FakeGlazewick_Log"))())
        .split(u'\n', Qt::SkipEmptyParts);
  }
  // A 100 x 100 spot at (x, y) on that layer; an embed when handle >= 0.
  std::shared_ptr<DoorInfo> spot(quint8 layer, qint64 x = 300, qint64 y = 300, qint32 handle = -1) {
    auto s = std::make_shared<DoorInfo>();
    s->parentroom = mRoom;
    s->id = qint64(mRoom->door.size()) + 1;
    s->x = x;
    s->y = y;
    s->drawlayer = layer;
    s->Points = {0, 0, 0, 100, 0, 100, 100, 0, 100};
    s->doorPrep();
    s->webViewerActive = handle >= 0;
    s->webViewHandle = handle;
    mRoom->door.push_back(s);
    return s;
  }
  // The number of covered pixels the fake reports for one push.
  static qint64 covered(const QString& line) { return line.section(QStringLiteral("covered="), 1).toLongLong(); }

  void* mLibrary = nullptr;
};

TEST_F(RoomOverlayTest, SpotsAreInFrontByLayerThenByListOrder) {
  auto a = spot(0);
  auto embed = spot(0);
  auto b = spot(0);
  auto upper = spot(1);
  // Embed on layer 0 by its own layer: nothing of layer 0 is over it.
  EXPECT_FALSE(mRoom->DoorInFrontOfEmbed(*b, 2, 1));
  EXPECT_FALSE(mRoom->DoorInFrontOfEmbed(*a, 0, 1));
  EXPECT_TRUE(mRoom->DoorInFrontOfEmbed(*upper, 3, 1));
  embed->embedLayerOverride = 0;  // now later spots of layer 0 are in front
  EXPECT_TRUE(mRoom->DoorInFrontOfEmbed(*b, 2, 1));
  EXPECT_FALSE(mRoom->DoorInFrontOfEmbed(*a, 0, 1));
  embed->embedLayerOverride = 7;  // counts as layer 3
  EXPECT_FALSE(mRoom->DoorInFrontOfEmbed(*upper, 3, 1));
  // No embed at the index: -1 puts everything in front, past the end behind.
  EXPECT_TRUE(mRoom->DoorInFrontOfEmbed(*a, 0, -1));
  EXPECT_FALSE(mRoom->DoorInFrontOfEmbed(*upper, 3, 9));
}

TEST_F(RoomOverlayTest, RectanglesTouchingAtAnEdgeDoNotHit) {
  EXPECT_FALSE(TheRoom::RectHit(0, 0, 10, 10, 10, 0, 20, 10));
  EXPECT_TRUE(TheRoom::RectHit(0, 0, 10, 10, 9, 0, 20, 10));
}

TEST_F(RoomOverlayTest, AZoomedRoomPushesOverlaysAtDisplaySizeWithWhatIsInFront) {
  setBackground(SolidPicture(640, 480, kGreen), 1.5F);
  looseProp(5, 100, 100);
  spot(0, 300, 300, 2);  // layer 0: the loose prop is in front of it
  auto high = spot(0, 500, 300, 4);
  high->embedLayerOverride = 3;  // nothing but spots is in front of it
  mRoom->PAINTROOM();
  const QStringList c = calls();
  ASSERT_EQ(c.size(), 2);
  EXPECT_TRUE(c[0].startsWith(QStringLiteral("Overlay 2 960x720 ")));
  EXPECT_NEAR(double(covered(c[0])), 66.0 * 66.0, 400.0);  // the prop, scaled 1.5
  EXPECT_EQ(c[1], QStringLiteral("Overlay 4 960x720 covered=0"));
}

TEST_F(RoomOverlayTest, ATransparentPageGetsTheRoomBelowItOnceLogged) {
  setBackground(SolidPicture(640, 480, kGreen));
  auto embed = spot(0, 300, 300, 1);
  embed->embedLayerOverride = 3;
  embed->webViewTransparent = true;
  mRoom->PAINTROOM();
  mRoom->PAINTROOM();
  const QStringList c = calls();
  ASSERT_EQ(c.size(), 4);
  EXPECT_EQ(c[1], QStringLiteral("RoomBg 1 640x480 covered=307200"));
  EXPECT_TRUE(embed->webBgPushed);
  EXPECT_EQ(Globals::DumpCrashLog().count(QStringLiteral("[ROOMBG] OK spot=1 handle=1 layer=3 640x480")), 1);
}

TEST_F(RoomOverlayTest, NothingIsPushedWhileCompositionIsOff) {
  spot(0, 300, 300, 2);
  WebView2::compositionMode = false;
  mRoom->PAINTROOM();
  EXPECT_TRUE(calls().isEmpty());
  WebView2::compositionMode = true;
  mRoom->ReassertEmbedZOrder();
  EXPECT_EQ(calls(), QStringList{QStringLiteral("Raise 2")});
}

}  // namespace
