#include "app/App.h"

#include "app/sendinfo.h"
#include "common/AppInfo.h"
#include "common/CrashRing.h"
#include "common/Globals.h"
#include "ui/MenuItem.h"

#include <QDir>
#include <QGuiApplication>
#include <QLockFile>
#include <QPointer>
#include <QStandardPaths>

#include <array>
#include <map>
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

namespace {
// The check-mark items the menu bar model takes over when it is built.
MenuItem* namedItem(const char* name) {
  static std::map<QString, std::unique_ptr<MenuItem>> items;
  auto& slot = items[QString::fromLatin1(name)];
  if (!slot) slot = std::make_unique<MenuItem>(QString::fromLatin1(name));
  return slot.get();
}
}  // namespace

MenuItem* App::OptionsSpeechOn() { return namedItem("OptionsSpeechOn"); }
MenuItem* App::ViewShowNames() { return namedItem("ViewShowNames"); }
MenuItem* App::OptionsPropWindow() { return namedItem("OptionsPropWindow"); }
MenuItem* App::ViewSnapWindowtoRoomSize() { return namedItem("ViewSnapWindowtoRoomSize"); }
MenuItem* App::OptionsSoundVolume() { return namedItem("OptionsSoundVolume"); }
MenuItem* App::OptionsChatLog() { return namedItem("OptionsChatLog"); }
MenuItem* App::OptionsToolbar() { return namedItem("OptionsToolbar"); }
MenuItem* App::StringsbookmarksAutoUpdateBookmarks() {
  return namedItem("StringsbookmarksAutoUpdateBookmarks");
}

MenuItem* App::Soundvolume(std::int64_t index) {
  static std::array<std::unique_ptr<MenuItem>, 11> levels;
  if (index < 0 || index > 10) return nullptr;
  auto& slot = levels[size_t(index)];
  if (!slot) slot = std::make_unique<MenuItem>(QStringLiteral("Soundvolume"));
  return slot.get();
}
