#pragma once
// A room on the scripted Vivivu server whose script host runs real Iptora:
// spots with scripts, the server's cached handlers and the user's own
// script, with the script error window's lines and the status text
// recorded.
#include "common/ByteBlock.h"
#include "common/Dictionary.h"
#include "room/DoorInfo.h"
#include "room/Main.h"
#include "room/RuzuduZizodezizi.h"
#include "room/VivivuIptManager.h"
#include "script/IptParser.h"
#include "script/IptTokenList.h"
#include "tests/room/LoggedOnRoom.h"

#include <QUuid>

#include <memory>
#include <utility>
#include <vector>

class ScriptHostTest : public LoggedOnRoomTest {
 protected:
  struct ErrorLine {
    QString text;
    quint32 colour;
  };

  void SetUp() override {
    LoggedOnRoomTest::SetUp();
    if (HasFatalFailure()) return;
    RoomHost hooks = RoomHosting::Host();
    hooks.ScriptErrorLine = [this](const QString& line, quint32 colour) { errorLines.push_back({line, colour}); };
    hooks.StatusMsg = [this](const QString& text) { statusText = text; };
    hooks.StatusMsgText = [this] { return statusText; };
    RoomHosting::SetRoomHost(std::move(hooks));
    // The server lets user scripts run in its rooms.
    mRoom->serverflags |= 2;
    // Repeats of an error fold program-wide: a new error first, so that this
    // test's errors are new to the log.
    host().logError(QStringLiteral("test start ") + QUuid::createUuid().toString());
    errorLines.clear();
  }
  void TearDown() override {
    Main::instance()->CyborgIpt.reset();
    Main::instance()->ShowScriptErrors = true;
    LoggedOnRoomTest::TearDown();
  }

  [[nodiscard]] RuzuduZizodezizi& host() { return *mRoom->DaveveViridaz; }
  [[nodiscard]] VivivuIptManager& manager() { return *host().scriptManager; }

  // The handlers of a script, parsed by the room's interpreter.
  [[nodiscard]] std::shared_ptr<Dictionary> handlers(const QByteArray& script) {
    auto parsed = manager().parseEventHandlers(script);
    return parsed ? std::make_shared<Dictionary>(std::move(*parsed)) : nullptr;
  }
  // A spot at the end of the room's list, with its script's handlers.
  std::shared_ptr<DoorInfo> addSpot(qint64 id, const QByteArray& script, bool roomGenerated = true) {
    auto spot = std::make_shared<DoorInfo>();
    spot->id = id;
    spot->name = QStringLiteral("spot %1").arg(id);
    spot->parentroom = mRoom;
    spot->roomGenerated = roomGenerated;
    spot->script = QString::fromUtf8(script);
    spot->IptEventHandlers = host().parseSpotScript(id, spot->script);
    mRoom->door.push_back(spot);
    return spot;
  }
  void cacheScript(const QByteArray& script) { mRoom->CachedIptEvents = handlers(script); }
  void userScript(const QByteArray& script) { Main::instance()->CyborgIpt = handlers(script); }

  // The header lines ("Iptora error in ...") written to the error window.
  [[nodiscard]] QStringList errorHeaders() const {
    QStringList found;
    for (const auto& line : errorLines)
      if (line.text.startsWith(QStringLiteral("Iptora error in "))) found << line.text;
    return found;
  }
  // A global variable of the room's interpreter, as text.
  [[nodiscard]] QString global(const char* name) {
    return QString::fromUtf8(manager().globalVariableStore->getVariable(name)->value()->toString());
  }

  std::vector<ErrorLine> errorLines;
  QString statusText;
};

// The same room, with what it sent read back from the wire: worn-prop lists
// and message bodies in the server's byte order.
class ScriptHostWireTest : public ScriptHostTest {
 protected:
  void waitFor(MessageCode code, std::size_t count) {
    ASSERT_TRUE(EventLoopWait::until([&] { return sentSinceLogOn(code).size() == count; }))
        << sentSinceLogOn(code).size();
  }
  [[nodiscard]] ByteBlock body(MessageCode code, std::size_t index) const {
    return ByteBlock(sentSinceLogOn(code)[index].body, le());
  }
  // The ids of a worn-prop message.
  [[nodiscard]] QList<qint64> dressed(std::size_t index) const {
    const ByteBlock b = body(MessageCode::UserProps, index);
    QList<qint64> ids;
    for (qint64 k = 0; k < b.Int32Value(0); ++k) ids << b.Int32Value(4 + 8 * k);
    return ids;
  }
};
