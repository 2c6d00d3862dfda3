#include "app/App.h"

#include "ui/MenuItem.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <array>
#include <map>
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
