#pragma once
// Shared pieces of the spot and room-picture tests: a room of the main
// window, a room host that records picture requests and answers the menu
// and DPI questions, spots built from absolute vertices and pictures of a
// given size.
#include "common/CrashRing.h"
#include "common/RuntimeException.h"
#include "graphics/GdiPlus.h"
#include "graphics/MyPicture.h"
#include "room/DoorInfo.h"
#include "room/PictureInfo.h"
#include "tests/room/RoomTestSupport.h"
#include "tests/support/EventLoopWait.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSet>

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

class SpotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Spot outlines are GDI+ paths: start it once, as the application does.
    static const bool started = GdiPlus::Startup();
    ASSERT_TRUE(started);
    Globals::CrashRingReset();
    RoomHost host;
    host.isAuthoring = [this] { return authoring; };
    host.MenuItemChecked = [this](const QString& item) { return checkedItems.contains(item); };
    host.DpiScale = [this] { return dpiScale; };
    host.RequestPicture = [this](TheRoom&, const QString& name, bool, const QString& address) {
      requests.emplace_back(name, address);
      return false;
    };
    host.PaintRoom = [this](TheRoom&) { ++paints; };
    host.LoadDoorPicFile = [this](TheRoom&, const FolderItem& file, bool paintNow) {
      loads.emplace_back(file.NativePath(), paintNow);
      return true;
    };
    host.MediaFolders = [this](TheRoom&) { return mediaFolders; };
    RoomHosting::SetRoomHost(std::move(host));
    // Names measure as 4 pixels a character by 14, whatever the font.
    DoorInfo::setStringSize([](const DoorInfo::TextSettings&, const QString& text, float, float) {
      return QSizeF(4.0 * text.size(), 14.0);
    });
    mRoom = mRooms.Add();
  }
  void TearDown() override {
    DoorInfo::setStringSize({});
    RoomHosting::SetRoomHost({});
  }

  // A spot at (x, y) whose outline has these vertices as offsets, built
  // and, with `inRoom`, added to the room.
  std::shared_ptr<DoorInfo> spot(qint64 id, qint64 x, qint64 y, std::initializer_list<qint64> offsets,
                                 bool inRoom = true) {
    auto s = std::make_shared<DoorInfo>();
    s->id = id;
    s->x = x;
    s->y = y;
    s->parentroom = mRoom;
    s->Points.insert(s->Points.end(), offsets);
    s->doorPrep();
    if (inRoom) mRoom->door.push_back(s);
    return s;
  }
  // A room picture of that size, loaded, in the room's list.
  std::shared_ptr<PictureInfo> picture(qint64 id, int width, int height, const QString& name = QString()) {
    auto p = std::make_shared<PictureInfo>();
    p->id = id;
    p->name = p->fullname = name.isEmpty() ? QStringLiteral("p%1.png").arg(id) : name;
    QImage pixels(width, height, QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::red);
    p->image = std::make_shared<MyPicture>(pixels, MyPicture::PixelFormat32bppPARGB);
    p->loaded = true;
    mRoom->PICTURES.push_back(p);
    return p;
  }
  // The rectangles listed for repaint, four numbers each.
  [[nodiscard]] std::vector<std::vector<qint64>> dirty() const {
    std::vector<std::vector<qint64>> rects;
    for (std::size_t i = 1; i + 3 < mRoom->PAINTrects.size(); i += 4)
      rects.push_back(
          {mRoom->PAINTrects[i], mRoom->PAINTrects[i + 1], mRoom->PAINTrects[i + 2], mRoom->PAINTrects[i + 3]});
    return rects;
  }

  // True once the room has painted `count` times, waiting for the paint-flush
  // timer when it must.
  bool paintedTimes(int count) {
    return EventLoopWait::until([this, count] { return paints >= count; }) && paints == count;
  }

  bool authoring = false;
  int paints = 0;
  QSet<QString> checkedItems;
  double dpiScale = 1.0;
  std::vector<std::pair<QString, QString>> requests;
  std::vector<std::pair<QString, bool>> loads;
  QStringList mediaFolders;
  MainWindowRooms mRooms;
  std::shared_ptr<TheRoom> mRoom;
};
