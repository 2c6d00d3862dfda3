#pragma once
// The room's script host. The room makes one and keeps it for its life; it
// owns the room's only Iptora interpreter, turns the room's events into runs
// of the handlers of the server's cached script, of the spots' scripts and
// of the user's own script, schedules script alarms, writes script errors to
// the script error log, and offers the operations through which Iptora
// commands act on the room. Its operations are defined across files by
// concern (RuzuduZizodeziziEvents.cpp, ...Alarms.cpp, ...Errors.cpp,
// ...Chat.cpp).
//
// Rights: a run's kind (room or user) and spot are fixed in its execution
// context when it starts. While a script runs, runningIsRoomScript() and
// runningSpotId() answer for the script whose step runs, so a nested handler
// (a user handler run by the room script's MOVE) leaves the outer script's
// rights as they were. The fields isRoomScript and lastParsedSpotid hold the
// values of the latest start and serve only between runs.
//
// Room scripts may SAY, PRIVATEMSG, GLOBALMSG, SUSRMSG and KILLUSER as the
// user: what a room's script sends is the server's to allow.
#include "common/Dictionary.h"
#include "script/IptObject.h"

#include <QCursor>
#include <QList>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class DoorInfo;
class HashToken;
class IptTokenList;
class TheRoom;
class VivivuIptExecutionContext;
class VivivuIptManager;

class RuzuduZizodezizi final {
 public:
  // The spot id that names the handlers the server had the client cache.
  static constexpr qint64 kCachedSpotId = -999999999;

  // Code that watches events without a script (and the tests of the rooms'
  // raisers) plugs in here; such a handler runs at its place of the event's
  // route, after the scripts' handler of that place.
  enum class Place { RoomScript, Spots, Cyborg };
  using EventHandler = std::function<void(const QString& event)>;

  // Made by the room's constructor with the room itself; the room is known
  // as a shared object once something shares it.
  explicit RuzuduZizodezizi(TheRoom* owner);
  ~RuzuduZizodezizi();
  RuzuduZizodezizi(const RuzuduZizodezizi&) = delete;
  RuzuduZizodezizi& operator=(const RuzuduZizodezizi&) = delete;

  // The room; cleared when the room is destroyed. Read it through
  // parent(), which learns it from the owner on first use.
  std::weak_ptr<TheRoom> parentroom;
  // The room's interpreter; null once the room is destroyed.
  std::unique_ptr<VivivuIptManager> scriptManager;
  bool isRoomScript = false;
  qint64 lastParsedSpotid = 0;
  // While set, Escape does not stop the running script.
  bool cantEscape = false;
  // The cursor a script chose for the room canvas; none for the client's
  // own cursors. It ends with the room it was set in.
  std::optional<QCursor> customCursor;

  // The room, or null once it is destroyed.
  [[nodiscard]] std::shared_ptr<TheRoom> parent();

  // ---- Rights of the running script ----
  // The running script's kind and spot; between runs the stored fields.
  [[nodiscard]] bool runningIsRoomScript() const;
  [[nodiscard]] qint64 runningSpotId() const;

  // ---- Core ----
  // Runs text as the user's script (a typed "/" line, a dropped address).
  // Nothing once the room is destroyed.
  void executeScript(const QString& script, bool semicolonComments);
  // The room's teardown: aborts whatever runs (the room's log shows it),
  // then the interpreter goes; no script runs for the room afterwards.
  void Destroy();
  // The handlers of a spot's script, parsed as the room's script of that
  // spot; null after a reported parse error.
  [[nodiscard]] std::shared_ptr<Dictionary> parseSpotScript(qint64 spotId, const QString& script);
  // Sets the script variable `name` of the context's store.
  static void injectHash(VivivuIptExecutionContext& context, const QByteArray& name, IptRef<HashToken> value);
  static void injectInteger(VivivuIptExecutionContext& context, const QByteArray& name, qint64 value);
  static void injectString(VivivuIptExecutionContext& context, const QByteArray& name, const QString& value);

  // ---- Event dispatch ----
  // Runs one handler with the event's variables and reads back what the
  // room goes on with.
  void triggerEvent(qint64 spotId, IptTokenList& handler, const QString& event);
  // The spot's handler of the event; true when one ran.
  bool triggerHotspotEvent(const std::shared_ptr<DoorInfo>& spot, const QString& event);
  // The handler of the spot with that id; for the cached id with no such
  // spot, the cached handler.
  bool triggerHotspotEvent(qint64 spotId, const QString& event);
  // The cached handler, then every spot's in list order; true when any ran.
  bool triggerHotspotEvents(const QString& event);
  // The user script's handler, when user scripts may run in the room.
  bool triggerCyborgEvent(const QString& event);
  // The handler the server had the client cache.
  bool triggerCachedScript(const QString& event);
  // triggerHotspotEvents, then the user's own script.
  void triggerEvents(const QString& event);

  // ---- Alarms ----
  // Runs the handler after `delay` ticks in a new context of that spot.
  void setScriptAlarm(IptRef<IptTokenList> handler, qint64 spotId, qint64 delay);
  // Schedules the ALARM handler of a spot or of the user script.
  void setSpotAlarm(bool forUserScript, qint64 spotId, qint64 delay);

  // ---- Script error log ----
  void logError(const QString& message);
  void logResult(const QString& text);

  // ---- Chat and messages ----
  void SAY(const QString& text);
  void SAYAT(qint64 x, qint64 y, const QString& text);
  void PRIVATEMSG(qint64 userId, const QString& text);
  void ROOMMSG(const QString& text);
  void GLOBALMSG(const QString& text);
  void SUSRMSG(const QString& text);
  void LOCALMSG(const QString& text);
  void STATUSMSG(const QString& text);
  void LOGMSG(const QString& text);
  void LOGMSG(const QString& text, quint32 colour);

  // ---- Navigation and positions ----
  void SETPOS(qint64 x, qint64 y);
  void MOVE(qint64 dx, qint64 dy);
  void GOTOROOM(qint64 roomId);
  // A Vivivu address connects the script's own tab (a new one when links
  // open in new tabs or Control is held) once the script's step is over; a
  // web address opens in the browser; anything else opens nothing.
  void GOTOURL(const QString& address);
  void SETLOC(qint64 spotId, qint64 x, qint64 y);
  void SETLOCLOCAL(qint64 spotId, qint64 x, qint64 y);
  void SETPICLOC(qint64 spotId, qint64 x, qint64 y);
  void SETPICLOCLOCAL(qint64 spotId, qint64 state, qint64 x, qint64 y);
  [[nodiscard]] qint64 PICLOCX(qint64 spotId);
  [[nodiscard]] qint64 PICLOCY(qint64 spotId);

  // ---- Room and server queries ----
  [[nodiscard]] QString CLIENTVERSION();
  [[nodiscard]] qint64 NBRDOORS();
  [[nodiscard]] qint64 NBRROOMUSERS();
  [[nodiscard]] qint64 NBRSPOTS();
  [[nodiscard]] QString VIVIVUADDRESS();
  [[nodiscard]] qint64 ROOMHEIGHT();
  [[nodiscard]] qint64 ROOMID();
  [[nodiscard]] QString ROOMNAME();
  [[nodiscard]] qint64 ROOMWIDTH();
  [[nodiscard]] QString SERVERNAME();

  // ---- The user ----
  [[nodiscard]] bool ISGOD();
  [[nodiscard]] bool ISGUEST();
  [[nodiscard]] bool ISWIZARD();
  void KILLUSER(qint64 userId);
  [[nodiscard]] qint64 POSX();
  [[nodiscard]] qint64 POSY();
  void SETCOLOR(qint64 colour);
  void SETFACE(qint64 face);
  // Wears a name-tag decoration and announces it to the room.
  void SETDECO(qint64 decorationId);
  [[nodiscard]] QString USERNAME();
  [[nodiscard]] qint64 WHOCHAT();
  [[nodiscard]] qint64 WHOID(qint64 index);
  [[nodiscard]] qint64 WHOME();
  [[nodiscard]] QString WHONAME(qint64 userId);
  [[nodiscard]] qint64 WHOTARGET();

  // ---- Spots and view ----
  [[nodiscard]] qint64 SPOTDEST(qint64 spotId);
  [[nodiscard]] qint64 SPOTIDX(qint64 index);
  [[nodiscard]] QString SPOTNAME(qint64 spotId);
  [[nodiscard]] qint64 SPOTSTATE(qint64 spotId);
  [[nodiscard]] qint64 SPOTX(qint64 spotId);
  [[nodiscard]] qint64 SPOTY(qint64 spotId);
  [[nodiscard]] bool ISLOCKED(qint64 spotId);
  [[nodiscard]] qint64 INSPOT(qint64 spotId);
  void LOCK(qint64 spotId);
  void UNLOCK(qint64 spotId);
  void SETSPOTSTATE(qint64 spotId, qint64 state);
  void SETSPOTSTATELOCAL(qint64 spotId, qint64 state);
  void SETSPOTNAME(qint64 spotId, const QString& name);
  void SELECTSPOT(qint64 spotId);
  void DIMROOM(qint64 level);
  void DIMROOMCOLOR(qint64 level, quint8 red, quint8 green, quint8 blue);
  void HIDEAVATARS();
  void SHOWAVATARS();

  // ---- Props ----
  // Drops the prop at the point, with the bag's checksum when the bag holds it.
  void ADDLOOSEPROP(qint64 propId, qint64 x, qint64 y);
  void CLEARLOOSEPROPS();
  void DELETELOOSEPROP(qint64 number);  // counted from 1
  void REMOVELOOSEPROP(qint64 index);   // counted from 0
  void MOVELOOSEPROP(qint64 x, qint64 y, qint64 index);
  [[nodiscard]] qint64 LOOSEPROP(qint64 index);
  [[nodiscard]] qint64 LOOSEPROPX(qint64 index);
  [[nodiscard]] qint64 LOOSEPROPY(qint64 index);
  [[nodiscard]] qint64 LOOSEPROPIDX(qint64 propId);
  [[nodiscard]] qint64 NBRLOOSEPROPS();
  // One log line per loose prop, oldest first, each a script that drops it again.
  void SHOWLOOSEPROPS();
  void DONPROP(qint64 propId);
  void DOFFPROP();
  void REMOVEPROP(qint64 propId);
  void NAKED();
  // Wears the first nine of the ids; the caller's list is shortened to them.
  void SETPROPS(QList<qint64>& ids);
  void DROPPROP(qint64 x, qint64 y);
  [[nodiscard]] qint64 HASPROP(qint64 propId);
  [[nodiscard]] qint64 NBRUSERPROPS();
  [[nodiscard]] qint64 TOPPROP();
  [[nodiscard]] qint64 USERPROP(qint64 position);  // counted from 1

  // ---- Props named in the user's prop bag ----
  // The newest bag prop of that name (letter case ignored); a name the bag
  // lacks, or any name while prop names are off, does nothing or gives 0.
  [[nodiscard]] qint64 getPropIdByName(const QString& name);
  // Drops the named prop with its bag id and checksum.
  void ADDLOOSEPROP(const QString& name, qint64 x, qint64 y);
  void DONPROP(const QString& name);
  void REMOVEPROP(const QString& name);
  [[nodiscard]] qint64 HASPROP(const QString& name);
  // Files every worn prop into the bag's current category; nothing while
  // the prop editor is open.
  void SAVEAVATAR();

  // ---- Paint and sound ----
  void DRAWLINE(qint64 x1, qint64 y1, qint64 x2, qint64 y2);
  void LINETO(qint64 dx, qint64 dy);
  void DRAWOVAL(qint64 x, qint64 y, qint64 width, qint64 height);
  void DRAWSTRING(qint64 x, qint64 y, const QByteArray& text);
  void CLEARPAINT();
  void UNDOPAINT();
  void PENPOS(quint16 x, quint16 y);
  void PENFILL(bool on);
  void PENFRONT(bool on);
  void PENFONT(const QByteArray& font);
  void FILLCOLOR(quint32 colour);
  void FILLCOLOR(quint8 alpha, quint32 colour);
  void FILLCOLOR(quint8 red, quint8 green, quint8 blue);
  void FILLCOLOR(quint8 alpha, quint8 red, quint8 green, quint8 blue);
  void PLAYSOUND(const QString& name);
  void MIDIPLAY(const QString& name);
  void MIDILOOP(qint64 count, const QString& name);
  void MIDISTOP();

  // ---- Watching events without a script ----
  // Adds a handler of the event (names compare ignoring case).
  void AddHandler(Place place, const QString& event, EventHandler handler);
  // Adds a handler of the event to the script of one spot.
  void AddSpotHandler(qint64 spotId, const QString& event, EventHandler handler);
  // Drops every such handler.
  void Clear();

 private:
  // The room, or the nil-object error for an operation that needs it.
  [[nodiscard]] std::shared_ptr<TheRoom> room();
  bool runWatchers(Place place, const QString& event);
  bool runSpotWatchers(qint64 spotId, const QString& event);
  // The handler of `event` in `table`, or null.
  [[nodiscard]] static IptRef<IptTokenList> handlerOf(const Dictionary* table, const QString& event);
  void injectEventVariables(VivivuIptExecutionContext& context, const QString& event, TheRoom& room);
  void readBack(VivivuIptExecutionContext& context, const QString& event, TheRoom& room);

  TheRoom* mOwner = nullptr;  // null once the room is destroyed
  // An interpreter the room's teardown retired while it still ran a step;
  // it goes with the host.
  std::unique_ptr<VivivuIptManager> mRetired;
  std::map<std::pair<Place, QString>, std::vector<EventHandler>> mHandlers;
  std::map<std::pair<qint64, QString>, std::vector<EventHandler>> mSpotHandlers;
};
