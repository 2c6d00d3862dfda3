// Chat balloons: waiting while they would overlap, their life, the three
// shapes, placement inside the room, repaint areas, reading aloud and the
// fade of the room's animator.
#include "room/Bubbles.h"
#include "tests/room/UserInfoTestSupport.h"

#include <QTimer>

namespace {

class BubblesTest : public OccupantTest {
 protected:
  void SetUp() override {
    OccupantTest::SetUp();
    Pref::speechfontmenu = QStringLiteral("Arial");  // Liberation Sans, always installed
    Pref::speechfontsize = 13;
    mHost.Install();
    RoomHost host = RoomHosting::Host();
    host.SpeakText = [this](const QString& text, bool interrupt) {
      EXPECT_TRUE(interrupt);
      mSpoken << text;
    };
    RoomHosting::SetRoomHost(std::move(host));
  }
  void TearDown() override {
    RoomHosting::SetRoomHost({});
    Pref::speechfontmenu = mFont;
    Pref::speechfontsize = mSize;
    Pref::speechOn = mSpeechOn;
    Pref::speechMaxLength = mMaxLength;
    Pref::speechReadServerMsg = mServerMsg;
    Pref::speechReadOwn = mOwn;
    Pref::speechReadChat = mChat;
    OccupantTest::TearDown();
  }

  // A balloon of the room's list, not yet offered.
  std::shared_ptr<Bubbles> balloon(qint64 x, qint64 y, qint64 w = 100, qint64 h = 40, qint64 type = 0) {
    auto b = std::make_shared<Bubbles>();
    b->parentroom = mRoom;
    b->x = x;
    b->y = y;
    b->width = w;
    b->height = h;
    b->type = type;
    b->bcolor = 0xFFFFFF;
    b->chatstr = QStringLiteral("hello");
    b->GDIwidth = 40;
    b->GDIheight = 16;
    b->setLife(5000);
    mRoom->bubble.push_back(b);
    return b;
  }

  RecordedHost mHost;
  QStringList mSpoken;

 private:
  QString mFont = Pref::speechfontmenu;
  std::int64_t mSize = Pref::speechfontsize;
  bool mSpeechOn = Pref::speechOn;
  std::int64_t mMaxLength = Pref::speechMaxLength;
  bool mServerMsg = Pref::speechReadServerMsg;
  bool mOwn = Pref::speechReadOwn;
  bool mChat = Pref::speechReadChat;
};

TEST_F(BubblesTest, AnOverlappingBalloonWaitsForTheEndOfTheOther) {
  const auto first = balloon(100, 100);
  ASSERT_TRUE(first->BUBBLEdrawOK());
  EXPECT_TRUE(first->image);
  EXPECT_TRUE(first->Living());
  const auto second = balloon(150, 110);
  second->setLife(7000);
  EXPECT_FALSE(second->BUBBLEdrawOK());
  EXPECT_FALSE(second->image);
  EXPECT_FALSE(second->Living());

  first->owner = mOccupant;
  first->Event_Action();
  EXPECT_FALSE(first->owner);
  ASSERT_EQ(mRoom->bubble.size(), 1u);
  EXPECT_EQ(mRoom->bubble[0], second);
  EXPECT_TRUE(second->image);
  EXPECT_TRUE(second->Living());
  EXPECT_EQ(second->Life(), 7000);  // waiting did not shorten it
}

TEST_F(BubblesTest, AMoveOrDepartureTakesTheSpeakersBalloonsAlong) {
  auto other = std::make_shared<UserInfo>();
  other->parentroom = mRoom;
  other->userid = 8;
  mRoom->user.push_back(other);
  const auto own = balloon(100, 100);
  own->owner = mOccupant;
  ASSERT_TRUE(own->BUBBLEdrawOK());
  const auto waiting = balloon(150, 110);  // overlaps: waits
  waiting->owner = other;
  EXPECT_FALSE(waiting->BUBBLEdrawOK());
  // The place stays, yet the balloons go.
  mRoom->ROOMUserMove(mOccupant, mOccupant->x, mOccupant->y);
  EXPECT_FALSE(own->Living());
  EXPECT_FALSE(own->owner);
  ASSERT_EQ(mRoom->bubble.size(), 1u);
  EXPECT_EQ(mRoom->bubble[0], waiting);
  EXPECT_TRUE(waiting->image);  // the space is free
  mRoom->ROOMUserLeft(other, false);
  EXPECT_TRUE(mRoom->bubble.empty());
  EXPECT_FALSE(waiting->owner);
}

TEST_F(BubblesTest, BodiesBlockOnlyPastOneColumnAndThreeRows) {
  const struct {
    qint64 x, y;
    bool waits;
  } cases[] = {{198, 100, true},  {199, 100, false}, {100, 136, true},
               {100, 137, false}, {2, 100, true},    {1, 100, false}};
  for (const auto& c : cases) {
    mRoom->bubble.clear();
    ASSERT_TRUE(balloon(100, 100)->BUBBLEdrawOK());
    EXPECT_EQ(balloon(c.x, c.y)->BUBBLEdrawOK(), !c.waits) << c.x << ',' << c.y;
  }
}

TEST_F(BubblesTest, StickyOrDimmedBalloonsNeverBlock) {
  ASSERT_TRUE(balloon(100, 100, 100, 40, Bubbles::kSticky)->BUBBLEdrawOK());
  EXPECT_TRUE(balloon(110, 110)->BUBBLEdrawOK());
  mRoom->bubble.back()->image->setOpacity(0.99F);
  EXPECT_TRUE(balloon(120, 120)->BUBBLEdrawOK());
}

TEST_F(BubblesTest, AStickyBalloonDimsInsteadOfLeaving) {
  const auto sticky = balloon(100, 100, 100, 40, Bubbles::kSticky);
  ASSERT_TRUE(sticky->BUBBLEdrawOK());
  sticky->Event_Action();
  EXPECT_FALSE(sticky->Living());
  EXPECT_TRUE(sticky->fading);
  ASSERT_EQ(mRoom->bubble.size(), 1u);
  ASSERT_TRUE(mRoom->mBubbleAnimator);
  EXPECT_TRUE(mRoom->mBubbleAnimator->isActive());
  EXPECT_EQ(mRoom->mBubbleAnimator->interval(), 1);

  std::vector<float> opacities;
  while (sticky->fading && opacities.size() < 10) {
    mRoom->BubbleAnimatorTick();
    opacities.push_back(sticky->image->Opacity());
  }
  // Steps of 0.1 down to exactly 0.7 (float rounding may take one more).
  ASSERT_GE(opacities.size(), 3u);
  ASSERT_LE(opacities.size(), 4u);
  EXPECT_NEAR(opacities[0], 0.9F, 1e-5);
  EXPECT_NEAR(opacities[1], 0.8F, 1e-5);
  EXPECT_EQ(opacities.back(), 0.7F);
  EXPECT_FALSE(mRoom->mBubbleAnimator->isActive());
  EXPECT_EQ(mRoom->bubble.size(), 1u);
}

TEST_F(BubblesTest, AFadingBalloonLeavesAndLetsAWaitingOneShow) {
  const auto fading = balloon(100, 100);
  ASSERT_TRUE(fading->BUBBLEdrawOK());
  const auto waiting = balloon(120, 110);
  ASSERT_FALSE(waiting->BUBBLEdrawOK());
  fading->fading = true;
  fading->owner = mOccupant;
  mRoom->StartBubbleAnimator();
  int ticks = 0;
  while (mRoom->bubble.size() == 2 && ticks < 10) {
    mRoom->BubbleAnimatorTick();
    ++ticks;
  }
  EXPECT_EQ(ticks, 4);  // 0.7, 0.4, 0.1, gone
  EXPECT_FALSE(fading->owner);
  // A balloon below full opacity no longer blocks, so the waiting one showed
  // while the other faded.
  EXPECT_TRUE(waiting->image);
  EXPECT_FALSE(mRoom->mBubbleAnimator->isActive());
}

TEST_F(BubblesTest, TheLifeEndsQuietlyWithoutARoom) {
  const auto b = balloon(100, 100);
  ASSERT_TRUE(b->BUBBLEdrawOK());
  b->parentroom.reset();
  b->Event_Action();
  EXPECT_FALSE(b->Living());
  EXPECT_EQ(mRoom->bubble.size(), 1u);
}

TEST_F(BubblesTest, EachShapeHasItsSize) {
  const struct {
    qint64 type, w, h, shownW, shownH;
  } cases[] = {
      {0, 100, 40, 100, 40},
      {Bubbles::kThought, 100, 40, 114, 55},
      {Bubbles::kSpiky, 100, 60, 100, 64},
      {Bubbles::kSpiky | Bubbles::kThought, 100, 60, 100, 64},
      {Bubbles::kSticky | Bubbles::kThought, 100, 40, 114, 55},
  };
  for (const auto& c : cases) {
    mRoom->bubble.clear();
    const auto b = balloon(50, 50, c.w, c.h, c.type);
    ASSERT_TRUE(b->BUBBLEdrawOK()) << c.type;
    EXPECT_EQ(b->width, c.shownW) << c.type;
    EXPECT_EQ(b->height, c.shownH) << c.type;
    EXPECT_EQ(b->image->Width(), c.shownW) << c.type;
    EXPECT_EQ(b->image->Height(), c.shownH) << c.type;
    // The body is filled in the balloon's colour beside its text.
    EXPECT_EQ(b->image->RBPicture(false).pixel(75, int(c.shownH * 6 / 10)), 0xFFFFFFFFu) << c.type;
  }
}

TEST_F(BubblesTest, TheSpikyOutlineFansItsTips) {
  const std::vector<std::int64_t> big = Bubbles::SpikyPolygon(100, 64);
  ASSERT_EQ(big.size(), 2u * 28);
  EXPECT_EQ(big[0], 12);  // first top tip
  EXPECT_EQ(big[1], 0);
  EXPECT_EQ(big[2], 29);  // its valley
  EXPECT_EQ(big[3], 16);
  EXPECT_EQ(big[20], 100);  // first right tip, after 5 top spikes
  EXPECT_EQ(big[21], 13);
  const std::vector<std::int64_t> small = Bubbles::SpikyPolygon(40, 40);
  ASSERT_EQ(small.size(), 2u * 16);
  EXPECT_EQ(small[0], 8);  // 16 + 2 - 10: n = m = 2, sx = 4, sy = 2
  EXPECT_EQ(small[2], 20);
  EXPECT_EQ(small[4], 32);  // 16 + 4 + 2 + 20 - 10
}

TEST_F(BubblesTest, PlacementKeepsTheBodyInsideTheRoom) {
  const auto b = balloon(0, 0);
  EXPECT_EQ(b->Ybounds(10, 30), 4);
  EXPECT_EQ(b->Ybounds(100, 40), 80);
  EXPECT_EQ(b->Xbounds(500, 100), 412);
  EXPECT_EQ(b->Xbounds(-30, 100), -30);
  mRoom->CurrentBG = SolidPicture(512, 300);
  EXPECT_EQ(b->Ybounds(300, 40), 227);
}

TEST_F(BubblesTest, TextIsDarkOnALightBodyAndLightOnADarkOne) {
  const struct {
    quint32 colour;
    bool darkText;
  } cases[] = {{0x808080, true}, {0x7F7F7F, false}};
  for (const auto& c : cases) {
    mRoom->bubble.clear();
    const auto b = balloon(50, 50, 120, 40);
    b->bcolor = c.colour;
    b->chatstr = QStringLiteral("WWWW");
    b->GDIwidth = 100;
    b->GDIheight = 20;
    ASSERT_TRUE(b->BUBBLEdrawOK());
    const QImage image = b->image->RBPicture(false).convertToFormat(QImage::Format_ARGB32);
    int dark = 0;
    int light = 0;
    for (int py = 6; py < 24; ++py)
      for (int px = 10; px < 100; ++px) {
        const int value = QColor(image.pixel(px, py)).value();
        dark += value < 0x30 ? 1 : 0;
        light += value > 0xE0 ? 1 : 0;
      }
    EXPECT_EQ(dark > 0, c.darkText) << c.colour;
    EXPECT_EQ(light > 0, !c.darkText) << c.colour;
  }
}

TEST_F(BubblesTest, RepaintCoversTheBodyAndTheTailOrTrail) {
  const auto b = balloon(200, 100);
  b->image = SolidPicture(100, 40);
  b->tailPoly = {140, 108, 140, 116, 117, 105};
  b->BUBBLEdrawPrep();
  EXPECT_EQ(PaintRects(*mRoom), (std::vector<std::array<qint64, 4>>{{200, 100, 100, 40}, {117, 105, 24, 11}}));

  mRoom->PAINTrects.assign(1, 0);
  b->type = Bubbles::kThought;
  b->originx = 300;
  b->originy = 200;
  b->BUBBLEdrawPrep();
  b->left = true;
  b->BUBBLEdrawPrep();
  EXPECT_EQ(PaintRects(*mRoom),
            // Marking the body again moves it behind the first trail.
            (std::vector<std::array<qint64, 4>>{{305, 186, 35, 21}, {200, 100, 100, 40}, {272, 186, 35, 21}}));

  // A dimmed balloon has its body only.
  mRoom->PAINTrects.assign(1, 0);
  b->image->setOpacity(0.7F);
  b->BUBBLEdrawPrep();
  EXPECT_EQ(PaintRects(*mRoom).size(), 1u);
}

TEST_F(BubblesTest, BalloonsAreReadAloudByTheirKind) {
  Pref::speechOn = true;
  Pref::speechReadChat = true;
  Pref::speechReadServerMsg = false;
  Pref::speechMaxLength = 0;
  Pref::speechReadOwn = false;
  const struct {
    const char* what;
    qint64 kind;
    QString text;
    bool own;
    bool read;
  } cases[] = {
      {"spoken", 0, QStringLiteral("hi"), false, true},
      {"server message off", 2, QStringLiteral("hi"), false, false},
      {"other kind", 4, QStringLiteral("hi"), false, true},
      {"own line", 0, QStringLiteral("hi"), true, false},
      {"too long", 0, QString(21, u'x'), false, false},
  };
  mRoom->currentUser = mOccupant;
  for (const auto& c : cases) {
    Pref::speechMaxLength = c.text.size() > 20 ? 20 : 0;
    mSpoken.clear();
    mRoom->bubble.clear();
    const auto b = balloon(50, 50);
    b->kind = c.kind;
    b->chatstr = c.text;
    if (c.own) b->owner = mOccupant;
    ASSERT_TRUE(b->BUBBLEdrawOK()) << c.what;
    EXPECT_EQ(mSpoken.size(), c.read ? 1 : 0) << c.what;
  }
  // Nothing is read for a room the main window does not show.
  Pref::speechMaxLength = 0;
  mSpoken.clear();
  Main::instance()->currentroom.reset();
  mRoom->bubble.clear();
  ASSERT_TRUE(balloon(50, 50)->BUBBLEdrawOK());
  EXPECT_TRUE(mSpoken.isEmpty());
}

}  // namespace
