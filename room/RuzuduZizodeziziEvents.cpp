// The script host's event dispatch: which handlers an event runs, in which
// order and context, with which event variables, and what the room reads
// back from them.
#include "room/RuzuduZizodezizi.h"

#include "common/BetaLog.h"
#include "common/CrashRing.h"
#include "common/DebugCategories.h"
#include "common/RuntimeException.h"
#include "room/DoorInfo.h"
#include "room/Main.h"
#include "room/TheRoom.h"
#include "room/VivivuIptManager.h"
#include "script/HashToken.h"
#include "script/IptTokenList.h"
#include "script/IptVariable.h"
#include "script/VivivuIptExecutionContext.h"
#include "script/VivivuIptModuleHttp.h"

#include <QColor>

#include <array>
#include <new>

namespace {

constexpr QRgb kTraceYellow = 0xFFFF00;
constexpr QRgb kLogGreen = 0x00FF00;

// Where an event variable's value comes from: the room's event channel or
// the HTTP answer being delivered.
enum class Source { TempInt, ChatStr, IsWhisper, MouseOverUser, Headers };

struct Variable {
  const char* name;
  Source source;
};

struct EventVariables {
  const char* event;
  std::size_t count;
  std::array<Variable, 3> variables;  // the first `count`, in the order they are stored
};

// The event variables of every event beside CHATSTR, which every event
// gets. The values from tempInt come last of an event's own, as the
// handlers of old scripts expect; the delivered HTTP answer has its own
// branch in injectEventVariables.
const std::array<EventVariables, 23> kEventVariables{{
    {"USERMOVE", 1, {{{"WHOMOVE", Source::TempInt}}}},
    {"USERENTER", 1, {{{"WHOENTER", Source::TempInt}}}},
    {"USERLEAVE", 1, {{{"WHOLEAVE", Source::TempInt}}}},
    {"USERSIGNON", 1, {{{"WHOSIGNON", Source::TempInt}}}},
    {"SIGNAL", 3, {{{"SIGNALSTR", Source::ChatStr}, {"ISPRIVATE", Source::IsWhisper}, {"WHOSENT", Source::TempInt}}}},
    {"STATECHANGE", 1, {{{"LASTSTATE", Source::TempInt}}}},
    {"NAMECHANGE", 2, {{{"LASTNAME", Source::ChatStr}, {"WHOCHANGE", Source::TempInt}}}},
    {"COLORCHANGE", 1, {{{"WHOCHANGE", Source::TempInt}}}},
    {"FACECHANGE", 1, {{{"WHOCHANGE", Source::TempInt}}}},
    {"ROLLOVERUSER", 1, {{{"WHOROLL", Source::MouseOverUser}}}},
    {"ROLLOUTUSER", 1, {{{"WHOROLL", Source::MouseOverUser}}}},
    {"INCHAT", 1, {{{"ISWHISPER", Source::IsWhisper}}}},
    {"KEYDOWN", 1, {{{"KEYSTR", Source::ChatStr}}}},
    {"KEYUP", 1, {{{"KEYSTR", Source::ChatStr}}}},
    {"LOOSEPROPADDED", 1, {{{"WHATPROP", Source::TempInt}}}},
    {"LOOSEPROPMOVED", 1, {{{"WHATPROP", Source::TempInt}}}},
    {"LOOSEPROPDELETED", 1, {{{"WHATPROP", Source::TempInt}}}},
    {"PROPDROPPED", 1, {{{"WHATPROP", Source::TempInt}}}},
    {"FRAMECHANGE", 1, {{{"FRAME", Source::TempInt}}}},
    {"LASTFRAME", 1, {{{"FRAME", Source::TempInt}}}},
    {"WEBTITLE", 1, {{{"NEWTITLE", Source::ChatStr}}}},
    {"WEBDOCDONE", 1, {{{"DOCURL", Source::ChatStr}}}},
    {"HTTPERROR", 2, {{{"HEADERS", Source::Headers}, {"ERRORMSG", Source::ChatStr}}}},
}};

[[nodiscard]] bool isHttpAnswer(const QString& event) {
  return event == QLatin1String("HTTPRECEIVED") || event == QLatin1String("HTTPRECIEVED");
}

[[nodiscard]] QString variableText(VivivuIptExecutionContext& context, const char* name) {
  return QString::fromUtf8(context.variableStore->getVariable(name)->value()->toString());
}

// The headers' hash, made empty when no answer brought any.
[[nodiscard]] IptRef<HashToken> answerHeaders() {
  IptRef<HashToken>& headers = VivivuIptModule::iptHttpHeaders();
  if (!headers) headers = makeIpt<HashToken>(-1);
  return headers;
}

}  // namespace

void RuzuduZizodezizi::injectEventVariables(VivivuIptExecutionContext& context, const QString& event, TheRoom& room) {
  if (isHttpAnswer(event)) {
    injectHash(context, "HEADERS", answerHeaders());
    injectString(context, "FILENAME", room.chatstr);
    const QVariant& contents = VivivuIptModule::unhandledContents();
    QString text;
    if (contents.typeId() == QMetaType::QString) {
      text = contents.toString();
      injectString(context, "CONTENTS", text);
    } else if (auto list = contents.value<IptRef<IptTokenList>>()) {
      context.variableStore->getVariable("CONTENTS")->setValue(list);
    } else {
      injectString(context, "CONTENTS", QString());
    }
    QString preview = text.left(120);
    preview.replace(QLatin1String("\r\n"), QLatin1String("\\n"));
    Globals::DebugLogCat(
        Globals::DebugCat::IPT,
        QStringLiteral("[HTTPRECV] type= len=") + QString::number(text.size()) + QStringLiteral(" preview=") + preview,
        QColor(kLogGreen));
    return;
  }
  for (const EventVariables& row : kEventVariables) {
    if (event != QLatin1String(row.event)) continue;
    for (std::size_t i = 0; i < row.count; ++i) {
      const Variable& v = row.variables[i];
      switch (v.source) {
        case Source::TempInt: injectInteger(context, v.name, room.tempInt); break;
        case Source::ChatStr: injectString(context, v.name, room.chatstr); break;
        case Source::IsWhisper: injectInteger(context, v.name, room.iswhisper); break;
        case Source::MouseOverUser: injectInteger(context, v.name, room.mouseoveruserid); break;
        case Source::Headers: injectHash(context, v.name, answerHeaders()); break;
      }
    }
    return;
  }
}

void RuzuduZizodezizi::readBack(VivivuIptExecutionContext& context, const QString& event, TheRoom& room) {
  if (isHttpAnswer(event)) {
    const IptRef<IptToken> contents = context.variableStore->getVariable("CONTENTS")->value();
    if (contents->tokenType() == IptConstants::String)
      VivivuIptModule::unhandledContents() = QString::fromUtf8(contents->toString());
    room.chatstr = variableText(context, "FILENAME");
  } else if (event == QLatin1String("KEYDOWN")) {
    room.chatstr = variableText(context, "KEYSTR");
  } else {
    room.chatstr = variableText(context, "CHATSTR");
  }
}

void RuzuduZizodezizi::triggerEvent(qint64 spotId, IptTokenList& handler, const QString& event) {
  if (!scriptManager) return;
  IptRef<IptTokenList> hold(&handler);
  try {
    const auto room = this->room();
    lastParsedSpotid = spotId;
    IptRef<IptExecutionContext> made = scriptManager->makeExecutionContext();
    auto& context = static_cast<VivivuIptExecutionContext&>(*made);
    context.hotspotId = spotId;
    context.isRoomScript = isRoomScript;
    injectEventVariables(context, event, *room);
    injectString(context, "CHATSTR", room->chatstr);
    VivivuIptManager* manager = scriptManager.get();
    (void)manager->executeTokenListWithContext(handler, context);
    manager->run();
    // The handler may have closed the room.
    if (const auto still = parent()) readBack(context, event, *still);
    if (!context.contextInUse()) context.Destructor();
  } catch (const RuntimeException& e) {
    Globals::DebugLog(QStringLiteral("triggerEvent EXCEPTION in ") + event + QStringLiteral(": ") + e.Message,
                      QColor(kLogGreen));
  } catch (const std::bad_alloc&) {
    Globals::DebugLog(QStringLiteral("triggerEvent EXCEPTION in ") + event + QStringLiteral(": Out of memory."),
                      QColor(kLogGreen));
  }
}

bool RuzuduZizodezizi::triggerHotspotEvent(const std::shared_ptr<DoorInfo>& spot, const QString& event) {
  if (!spot) return false;
  const qint64 id = spot->id;
  bool ran = false;
  if (IptRef<IptTokenList> handler = handlerOf(spot->IptEventHandlers.get(), event)) {
    isRoomScript = spot->roomGenerated;
    lastParsedSpotid = id;
    Globals::BetaLog(QStringLiteral("> ") + event + QStringLiteral(" spot=") + QString::number(id) +
                         QStringLiteral(" name=") + spot->name,
                     QColor(kTraceYellow));
    triggerEvent(id, *handler, event);
    Globals::BetaLog(QStringLiteral("< ") + event + QStringLiteral(" spot=") + QString::number(id),
                     QColor(kTraceYellow));
    ran = true;
  }
  const bool watched = runSpotWatchers(id, event);
  return ran || watched;
}

bool RuzuduZizodezizi::triggerHotspotEvent(qint64 spotId, const QString& event) {
  const auto room = parent();
  const auto spot = room ? room->RETURNdoorINDEX(spotId) : nullptr;
  if (spot && spot->IptEventHandlers) return triggerHotspotEvent(spot, event);
  if (spotId == kCachedSpotId) return triggerCachedScript(event);
  return false;
}

bool RuzuduZizodezizi::triggerHotspotEvents(const QString& event) {
  bool result = triggerCachedScript(event);
  if (runWatchers(Place::RoomScript, event)) result = true;
  const auto room = parent();
  if (room) {
    // The list is read again at every step: a handler may change it.
    for (std::size_t i = 0; i < room->door.size(); ++i) {
      const std::shared_ptr<DoorInfo> spot = room->door[i];
      if (!triggerHotspotEvent(spot, event)) continue;
      isRoomScript = true;
      lastParsedSpotid = spot->id;
      result = true;
    }
  }
  if (runWatchers(Place::Spots, event)) result = true;
  return result;
}

bool RuzuduZizodezizi::triggerCachedScript(const QString& event) {
  const auto room = parent();
  IptRef<IptTokenList> handler = room ? handlerOf(room->CachedIptEvents.get(), event) : IptRef<IptTokenList>();
  if (!handler) return false;
  isRoomScript = true;
  lastParsedSpotid = kCachedSpotId;
  triggerEvent(kCachedSpotId, *handler, event);
  return true;
}

bool RuzuduZizodezizi::triggerCyborgEvent(const QString& event) {
  const auto room = parent();
  bool ran = false;
  Main* main = Main::existing();
  if (room && room->cyborgsAREon() && main) {
    if (IptRef<IptTokenList> handler = handlerOf(main->CyborgIpt.get(), event)) {
      isRoomScript = false;
      lastParsedSpotid = 0;
      triggerEvent(0, *handler, event);
      ran = true;
    }
  }
  const bool watched = runWatchers(Place::Cyborg, event);
  return ran || watched;
}

void RuzuduZizodezizi::triggerEvents(const QString& event) {
  (void)triggerHotspotEvents(event);
  (void)triggerCyborgEvent(event);
}
