#include "app/App.h"

#include "app/sendinfo.h"
#include "common/AppInfo.h"
#include "common/CrashRing.h"
#include "common/Globals.h"

#include <QDir>
#include <QGuiApplication>
#include <QLockFile>
#include <QPointer>
#include <QStandardPaths>

#include <memory>

namespace {
void logStartup(const QString& text) { Globals::DebugLogCat(Globals::DebugCat::BOO, text); }
}  // namespace

bool App::OpenSingleInstance(const QStringList& arguments) {
  CloseSingleInstance();
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) {
    logStartup(QStringLiteral("[START] no runtime folder: running without the single-instance lock"));
    return true;
  }
  auto lock = std::make_unique<QLockFile>(QDir(folder).filePath(AppInfo::ProductName() + QStringLiteral(" 3.lock")));
  // Held for the whole run: only a holder that is no longer running makes
  // it stale, never its age.
  lock->setStaleLockTime(0);
  if (lock->tryLock(0)) {
    mainapp = true;
    Globals::m = std::move(lock);
    Globals::ipcSocket1 = new sendinfo(QCoreApplication::instance());
    Globals::ipcSocket1->Listen();
    return true;
  }
  if (lock->error() != QLockFile::LockFailedError) {
    logStartup(QStringLiteral("[START] the single-instance lock cannot be made: running without it"));
    return true;
  }
  const std::optional<QString> address = sendinfo::AddressFromArguments(arguments);
  if (!address) return false;
  QGuiApplication::setQuitOnLastWindowClosed(false);
  sendinfo channel;
  channel.HandOver(*address);
  return false;
}

void App::CloseSingleInstance() {
  delete Globals::ipcSocket1.data();
  Globals::m.reset();
  mainapp = false;
}
