#pragma once
// An occupant in a 512 x 384 room for the occupant's tests, with GDI+
// started, a clock that moves only when the test moves it, and the settings
// the tests change put back afterwards.
#include "common/Globals.h"
#include "common/Pref.h"
#include "graphics/GdiPlus.h"
#include "graphics/MyPicture.h"
#include "props/PropInfo.h"
#include "props/PropM.h"
#include "room/RuzuduZizodezizi.h"
#include "room/TheRoom.h"
#include "room/UserInfo.h"
#include "tests/room/RoomTestSupport.h"
#include "tests/support/TestClock.h"

#include <QImage>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

// A picture of that size in one opaque colour.
inline std::shared_ptr<MyPicture> SolidPicture(int width, int height, QRgb colour = 0xFF336699) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(colour);
  return std::make_shared<MyPicture>(image, MyPicture::PixelFormat32bppPARGB);
}

// The rectangles the room recorded for repaint, four numbers each.
inline std::vector<std::array<qint64, 4>> PaintRects(const TheRoom& room) {
  std::vector<std::array<qint64, 4>> rects;
  for (std::size_t k = 1; k + 3 < room.PAINTrects.size(); k += 4)
    rects.push_back({room.PAINTrects[k], room.PAINTrects[k + 1], room.PAINTrects[k + 2], room.PAINTrects[k + 3]});
  return rects;
}

class OccupantTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(GdiPlus::Startup());
    Globals::FillBubbleColors();
    mRoom = mRooms.Add();
    mRoom->DaveveViridaz->parentroom = mRoom;
    mRoom->CurrentBG = SolidPicture(512, 384);
    mOccupant = std::make_shared<UserInfo>();
    mOccupant->parentroom = mRoom;
    mOccupant->userid = 7;
    mRoom->user.push_back(mOccupant);
    PropM::prop.clear();
  }
  void TearDown() override {
    PropM::prop.clear();
    Pref::animation = mAnimation;
    Pref::showNames = mShowNames;
    Pref::smilefile = mSmileFile;
    Pref::nametagfontmenu = mFont;
    Pref::nametagfontsize = mFontSize;
    Pref::nametagboldbevel = mBold;
    Pref::nametagbg = mBox;
    Pref::nametagbgcolor = mBoxColour;
    Pref::nametagcustomcolor = mCustom;
  }

  // A worn prop of that id; with a picture and flags it can be a frame.
  // A worn prop; one not loaded is known by its id alone, as before its
  // data arrives.
  static std::shared_ptr<PropInfo> Prop(qint64 id, qint64 flags = 0, bool loaded = true) {
    if (loaded) return std::make_shared<PropInfo>(id, quint32(id + 1), 21, 21, flags, SolidPicture(10, 10));
    auto p = std::make_shared<PropInfo>(id);
    p->CRC = quint32(id + 1);
    p->FLAG = flags;
    return p;
  }

  TestClock mClock;
  MainWindowRooms mRooms;
  std::shared_ptr<TheRoom> mRoom;
  std::shared_ptr<UserInfo> mOccupant;

 private:
  bool mAnimation = Pref::animation;
  bool mShowNames = Pref::showNames;
  QString mSmileFile = Pref::smilefile;
  QString mFont = Pref::nametagfontmenu;
  std::int64_t mFontSize = Pref::nametagfontsize;
  bool mBold = Pref::nametagboldbevel;
  bool mBox = Pref::nametagbg;
  QColor mBoxColour = Pref::nametagbgcolor;
  bool mCustom = Pref::nametagcustomcolor;
};
