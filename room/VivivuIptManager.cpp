#include "room/VivivuIptManager.h"

#include "common/Strings.h"
#include "platform/keyboard/Keyboard.h"
#include "room/RoomHost.h"
#include "room/RuzuduZizodezizi.h"
#include "room/TheRoom.h"
#include "script/IptToken.h"
#include "script/Runnable.h"
#include "script/VivivuIptExecutionContext.h"

VivivuIptManager::VivivuIptManager(RuzuduZizodezizi* owner) : controller(owner) {
  executionContextClass = IptConstants::VivivuContext;
}

void VivivuIptManager::chooseFile(const QString& title, const QString& typeName, const QString& extensions,
                                  std::function<void(const QString& path)> done) {
  const auto& ask = RoomHosting::Host().ChooseFile;
  if (!ask) {
    done(QString());
    return;
  }
  ask(title, typeName, extensions,
      [alive = std::weak_ptr<int>(mLifetime), done = std::move(done)](const QString& path) {
        if (!alive.expired()) done(path);
      });
}

void VivivuIptManager::Abort() {
  if (!controller) return;
  if (const auto room = controller->parent()) room->logmsg(Strings::scripthaulted(), 0xFF0000);
}

void VivivuIptManager::Finish() {
  if (!controller) return;
  const auto room = controller->parent();
  if (!room || !room->updateLater) return;
  room->updateLater = false;
  room->PAINTnow();
}

void VivivuIptManager::Trace(const QString& message) {
  if (controller) controller->logError(message);
}

bool VivivuIptManager::escapeRequested() {
  if (!controller || controller->cantEscape) return false;
  // Asked before every step: the key's code is looked up once.
  static const int kEscape = Keyboard::KeyCode(QStringLiteral("Esc"));
  if (!Keyboard::AsyncKeyDown(kEscape)) return false;
  const auto room = controller->parent();
  return room && room->isOperator();
}

QString VivivuIptManager::scopeText() const {
  if (!controller) return IptManager::scopeText();
  const qint64 spot = controller->runningSpotId();
  if (spot == RuzuduZizodezizi::kCachedSpotId) return QStringLiteral("cached script");
  if (controller->runningIsRoomScript()) return QStringLiteral("room script (spot id=") + QString::number(spot) + u')';
  return QStringLiteral("user script");
}

void VivivuIptManager::prepareAlarm(std::int64_t spotid) {
  if (!controller) return;
  controller->lastParsedSpotid = spotid;
  controller->isRoomScript = spotid != 0;
}

IptRef<IptExecutionContext> VivivuIptManager::makeExecutionContext() {
  auto context = makeIpt<VivivuIptExecutionContext>(this);
  if (controller) {
    context->hotspotId = controller->lastParsedSpotid;
    context->isRoomScript = controller->isRoomScript;
  }
  return context;
}

VivivuIptExecutionContext* VivivuIptManager::runningContext() const {
  for (auto it = callStack.rbegin(); it != callStack.rend(); ++it) {
    Runnable* item = (*it)->asRunnable();
    if (!item) continue;
    if (auto* context = dynamic_cast<VivivuIptExecutionContext*>(item->runContext())) return context;
  }
  return nullptr;
}
