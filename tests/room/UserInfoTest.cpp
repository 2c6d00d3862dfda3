// The occupant: worn prop ids, the smiley choice, face and colour changes
// with their script events, and the prop animation on a fake clock.
#include "common/RuntimeException.h"
#include "tests/room/UserInfoTestSupport.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

ByteBlock bytes(qsizetype size) {
  QByteArray b(size, '\0');
  for (qsizetype k = 0; k < size; k += 8) b[k + 3 < size ? k + 3 : k] = char(k / 8 + 1);
  return ByteBlock(b, false);
}

TEST(UserInfoPropBlock, EveryStartedEntryGivesAnIdAndAShortLastIdRaises) {
  const struct {
    qsizetype size;
    qsizetype ids;  // -1: raises
  } cases[] = {{0, 0}, {8, 1}, {12, 2}, {16, 2}, {13, 2}, {9, -1}, {11, -1}, {15, 2}};
  for (const auto& c : cases) {
    if (c.ids < 0) {
      EXPECT_THROW((void)UserInfo::blockPIDs2Ary(bytes(c.size)), OutOfBoundsException) << c.size;
      continue;
    }
    const QList<qint64> ids = UserInfo::blockPIDs2Ary(bytes(c.size));
    ASSERT_EQ(ids.size(), c.ids) << c.size;
    for (qsizetype k = 0; k < ids.size(); ++k) EXPECT_EQ(ids[k], k + 1) << c.size;
  }
}

using UserInfoTest = OccupantTest;

TEST_F(UserInfoTest, WornPropsCompareByIdOnly) {
  mOccupant->props = {Prop(11), Prop(12), Prop(13)};
  EXPECT_EQ(mOccupant->toPropIds(), (QList<qint64>{11, 12, 13}));
  EXPECT_FALSE(mOccupant->CheckProps({11, 12, 13}));
  EXPECT_TRUE(mOccupant->CheckProps({13, 12, 11}));
  EXPECT_TRUE(mOccupant->CheckProps({11, 12}));
  mOccupant->props[1]->CRC = 999;  // another checksum still counts
  EXPECT_TRUE(mOccupant->HasProp(12));
  EXPECT_FALSE(mOccupant->HasProp(14));
  mOccupant->props.clear();
  EXPECT_FALSE(mOccupant->CheckProps({}));
}

TEST_F(UserInfoTest, RemovingAPropDressesTheOwnOccupantWithoutIt) {
  mRoom->currentUser = mOccupant;
  mOccupant->props = {Prop(11), Prop(12), Prop(12)};
  mOccupant->RemoveProp(99);
  EXPECT_EQ(mOccupant->toPropIds(), (QList<qint64>{11, 12, 12}));
  mOccupant->RemoveProp(12);
  EXPECT_EQ(mOccupant->toPropIds(), (QList<qint64>{11, 12}));
}

TEST_F(UserInfoTest, TheSmileyComesFromTheCacheElseTheSetElseThePlaceholder) {
  mOccupant->face = 2;
  mOccupant->facecolor = 3;
  const qint64 id = 41 - 2147483648LL;

  // No cache and no set: the failed-prop placeholder.
  Pref::smilefile = QStringLiteral("/nonexistent/none.png");
  mOccupant->CacheSmiley();
  ASSERT_TRUE(mOccupant->Smiley);
  EXPECT_EQ(mOccupant->Smiley->ID, 0);
  ASSERT_TRUE(mOccupant->Smiley->PROP);
  EXPECT_EQ(mOccupant->Smiley->PROP->Width(), PropInfo::kPlaceholderSide);
  EXPECT_EQ(mOccupant->Smiley->OffX, -22);

  // A set whose cell j is filled with red j: face 2, colour 3 is cell 41.
  QTemporaryDir sets;
  QImage set(13 * 45, 16 * 45, QImage::Format_ARGB32);
  for (int j = 0; j < 209; ++j)
    for (int py = 0; py < 44; ++py)
      for (int px = 0; px < 44; ++px) set.setPixel((j % 13) * 45 + px, (j / 13) * 45 + py, qRgb(j, 0, 0));
  const QString path = QDir(sets.path()).filePath(QStringLiteral("set.png"));
  ASSERT_TRUE(set.save(path));
  Pref::smilefile = path;
  mOccupant->CacheSmiley();
  EXPECT_EQ(mOccupant->Smiley->ID, id);
  EXPECT_EQ(mOccupant->Smiley->CRC, 42u);
  EXPECT_EQ(mOccupant->Smiley->FLAG, 256);
  ASSERT_TRUE(mOccupant->Smiley->PROP);
  EXPECT_EQ(mOccupant->Smiley->PROP->Width(), 44);
  EXPECT_EQ(qRed(mOccupant->Smiley->PROP->RBPicture(false).pixel(20, 20)), 41);

  // A cached prop of that identity is used when it fits the face.
  const auto cached = std::make_shared<PropInfo>(id, 42u, 0, 0, 256, SolidPicture(44, 44));
  PropM::prop.push_back(cached);
  mOccupant->CacheSmiley();
  EXPECT_EQ(mOccupant->Smiley, cached);
  // Too wide, or a head prop: built from the set instead.
  for (const auto& unsuitable : {std::make_shared<PropInfo>(id, 42u, 0, 0, 256, SolidPicture(45, 44)),
                                 std::make_shared<PropInfo>(id, 42u, 0, 0, 2, SolidPicture(44, 44))}) {
    PropM::prop = {unsuitable};
    mOccupant->CacheSmiley();
    EXPECT_NE(mOccupant->Smiley, unsuitable);
    EXPECT_EQ(qRed(mOccupant->Smiley->PROP->RBPicture(false).pixel(20, 20)), 41);
  }
}

TEST_F(UserInfoTest, FaceAndColourChangesRunTheirEventsOnlyOnAChange) {
  QStringList events;
  for (const char* name : {"FACECHANGE", "COLORCHANGE"})
    mRoom->DaveveViridaz->AddHandler(RuzuduZizodezizi::Place::Cyborg, QString::fromLatin1(name),
                                     [&](const QString& e) { events << e + u' ' + QString::number(mRoom->tempInt); });
  mOccupant->updatename(QStringLiteral("Ann"), false);
  mOccupant->changeFace(0);
  EXPECT_TRUE(events.isEmpty());
  EXPECT_TRUE(PaintRects(*mRoom).empty());

  mOccupant->x = 100;
  mOccupant->y = 100;
  mOccupant->changeFace(5);
  EXPECT_EQ(mOccupant->face, 5);
  EXPECT_EQ(events, QStringList{QStringLiteral("FACECHANGE 7")});
  EXPECT_EQ(PaintRects(*mRoom).front(), (std::array<qint64, 4>{78, 78, 44, 44}));

  // 256 is not 0: a change that stores 0.
  mOccupant->changeColor(256);
  EXPECT_EQ(mOccupant->facecolor, 0);
  EXPECT_EQ(events.size(), 2);
  EXPECT_EQ(events.back(), QStringLiteral("COLORCHANGE 7"));
}

TEST_F(UserInfoTest, FramesPlayInOrderOrBackAndForth) {
  const struct {
    bool bounce;
    std::vector<qint64> shown;
  } cases[] = {{false, {0, 1, 2, 0, 1, 2, 0}}, {true, {0, 1, 2, 1, 0, 1, 2}}};
  for (const auto& c : cases) {
    const qint64 flags = PropInfo::kAnimate | (c.bounce ? PropInfo::kBounce : 0);
    mOccupant->StopAnimation();
    mOccupant->props = {Prop(1, flags), Prop(2, flags), Prop(3, flags)};
    mOccupant->Currentindex = -1;
    mOccupant->InitAnimate();
    EXPECT_TRUE(mOccupant->AnimationRunning());
    EXPECT_EQ(mOccupant->AnimationPeriod(), 350);
    std::vector<qint64> shown{mOccupant->Currentindex};
    while (shown.size() < c.shown.size()) {
      mClock.advanceMs(350);
      mOccupant->Event_Action();
      shown.push_back(mOccupant->Currentindex);
    }
    EXPECT_EQ(shown, c.shown) << c.bounce;
  }
}

TEST_F(UserInfoTest, TwoTimerActionsCloserThanTheThrottleStepOnce) {
  mOccupant->props = {Prop(1, PropInfo::kAnimate), Prop(2, PropInfo::kAnimate), Prop(3, PropInfo::kAnimate)};
  mOccupant->InitAnimate();
  ASSERT_EQ(mOccupant->Currentindex, 0);
  mOccupant->Event_Action();
  EXPECT_EQ(mOccupant->Currentindex, 1);
  mClock.advanceMs(100);
  mOccupant->Event_Action();
  EXPECT_EQ(mOccupant->Currentindex, 1);
  mClock.advanceMs(220);
  mOccupant->Event_Action();
  EXPECT_EQ(mOccupant->Currentindex, 2);
}

TEST_F(UserInfoTest, OnlyLoadedAnimatedPropsAreFrames) {
  mOccupant->x = 100;
  mOccupant->y = 100;
  // A prop between two frames that is no frame is skipped but stays worn.
  mOccupant->props = {Prop(1, PropInfo::kAnimate), Prop(2), Prop(3, PropInfo::kAnimate)};
  mOccupant->InitAnimate();
  EXPECT_EQ(mOccupant->Currentindex, 0);
  mClock.advanceMs(350);
  mOccupant->Event_Action();
  EXPECT_EQ(mOccupant->Currentindex, 2);
  EXPECT_EQ(mOccupant->props.size(), 3u);
  // Each step marks the frame before and after it.
  EXPECT_EQ(PaintRects(*mRoom), (std::vector<std::array<qint64, 4>>{{100, 100, 10, 10}}));

  // "Disable prop animations" stops a running animation.
  Pref::animation = true;
  mOccupant->InitAnimate();
  EXPECT_FALSE(mOccupant->AnimationRunning());
  EXPECT_EQ(mOccupant->Currentindex, -1);
  Pref::animation = false;

  const struct {
    const char* what;
    std::vector<std::shared_ptr<PropInfo>> props;
  } still[] = {
      {"one frame", {Prop(1, PropInfo::kAnimate), Prop(2)}},
      {"a frame without its picture", {Prop(1, PropInfo::kAnimate), Prop(2, PropInfo::kAnimate, false)}},
      {"one prop", {Prop(1, PropInfo::kAnimate)}},
  };
  for (const auto& c : still) {
    mOccupant->props = c.props;
    mOccupant->InitAnimate();
    EXPECT_FALSE(mOccupant->AnimationRunning()) << c.what;
    EXPECT_EQ(mOccupant->Currentindex, -1) << c.what;
  }
}

TEST_F(UserInfoTest, TheWholeOccupantIsMarkedWithoutAFaceUnderAHeadProp) {
  Pref::showNames = false;
  mOccupant->x = 100;
  mOccupant->y = 200;
  mOccupant->CacheSmiley();
  mOccupant->props = {Prop(1), Prop(2, 0, false)};
  mOccupant->PrepDrawEntity();
  const qint64 faceX = 100 + mOccupant->Smiley->OffX;
  const qint64 faceY = 200 + mOccupant->Smiley->OffY;
  // The prop's area lies inside the face's, which replaces it.
  EXPECT_EQ(PaintRects(*mRoom), (std::vector<std::array<qint64, 4>>{{faceX, faceY, 44, 44}}));

  mRoom->PAINTrects.assign(1, 0);
  mOccupant->headprop = true;
  mOccupant->PrepDrawEntity();
  EXPECT_EQ(PaintRects(*mRoom), (std::vector<std::array<qint64, 4>>{{100, 200, 10, 10}}));
  Main::instance()->blegging = true;
  mOccupant->PrepDrawEntity();
  Main::instance()->blegging = false;
  EXPECT_EQ(PaintRects(*mRoom), (std::vector<std::array<qint64, 4>>{{faceX, faceY, 44, 44}}));

  // With names shown the tag goes too.
  mRoom->PAINTrects.assign(1, 0);
  mOccupant->headprop = false;
  Pref::showNames = true;
  mOccupant->tag = SolidPicture(41, 19);
  mOccupant->PrepDrawEntity();
  EXPECT_EQ(PaintRects(*mRoom).back(), (std::array<qint64, 4>{80, 213, 41, 19}));
}

TEST_F(UserInfoTest, AnOccupantWithoutARoomRaises) {
  mOccupant->parentroom.reset();
  mOccupant->tag = SolidPicture(41, 19);
  EXPECT_THROW(mOccupant->changeFace(3), NilObjectException);
  EXPECT_THROW(mOccupant->PrepDrawEntity(), NilObjectException);
  EXPECT_THROW((void)mOccupant->NameXbounds(0), NilObjectException);
}

}  // namespace
