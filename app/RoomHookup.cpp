#include "app/RoomHookup.h"

#include "room/RoomHost.h"
#include "ui/AlertService.h"

namespace RoomHookup {

void Install() {
  RoomHost host;
  // Shown without waiting: the handler that asks has ended by the time the
  // user answers.
  host.ShowMessage = [](const QString& text) { AlertService::Current().ShowMessage(nullptr, text, {}); };
  RoomHosting::SetRoomHost(std::move(host));
}

}  // namespace RoomHookup
