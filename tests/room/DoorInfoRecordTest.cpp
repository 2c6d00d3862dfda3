// The spot record: defaults, type texts, ids, outline visibility, the
// background colour and the spot clipboard; the picture states and their
// cached adjusted pictures.
#include "graphics/GdiPlusColor.h"
#include "graphics/GdiPlusSolidBrush.h"
#include "props/PropInfo.h"
#include "tests/room/SpotTestSupport.h"

#include <gtest/gtest.h>

namespace {

using DoorInfoRecordTest = SpotTest;

TEST_F(DoorInfoRecordTest, ANewSpotHoldsTheDefaults) {
  const DoorInfo s;
  EXPECT_EQ(s.Points, std::vector<qint64>{0});
  EXPECT_TRUE(s.stateInfos.empty());
  EXPECT_TRUE(s.roomGenerated);
  EXPECT_EQ(s.webViewHandle, -1);
  EXPECT_EQ(s.webOpacity, 100);
  EXPECT_EQ(s.embedLayerOverride, -1);
  EXPECT_EQ(s.borderSize, 1);
  EXPECT_EQ(s.borderColor, 0xFF000000u);
  EXPECT_FALSE(s.gPath);
  EXPECT_FALSE(s.brush);
  EXPECT_FALSE(s.lastPacket);
  EXPECT_FALSE(s.undoCopy());
}

TEST_F(DoorInfoRecordTest, TypeTextsAndDoorTest) {
  const struct {
    qint64 type;
    const char* text;
    bool door;
  } cases[] = {{0, "Normal", false},
               {1, "Passage", true},
               {2, "Shutable Door", true},
               {3, "Lockable Door", true},
               {4, "Dead Bolt", false},
               {5, "Nav Area", false},
               {6, "", false},
               {-1, "", false}};
  for (const auto& c : cases) {
    DoorInfo s;
    s.type = c.type;
    EXPECT_EQ(s.DoorTypeText(), QString::fromLatin1(c.text)) << c.type;
    EXPECT_EQ(s.isDoor(), c.door) << c.type;
  }
}

TEST_F(DoorInfoRecordTest, LayerFromFlags) {
  const struct {
    qint64 flags;
    int layer;
  } cases[] = {{0x0004 | 0x0001, 1}, {0x0040 | 0x0001, 2}, {0x0001, 3}, {0x0008, 0}};
  for (const auto& c : cases) {
    DoorInfo s;
    s.flags = c.flags;
    s.setLayerFromFlags();
    EXPECT_EQ(s.drawlayer, c.layer) << c.flags;
  }
}

TEST_F(DoorInfoRecordTest, UniqueIdsStartFromTheGivenId) {
  spot(20000, 0, 0, {});
  spot(20001, 0, 0, {});
  auto added = spot(20000, 0, 0, {}, false);
  added->SetUniqueID();
  EXPECT_EQ(added->id, 20002);
  // A free starting id stays.
  auto free = spot(5, 0, 0, {}, false);
  free->SetUniqueID();
  EXPECT_EQ(free->id, 5);
  // A spot already in the list finds itself.
  EXPECT_TRUE(mRoom->door[0]->Exists());
  // Without a room the id is left alone.
  DoorInfo loose;
  loose.id = 20000;
  loose.SetUniqueID();
  EXPECT_EQ(loose.id, 20000);
  EXPECT_FALSE(loose.Exists());
}

TEST_F(DoorInfoRecordTest, OutlinesShowForPassagesOrWhileAuthoring) {
  EXPECT_FALSE(DoorInfo::DoorVisible(true));
  checkedItems << QStringLiteral("ViewShowDoors");
  EXPECT_FALSE(DoorInfo::DoorVisible(false));
  EXPECT_TRUE(DoorInfo::DoorVisible(true));
  checkedItems.clear();
  authoring = true;
  EXPECT_FALSE(DoorInfo::DoorVisible(true));
  checkedItems << QStringLiteral("OptionsOperator");
  EXPECT_TRUE(DoorInfo::DoorVisible(false));
  EXPECT_TRUE(DoorInfo::DoorVisible(true));
}

TEST_F(DoorInfoRecordTest, BackgroundColourReplacesTheGradient) {
  auto s = spot(1, 0, 0, {0, 0, 10, 0, 10, 10});
  s->BuildMacGradient(0xFF0000, 0x0000FF, 0);
  ASSERT_TRUE(s->mMacGradientCache);
  s->setBackgroundColor(0x80FF0000);
  auto solid = std::dynamic_pointer_cast<GdiPlusSolidBrush>(s->brush);
  ASSERT_TRUE(solid);
  GdiPlusColor colour;
  solid->GetColor(&colour);
  EXPECT_EQ(colour.GetValue(), 0x80FF0000u);
  EXPECT_FALSE(s->mMacGradientCache);
  EXPECT_FALSE(s->mMacGradientActive);
  EXPECT_EQ(s->mMacBackgroundARGB, 0x80FF0000);

  s->BuildMacGradient(0xFF0000, 0x0000FF, 0);
  s->setBackgroundColor(0);
  EXPECT_FALSE(s->brush);
  EXPECT_FALSE(s->mMacGradientCache);
  EXPECT_FALSE(s->mMacGradientActive);
  EXPECT_EQ(s->mMacBackgroundARGB, 0);
}

TEST_F(DoorInfoRecordTest, TheSpotClipboardOutlivesTheRoom) {
  auto copied = spot(3, 1, 2, {})->clone(false);
  copied->parentroom.reset();
  DoorInfo::setDoorCopy(copied);
  MainWindowRooms::clear();
  auto other = mRooms.Add();
  ASSERT_EQ(DoorInfo::DoorCopy(), copied);
  auto pasted = DoorInfo::DoorCopy()->clone(false);
  pasted->parentroom = other;
  EXPECT_EQ(pasted->id, 3);
  DoorInfo::setDoorCopy(nullptr);
  EXPECT_FALSE(DoorInfo::DoorCopy());
}

TEST_F(DoorInfoRecordTest, StatesAreAddedInsertedAndLookedUp) {
  DoorInfo s;
  s.AddStatePic(10, 1, 2, false);
  s.AddStatePic(30, 0, 0, false);
  s.InsertStatePic(20, 0, 0, 1, true);
  s.InsertStatePic(99, 0, 0, 9, false);  // outside: nothing
  ASSERT_EQ(s.stateInfos.size(), 3u);
  EXPECT_EQ(s.stateInfos[1].picId, 20);
  EXPECT_TRUE(s.stateInfos[1].temp);
  const DoorStateInfo& added = s.stateInfos[0];
  EXPECT_EQ(added.opacity, 1.0F);
  EXPECT_EQ(added.saturation, 1.0F);
  EXPECT_EQ(added.contrast, 1.0F);
  EXPECT_EQ(added.brightness, 0.0F);
  EXPECT_EQ(added.blur, 0.0F);
  EXPECT_FALSE(added.aMatrix);
  s.state = 2;
  ASSERT_TRUE(s.getStateInfo());
  EXPECT_EQ(s.getStateInfo()->picId, 30);
  s.state = -1;
  EXPECT_FALSE(s.getStateInfo());
  s.state = 3;
  EXPECT_FALSE(s.getStateInfo());
  EXPECT_TRUE(s.PicIDexists(20));
  EXPECT_FALSE(s.PicIDexists(21));
  s.RemoveStatePic(1);
  s.RemoveStatePic(5);  // outside: nothing
  ASSERT_EQ(s.stateInfos.size(), 2u);
  EXPECT_EQ(s.stateInfos[1].picId, 30);
}

TEST_F(DoorInfoRecordTest, CountsStatesWhosePictureTheRoomHolds) {
  auto s = spot(1, 0, 0, {});
  picture(7, 1, 1);
  s->AddStatePic(7, 0, 0, false);
  s->AddStatePic(7, 0, 0, false);
  s->AddStatePic(8, 0, 0, false);
  EXPECT_EQ(s->NbrPics(), 2);
  s->parentroom.reset();
  EXPECT_EQ(s->NbrPics(), 0);
}

TEST_F(DoorInfoRecordTest, TemporaryStatesGoLastFirst) {
  auto s = spot(1, 0, 0, {});
  picture(1, 1, 1);
  picture(2, 1, 1);
  s->AddStatePic(1, 0, 0, true);
  s->AddStatePic(2, 0, 0, false);
  s->AddStatePic(1, 0, 0, true);
  s->removeTempStates();
  ASSERT_EQ(s->stateInfos.size(), 1u);
  EXPECT_EQ(s->stateInfos[0].picId, 2);
  EXPECT_FALSE(s->stateInfos[0].temp);
  // Picture 1 is shown by no state any more and left the room.
  ASSERT_EQ(mRoom->PICTURES.size(), 1u);
  EXPECT_EQ(mRoom->PICTURES[0]->id, 2);
}

TEST_F(DoorInfoRecordTest, AStateCloneKeepsEverythingButHueAndAngle) {
  DoorStateInfo s(5, 1, 2, true, 0.5F, 0.6F, 0.7F, 0.1F, 0.2F, nullptr);
  s.hue = 30;
  s.macAngle = 45;
  const DoorStateInfo c = s.Clone();
  EXPECT_EQ(c.picId, 5);
  EXPECT_EQ(c.picX, 1);
  EXPECT_EQ(c.picY, 2);
  EXPECT_TRUE(c.temp);
  EXPECT_EQ(c.opacity, 0.5F);
  EXPECT_EQ(c.saturation, 0.6F);
  EXPECT_EQ(c.contrast, 0.7F);
  EXPECT_EQ(c.brightness, 0.1F);
  EXPECT_EQ(c.blur, 0.2F);
  EXPECT_EQ(c.aMatrix, s.aMatrix);
  EXPECT_EQ(c.hue, 0);
  EXPECT_EQ(c.macAngle, 0);
}

TEST_F(DoorInfoRecordTest, TheOpacityPictureIsCachedPerValueAndSource) {
  DoorStateInfo s(1, 0, 0, false);
  auto source = std::make_shared<QImage>(2, 2, QImage::Format_ARGB32_Premultiplied);
  source->fill(qRgba(200, 100, 50, 255));
  EXPECT_FALSE(s.MacOpacityPic(nullptr, 0.5F));
  const auto full = s.MacOpacityPic(source, 1.5F);  // clamped to 1
  ASSERT_TRUE(full);
  EXPECT_EQ(qAlpha(full->pixel(0, 0)), 255);
  EXPECT_EQ(s.MacOpacityPic(source, 1.0F), full);
  EXPECT_EQ(s.MacOpacityPic(source, 0.9995F), full);
  const auto dimmer = s.MacOpacityPic(source, 0.998F);
  EXPECT_NE(dimmer, full);
  // Another source with the same value gives that source's picture.
  auto other = std::make_shared<QImage>(3, 3, QImage::Format_ARGB32_Premultiplied);
  other->fill(Qt::blue);
  const auto fromOther = s.MacOpacityPic(other, 0.998F);
  EXPECT_NE(fromOther, dimmer);
  EXPECT_EQ(fromOther->size(), QSize(3, 3));
  s.InvalidateMacOpacity();
  EXPECT_NE(s.MacOpacityPic(other, 0.998F), fromOther);
}

TEST_F(DoorInfoRecordTest, TheBrightnessPictureRebuildsForANewSource) {
  DoorStateInfo s(1, 0, 0, false);
  auto source = std::make_shared<QImage>(1, 1, QImage::Format_ARGB32_Premultiplied);
  source->fill(qRgba(100, 100, 100, 255));
  const auto bright = s.MacBrightnessPic(source, 0.2F);
  ASSERT_TRUE(bright);
  EXPECT_EQ(qRed(bright->pixel(0, 0)), 151);
  EXPECT_EQ(s.MacBrightnessPic(source, 0.2005F), bright);
  auto copy = std::make_shared<QImage>(*source);
  EXPECT_NE(s.MacBrightnessPic(copy, 0.2F), bright);
  EXPECT_FALSE(s.MacBrightnessPic(nullptr, 0.2F));
}

TEST_F(DoorInfoRecordTest, DimmingScalesOpacityAndKeepsColour) {
  QImage source(1, 1, QImage::Format_ARGB32);
  source.setPixel(0, 0, qRgba(255, 0, 0, 200));
  const auto dimmed = PropInfo::BuildDimmedPicture(&source, 0.5F);
  ASSERT_TRUE(dimmed);
  const QRgb p = dimmed->convertToFormat(QImage::Format_ARGB32).pixel(0, 0);
  EXPECT_EQ(qAlpha(p), 100);
  EXPECT_EQ(qRed(p), 255);
  const QImage empty;
  EXPECT_FALSE(PropInfo::BuildDimmedPicture(&empty, 0.5F));
  EXPECT_FALSE(PropInfo::BuildBrightenedPicture(nullptr, 0.5F));
}

TEST_F(DoorInfoRecordTest, DeletingAsksFirstAndLeavesTheSpotToTheServer) {
  auto s = spot(8, 0, 0, {});
  QStringList asked;
  bool answer = false;
  RoomHost host = RoomHosting::Host();
  host.Confirm = [&](const QString& message, const QString& action, const QString& cancel) {
    asked << message << action << cancel;
    return answer;
  };
  RoomHosting::SetRoomHost(host);
  EXPECT_FALSE(s->Delete());
  EXPECT_EQ(asked, (QStringList{QStringLiteral("Are you sure you want to delete this door?"), QStringLiteral("Yes"),
                                QStringLiteral("No")}));
  EXPECT_TRUE(DebugLinesWith(QStringLiteral("sendSpotDelete")).isEmpty());
  answer = true;
  EXPECT_TRUE(s->Delete());
  EXPECT_EQ(DebugLinesWith(QStringLiteral("sendSpotDelete id=8")).size(), 1);
  EXPECT_EQ(mRoom->door.size(), 1u);
  s->parentroom.reset();
  EXPECT_THROW(s->Delete(), NilObjectException);
}

}  // namespace
