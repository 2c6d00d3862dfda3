// A prop that changed its picture takes the place of the id-only entries
// in every open room and marks where it is shown; the active room's ids in
// use for the animator.
#include "room/PropShowing.h"
#include "tests/room/UserInfoTestSupport.h"

#include <algorithm>

namespace {

bool hasRect(const TheRoom& room, std::array<qint64, 4> rect) {
  const auto rects = PaintRects(room);
  return std::find(rects.begin(), rects.end(), rect) != rects.end();
}

class PropShowingTest : public OccupantTest {
 protected:
  void SetUp() override {
    OccupantTest::SetUp();
    mOccupant->x = 100;
    mOccupant->y = 200;
    mOther = mRooms.Add(false);
    mOther->CurrentBG = SolidPicture(512, 384);
  }
  // An occupant of the room at (x, y) wearing the props.
  static std::shared_ptr<UserInfo> Occupant(const std::shared_ptr<TheRoom>& room, qint64 x, qint64 y,
                                            std::vector<std::shared_ptr<PropInfo>> props) {
    auto u = std::make_shared<UserInfo>();
    u->parentroom = room;
    u->x = x;
    u->y = y;
    u->props = std::move(props);
    room->user.push_back(u);
    return u;
  }
  // The arrived prop: id 500, a 10 x 10 picture drawn 1 pixel right of and
  // below the wearer's position.
  static std::shared_ptr<PropInfo> Arrived(qint64 flags = 0) {
    return std::make_shared<PropInfo>(500, 9, 22, 22, flags, SolidPicture(10, 10));
  }
  [[nodiscard]] std::vector<std::shared_ptr<TheRoom>> Rooms() const { return Main::instance()->roomarray; }

  std::shared_ptr<TheRoom> mOther;
};

TEST_F(PropShowingTest, ReplacesTheLastEntryWithTheIdOfEveryOccupantInEveryRoomAndMarksEach) {
  mOccupant->props = {Prop(1), Prop(500, 0, false)};
  auto second = Occupant(mRoom, 10, 20, {Prop(500, 0, false)});
  // Same id, another checksum, worn twice: only the later entry changes.
  auto twice = std::make_shared<PropInfo>(500, 77, 0, 0, 0, SolidPicture(4, 4));
  auto elsewhere = Occupant(mOther, 300, 40, {twice, Prop(500, 0, false)});
  const auto prop = Arrived();
  PropShowing::ShowPropInRooms(Rooms(), prop);
  EXPECT_EQ(mOccupant->props[1], prop);
  EXPECT_NE(mOccupant->props[0], prop);
  EXPECT_EQ(second->props[0], prop);
  EXPECT_EQ(elsewhere->props[0], twice);
  EXPECT_EQ(elsewhere->props[1], prop);
  EXPECT_TRUE(hasRect(*mRoom, {101, 201, 10, 10}));
  EXPECT_TRUE(hasRect(*mRoom, {11, 21, 10, 10}));
  EXPECT_EQ(PaintRects(*mOther), (std::vector<std::array<qint64, 4>>{{301, 41, 10, 10}}));
}

TEST_F(PropShowingTest, AFirstHeadPropHidesTheFaceASecondMarksOnlyItself) {
  mOccupant->Smiley = std::make_shared<PropInfo>(-2147483648LL, 1, 100, 100, 0x100, SolidPicture(44, 44));
  mOccupant->props = {Prop(500, 0, false), Prop(501, 0, false)};
  PropShowing::ShowPropInRooms(Rooms(), Arrived(PropM::kFlagHead));
  EXPECT_TRUE(mOccupant->headprop);
  EXPECT_EQ(PaintRects(*mRoom), (std::vector<std::array<qint64, 4>>{{179, 279, 44, 44}, {101, 201, 10, 10}}));
  mRoom->PAINTrects = {0};
  PropShowing::ShowPropInRooms(Rooms(),
                               std::make_shared<PropInfo>(501, 9, 0, 0, PropM::kFlagHead, SolidPicture(10, 10)));
  EXPECT_EQ(PaintRects(*mRoom), (std::vector<std::array<qint64, 4>>{{79, 179, 10, 10}}));
}

TEST_F(PropShowingTest, LoosePropsWithTheIdAreMarkedIndexZeroNever) {
  mRoom->loosepropsid = {500, 500, 3, 500};
  mRoom->loosepropsx = {0, 50, 60, 70};
  mRoom->loosepropsy = {0, 5, 6, 7};
  PropShowing::ShowPropInRooms(Rooms(), Arrived());
  EXPECT_EQ(PaintRects(*mRoom), (std::vector<std::array<qint64, 4>>{{70, 7, 10, 10}, {50, 5, 10, 10}}));
}

TEST_F(PropShowingTest, AnAnimatedPropRestartsTheWearersAnimationOnlyWhileAnimationsAreOn) {
  for (const bool disabled : {true, false}) {
    Pref::animation = disabled;
    mOccupant->Currentindex = -1;
    mOccupant->props = {Prop(1, PropM::kFlagAnimated), Prop(500, PropM::kFlagAnimated, false)};
    PropShowing::ShowPropInRooms(Rooms(), Arrived(PropM::kFlagAnimated));
    EXPECT_EQ(mOccupant->Currentindex != -1, !disabled) << disabled;
  }
}

TEST_F(PropShowingTest, IdsInUseAreTheFacesWornAndLooseProps) {
  mOccupant->Smiley = Prop(-2147483600LL);
  mOccupant->props = {Prop(4), Prop(5, 0, false)};
  mRoom->loosepropsid = {99, 6};
  std::unordered_set<qint64> ids;
  PropShowing::CollectPropIdsInUse(*mRoom, ids);
  EXPECT_EQ(ids, (std::unordered_set<qint64>{-2147483600LL, 4, 5, 6}));
}

}  // namespace

namespace {

TEST_F(PropShowingTest, TheEstimateCountsWornPropsAFacePerOccupantAndLooseProps) {
  mOccupant->props = {Prop(1), Prop(2)};
  Occupant(mOther, 0, 0, {Prop(3)});
  mRoom->loosepropsid = {0, 8, 9};
  const qint64 occupants = qint64(mRoom->user.size() + mOther->user.size());
  // Worn: 2 + 1; a face each; loose: 2 (the first entry is no prop).
  EXPECT_EQ(PropShowing::PropInUseEstimate(Rooms()), 3 + occupants + 2);
}

TEST_F(PropShowingTest, ReloadingForgetsEveryRequestAndAsksAgainForWornAndLooseProps) {
  mOccupant->props = {Prop(7, 0, false)};
  mRoom->loosepropsid = {0, 8};
  mRoom->Rpropids = {99};
  mRoom->quepids = {98};
  mRoom->already = {5};
  mRoom->alreadyDL = {{6, 1}};
  PropM::prop.clear();
  PropShowing::ReloadProps(Rooms());
  EXPECT_TRUE(mRoom->already.empty());
  // The web service's waits start again (only for the props asked now).
  EXPECT_FALSE(mRoom->alreadyDL.contains(6));
  EXPECT_TRUE(mRoom->quepids.empty());
  std::vector<qint64> asked = mRoom->Rpropids;
  std::sort(asked.begin(), asked.end());
  EXPECT_EQ(asked, (std::vector<qint64>{7, 8}));
  // The list of loose props keeps its leading entry.
  EXPECT_EQ(mRoom->loosepropsid, (std::vector<qint64>{0, 8}));
}

}  // namespace
