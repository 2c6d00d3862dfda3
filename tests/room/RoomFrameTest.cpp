// The room frame on small known rooms: pixels of the room picture and of
// the zoomed copy, the dirty-rectangle list and the flush that coalesces a
// burst of changes into one frame.
#include "room/DoorInfo.h"
#include "room/DrawInfo.h"
#include "room/PictureInfo.h"
#include "tests/room/RoomFrameTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST_F(RoomFrameTest, AFullFrameShowsTheBackgroundWithALoosePropOverIt) {
  looseProp(5, 100, 100);
  mRoom->PAINTROOM();
  EXPECT_EQ(pixel(50, 50), kGreen);
  EXPECT_EQ(pixel(100, 100), kRed);
  EXPECT_EQ(pixel(143, 143), kRed);
  EXPECT_EQ(pixel(144, 120), kGreen);
  EXPECT_EQ(pixel(99, 120), kGreen);
  EXPECT_EQ(mRoom->bufferDbl, nullptr);  // natural size: no copy
  EXPECT_EQ(mRoom->PAINTrects, std::vector<qint64>{0});
}

TEST_F(RoomFrameTest, AtZoomTwoTheCopyIsTwiceAsLargeWithHardEdges) {
  looseProp(5, 100, 100);
  setBackground(SolidPicture(800, 600, kGreen), 2.0F);
  ASSERT_TRUE(mRoom->GraphicsToggle);
  mRoom->PAINTROOM();
  ASSERT_EQ(mRoom->bufferDbl->size(), QSize(1600, 1200));
  EXPECT_EQ(zoomed(240, 240), kRed);
  EXPECT_EQ(zoomed(200, 200), kRed);
  EXPECT_EQ(zoomed(287, 287), kRed);
  EXPECT_EQ(zoomed(199, 240), kGreen);
  EXPECT_EQ(zoomed(288, 240), kGreen);
}

TEST_F(RoomFrameTest, AFullDimCoversTheBackgroundButNotThePropsAbove) {
  looseProp(5, 100, 100);
  mRoom->DimRoomAlpha = 255;
  mRoom->DimRoomColor = 0x000000;
  mRoom->PAINTROOM();
  EXPECT_EQ(pixel(50, 50), 0xFF000000);
  EXPECT_EQ(pixel(120, 120), kRed);
}

TEST_F(RoomFrameTest, NothingIsPaintedForARoomThatIsNotShownOrWaits) {
  looseProp(5, 100, 100);
  mRoom->PAINTROOM();
  mRoom->loosepropsx[1] = 300;
  mRoom->updateLater = true;
  mRoom->paintrect(0, 0, 800, 600, false);
  mRoom->PAINTROOM();
  EXPECT_EQ(pixel(320, 120), kGreen);
  EXPECT_EQ(mRoom->PAINTrects.size(), 5U);  // kept for later
  mRoom->updateLater = false;
  mRooms.Add();  // now the shown room
  mRoom->PAINTROOM();
  EXPECT_EQ(pixel(320, 120), kGreen);
  EXPECT_EQ(mRoom->PAINTrects, std::vector<qint64>{0});  // dropped
}

TEST_F(RoomFrameTest, NameTagsShowBrighterWhenHoveredAndDimmedBesideWhisperTargets) {
  mChecked.insert(QStringLiteral("ViewShowNames"));
  auto a = occupant(1, 100, 100, kGrey);
  auto b = occupant(2, 300, 100, kGrey);
  auto self = occupant(3, 500, 100, kGrey);
  mRoom->currentUserId = 3;
  mRoom->PAINTROOM();
  const qint64 ax = a->NameXbounds(a->x), ay = a->NameYbounds(a->y);
  EXPECT_EQ(pixel(int(ax + 5), int(ay + 5)), kGrey);
  EXPECT_EQ(pixel(int(ax + 5), int(ay - 1)), kGreen);  // just above the box

  mRoom->mouseoveruserid = 1;
  mRoom->PAINTROOM();
  EXPECT_GT(qRed(pixel(int(ax + 5), int(ay + 5))), qRed(kGrey));
  mRoom->mouseoveruserid = 3;  // one's own tag is never brightened
  mRoom->PAINTROOM();
  const qint64 sx = self->NameXbounds(self->x), sy = self->NameYbounds(self->y);
  EXPECT_EQ(pixel(int(sx + 5), int(sy + 5)), kGrey);
  EXPECT_EQ(pixel(int(ax + 5), int(ay + 5)), kGrey);

  mRoom->whisperIds = {2};
  mRoom->PAINTROOM();
  const QRgb dimmed = pixel(int(ax + 5), int(ay + 5));
  EXPECT_NEAR(qRed(dimmed), (0x80 + 0x00) / 2, 2);  // half over the green
  EXPECT_NEAR(qGreen(dimmed), (0x80 + 0xA0) / 2, 2);
  const qint64 bx = b->NameXbounds(b->x), by = b->NameYbounds(b->y);
  EXPECT_EQ(pixel(int(bx + 5), int(by + 5)), kGrey);
  EXPECT_EQ(pixel(int(sx + 5), int(sy + 5)), kGrey);

  mChecked.clear();
  setBackground(SolidPicture(800, 600, kGreen));
  mRoom->PAINTROOM();
  EXPECT_EQ(pixel(int(bx + 5), int(by + 5)), kGreen);  // names hidden
}

TEST_F(RoomFrameTest, TheOwnTagShowsTheLastDecorationWithoutWearingIt) {
  mChecked.insert(QStringLiteral("ViewShowNames"));
  auto self = occupant(3, 200, 200, kGrey);
  mRoom->currentUserId = 3;
  mRoom->lastDecoID = 7;
  mRoom->PAINTROOM();
  ASSERT_EQ(mDecorations.size(), 1U);
  EXPECT_EQ(mDecorations[0][4], 7);
  EXPECT_EQ(mDecorations[0][0], self->NameXbounds(self->x));
  EXPECT_EQ(self->currentDecorationID, 0);  // painting changes no model
  const qint64 sx = self->NameXbounds(self->x), sy = self->NameYbounds(self->y);
  EXPECT_EQ(pixel(int(sx - 2), int(sy + 2)), 0xFF0000FFu);  // the decoration around the tag
  EXPECT_EQ(pixel(int(sx + 5), int(sy + 5)), kGrey);        // the tag over it
}

TEST_F(RoomFrameTest, ThoughtCirclesAndTailsFollowTheBalloonsOpacity) {
  auto balloon = std::make_shared<Bubbles>();
  balloon->image = SolidPicture(60, 30, 0xFFFFFFFF);
  balloon->x = 400;
  balloon->y = 300;
  balloon->width = 60;
  balloon->height = 30;
  balloon->type = Bubbles::kThought;
  balloon->originx = 100;
  balloon->originy = 200;
  balloon->bcolor = 0x0000FF;
  mRoom->bubble.push_back(balloon);
  mRoom->PAINTROOM();
  EXPECT_EQ(pixel(420, 310), 0xFFFFFFFF);
  // The large circle (125, 192, 12, 12) is filled in the balloon's colour.
  const QRgb circle = pixel(131, 198);
  EXPECT_GT(qBlue(circle), 150);
  EXPECT_LT(qGreen(circle), qGreen(kGreen));

  setBackground(SolidPicture(800, 600, kGreen));
  balloon->image->Opacity(0.99F);
  mRoom->PAINTROOM();
  EXPECT_EQ(pixel(131, 198), kGreen);
}

TEST_F(RoomFrameTest, TheDownloadBarFillsHalfTheTrackAtFiftyPercent) {
  setBackground(SolidPicture(640, 480, kGreen));
  mRoom->bgDownloadPercent = 50;
  mRoom->PAINTROOM();
  const QRgb track = pixel(500, 470), filled = pixel(100, 470);
  EXPECT_NE(track, filled);
  EXPECT_EQ(pixel(100, 440), kGreen);  // above the bar
  // Without a own occupant the bar is blue-ish.
  EXPECT_GT(qBlue(filled), qRed(filled));
  mRoom->bgDownloadPercent = -1;
  mRoom->Downloadfileprogress();
  EXPECT_EQ(mRoom->PAINTrects, std::vector<qint64>{0});
  mRoom->bgDownloadPercent = 50;
  mRoom->Downloadfileprogress();
  EXPECT_EQ(mRoom->PAINTrects, (std::vector<qint64>{0, 0, 450, 640, 30}));
}

TEST_F(RoomFrameTest, AtZoomOneAndAHalfRectanglesAreWidenedAndCopiedInsideTheirEdge) {
  setBackground(SolidPicture(400, 300, kGreen), 1.5F);
  mRoom->PAINTROOM();
  ASSERT_EQ(mRoom->bufferDbl->size(), QSize(600, 450));
  EXPECT_EQ(zoomed(30, 60), kGreen);
  // A new background, shown only where the rectangle is.
  mRoom->CurrentBG = SolidPicture(400, 300, kBlue);
  mRoom->paintrect(10, 20, 30, 40, false);
  mRoom->PAINTROOM();
  EXPECT_EQ(mDrawn, (std::vector<qint64>{7, 17, 36, 46}));
  // Destination (10.5, 25.5, 54, 69), clipped to (11.5, 26.5, 52, 67).
  EXPECT_EQ(zoomed(12, 27), kBlue);
  EXPECT_EQ(zoomed(62, 92), kBlue);
  EXPECT_EQ(zoomed(10, 50), kGreen);
  EXPECT_EQ(zoomed(65, 50), kGreen);
  EXPECT_EQ(zoomed(30, 96), kGreen);
}

TEST_F(RoomFrameTest, ASimulatedOutOfMemoryDropsTheCopyAndKeepsTheRectangles) {
  setBackground(SolidPicture(400, 300, kGreen), 2.0F);
  Main::instance()->ChatEnvironment1 = new ChatEnvironment(Main::instance());
  Main::instance()->ChatEnvironment1->bg->resize(320, 200);
  mRoom->simulateOOMOnPaintRoom = true;
  mRoom->paintrect(0, 0, 10, 10, false);
  mRoom->PAINTROOM();
  EXPECT_EQ(mRoom->bufferDbl, nullptr);
  EXPECT_EQ(mRoom->PAINTrects.size(), 5U);
  mRoom->PAINTROOM();  // re-made at the canvas's size, copied to its origin
  ASSERT_NE(mRoom->bufferDbl, nullptr);
  EXPECT_EQ(mRoom->bufferDbl->size(), QSize(320, 200));
  EXPECT_EQ(mRoom->PAINTrects, std::vector<qint64>{0});
  delete Main::instance()->ChatEnvironment1.data();
}

// ---- Dirty rectangles ----

TEST_F(RoomFrameTest, RequestsAreClippedToTheBackgroundAndNestedOnesMerged) {
  struct Case {
    std::vector<std::array<qint64, 4>> requests;
    std::vector<qint64> stored;
  };
  const Case cases[] = {
      {{{-10, -10, 20, 20}}, {0, 0, 0, 10, 10}},
      {{{790, 590, 20, 20}}, {0, 790, 590, 10, 10}},
      {{{800, 0, 10, 10}, {0, -10, 10, 10}, {0, 0, 0, 10}}, {0}},
      {{{0, 0, 100, 100}, {10, 10, 5, 5}}, {0, 0, 0, 100, 100}},
      {{{10, 10, 5, 5}, {200, 200, 5, 5}, {0, 0, 100, 100}}, {0, 200, 200, 5, 5, 0, 0, 100, 100}},
      {{{1, 1, 5, 5}, {9, 9, 5, 5}, {1, 1, 5, 5}}, {0, 9, 9, 5, 5, 1, 1, 5, 5}},
  };
  for (const Case& c : cases) {
    mRoom->PAINTrects.assign(1, 0);
    for (const auto& r : c.requests) mRoom->paintrect(r[0], r[1], r[2], r[3], false);
    EXPECT_EQ(mRoom->PAINTrects, c.stored);
  }
}

TEST_F(RoomFrameTest, ABigBurstIsPaintedAsOneFullCanvas) {
  for (int i = 0; i < 6; ++i) mRoom->paintrect(i * 10, 0, 1, 1, false);
  Globals::mPaintBenchActive = true;
  mRoom->PaintFlushTick();
  Globals::mPaintBenchActive = false;
  EXPECT_EQ(mRequested, (std::vector<qint64>{0, 0, 800, 600}));
  EXPECT_TRUE(
      Globals::DumpCrashLog().contains(QStringLiteral("[paintCoalesce] 6 rects \u2192 1 full canvas (800x600)")));

  // Rectangles covering exactly 60 % of the canvas: a full canvas; one
  // pixel less: the rectangles themselves.
  mRoom->PAINTrects.assign(1, 0);
  mRoom->paintrect(0, 0, 400, 600, false);
  mRoom->paintrect(400, 0, 80, 600, false);  // 240000 + 48000 = 288000
  mRoom->PaintFlushTick();
  EXPECT_EQ(mRequested, (std::vector<qint64>{0, 0, 800, 600}));
  mRoom->PAINTrects.assign(1, 0);
  mRoom->paintrect(0, 0, 400, 600, false);
  mRoom->paintrect(400, 0, 100, 479, false);
  mRoom->paintrect(500, 0, 1, 99, false);  // 287999
  mRoom->PaintFlushTick();
  EXPECT_EQ(mRequested, (std::vector<qint64>{0, 0, 400, 600, 400, 0, 100, 479, 500, 0, 1, 99}));
}

TEST_F(RoomFrameTest, TwoRequestsCloseTogetherMakeOneFrame) {
  mRoom->paintrect(10, 10, 5, 5, true);
  EventLoopWait::pump(10);
  mRoom->paintrect(300, 10, 5, 5, true);
  ASSERT_TRUE(EventLoopWait::until([this] { return mFrames > 0; }, 2000));
  EventLoopWait::pump(80);
  EXPECT_EQ(mFrames, 1);
  EXPECT_EQ(mRequested, (std::vector<qint64>{10, 10, 5, 5, 300, 10, 5, 5}));
  // Nothing queued: the flush draws no frame.
  mRoom->paintrect(0, 0, 0, 10, true);
  EventLoopWait::pump(80);
  EXPECT_EQ(mFrames, 1);
}

TEST_F(RoomFrameTest, PaintNowNeedsRectanglesAndTheForcedRepaintDoesNot) {
  mRoom->PAINTnow();
  EXPECT_EQ(mFrames, 0);
  mRoom->forceRoomRepaintNow();
  EXPECT_EQ(mFrames, 1);
}

// ---- Spot picture layers ----

class SpotLayerTest : public RoomFrameTest {
 protected:
  // A 100 x 100 spot at (200, 200) showing a 40 x 40 picture centred on
  // its place, so the picture covers (180, 180) to (219, 219).
  void SetUp() override {
    RoomFrameTest::SetUp();
    mPicture = std::make_shared<PictureInfo>();
    mPicture->id = 1;
    mPicture->image = SolidPicture(40, 40, kBlue);
    mRoom->PICTURES.push_back(mPicture);
    mSpot = std::make_shared<DoorInfo>();
    mSpot->parentroom = mRoom;
    mSpot->x = 200;
    mSpot->y = 200;
    mSpot->Points = {0, 0, 0, 100, 0, 100, 100, 0, 100};
    mSpot->doorPrep();
    mSpot->AddStatePic(1, 0, 0, false);
    mRoom->door.push_back(mSpot);
  }
  std::shared_ptr<PictureInfo> mPicture;
  std::shared_ptr<DoorInfo> mSpot;
};

TEST_F(SpotLayerTest, APictureIsClippedByItsSpotsClipMode) {
  struct Case {
    qint8 clip;
    QRgb outside, inside;  // left of the outline, within it
  };
  const Case cases[] = {{0, kBlue, kBlue}, {1, kGreen, kBlue}, {-1, kBlue, kGreen}};
  for (const Case& c : cases) {
    mSpot->Clip = c.clip;
    mRoom->forceRoomRepaintNow();
    EXPECT_EQ(pixel(190, 190), c.outside) << int(c.clip);
    EXPECT_EQ(pixel(210, 210), c.inside) << int(c.clip);
  }
}

TEST_F(SpotLayerTest, ShadowHalvesThePictureAndLayersBeyondThreeAreNotDrawn) {
  mSpot->flags = 0x20;
  mRoom->forceRoomRepaintNow();
  const QRgb half = pixel(210, 210);
  EXPECT_NEAR(qBlue(half), 0xC0 / 2, 2);
  EXPECT_NEAR(qGreen(half), 0xA0 / 2, 2);
  mSpot->flags = 0;
  mSpot->drawlayer = 4;
  mRoom->forceRoomRepaintNow();
  EXPECT_EQ(pixel(210, 210), kGreen);
}

TEST_F(SpotLayerTest, APartialFrameRedrawsAnOpaquePictureOnlyUnderItsRectangles) {
  mRoom->forceRoomRepaintNow();
  mPicture->image = SolidPicture(40, 40, kRed);
  mRoom->paintrect(185, 185, 5, 5, false);
  mRoom->PAINTROOM();
  EXPECT_EQ(pixel(187, 187), kRed);
  EXPECT_EQ(pixel(200, 200), kBlue);
  // With an alpha channel it is drawn whole as soon as a rectangle meets it.
  mPicture->hasAlpha = true;
  mRoom->paintrect(185, 185, 5, 5, false);
  mRoom->PAINTROOM();
  EXPECT_EQ(pixel(200, 200), kRed);
}

// ---- Paint strokes ----

TEST_F(RoomFrameTest, PaintStrokeCommandsRepaintWhatTheyChange) {
  const auto draw = [this](qint64 command, const QByteArray& record) {
    mRoom->drawCMD(Message(MessageCode::Draw, 0, Body(true).i32(0).i16(command).zeros(4).bytes(record).data(), true));
  };
  draw(3, {});  // nothing to clear: no frame
  EXPECT_EQ(mFrames, 0);
  draw(0, OnePointStroke('\x01'));
  ASSERT_EQ(mRoom->draw.size(), 1U);
  EXPECT_GT(mRoom->PAINTrects.size(), 1U);  // its area waits for the flush
  EXPECT_EQ(mFrames, 0);
  draw(3, {});
  EXPECT_TRUE(mRoom->draw.empty());
  EXPECT_EQ(mFrames, 1);  // the whole room at once
  EXPECT_TRUE(mRequested.empty());
  // A clear word with the front bit is a stroke of its own.
  draw(qint16(0x8003), OnePointStroke('\x01'));
  ASSERT_EQ(mRoom->draw.size(), 1U);
  EXPECT_EQ(quint16(mRoom->draw[0]->type), 0x8003);
  mRoom->PAINTrects.assign(1, 0);
  draw(4, {});
  EXPECT_TRUE(mRoom->draw.empty());
  EXPECT_GT(mRoom->PAINTrects.size(), 1U);
  mRoom->PAINTrects.assign(1, 0);
  draw(4, {});  // nothing left to remove
  EXPECT_EQ(mRoom->PAINTrects.size(), 1U);
}

// ---- The room canvas ----

TEST_F(RoomFrameTest, TheCanvasShowsTheRoomAtZoomOneAndTwo) {
  looseProp(5, 100, 100);
  auto* view = new ChatEnvironment(Main::instance());
  Main::instance()->ChatEnvironment1 = view;
  view->bg->resize(800, 600);
  QImage shown = view->bg->grab().toImage();
  EXPECT_EQ(shown.pixel(50, 50), kGreen);
  EXPECT_EQ(shown.pixel(120, 120), kRed);

  setBackground(SolidPicture(400, 300, kGreen), 2.0F);
  mRoom->PAINTROOM();
  shown = view->bg->grab().toImage();
  EXPECT_EQ(shown.pixel(240, 240), kRed);
  EXPECT_EQ(shown.pixel(199, 240), kGreen);
  delete view;
}

}  // namespace
