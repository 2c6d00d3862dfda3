#include "room/RuzuduZizodezizi.h"

#include "room/DoorInfo.h"

#include <utility>

namespace {

// Runs the handlers present when the event came: a handler may add more.
template <typename Key>
bool runHandlers(const std::map<Key, std::vector<RuzuduZizodezizi::EventHandler>>& table, const Key& key,
                 const QString& event) {
  const auto it = table.find(key);
  if (it == table.end() || it->second.empty()) return false;
  const std::vector<RuzuduZizodezizi::EventHandler> handlers = it->second;
  for (const auto& h : handlers) h(event);
  return true;
}

}  // namespace

RuzuduZizodezizi::RuzuduZizodezizi(const std::weak_ptr<TheRoom>& room) : parentroom(room) {}

void RuzuduZizodezizi::AddHandler(Place place, const QString& event, EventHandler handler) {
  mHandlers[{place, event.toUpper()}].push_back(std::move(handler));
}

void RuzuduZizodezizi::AddSpotHandler(qint64 spotId, const QString& event, EventHandler handler) {
  mSpotHandlers[{spotId, event.toUpper()}].push_back(std::move(handler));
}

void RuzuduZizodezizi::Clear() {
  mHandlers.clear();
  mSpotHandlers.clear();
}

bool RuzuduZizodezizi::run(Place place, const QString& event) {
  return runHandlers(mHandlers, std::pair{place, event.toUpper()}, event);
}

bool RuzuduZizodezizi::triggerHotspotEvent(const std::shared_ptr<DoorInfo>& spot, const QString& event) {
  if (!spot) return false;
  return runHandlers(mSpotHandlers, std::pair{spot->id, event.toUpper()}, event);
}

bool RuzuduZizodezizi::triggerCyborgEvent(const QString& event) { return run(Place::Cyborg, event); }

bool RuzuduZizodezizi::triggerHotspotEvents(const QString& event) {
  const bool roomScript = run(Place::RoomScript, event);
  const bool spots = run(Place::Spots, event);
  return roomScript || spots;
}

void RuzuduZizodezizi::triggerEvents(const QString& event) {
  triggerHotspotEvents(event);
  run(Place::Cyborg, event);
}
