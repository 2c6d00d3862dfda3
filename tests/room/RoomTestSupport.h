#pragma once
// Shared pieces of the room's tests: a room host that records what the
// handlers ask of the windows above the room, message bodies built in
// either byte order, and the debug lines the room wrote.
#include "common/ByteBlock.h"
#include "common/CrashRing.h"
#include "room/Main.h"
#include "room/RoomHost.h"
#include "room/TheRoom.h"
#include "tests/support/TestVivivuServer.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>
#include <vector>

// What the room asked of the layers above it.
struct RecordedHost {
  std::vector<qint64> tabStatus;
  QStringList messages;
  QStringList sounds;
  QStringList defaultScripts;
  QStringList pictures;
  QStringList userCounts;
  std::vector<int> authenticate;
  std::vector<std::pair<QString, bool>> buttons;
  bool operatorChecked = false;
  bool authoring = false;

  void Install() {
    RoomHost host;
    host.ChangeTabStatus = [this](TheRoom&, qint64 status) { tabStatus.push_back(status); };
    host.ShowMessage = [this](const QString& text) { messages << text; };
    host.PlayInternalSound = [this](const QString& name) { sounds << name; };
    host.requestDefaultRoomScript = [this](TheRoom&, const QString& room) { defaultScripts << room; };
    host.RequestPicture = [this](TheRoom&, const QString& name, bool, const QString&) {
      pictures << name;
      return false;
    };
    host.UserCountText = [this](const QString& text) { userCounts << text; };
    host.Authenticate = [this](TheRoom&, int how) { authenticate.push_back(how); };
    host.ButtonEnabled = [this](const QString& name, bool on) { buttons.emplace_back(name, on); };
    host.OperatorChecked = [this] { return operatorChecked; };
    host.isAuthoring = [this] { return authoring; };
    RoomHosting::SetRoomHost(std::move(host));
  }
};

// A message body built field by field in one byte order.
class Body {
 public:
  explicit Body(bool littleEndian) : mLittleEndian(littleEndian) {}
  Body& i16(qint64 v) { return put(2, v); }
  Body& i32(qint64 v) { return put(4, v); }
  Body& bytes(const QByteArray& b) {
    mBytes += b;
    return *this;
  }
  // A length byte, then the text.
  Body& pstring(const QByteArray& b) {
    mBytes += char(b.size());
    mBytes += b;
    return *this;
  }
  Body& zeros(qsizetype n) {
    mBytes += QByteArray(n, '\0');
    return *this;
  }
  [[nodiscard]] QByteArray data() const { return mBytes; }

 private:
  Body& put(int width, qint64 v) {
    ByteBlock b(width);
    b.LittleEndian = mLittleEndian;
    if (width == 2)
      b.setInt16Value(0, qint16(v));
    else
      b.setInt32Value(0, qint32(v));
    mBytes += b.Bytes();
    return *this;
  }
  bool mLittleEndian;
  QByteArray mBytes;
};

// A whole message as the socket hands it to the room.
inline ByteBlock Message(quint32 code, qint64 reference, const QByteArray& body, bool littleEndian) {
  return ByteBlock(TestVivivuServer::frame(code, quint32(reference), body, littleEndian), littleEndian);
}
inline ByteBlock Message(MessageCode code, qint64 reference, const QByteArray& body, bool littleEndian) {
  return Message(quint32(code), reference, body, littleEndian);
}

// Debug lines written since the ring was last emptied that contain `part`.
inline QStringList DebugLinesWith(const QString& part) {
  QStringList found;
  for (const QString& line : Globals::CrashRingEntries())
    if (line.contains(part)) found << line;
  return found;
}

// A room kept by the main window, as a tab's room is, and the rooms
// cleared again afterwards.
class MainWindowRooms {
 public:
  MainWindowRooms() { clear(); }
  ~MainWindowRooms() { clear(); }
  MainWindowRooms(const MainWindowRooms&) = delete;
  MainWindowRooms& operator=(const MainWindowRooms&) = delete;

  std::shared_ptr<TheRoom> Add(bool current = true) {
    auto room = std::make_shared<TheRoom>();
    Main::instance()->roomarray.push_back(room);
    if (current) Main::instance()->currentroom = room;
    return room;
  }
  static void clear() {
    for (const auto& room : Main::instance()->roomarray)
      if (room) room->Destroy();
    Main::instance()->roomarray.clear();
    Main::instance()->currentroom.reset();
  }
};

// A room of the main window fed messages straight into its frame, in the
// byte order of the parameter (true: little-endian).
class RoomMessageTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    Globals::CrashRingReset();
    mHost.Install();
    mRoom = mRooms.Add();
    mRoom->servertype = le();
  }
  void TearDown() override { RoomHosting::SetRoomHost({}); }
  [[nodiscard]] bool le() const { return GetParam(); }
  void receive(const ByteBlock& m) { mRoom->PacketReceivedImpl(m.UInt32Value(0), m); }
  void receive(MessageCode code, qint64 reference, const QByteArray& body = {}) {
    receive(Message(code, reference, body, le()));
  }
  [[nodiscard]] QStringList logTexts() const {
    QStringList texts;
    for (const auto& line : mRoom->LogLines()) texts << line.text;
    return texts;
  }

  RecordedHost mHost;
  MainWindowRooms mRooms;
  std::shared_ptr<TheRoom> mRoom;
};

// A paint record of one point that any stroke reader accepts: its point
// count is 0 whatever the byte order; the other bytes are `fill`.
[[nodiscard]] inline QByteArray OnePointStroke(char fill) {
  QByteArray record(14, fill);
  record[2] = record[3] = '\0';
  return record;
}
