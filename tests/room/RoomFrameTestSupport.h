#pragma once
// A shown 800 x 600 room for the painting tests, with a room host that
// records the frames asked for, the dirty rectangles the frame draws and
// the decorations it paints; helpers for loose props and occupants with
// name tags, and pixel reads of the room picture and its zoomed copy.
#include "common/CrashRing.h"
#include "common/Globals.h"
#include "common/PaintBench.h"
#include "common/Pref.h"
#include "graphics/GdiPlus.h"
#include "graphics/MyGraphics.h"
#include "graphics/MyPicture.h"
#include "graphics/PicturePlus.h"
#include "props/PropInfo.h"
#include "props/PropM.h"
#include "room/Bubbles.h"
#include "room/ChatEnvironment.h"
#include "room/Main.h"
#include "room/RoomCanvas.h"
#include "room/RoomHost.h"
#include "room/TheRoom.h"
#include "room/UserInfo.h"
#include "tests/room/RoomTestSupport.h"
#include "tests/room/UserInfoTestSupport.h"
#include "tests/support/EventLoopWait.h"

#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

inline constexpr QRgb kGreen = 0xFF00A000;
inline constexpr QRgb kBlue = 0xFF0000C0;
inline constexpr QRgb kRed = 0xFFFF0000;
inline constexpr QRgb kGrey = 0xFF808080;

class RoomFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(GdiPlus::Startup());
    Globals::FillBubbleColors();
    PropM::prop.clear();
    RoomHost host;
    host.MenuItemChecked = [this](const QString& item) { return mChecked.contains(item); };
    host.PaintRoom = [this](TheRoom& room) {
      ++mFrames;
      mRequested.assign(room.PAINTrects.begin() + 1, room.PAINTrects.end());
    };
    // Called inside the frame after the rectangles are widened.
    host.AnimatedBackgroundFrame = [this](TheRoom& room) -> std::optional<std::shared_ptr<MyPicture>> {
      mDrawn.assign(room.PAINTrects.begin() + 1, room.PAINTrects.end());
      return std::nullopt;
    };
    host.PaintDecoration = [this](MyGraphics& g, qint64 x, qint64 y, qint64 w, qint64 h, qint64 id, qint64,
                                  double alpha) {
      mDecorations.push_back({x, y, w, h, id});
      mDecorationAlpha = alpha;
      g.FillColor(255, 0, 0, 255);
      g.FillRect(x - 4, y - 4, w + 8, h + 8);
    };
    RoomHosting::SetRoomHost(std::move(host));
    mRoom = mRooms.Add();
    mRoom->DaveveViridaz->parentroom = mRoom;
    mRoom->error = false;
    setBackground(SolidPicture(800, 600, kGreen));
  }
  void TearDown() override {
    PropM::prop.clear();
    RoomHosting::SetRoomHost({});
  }

  void setBackground(std::shared_ptr<MyPicture> picture, float zoom = 1.0F) {
    mRoom->zoom = zoom;
    mRoom->LoadBackgroundPic(picture, false, QString());
    mRoom->PAINTrects.assign(1, 0);
  }
  // A loaded 44 x 44 prop of that colour lying in the room at (x, y).
  void looseProp(qint64 id, qint64 x, qint64 y, QRgb colour = kRed) {
    auto prop = std::make_shared<PropInfo>(id, quint32(id), 21, 21, 0, SolidPicture(44, 44, colour));
    prop->fadein = PropInfo::kFadedIn;
    PropM::prop.push_back(prop);
    mRoom->loosepropsid.push_back(id);
    mRoom->loosepropscrc.push_back(quint32(id));
    mRoom->loosepropsx.push_back(x);
    mRoom->loosepropsy.push_back(y);
  }
  std::shared_ptr<UserInfo> occupant(qint64 id, qint64 x, qint64 y, QRgb tagColour) {
    auto u = std::make_shared<UserInfo>();
    u->parentroom = mRoom;
    u->userid = id;
    u->x = x;
    u->y = y;
    u->tag = SolidPicture(40, 12, tagColour);
    mRoom->user.push_back(u);
    mRoom->userLayered.push_back(u);
    return u;
  }
  [[nodiscard]] QRgb pixel(int x, int y) const { return mRoom->buffer->AsFramework()->pixel(x, y); }
  [[nodiscard]] QRgb zoomed(int x, int y) const { return mRoom->bufferDbl->pixel(x, y); }

  MainWindowRooms mRooms;
  std::shared_ptr<TheRoom> mRoom;
  QSet<QString> mChecked;
  int mFrames = 0;
  std::vector<qint64> mRequested;
  std::vector<qint64> mDrawn;
  std::vector<std::array<qint64, 5>> mDecorations;
  double mDecorationAlpha = 0;
};
