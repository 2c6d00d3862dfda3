#include "app/PropHookup.h"

#include "common/CrashRing.h"
#include "common/PropRoomsHost.h"
#include "props/PropM.h"
#include "props/bag/PropBagHost.h"
#include "room/Main.h"
#include "room/PropShowing.h"
#include "room/TheRoom.h"
#include "ui/AlertService.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>

namespace PropHookup {
namespace {

// The current room of the main window, without creating the window.
std::shared_ptr<TheRoom> currentRoom() {
  const Main* main = Main::existing();
  return main ? main->currentroom : nullptr;
}

}  // namespace

void Install() {
  PropHosting::PropRoomsHost host;
  host.showPropInRooms = [](const std::shared_ptr<PropInfo>& prop) {
    if (const Main* main = Main::existing()) PropShowing::ShowPropInRooms(main->roomarray, prop);
  };
  host.propIdsInCurrentRoom = [](std::unordered_set<qint64>& ids) {
    const std::shared_ptr<TheRoom> room = currentRoom();
    if (!room) return false;
    PropShowing::CollectPropIdsInUse(*room, ids);
    return true;
  };
  host.paintCurrentRoomNow = [] {
    if (const std::shared_ptr<TheRoom> room = currentRoom()) room->PAINTnow();
  };
  host.paintCurrentRoomSoon = [] {
    if (const std::shared_ptr<TheRoom> room = currentRoom()) room->StartPaintFlushTimer();
  };
  PropHosting::SetPropRoomsHost(std::move(host));
  PropM::PropInUseEstimate = [] {
    const Main* main = Main::existing();
    return main ? PropShowing::PropInUseEstimate(main->roomarray) : 0;
  };
  PropM::ReloadRoomProps = [] {
    if (const Main* main = Main::existing()) PropShowing::ReloadProps(main->roomarray);
    if (const std::shared_ptr<TheRoom> room = currentRoom()) room->PAINTROOM();
  };
  InstallBagHost();
}

void InstallBagHost() {
  PropM::PropBagHost bag;
  bag.showMessage = [](const QString& text) { AlertService::Current().ShowMessage(Main::existing(), text, {}); };
  bag.showFolder = [](const QString& folder) { QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); };
  bag.beep = [] { QApplication::beep(); };
  bag.askAlert = [](const QString& message, const QString& explanation, const QString& action, const QString& cancel,
                    std::function<void(int)> done) {
    AlertService::Alert alert;
    alert.owner = Main::existing();
    alert.icon = 1;
    alert.message = message;
    alert.explanation = explanation;
    alert.actionCaption = action;
    alert.cancelCaption = cancel;
    AlertService::Current().ShowAlert(alert, std::move(done));
  };
  bag.modifierHeld = [] {
    return bool(QGuiApplication::queryKeyboardModifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier));
  };
  bag.roomLog = [](const QString& text, const QColor& colour) {
    if (const std::shared_ptr<TheRoom> room = currentRoom())
      room->logmsg(text, quint32(colour.rgb() & 0xFFFFFF));
    else
      Globals::DebugLogCat(Globals::DebugCat::UI, text, colour);
  };
  PropM::SetPropBagHost(std::move(bag));
}

}  // namespace PropHookup
