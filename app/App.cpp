#include "app/App.h"

#include "app/sendinfo.h"
#include "common/CrashRing.h"

#include <QDir>
#include <QGuiApplication>
#include <QLockFile>
#include <QPointer>
#include <QStandardPaths>

#include <memory>

QString App::SetUpUserSupport() {
  QString parent = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (parent.isEmpty()) parent = QDir::homePath();
  const QString folder = QDir(parent).filePath(QStringLiteral("Quillhaven"));
  sUserSupport = QDir().mkpath(folder) ? folder : QString();
  return sUserSupport;
}

QString App::ResourceFiles() {
  return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Interface Graphics"));
}

namespace {
struct SingleInstance {
  std::unique_ptr<QLockFile> lock;
  QPointer<sendinfo> channel;
};
SingleInstance& singleInstance() {
  static SingleInstance state;
  return state;
}

void logStartup(const QString& text) { Globals::DebugLogCat(Globals::DebugCat::BOO, text); }
}  // namespace

bool App::OpenSingleInstance(const QStringList& arguments) {
  CloseSingleInstance();
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) {
    logStartup(QStringLiteral("[START] no runtime folder: running without the single-instance lock"));
    return true;
  }
  auto lock = std::make_unique<QLockFile>(QDir(folder).filePath(ProductName() + QStringLiteral(" 3.lock")));
  // Held for the whole run: only a holder that is no longer running makes
  // it stale, never its age.
  lock->setStaleLockTime(0);
  if (lock->tryLock(0)) {
    mainapp = true;
    SingleInstance& state = singleInstance();
    state.lock = std::move(lock);
    state.channel = new sendinfo(QCoreApplication::instance());
    state.channel->Listen();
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
  SingleInstance& state = singleInstance();
  delete state.channel;
  state.lock.reset();
  mainapp = false;
}
