#include "room/RuzuduZizodezizi.h"

#include "common/RuntimeException.h"
#include "room/DoorInfo.h"
#include "room/TheRoom.h"
#include "room/VivivuIptManager.h"
#include "script/HashToken.h"
#include "script/IntegerToken.h"
#include "script/IptParser.h"
#include "script/IptTokenList.h"
#include "script/IptVariable.h"
#include "script/StringToken.h"
#include "script/VivivuIptExecutionContext.h"

#include <utility>

RuzuduZizodezizi::RuzuduZizodezizi(TheRoom* owner)
    : scriptManager(std::make_unique<VivivuIptManager>(this)), mOwner(owner) {}

RuzuduZizodezizi::~RuzuduZizodezizi() {
  for (auto* manager : {scriptManager.get(), mRetired.get()}) {
    if (manager) manager->controller = nullptr;
  }
}

bool RuzuduZizodezizi::runningIsRoomScript() const {
  const VivivuIptExecutionContext* running = scriptManager ? scriptManager->runningContext() : nullptr;
  return running ? running->isRoomScript : isRoomScript;
}

qint64 RuzuduZizodezizi::runningSpotId() const {
  const VivivuIptExecutionContext* running = scriptManager ? scriptManager->runningContext() : nullptr;
  return running ? running->hotspotId : lastParsedSpotid;
}

std::shared_ptr<TheRoom> RuzuduZizodezizi::parent() {
  if (auto room = parentroom.lock()) return room;
  if (!mOwner) return nullptr;
  parentroom = mOwner->weak_from_this();
  return parentroom.lock();
}

std::shared_ptr<TheRoom> RuzuduZizodezizi::room() {
  auto room = parent();
  if (!room) throw NilObjectException(QStringLiteral("The script host has no room."));
  return room;
}

void RuzuduZizodezizi::executeScript(const QString& script, bool semicolonComments) {
  if (!scriptManager) return;
  lastParsedSpotid = 0;
  isRoomScript = false;
  scriptManager->execute(script.toUtf8(), semicolonComments, 0);
}

void RuzuduZizodezizi::Destroy() {
  if (scriptManager) {
    // The abort shows in the room's log while the room is still known.
    scriptManager->abort();
    scriptManager->Destroy();
    scriptManager->controller = nullptr;
    // A step of the interpreter may still be on the thread's stack (a script
    // closed its own room); the object stays until the host goes.
    mRetired = std::move(scriptManager);
  }
  Clear();
  mOwner = nullptr;
  parentroom.reset();
}

std::shared_ptr<Dictionary> RuzuduZizodezizi::parseSpotScript(qint64 spotId, const QString& script) {
  if (!scriptManager) return nullptr;
  lastParsedSpotid = spotId;
  isRoomScript = true;
  auto handlers = scriptManager->parseEventHandlers(script.toUtf8());
  if (!handlers) return nullptr;
  return std::make_shared<Dictionary>(std::move(*handlers));
}

IptRef<IptTokenList> RuzuduZizodezizi::handlerOf(const Dictionary* table, const QString& event) {
  if (!table) return {};
  return IptParser::handlerList(*table, event.toUtf8());
}

// ---- Variables ---------------------------------------------------------------

void RuzuduZizodezizi::injectHash(VivivuIptExecutionContext& context, const QByteArray& name, IptRef<HashToken> value) {
  context.variableStore->getVariable(name)->setValue(std::move(value));
}

void RuzuduZizodezizi::injectInteger(VivivuIptExecutionContext& context, const QByteArray& name, qint64 value) {
  context.variableStore->getVariable(name)->setValue(makeIpt<IntegerToken>(std::int64_t(value), std::int64_t(-1)));
}

void RuzuduZizodezizi::injectString(VivivuIptExecutionContext& context, const QByteArray& name, const QString& value) {
  context.variableStore->getVariable(name)->setValue(makeIpt<StringToken>(value.toUtf8(), -1));
}

// ---- Watchers ----------------------------------------------------------------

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

bool RuzuduZizodezizi::runWatchers(Place place, const QString& event) {
  return runHandlers(mHandlers, std::pair{place, event.toUpper()}, event);
}

bool RuzuduZizodezizi::runSpotWatchers(qint64 spotId, const QString& event) {
  return runHandlers(mSpotHandlers, std::pair{spotId, event.toUpper()}, event);
}
