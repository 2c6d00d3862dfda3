#pragma once
// A logged-on room with spots (GDI+ started, a recording stand-in for the
// web-view bridge) whose room descriptions the scripted server sends, built
// by the room's own save writer from a room furnished for the test.
#include "graphics/GdiPlus.h"
#include "graphics/MyPicture.h"
#include "media/WebView2.h"
#include "room/DoorInfo.h"
#include "room/PictureInfo.h"
#include "room/RuzuduZizodezizi.h"
#include "tests/room/LoggedOnRoom.h"

#include <gtest/gtest.h>

#include <QImage>

#include <dlfcn.h>

#include <functional>
#include <initializer_list>

class SpotRoomTest : public LoggedOnRoomTest {
 protected:
  void SetUp() override {
    // Spot outlines are GDI+ paths: start it once, as the application does.
    static const bool started = GdiPlus::Startup();
    ASSERT_TRUE(started);
    WebView2::UseLibrary(QStringLiteral(QH_FAKE_GLAZEWICK));
    mBridge = dlopen(QH_FAKE_GLAZEWICK, RTLD_NOW | RTLD_LOCAL);
    ASSERT_TRUE(mBridge);
    LoggedOnRoomTest::SetUp();
    if (HasFatalFailure()) return;
    RoomHost host = RoomHosting::Host();
    host.PaintRoom = [this](TheRoom&) { ++mPaints; };
    host.RequestPicture = [this](TheRoom&, const QString& name, bool background, const QString&) {
      (background ? mBackgrounds : mPictures) << name;
      return false;
    };
    host.LoadDoorPicFile = [this](TheRoom&, const FolderItem& file, bool paintNow) {
      mLoads.emplace_back(file.NativePath(), paintNow);
      return true;
    };
    RoomHosting::SetRoomHost(std::move(host));
    Globals::CrashRingReset();
  }
  void TearDown() override {
    // The rooms close their spots' views as they go, through the stand-in.
    MainWindowRooms::clear();
    LoggedOnRoomTest::TearDown();
    if (mBridge) dlclose(mBridge);
    WebView2::UseLibrary(QString());
  }

  // A room description body as a room furnished by `fill` writes it.
  [[nodiscard]] QByteArray described(const std::function<void(TheRoom&)>& fill) const {
    auto scratch = std::make_shared<TheRoom>();
    scratch->servertype = le();
    scratch->ROOMINFOid = kRoomId;
    scratch->ROOMINFOname = QStringLiteral("Lobby");
    scratch->ROOMINFObgfullname = QStringLiteral("bg.png");
    fill(*scratch);
    const QByteArray message = scratch->roomdataSEND(true, false);
    scratch->Destroy();
    return message.mid(12);
  }
  // A spot of `room` with a triangle outline and one state per picture id.
  static std::shared_ptr<DoorInfo> spot(TheRoom& room, qint64 id, const QString& script,
                                        std::initializer_list<qint64> picIds = {}) {
    auto s = std::make_shared<DoorInfo>();
    s->id = id;
    s->x = 50 * id;
    s->y = 40;
    s->script = script;
    s->Points.insert(s->Points.end(), {0, 0, 20, 0, 0, 20});
    for (const qint64 picId : picIds) s->AddStatePic(picId, 0, 0, false);
    room.door.push_back(s);
    return s;
  }
  static std::shared_ptr<PictureInfo> picture(TheRoom& room, qint64 id, const QString& name) {
    auto p = std::make_shared<PictureInfo>();
    p->id = id;
    p->name = p->fullname = name;
    room.PICTURES.push_back(p);
    return p;
  }
  // The picture as the room media leave it once its file is loaded.
  static void showLoaded(PictureInfo& p) {
    QImage pixels(4, 4, QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::red);
    p.image = std::make_shared<MyPicture>(pixels, MyPicture::PixelFormat32bppPARGB);
    p.loaded = true;
  }
  // A spot made by a script on this client, showing `picId`.
  std::shared_ptr<DoorInfo> scriptSpot(qint64 id, qint64 picId) {
    auto s = std::make_shared<DoorInfo>();
    s->id = id;
    s->temp = true;
    s->parentroom = mRoom;
    s->AddStatePic(picId, 0, 0, true);
    mRoom->door.push_back(s);
    return s;
  }

  // Enters the room that `fill` describes.
  void enter(const std::function<void(TheRoom&)>& fill) {
    send(MessageCode::RoomDescription, 0, described(fill));
    ASSERT_TRUE(
        EventLoopWait::until([&] { return !DebugLinesWith(QStringLiteral("[CLEARROOM] all=True")).isEmpty(); }));
    ASSERT_TRUE(EventLoopWait::until([&] { return mRoom->ROOMINFOid == kRoomId; }));
    Globals::CrashRingReset();
  }
  // The server sends the saved room that `fill` describes; returns when the
  // room has taken it.
  void saved(const std::function<void(TheRoom&)>& fill) {
    send(MessageCode::RoomSaved, 0, described(fill));
    ASSERT_TRUE(EventLoopWait::until([&] { return !summary().isEmpty(); }));
  }
  [[nodiscard]] static QString summary() {
    const QStringList lines = DebugLinesWith(QStringLiteral("[ROOMSET] pictures kept="));
    return lines.isEmpty() ? QString() : lines.last();
  }
  [[nodiscard]] std::vector<qint64> spotIds() const {
    std::vector<qint64> ids;
    for (const auto& s : mRoom->door) ids.push_back(s->id);
    return ids;
  }
  [[nodiscard]] QStringList pictureList() const {
    QStringList list;
    for (const auto& p : mRoom->PICTURES) list << QString::number(p->id) + u' ' + p->fullname;
    return list;
  }
  QStringList bridgeCalls() {
    using Log = const char* (*)();
    return QString::fromLatin1(reinterpret_cast<Log>(dlsym(mBridge, "FakeGlazewick_Log"))())
        .split(u'\n', Qt::SkipEmptyParts);
  }
  void resetBridge() { reinterpret_cast<void (*)()>(dlsym(mBridge, "FakeGlazewick_Reset"))(); }
  // Records each spot id whose ROOMREADY handler runs.
  void listenForRoomReady(std::initializer_list<qint64> ids) {
    for (const qint64 id : ids)
      mRoom->DaveveViridaz->AddSpotHandler(id, QStringLiteral("ROOMREADY"),
                                           [this, id](const QString&) { mReady.push_back(id); });
  }

  void* mBridge = nullptr;
  int mPaints = 0;
  QStringList mPictures;
  QStringList mBackgrounds;
  std::vector<std::pair<QString, bool>> mLoads;
  std::vector<qint64> mReady;
};
