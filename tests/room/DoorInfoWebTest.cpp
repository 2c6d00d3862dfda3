// The web page of a spot against a recording stand-in of the bridge
// library: closing, muting, opacity, placing and parking.
#include "media/WebView2.h"
#include "room/Main.h"
#include "tests/room/SpotTestSupport.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace {

class DoorInfoWebTest : public SpotTest {
 protected:
  void SetUp() override {
    SpotTest::SetUp();
    WebView2::UseLibrary(QStringLiteral(QH_FAKE_GLAZEWICK));
    mLibrary = dlopen(QH_FAKE_GLAZEWICK, RTLD_NOW | RTLD_LOCAL);
    ASSERT_TRUE(mLibrary);
    reset();
    s = spot(8, 0, 0, {11, 4, 21, 4, 21, 14});
    s->webViewerActive = true;
    s->webViewHandle = 3;
    mRoom->createdWebViewHandles = {5, 3, 3};
  }
  void TearDown() override {
    // The rooms close their spots' views as they go, through the stand-in
    // (a test may have pointed the bridge elsewhere).
    WebView2::UseLibrary(QStringLiteral(QH_FAKE_GLAZEWICK));
    MainWindowRooms::clear();
    if (mLibrary) dlclose(mLibrary);
    WebView2::UseLibrary(QString());
    SpotTest::TearDown();
  }
  // The bridge calls since the last reset, one a line.
  QStringList calls() {
    using Log = const char* (*)();
    return QString::fromLatin1(reinterpret_cast<Log>(dlsym(mLibrary, "FakeGlazewick_Log"))())
        .split(u'\n', Qt::SkipEmptyParts);
  }
  void reset() { reinterpret_cast<void (*)()>(dlsym(mLibrary, "FakeGlazewick_Reset"))(); }

  void* mLibrary = nullptr;
  std::shared_ptr<DoorInfo> s;
};

TEST_F(DoorInfoWebTest, ClosingStopsTheMediaThenDestroys) {
  s->webEmbedDocLoaded = true;
  s->webMediaEndedAt = 12.0;
  s->webMuted = true;
  s->closeWebEmbed(false);
  const QStringList c = calls();
  ASSERT_EQ(c.size(), 5);
  EXPECT_TRUE(c[0].startsWith(QStringLiteral("Script 3 document.querySelectorAll('video,audio').forEach")));
  EXPECT_EQ(c[1], QStringLiteral("Navigate 3 about:blank"));
  EXPECT_EQ(c[2], QStringLiteral("Visible 3 0"));
  EXPECT_EQ(c[3], QStringLiteral("Suspend 3"));
  EXPECT_EQ(c[4], QStringLiteral("Destroy 3"));
  EXPECT_FALSE(s->webViewerActive);
  EXPECT_EQ(s->webViewHandle, -1);
  EXPECT_FALSE(s->webEmbedDocLoaded);
  EXPECT_EQ(s->webMediaEndedAt, 0.0);
  EXPECT_TRUE(s->webMuted);  // the script's choice carries over
  EXPECT_EQ(mRoom->createdWebViewHandles, (std::vector<qint32>{5, 3}));
  EXPECT_EQ(DebugLinesWith(QStringLiteral("closeWebEmbed: destroying spot=8 handle=3")).size(), 1);
  EXPECT_FALSE(DebugLinesWith(QStringLiteral("[WV2] > WV2_DestroyView")).isEmpty());
}

TEST_F(DoorInfoWebTest, RecyclingOnlyDestroys) {
  s->closeWebEmbed(true);
  EXPECT_EQ(calls(), QStringList{QStringLiteral("Destroy 3")});
  EXPECT_EQ(DebugLinesWith(QStringLiteral("closeWebEmbed: destroying spot=8 handle=3 (recycle)")).size(), 1);
}

TEST_F(DoorInfoWebTest, ClosingWithoutAViewOnlyResets) {
  s->webViewerActive = false;
  s->webBgPushed = true;
  s->closeWebEmbed(false);
  EXPECT_TRUE(calls().isEmpty());
  EXPECT_FALSE(s->webBgPushed);
  EXPECT_EQ(s->webViewHandle, 3);
  EXPECT_TRUE(DebugLinesWith(QStringLiteral("closeWebEmbed")).isEmpty());
}

TEST_F(DoorInfoWebTest, MuteAndOpacityRunTheirScripts) {
  s->applyWebMute(true);
  s->applyWebMute(false);
  const QStringList c = calls();
  ASSERT_EQ(c.size(), 2);
  EXPECT_TRUE(c[0].contains(QStringLiteral("player.mute){player.mute();}")));
  EXPECT_TRUE(c[0].contains(QStringLiteral("m[i].muted=true;")));
  EXPECT_TRUE(c[1].contains(QStringLiteral("player.unMute){player.unMute();}")));
  EXPECT_EQ(DebugLinesWith(QStringLiteral("applyWebMute spot=8 mute=0")).size(), 1);
  reset();

  s->applyWebOpacity(-5);
  QStringList o = calls();
  ASSERT_EQ(o.size(), 2);
  EXPECT_EQ(o[0], QStringLiteral("Transparent 3 1"));
  EXPECT_TRUE(o[1].startsWith(QStringLiteral("Script 3 (function(){var v=(0/100);")));
  EXPECT_TRUE(s->webViewTransparent);
  reset();
  s->applyWebOpacity(150);
  o = calls();
  ASSERT_EQ(o.size(), 1);  // the view's transparency stays
  EXPECT_TRUE(o[0].startsWith(QStringLiteral("Script 3 (function(){var v=(100/100);")));
  EXPECT_FALSE(s->webViewTransparent);
  EXPECT_EQ(DebugLinesWith(QStringLiteral("applyWebOpacity spot=8 pct=100")).size(), 1);

  reset();
  s->webViewerActive = false;
  s->applyWebMute(true);
  s->applyWebOpacity(50);
  EXPECT_TRUE(calls().isEmpty());
}

TEST_F(DoorInfoWebTest, PlacingRoundsTheSizeNotTheFarEdges) {
  mRoom->zoom = 1.5F;
  dpiScale = 1.25;
  s->moveWebViewer();
  // Left 20.625 → 21; width 18.75 → 19, so right is 40 (not 39 from 39.375).
  EXPECT_EQ(calls(), QStringList{QStringLiteral("Bounds 3 21 8 40 27")});
  EXPECT_EQ(DebugLinesWith(QStringLiteral("[HiDPI] moveWebViewer zoom=1.5 dpiScale=1.25")).size(), 1);
  EXPECT_FALSE(Main::instance()->interfaceBusy);
  reset();
  s->setWebViewerLoc(true);
  EXPECT_EQ(calls(), (QStringList{QStringLiteral("Bounds 3 21 8 40 27"), QStringLiteral("Visible 3 1"),
                                  QStringLiteral("Transparent 3 0")}));
}

TEST_F(DoorInfoWebTest, AtScaleOneNoHiDpiLine) {
  s->setWebViewerLoc(true);
  EXPECT_EQ(calls()[0], QStringLiteral("Bounds 3 11 4 21 14"));
  EXPECT_TRUE(DebugLinesWith(QStringLiteral("[HiDPI]")).isEmpty());
}

TEST_F(DoorInfoWebTest, ABackgroundTabParksItsViewVisible) {
  mRooms.Add(true);  // another tab is on screen
  s->moveWebViewer();
  EXPECT_EQ(calls(), QStringList{QStringLiteral("Bounds 3 -10000 -10000 -9999 -9999")});
  reset();
  s->setWebViewerLoc(false);
  EXPECT_EQ(calls(),
            (QStringList{QStringLiteral("Bounds 3 -10000 -10000 -9999 -9999"), QStringLiteral("Visible 3 1")}));
  reset();
  mRoom->zoomWebEmbeds();
  EXPECT_EQ(calls().size(), 1);
}

TEST_F(DoorInfoWebTest, AMissingBridgeRaises) {
  WebView2::UseLibrary(QStringLiteral("/nonexistent/libglazewick.so"));
  EXPECT_THROW(s->applyWebMute(true), FunctionNotFoundException);
}

}  // namespace
