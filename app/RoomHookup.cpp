#include "app/RoomHookup.h"

#include "app/RoomInputHookup.h"
#include "props/PropM.h"
#include "room/Main.h"
#include "room/RoomHost.h"
#include "room/TheRoom.h"
#include "ui/AlertService.h"
#include "ui/ChatLog.h"
#include "ui/WindowHelpers.h"
#include "ui/toolbar/MainToolbar.h"
#include "windows/ScriptErrors.h"

#include <QGuiApplication>

namespace RoomHookup {

void Install() {
  RoomHost host;
  // Shown without waiting: the handler that asks has ended by the time the
  // user answers.
  host.ShowMessage = [](const QString& text) { AlertService::Current().ShowMessage(nullptr, text, {}); };
  host.SetWindowTitle = [](const QString& title) {
    if (Main* main = Main::existing()) main->setWindowTitle(title);
  };
  host.CloseHelpTag = [] { Globals::CloseHelpTag(); };
  // Keys typed in the room view that it does not use land in the chat input.
  host.KeyDownChat = [](const QString& key) {
    Main* main = Main::existing();
    // The modifiers of the key event being handled.
    return main && main->KeyDownChat(key, QGuiApplication::keyboardModifiers());
  };
  host.ChangeTabStatus = [](TheRoom& room, qint64 status) {
    Main* main = Main::existing();
    if (const auto self = room.weak_from_this().lock(); main && self) main->ChangeTabStatus(self, status);
  };
  host.ScriptErrorLine = [](const QString& line, quint32 colour) {
    ScriptErrors* window = ScriptErrors::instance();
    window->edtScriptErrorssLog->logchat(line, colour, QString(), false);
    window->show();
  };
  host.StatusMsgText = [] {
    const Main* main = Main::existing();
    return main ? main->StatusMsg() : QString();
  };
  // The chooser offers every file: the alert service takes no type filter.
  host.ChooseFile = [](const QString& title, const QString&, const QString&,
                       std::function<void(const QString& path)> done) {
    AlertService::Current().ChooseFile(title, QString(), std::move(done));
  };
  host.ButtonEnabled = [](const QString& name, bool enabled) {
    const Main* main = Main::existing();
    if (main && main->MainToolbar1) main->MainToolbar1->ButtonEnabled(name, enabled);
  };
  RoomInputHookup::Install(host);
  RoomHosting::SetRoomHost(std::move(host));
  // The prop cache keeps what any room's occupants wear.
  PropM::PropInUse = [](std::int64_t propId) { return TheRoom::propWornInAnyRoom(propId); };
}

}  // namespace RoomHookup
