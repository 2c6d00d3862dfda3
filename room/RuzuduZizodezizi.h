#pragma once
// The room's script host: runs the script events of the server's room
// script, the spots' scripts and the user's own script. The room makes one
// with itself and keeps it for its life.
//
// Scripts plug in as handlers of an event name in one of three places, run
// in this order: the server's cached room script, the spots of the room (in
// spot order), the user's own script. A handler reads the event's values
// from the room's fields (tempInt, chatstr, iswhisper) while it runs.
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class DoorInfo;
class TheRoom;

class RuzuduZizodezizi final {
 public:
  enum class Place { RoomScript, Spots, Cyborg };
  using EventHandler = std::function<void(const QString& event)>;

  explicit RuzuduZizodezizi(const std::weak_ptr<TheRoom>& room);

  std::weak_ptr<TheRoom> parentroom;
  bool isRoomScript = false;
  qint64 lastParsedSpotid = 0;

  // Adds a handler of the event (names compare ignoring case).
  void AddHandler(Place place, const QString& event, EventHandler handler);
  // Adds a handler of the event to the script of one spot.
  void AddSpotHandler(qint64 spotId, const QString& event, EventHandler handler);
  // Drops every handler (the room's teardown).
  void Clear();

  // The room script's and the spots' handlers of the event; true when any
  // ran.
  bool triggerHotspotEvents(const QString& event);
  // triggerHotspotEvents, then the user's own script.
  void triggerEvents(const QString& event);
  // The handlers of the event in that spot's script; true when any ran.
  bool triggerHotspotEvent(const std::shared_ptr<DoorInfo>& spot, const QString& event);
  // The handlers of the event in the user's own script; true when any ran.
  bool triggerCyborgEvent(const QString& event);

 private:
  bool run(Place place, const QString& event);

  std::map<std::pair<Place, QString>, std::vector<EventHandler>> mHandlers;
  std::map<std::pair<qint64, QString>, std::vector<EventHandler>> mSpotHandlers;
};
