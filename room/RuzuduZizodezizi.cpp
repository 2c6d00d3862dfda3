#include "room/RuzuduZizodezizi.h"

#include <utility>

RuzuduZizodezizi::RuzuduZizodezizi(const std::weak_ptr<TheRoom>& room) : parentroom(room) {}

void RuzuduZizodezizi::AddHandler(Place place, const QString& event, EventHandler handler) {
  mHandlers[{place, event.toUpper()}].push_back(std::move(handler));
}

void RuzuduZizodezizi::Clear() { mHandlers.clear(); }

bool RuzuduZizodezizi::run(Place place, const QString& event) {
  const auto it = mHandlers.find({place, event.toUpper()});
  if (it == mHandlers.end() || it->second.empty()) return false;
  // A handler may add handlers; run the ones present when the event came.
  const std::vector<EventHandler> handlers = it->second;
  for (const EventHandler& h : handlers) h(event);
  return true;
}

bool RuzuduZizodezizi::triggerHotspotEvents(const QString& event) {
  const bool roomScript = run(Place::RoomScript, event);
  const bool spots = run(Place::Spots, event);
  return roomScript || spots;
}

void RuzuduZizodezizi::triggerEvents(const QString& event) {
  triggerHotspotEvents(event);
  run(Place::Cyborg, event);
}
