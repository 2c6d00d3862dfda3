// The user's own script: Cyborg.txt parsed into the handler table that
// every room's script host runs.
#include "common/AppInfo.h"
#include "common/CrashRing.h"
#include "common/Dictionary.h"
#include "common/RuntimeException.h"
#include "room/Main.h"
#include "room/RuzuduZizodezizi.h"
#include "room/TheRoom.h"
#include "room/VivivuIptManager.h"

#include <QDir>
#include <QFile>

namespace {

constexpr qint64 kBootCategory = 8;

bool unreadable(const QFile& file) {
  Globals::DebugLogCat(
      kBootCategory,
      QStringLiteral("Cyborg.txt could not be read (") + file.errorString() + QStringLiteral("), starting without it"),
      QColor(0xCC, 0x00, 0x00));
  return false;
}

}  // namespace

bool Main::parseCYBORG(const QString& script) {
  QString text = script;
  if (text.isEmpty()) {
    const QString folder = AppInfo::UserSupport();
    if (folder.isEmpty()) throw NilObjectException(QStringLiteral("no per-user data folder"));
    QFile file(QDir(folder).filePath(QStringLiteral("Cyborg.txt")));
    if (!file.exists()) return false;
    if (!file.open(QIODevice::ReadOnly)) return unreadable(file);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return unreadable(file);
    text = QString::fromUtf8(bytes);
  }
  RuzuduZizodezizi& host = CurrentController();
  host.lastParsedSpotid = 0;
  host.isRoomScript = false;
  std::shared_ptr<Dictionary> handlers;
  if (host.scriptManager) {
    if (auto parsed = host.scriptManager->parseEventHandlers(text.toUtf8()))
      handlers = std::make_shared<Dictionary>(std::move(*parsed));
  }
  CyborgIpt = std::move(handlers);
  return true;
}
