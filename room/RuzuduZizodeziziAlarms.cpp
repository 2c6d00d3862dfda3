// Script alarms: a spot's or the user script's ALARM handler run later, in a
// context of its own. The pending alarms and their timer are the
// interpreter's.
#include "room/RuzuduZizodezizi.h"

#include "room/DoorInfo.h"
#include "room/Main.h"
#include "room/TheRoom.h"
#include "room/VivivuIptManager.h"
#include "script/IptAlarm.h"
#include "script/IptTokenList.h"
#include "script/VivivuIptExecutionContext.h"

void RuzuduZizodezizi::setScriptAlarm(IptRef<IptTokenList> handler, qint64 spotId, qint64 delay) {
  if (!scriptManager || !handler) return;
  auto context = makeIpt<VivivuIptExecutionContext>(scriptManager.get());
  context->hotspotId = spotId;
  // The alarm runs with the rights of its kind, whoever scheduled it.
  context->isRoomScript = spotId != 0;
  IptRef<IptAlarm> alarm = IptAlarm::create(std::move(handler), scriptManager.get(), delay, context);
  alarm->spotid = spotId;
}

void RuzuduZizodezizi::setSpotAlarm(bool forUserScript, qint64 spotId, qint64 delay) {
  static const QString kAlarm = QStringLiteral("ALARM");
  if (forUserScript) {
    if (spotId != 0) return;
    const Main* main = Main::existing();
    if (IptRef<IptTokenList> handler = handlerOf(main ? main->CyborgIpt.get() : nullptr, kAlarm))
      setScriptAlarm(std::move(handler), 0, delay);
    return;
  }
  const auto room = parent();
  if (!room) return;
  if (const auto spot = room->RETURNdoorINDEX(spotId)) {
    if (IptRef<IptTokenList> handler = handlerOf(spot->IptEventHandlers.get(), kAlarm))
      setScriptAlarm(std::move(handler), spot->id, delay);
    return;
  }
  if (spotId == kCachedSpotId) (void)triggerCachedScript(kAlarm);
}
