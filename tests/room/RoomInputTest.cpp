// The room's mouse handling on a shown room without a server: the room
// point of presses, drags and releases, the paint press, hover cursors and
// the spots' rollover events, the hit tests, the pop-up menus' entries and
// the spot commands, with mouse events synthesized on the offscreen canvas.
#include "common/Strings.h"
#include "platform/keyboard/Keyboard.h"
#include "room/DoorInfo.h"
#include "room/DrawInfo.h"
#include "room/PictureInfo.h"
#include "room/RuzuduZizodezizi.h"
#include "tests/room/RoomFrameTestSupport.h"
#include "tests/room/RoomInputTestSupport.h"
#include "tests/support/TestClock.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

class RoomInputTest : public RoomFrameTest {
 protected:
  void SetUp() override {
    RoomFrameTest::SetUp();
    mInput.Install();
    Keyboard::InjectHeldKeys({});
    Main::instance()->blegging = false;
    Main::instance()->paintpoints.clear();
    Globals::suppressBgClickUntil = 0;
    Globals::bgMouseDownReceived = false;
    Globals::lastSpotMoveTime = Globals::lastSpotDragTime = Globals::lastDragSetposTime = 0;
    Main::instance()->dragdrawtime = 0;
    RoomInput::SetCurrent({});
    Globals::CrashRingReset();
    mSelf = occupant(3, 200, 200, kGrey);
    mRoom->currentUser = mSelf;
    mRoom->currentUserId = 3;
  }
  void TearDown() override {
    InputHost::Uninstall();
    Keyboard::StopInjecting();
    Main::instance()->blegging = false;
    Main::instance()->paintpoints.clear();
    RoomFrameTest::TearDown();
  }
  // A rectangle spot of the room.
  std::shared_ptr<DoorInfo> spot(qint64 id, qint64 x, qint64 y, qint64 w, qint64 h, quint8 layer = 0) {
    auto s = std::make_shared<DoorInfo>();
    s->parentroom = mRoom;
    s->id = id;
    s->x = x;
    s->y = y;
    s->drawlayer = layer;
    s->Points = {0, 0, 0, w, 0, w, h, 0, h};
    s->doorPrep();
    mRoom->door.push_back(s);
    return s;
  }
  // Records the spot events of a spot as "EVENT id".
  void listen(qint64 id) {
    for (const char* event : {"ROLLOVER", "ROLLOUT", "MOUSEMOVE", "MOUSEUP", "MOUSEDRAG", "SELECT"})
      mRoom->DaveveViridaz->AddSpotHandler(id, QString::fromLatin1(event),
                                           [this, id](const QString& e) { mEvents << e + u' ' + QString::number(id); });
  }
  static void press(bool contextual = false, bool alt = false) { RoomInput::SetCurrent({contextual, alt}); }
  // A mouse event as the window system delivers it to the canvas.
  static void mouse(QWidget* canvas, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint at) {
    QMouseEvent event(type, QPointF(at), canvas->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(canvas, &event);
  }

  InputHost mInput;
  TestClock mClock;
  std::shared_ptr<UserInfo> mSelf;
  QStringList mEvents;
};

TEST_F(RoomInputTest, PressesDragsAndReleasesReachTheRoomInItsUnits) {
  // The canvas's own events: a contextual press starts a slide, the
  // release moves the avatar to the room point under it.
  setBackground(SolidPicture(800, 600, kGreen), 2.0F);
  auto* view = new ChatEnvironment(Main::instance());
  view->bg->resize(1600, 1200);
  mouse(view->bg, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, QPoint(301, 301));
  EXPECT_TRUE(Main::instance()->blegging);
  EXPECT_TRUE(Globals::bgMouseDownReceived);
  EXPECT_EQ(mSelf->x, 150) << "the contextual press walks there too";
  // The avatar follows a drag with the button held.
  mouse(view->bg, QEvent::MouseMove, Qt::NoButton, Qt::RightButton, QPoint(341, 301));
  EXPECT_EQ(mSelf->x, 170);
  mouse(view->bg, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, QPoint(401, 301));
  EXPECT_FALSE(Main::instance()->blegging);
  EXPECT_FALSE(Globals::bgMouseDownReceived);
  EXPECT_EQ(mSelf->x, 200);
  EXPECT_EQ(mSelf->y, 150);

  // A press right after a prompt closed goes nowhere; one at the very end
  // of the window is passed on.
  Globals::suppressBgClickUntil = mClock.micros() + 100000;
  EXPECT_TRUE(view->bg_MouseDown(301, 301));
  EXPECT_FALSE(Main::instance()->blegging);
  EXPECT_FALSE(Globals::bgMouseDownReceived);
  mClock.advanceMs(100);
  press(true);
  EXPECT_TRUE(view->bg_MouseDown(301, 301));
  EXPECT_TRUE(Main::instance()->blegging);
  // Inside the window a release only ends the slide.
  Globals::suppressBgClickUntil = mClock.micros() + 1;
  view->bg_MouseUp(-3, 5);
  EXPECT_FALSE(Main::instance()->blegging);
  EXPECT_TRUE(Globals::bgMouseDownReceived);
  EXPECT_EQ(mSelf->x, 150);
  EXPECT_EQ(mSelf->y, 150);
  delete view;
}

TEST_F(RoomInputTest, TheWheelScrollsByTenPerStepAndLeavesControlToTheZoom) {
  auto* view = new ChatEnvironment(Main::instance());
  auto* v = new QScrollBar(Qt::Vertical, view);
  auto* h = new QScrollBar(Qt::Horizontal, view);
  for (QScrollBar* bar : {v, h}) {
    bar->setRange(0, 1000);
    bar->setSingleStep(10);
  }
  Main::instance()->vBar = v;
  Main::instance()->hBar = h;
  view->wheel(3);
  EXPECT_EQ(v->value(), 30);
  Keyboard::InjectHeldKeys({}, Qt::ShiftModifier);
  view->wheel(3);
  EXPECT_EQ(h->value(), 30);
  Keyboard::InjectHeldKeys({}, Qt::ControlModifier | Qt::ShiftModifier);
  view->wheel(3);
  EXPECT_EQ(v->value(), 30);
  EXPECT_EQ(h->value(), 30);
  delete view;
}

TEST_F(RoomInputTest, APaintPressStartsAStrokeOffsetByHalfThePen) {
  mInput.checked << QStringLiteral("OptionsDraw");
  mRoom->serverflags = 0x0004;
  Pref::paintsize = 7;
  struct Case {
    bool filledTool;
    float zoom;
    qint64 x, y;
    std::vector<qint64> points;
  };
  for (const Case& c : {Case{false, 1.0F, 100, 100, {97, 97}}, Case{true, 1.0F, 100, 100, {100, 100}},
                        Case{true, 2.0F, 101, 51, {50, 25}}, Case{true, 0.5F, 10, 10, {20, 20}}}) {
    Pref::painttool = c.filledTool;
    mRoom->zoom = c.zoom;
    Main::instance()->paintpoints.clear();
    EXPECT_TRUE(mRoom->bgmousedown(c.x, c.y));
    EXPECT_EQ(Main::instance()->paintpoints, c.points) << c.zoom;
  }
  // While a slide runs every press is taken and changes nothing.
  Main::instance()->blegging = true;
  Main::instance()->paintpoints.clear();
  EXPECT_TRUE(mRoom->bgmousedown(100, 100));
  EXPECT_TRUE(Main::instance()->paintpoints.empty());
}

TEST_F(RoomInputTest, PaintingIsRefusedWhereTheServerOrTheRoomForbidsItUnlessByAnOperator) {
  mInput.checked << QStringLiteral("OptionsDraw");
  struct Case {
    qint64 serverflags, roomflags, status;
    bool allowed;
    QString line;
  };
  const Case cases[] = {
      {0, 0, 0, false, Strings::paintingisdisabled()},
      {4, 4, 0, false, Strings::paintingisnotallowed()},
      {4, 0, 0, true, {}},
      {0, 4, 1, true, {}},  // an operator
  };
  for (const Case& c : cases) {
    mRoom->serverflags = c.serverflags;
    mRoom->ROOMINFOflags = c.roomflags;
    mRoom->currentUserStatus = c.status;
    const auto lines = mRoom->LogLines().size();
    const int beeps = mInput.beeps;
    EXPECT_EQ(mRoom->bgmousedown(10, 10), c.allowed);
    if (!c.allowed) {
      ASSERT_EQ(mRoom->LogLines().size(), lines + 1);
      EXPECT_EQ(mRoom->LogLines().back().text, c.line);
      EXPECT_EQ(mRoom->LogLines().back().colour, 0x0000FFu);
      EXPECT_EQ(mInput.beeps, beeps + 1);
    }
  }
}

TEST_F(RoomInputTest, TheColourPickSamplesTheShownPictureClampedToItsEdges) {
  QImage picture(800, 600, QImage::Format_ARGB32_Premultiplied);
  picture.fill(kGreen);
  for (int x = 0; x < 800; ++x) picture.setPixel(x, 599, kBlue);
  picture.setPixel(0, 599, kRed);
  setBackground(std::make_shared<MyPicture>(picture, MyPicture::PixelFormat32bppPARGB));
  mRoom->PAINTROOM();
  mInput.checked << QStringLiteral("OptionsDraw");
  mRoom->serverflags = 4;
  Keyboard::InjectHeldKeys({}, Qt::ControlModifier);
  Pref::paintcolor = Qt::black;
  // At 100 % there is no zoomed copy: the room picture is sampled.
  EXPECT_FALSE(mRoom->bgmousedown(-5, 10000));
  EXPECT_EQ(Pref::paintcolor.rgb(), kRed);
  EXPECT_EQ(mInput.paintWindowRefreshes, 1);
  EXPECT_FALSE(mRoom->bgmousedown(400, 10000));
  EXPECT_EQ(Pref::paintcolor.rgb(), kBlue);
  EXPECT_TRUE(Main::instance()->paintpoints.empty());
}

TEST_F(RoomInputTest, ARoomInTheErrorStateOpensTheConnectWindow) {
  mRoom->error = true;
  mRoom->ROOMINFOid = 0;
  EXPECT_FALSE(mRoom->bgmousedown(10, 10));
  mRoom->ROOMINFOid = 12;
  EXPECT_FALSE(mRoom->bgmousedown(10, 10));
  EXPECT_EQ(mInput.connects, (std::vector<qint64>{0, 12}));
}

TEST_F(RoomInputTest, APaintDragTakesPointsAtMostEveryFiftyMicrosecondsAndNoRepeats) {
  mInput.checked << QStringLiteral("OptionsDraw");
  mRoom->serverflags = 4;
  Pref::painttool = false;
  Pref::paintsize = 5;
  auto& points = Main::instance()->paintpoints;
  mRoom->bgmousedrag(50, 50);
  EXPECT_TRUE(points.empty()) << "a drag never begins a stroke";
  ASSERT_TRUE(mRoom->bgmousedown(50, 50));
  mClock.advanceMs(1);
  mRoom->bgmousedrag(50, 50);  // one point: its repeat is taken
  EXPECT_EQ(points, (std::vector<qint64>{48, 48, 48, 48}));
  mClock.advanceMs(1);
  mRoom->bgmousedrag(50, 50);  // a repeat of the last is not
  EXPECT_EQ(points.size(), 4u);
  mRoom->bgmousedrag(60, 50);  // within 50 microseconds of the last step
  EXPECT_EQ(points.size(), 4u);
  mClock.advanceMs(1);
  mRoom->bgmousedrag(60, 50);
  EXPECT_EQ(points, (std::vector<qint64>{48, 48, 48, 48, 58, 48}));
  mRoom->bgmouseup(60, 50);  // the release at the last point adds nothing
  EXPECT_TRUE(points.empty());
}

TEST_F(RoomInputTest, TheHigherLayerWinsAndEqualLayersGoToTheLaterSpot) {
  auto low = spot(1, 0, 0, 100, 100, 2);
  auto high = spot(2, 0, 0, 100, 100, 1);
  auto later = spot(3, 0, 0, 100, 100, 2);
  EXPECT_EQ(mRoom->MouseOverDoorLayer(50, 50), later);
  later->drawlayer = 0;
  EXPECT_EQ(mRoom->MouseOverDoorLayer(50, 50), low);
  EXPECT_EQ(mRoom->MouseOverDoorLayer(500, 500), nullptr);
  (void)high;
}

TEST_F(RoomInputTest, ARolloutWaitsFourHundredMillisecondsAndAReturnCancelsIt) {
  auto a = spot(1, 0, 0, 100, 100);
  auto b = spot(2, 100, 0, 100, 100);
  listen(1);
  listen(2);
  Globals::lastSpotMoveTime = 0;
  EXPECT_EQ(mRoom->MouseOverDoor(50, 50), a);
  EXPECT_EQ(mEvents, (QStringList{QStringLiteral("ROLLOVER 1"), QStringLiteral("MOUSEMOVE 1")}));
  mEvents.clear();
  // Off the spot and back: no event, and the pending rollout is gone.
  EXPECT_EQ(mRoom->MouseOverDoor(300, 300), nullptr);
  EXPECT_EQ(mRoom->MouseOverDoor(51, 50), a);
  mRoom->RolloutHysteresisTick();
  EXPECT_TRUE(mEvents.isEmpty()) << mEvents.join(u',').toStdString();
  // Straight onto another spot: out and over at once.
  mClock.advanceMs(200);
  EXPECT_EQ(mRoom->MouseOverDoor(150, 50), b);
  EXPECT_EQ(mEvents,
            (QStringList{QStringLiteral("ROLLOUT 1"), QStringLiteral("ROLLOVER 2"), QStringLiteral("MOUSEMOVE 2")}));
  mEvents.clear();
  // Off for good: the rollout comes from the timer, 400 ms later.
  QElapsedTimer waited;
  waited.start();
  EXPECT_EQ(mRoom->MouseOverDoor(500, 500), nullptr);
  EXPECT_TRUE(mEvents.isEmpty());
  ASSERT_TRUE(EventLoopWait::until([&] { return !mEvents.isEmpty(); }, 10000));
  EXPECT_GE(waited.elapsed(), 390);
  EXPECT_EQ(mEvents, QStringList{QStringLiteral("ROLLOUT 2")});
}

TEST_F(RoomInputTest, ARolloutPendingWhenTheRoomIsClearedNeverReachesTheOldSpot) {
  auto a = spot(1, 0, 0, 100, 100);
  listen(1);
  (void)mRoom->MouseOverDoor(50, 50);
  (void)mRoom->MouseOverDoor(500, 500);
  mEvents.clear();
  mRoom->clearroom(true);
  mRoom->RolloutHysteresisTick();
  EXPECT_TRUE(mEvents.isEmpty());
}

TEST_F(RoomInputTest, TheHoverChoosesTheCursorAndHighlightsPassages) {
  auto passage = spot(1, 0, 0, 100, 100);
  passage->type = 1;
  passage->dest = 0;
  auto normal = spot(2, 300, 300, 100, 100);
  mRoom->BGmousemove(50, 50);
  EXPECT_EQ(mInput.cursors.back(), RoomInput::PointingFinger);
  EXPECT_EQ(mRoom->highlitedoor, nullptr) << "no destination, no highlight";
  EXPECT_EQ(mRoom->mouseoverDoor, passage);
  mRoom->BGmousemove(350, 350);
  EXPECT_EQ(mInput.cursors.back(), RoomInput::Arrow);
  EXPECT_EQ(mRoom->mouseoverDoor, normal);
  looseProp(9, 320, 320);
  mRoom->BGmousemove(330, 330);
  EXPECT_EQ(mInput.cursors.back(), RoomInput::OpenHand);
  // Over an occupant: the pointing finger.
  occupant(8, 600, 400, kGrey);
  mRoom->BGmousemove(600, 400);
  EXPECT_EQ(mInput.cursors.back(), RoomInput::PointingFinger);
  // In paint mode no hit test runs: pencil, or the eyedropper with Control.
  mInput.checked << QStringLiteral("OptionsDraw");
  mRoom->BGmousemove(50, 50);
  EXPECT_EQ(mInput.cursors.back(), RoomInput::Pencil);
  Keyboard::InjectHeldKeys({}, Qt::ControlModifier);
  mRoom->BGmousemove(50, 50);
  EXPECT_EQ(mInput.cursors.back(), RoomInput::Eyedropper);
  // A disconnected room shows the finger everywhere.
  mRoom->error = true;
  mRoom->BGmousemove(350, 350);
  EXPECT_EQ(mInput.cursors.back(), RoomInput::PointingFinger);
}

TEST_F(RoomInputTest, TheOperatorTitleShowsTheCoordinatesOnlyWhenTheyChange) {
  mInput.checked << QStringLiteral("OperatorShowCoords");
  mRoom->BGmousemove(10, 20);
  EXPECT_EQ(mInput.operatorTitle, QStringLiteral("10,20"));
  mRoom->BGmousemove(10, 21);
  EXPECT_EQ(mInput.operatorTitle, QStringLiteral("10,21"));
  mInput.operatorTitle = QStringLiteral("Operator");  // reads as 0, 0
  mRoom->BGmousemove(0, 0);
  EXPECT_EQ(mInput.operatorTitle, QStringLiteral("Operator"));
}

TEST_F(RoomInputTest, OccupantsAreHitByTheirSquareAndTheLaterOneWins) {
  auto a = occupant(8, 300, 300, kGrey);
  auto b = occupant(9, 320, 300, kGrey);
  EXPECT_EQ(mRoom->MouseOverUserINDEX(310, 300), b);
  EXPECT_EQ(mRoom->MouseOverUserINDEX(290, 300), a);
  EXPECT_EQ(mRoom->MouseOverUserINDEX(278, 300), nullptr) << "the square's edge is outside";
  mRoom->hideUsers = true;
  EXPECT_EQ(mRoom->MouseOverUserINDEX(310, 300), nullptr);
}

TEST_F(RoomInputTest, AContextualPressOnTheTransparentPartOfALoosePropOpensItsMenu) {
  QImage half(44, 44, QImage::Format_ARGB32_Premultiplied);
  half.fill(Qt::transparent);
  for (int y = 0; y < 44; ++y)
    for (int x = 0; x < 22; ++x) half.setPixel(x, y, kRed);
  auto prop =
      std::make_shared<PropInfo>(40, 40u, 0, 0, 0, std::make_shared<MyPicture>(half, MyPicture::PixelFormat32bppPARGB));
  PropM::prop.push_back(prop);
  for (auto* list : {&mRoom->loosepropsid, &mRoom->loosepropsx, &mRoom->loosepropsy}) list->push_back(0);
  mRoom->loosepropscrc.push_back(40);
  mRoom->loosepropsid.back() = 40;
  mRoom->loosepropsx.back() = 400;
  mRoom->loosepropsy.back() = 400;
  EXPECT_EQ(mRoom->MouseOverLooseProp(430, 410, false), 0);
  EXPECT_EQ(mRoom->MouseOverLooseProp(430, 410, true), 1);
  EXPECT_EQ(mRoom->MouseOverLooseProp(410, 410, false), 1);
  // A plain press on the transparent part is not the prop's.
  press(false);
  EXPECT_FALSE(mRoom->MouseDownLooseProp(430, 410));
  EXPECT_TRUE(mInput.menus.empty());
  press(true);
  EXPECT_TRUE(mRoom->MouseDownLooseProp(430, 410));
  ASSERT_EQ(mInput.menus.size(), 1u);
  EXPECT_EQ(InputHost::texts(mInput.menus[0]),
            (QStringList{Strings::copyprop(), Strings::takeprop(), QStringLiteral("-"), Strings::copyandwear(),
                         Strings::takeandwear(), QStringLiteral("-"), Strings::deleteprop()}));
}

TEST_F(RoomInputTest, APlainPressOnALoosePropDragsItsRecordAndAltMakesACopy) {
  looseProp(1, 10, 10);
  looseProp(2, 60, 10);
  looseProp(7, 110, 10, kBlue);
  mRoom->zoom = 2.0F;
  press(false);
  EXPECT_TRUE(mRoom->MouseDownLooseProp(120, 20));
  Keyboard::InjectHeldKeys({}, Qt::AltModifier);
  EXPECT_TRUE(mRoom->MouseDownLooseProp(120, 20));
  ASSERT_EQ(mInput.drags.size(), 2u);
  EXPECT_EQ(mInput.drags[0].record, RoomInput::PropRecord(3, 7, 7));
  EXPECT_EQ(mInput.drags[0].record.toHex(), QByteArray("030700000007000000"));
  EXPECT_EQ(mInput.drags[0].during, mInput.drags[0].record) << "the shared payload holds it while it runs";
  EXPECT_EQ(mInput.drags[0].text, QStringLiteral("7"));
  EXPECT_EQ(mInput.drags[0].picture, QSize(88, 88));
  EXPECT_EQ(mInput.drags[1].record.toHex(), QByteArray("000700000007000000"));
  EXPECT_TRUE(Globals::dragpropData.isEmpty()) << "the record ends with its drag";
}

TEST_F(RoomInputTest, AWornPropIsTakenOffAndDraggedUnlessAltKeepsItOn) {
  auto worn = std::make_shared<PropInfo>(12, 34u, -22, -22, 0, SolidPicture(44, 44, kBlue));
  PropM::prop.push_back(worn);
  mSelf->props.push_back(worn);
  mRoom->lockUserProps = true;
  EXPECT_FALSE(mRoom->MouseDownProp(200, 200));
  mRoom->lockUserProps = false;
  press(true);
  EXPECT_FALSE(mRoom->MouseDownProp(200, 200)) << "a contextual press drags nothing";
  press(false);
  Keyboard::InjectHeldKeys({}, Qt::AltModifier);
  EXPECT_TRUE(mRoom->MouseDownProp(200, 200));
  EXPECT_EQ(mSelf->props.size(), 1u);
  Keyboard::InjectHeldKeys({});
  EXPECT_TRUE(mRoom->MouseDownProp(200, 200));
  EXPECT_TRUE(mSelf->props.empty());
  ASSERT_EQ(mInput.drags.size(), 2u);
  EXPECT_EQ(mInput.drags[1].record.toHex(), QByteArray("000c00000022000000"));
  EXPECT_FALSE(mRoom->MouseDownProp(200, 200)) << "nothing worn there any more";
}

TEST_F(RoomInputTest, TheUserMenuGainsTheModerationEntriesForAnOperator) {
  auto other = occupant(8, 300, 300, kGrey);
  other->name = QStringLiteral("B&B");
  mRoom->MENUopenuser(8, other->name);
  mInput.checked << QStringLiteral("OptionsOperator");
  mRoom->MENUopenuser(8, other->name);
  mRoom->MENUopenuser(99, QStringLiteral("Gone"));
  ASSERT_EQ(mInput.menus.size(), 3u);
  const auto& plain = mInput.menus[0];
  EXPECT_EQ(InputHost::texts(plain),
            (QStringList{Strings::whisperto() + QStringLiteral(" B&B"), QStringLiteral("-"), Strings::propmute(),
                         QStringLiteral("-"), Strings::offeravatar(), Strings::acceptavatar(), QStringLiteral("-"),
                         Strings::othercommands()}));
  EXPECT_EQ(plain.back().children.size(), 5u);
  const auto& op = mInput.menus[1];
  EXPECT_EQ(op.size(), plain.size() + 4);
  EXPECT_EQ(op.back().children.size(), 16u);
  EXPECT_EQ(InputHost::texts(op.back().children).last(), QStringLiteral("`kill"));
  // Someone not in the room has no prop mute.
  EXPECT_EQ(InputHost::texts(mInput.menus[2]).mid(0, 3),
            (QStringList{Strings::whisperto() + QStringLiteral(" Gone"), QStringLiteral("-"), Strings::offeravatar()}));
  EXPECT_EQ(DebugLinesWith(QStringLiteral("[USERMENU] popup items=8 uid=8")).size(), 1);
  EXPECT_FALSE(DebugLinesWith(QStringLiteral("[USERMENU] popup closed, picked=(nothing)")).isEmpty());
}

TEST_F(RoomInputTest, PickingPropMuteInTheUserMenuMutesTheOccupantStillThere) {
  auto other = occupant(8, 300, 300, kGrey);
  mInput.pick = Strings::propmute();
  mRoom->MENUopenuser(8, QStringLiteral("B"));
  EXPECT_TRUE(other->propmuted);
  mInput.pick = Strings::whisperto() + QStringLiteral(" B");
  mRoom->MENUopenuser(8, QStringLiteral("B"));
  EXPECT_EQ(mRoom->whisperIds, std::vector<qint64>{8});
  mRoom->MENUopenuser(8, QStringLiteral("B"));  // picked again: no longer a target
  EXPECT_TRUE(mRoom->whisperIds.empty());
}

TEST_F(RoomInputTest, TheOwnAvatarMenuOpensOnlyOnAContextualClickOnIt) {
  press(false);
  EXPECT_FALSE(mRoom->MouseDownSelf(200, 200));
  press(true);
  EXPECT_FALSE(mRoom->MouseDownSelf(400, 400));
  EXPECT_TRUE(mInput.menus.empty());
  mInput.pick = Strings::lockavatar();
  Pref::lockavatar = false;
  EXPECT_TRUE(mRoom->MouseDownSelf(200, 200));
  EXPECT_TRUE(Pref::lockavatar);
  ASSERT_EQ(mInput.menus.size(), 1u);
  const QStringList texts = InputHost::texts(mInput.menus[0]);
  EXPECT_EQ(texts.first(), Strings::whispertoself());
  EXPECT_EQ(texts.at(1), QStringLiteral("-"));
  EXPECT_EQ(texts.last(), QStringLiteral("AvatarsChangeAvatarName"));
  mInput.pick = QStringLiteral("WindowSmiley");
  EXPECT_TRUE(mRoom->MouseDownSelf(200, 200));
  EXPECT_EQ(mInput.commands, QStringList{QStringLiteral("WindowSmiley")});
  Pref::lockavatar = false;
}

TEST_F(RoomInputTest, ACornerIsGrabbedWithinFourPixelsAndBeforeTheLocation) {
  auto s = spot(1, 100, 100, 50, 50);
  mInput.authoring = true;
  mInput.checked << QStringLiteral("OptionsOperator");
  mInput.selection = 0;
  press(false);
  EXPECT_TRUE(mRoom->MouseDownDoor(103, 97));
  EXPECT_EQ(mRoom->MouseDownDoorXY[2], 1);
  EXPECT_TRUE(mRoom->MouseDownDoor(104, 101));
  EXPECT_EQ(mRoom->MouseDownDoorXY[2], 0) << "outside the corner: the whole spot";
  EXPECT_EQ(mRoom->MouseDownDoorXY, (std::array<qint64, 5>{-4, -1, 0, 104, 101}));
  s->Points = {0, 10, 10, 0, 50, 50, 50, 50, 0};
  s->doorPrep();
  EXPECT_TRUE(mRoom->MouseDownDoor(101, 101));
  EXPECT_EQ(mRoom->MouseDownDoorXY[2], -2) << "the location handle";
  // A floor click clears the selection.
  EXPECT_FALSE(mRoom->MouseDownDoor(500, 500));
  EXPECT_EQ(mInput.selection, -1);
}

TEST_F(RoomInputTest, ShapeDragsKeepTheSpotInsideTheBackground) {
  setBackground(SolidPicture(512, 384, kGreen));
  auto s = std::make_shared<DoorInfo>();
  s->parentroom = mRoom;
  s->x = 100;
  s->y = 100;
  s->Points = {0, -20, -10, 20, -10, 20, 10, -20, 10};
  s->doorPrep();
  mRoom->door.push_back(s);
  mInput.authoring = true;
  mInput.selection = 0;
  mRoom->MouseDownDoorXY = {100 - 110, 100 - 105, 0, 110, 105};
  mRoom->DragSpotShape(5, 5);
  EXPECT_EQ(std::make_pair(s->x, s->y), std::make_pair(qint64(20), qint64(10)));
  mRoom->DragSpotShape(600, 500);
  EXPECT_EQ(std::make_pair(s->x, s->y), std::make_pair(qint64(492), qint64(374)));
  // The location alone: the outline stays where it is in the room.
  s->x = s->y = 100;
  mRoom->MouseDownDoorXY[2] = -2;
  mRoom->DragSpotShape(130, 90);
  EXPECT_EQ(std::make_pair(s->x, s->y), std::make_pair(qint64(130), qint64(90)));
  EXPECT_EQ(std::make_pair(s->Points[1], s->Points[2]), std::make_pair(qint64(-50), qint64(0)));
  // One corner, bounded by the picture.
  mRoom->MouseDownDoorXY[2] = 3;
  mRoom->DragSpotShape(-30, 400);
  EXPECT_EQ(s->x + s->Points[3], 0);
  EXPECT_EQ(s->y + s->Points[4], 384);
  // No selection: nothing moves and nothing is drawn.
  mInput.selection = -1;
  const int frames = mFrames;
  mRoom->DragSpotShape(10, 10);
  EXPECT_EQ(mFrames, frames);
}

TEST_F(RoomInputTest, LayerCommandsMoveTheSelectionWithTheSpot) {
  for (qint64 id = 1; id <= 6; ++id) spot(id, 10 * id, 0, 5, 5);
  const auto order = [&] {
    std::vector<qint64> ids;
    for (const auto& s : mRoom->door) ids.push_back(s->id);
    return ids;
  };
  mInput.selection = 3;
  mRoom->AuthorDoorLayerMoveForwards();
  mRoom->AuthorDoorLayerMoveForwards();
  EXPECT_EQ(order(), (std::vector<qint64>{1, 2, 3, 5, 6, 4}));
  EXPECT_EQ(mInput.selection, 5);
  mRoom->AuthorDoorLayerMoveForwards();  // already on top
  EXPECT_EQ(mInput.selection, 5);
  mRoom->AuthorDoorLayerMoveBottom();
  EXPECT_EQ(order(), (std::vector<qint64>{4, 1, 2, 3, 5, 6}));
  EXPECT_EQ(mInput.selection, 0);
  mRoom->AuthorDoorLayerMoveBackwards();  // already at the bottom
  EXPECT_EQ(order().front(), 4);
  mRoom->AuthorDoorLayerMoveTop();
  EXPECT_EQ(order().back(), 4);
  EXPECT_EQ(mInput.selection, 5);
}

TEST_F(RoomInputTest, RotationTurnsAboutTheEdgesAsLastPrepared) {
  auto s = spot(1, 100, 100, 40, 20);
  mInput.selection = 0;
  const std::vector<qint64> before = s->Points;
  mRoom->AuthorDoorRotateRight();
  EXPECT_NE(s->Points, before);
  mRoom->AuthorDoorRotateLeft();
  for (std::size_t k = 1; k < before.size(); ++k) EXPECT_NEAR(double(s->Points[k]), double(before[k]), 2.0) << k;
  mInput.selection = 4;  // outside the list: nothing
  const std::vector<qint64> now = s->Points;
  mRoom->AuthorDoorRotateRight();
  EXPECT_EQ(s->Points, now);
}

TEST_F(RoomInputTest, CopiedSpotsPasteWithFreshIdsAndClonesTakeTheLowestFreeId) {
  for (qint64 id : {1, 2, 4}) spot(id, 10 * id, 10, 20, 20);
  mInput.authoring = true;
  mInput.checked << QStringLiteral("OptionsOperator");
  mInput.selection = 1;
  mInput.pick = Strings::clonedoor();
  mRoom->ContextualMenuDoorAuthor(mRoom->door[1]);
  ASSERT_EQ(mRoom->door.size(), 4u);
  EXPECT_EQ(mRoom->door[3]->id, 3);
  EXPECT_EQ(mRoom->door[3]->x, 30);
  EXPECT_EQ(mInput.selection, 3);
  mInput.pick = Strings::copydoor();
  mRoom->ContextualMenuDoorAuthor(mRoom->door[2]);  // id 4
  mInput.pick = Strings::pastedoor();
  press(true);
  EXPECT_FALSE(mRoom->MouseDownDoor(700, 500));  // the floor menu
  EXPECT_FALSE(mRoom->MouseDownDoor(700, 500));
  ASSERT_EQ(mRoom->door.size(), 6u);
  EXPECT_EQ(mRoom->door[4]->id, 5);
  EXPECT_EQ(mRoom->door[5]->id, 6);
  EXPECT_EQ(mRoom->door[5]->x, 40);
  EXPECT_NE(mRoom->door[4], mRoom->door[5]);
  EXPECT_EQ(mInput.selection, 5);
  EXPECT_TRUE(mInput.menus.back()[2].enabled);
}

TEST_F(RoomInputTest, NewDoorTicksAuthoringAndWaitsForTheServer) {
  mInput.selection = 2;
  mRoom->AuthorNewSpot();
  EXPECT_TRUE(mInput.authoring);
  EXPECT_TRUE(mRoom->newdooradded);
  EXPECT_EQ(mInput.selection, 2);
}

TEST_F(RoomInputTest, TheToolbarFollowsTheRoomHistory) {
  std::vector<std::pair<QString, bool>> buttons;
  RoomHost host = RoomHosting::Host();
  host.ButtonEnabled = [&](const QString& name, bool on) { buttons.emplace_back(name, on); };
  RoomHosting::SetRoomHost(std::move(host));
  mRoom->RoomHistory = {QString(), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
  for (const qint64 index : {1, 3, 2}) {
    mRoom->RoomHistoryINDEX = index;
    mRoom->backforthbuttonenabler();
  }
  const std::vector<std::pair<QString, bool>> expected{{Strings::goback(), false}, {Strings::goforward(), true},
                                                       {Strings::goback(), true},  {Strings::goforward(), false},
                                                       {Strings::goback(), true},  {Strings::goforward(), true}};
  EXPECT_EQ(buttons, expected);
}

TEST_F(RoomInputTest, OperatorAndAuthoringAskTheServerAndTheShownRoom) {
  RoomHost host = RoomHosting::Host();
  host.OperatorChecked = [] { return true; };
  RoomHosting::SetRoomHost(std::move(host));
  mRoom->currentUserStatus = 1;
  mRoom->serverflags = 0x4000;
  EXPECT_FALSE(mRoom->isOperator());
  mRoom->serverflags |= 0x40;
  EXPECT_TRUE(mRoom->isOperator());
  mInput.authoring = true;
  EXPECT_TRUE(mRoom->isAuthoring());
  auto other = mRooms.Add(false);
  EXPECT_FALSE(other->isAuthoring());
}

TEST_F(RoomInputTest, APictureDragMovesThePictureAndShowsItsOffset) {
  auto s = spot(1, 100, 100, 10, 10);
  auto picture = std::make_shared<PictureInfo>();
  picture->id = 100;
  picture->image = SolidPicture(41, 30);
  mRoom->PICTURES.push_back(picture);
  s->AddStatePic(100, 10, 10, false);
  auto* field = new QLineEdit;
  Main::instance()->TextField2 = field;
  mInput.checked << QStringLiteral("OperatorDragImages") << QStringLiteral("OptionsOperator");
  // The rectangle spans 90 .. 131 with both edges in.
  EXPECT_FALSE(mRoom->MouseDownPictureDrag(132, 110));
  EXPECT_TRUE(mRoom->MouseDownPictureDrag(131, 110));
  EXPECT_TRUE(mRoom->MouseDownPictureDrag(105, 107));
  EXPECT_EQ(mInput.pictureRecord.size(), 10);
  mRoom->bgmousedrag(200, 150);
  EXPECT_EQ(s->getStateInfo()->picX, 105);
  EXPECT_EQ(s->getStateInfo()->picY, 53);
  EXPECT_EQ(field->text(), QStringLiteral("105 53 PICLOC"));
  mRoom->bgmousedrag(0, 150);  // on the edge: nothing
  EXPECT_EQ(s->getStateInfo()->picX, 105);
  mRoom->bgmouseup(200, 150);
  EXPECT_TRUE(mInput.pictureRecord.isEmpty());
  // A record no press of this gesture wrote places nothing.
  mInput.pictureRecord = QByteArray(10, '\0');
  field->clear();
  mRoom->bgmouseup(200, 150);
  EXPECT_TRUE(field->text().isEmpty());
  EXPECT_TRUE(mInput.pictureRecord.isEmpty());
  Main::instance()->TextField2 = nullptr;
  delete field;
}

}  // namespace
