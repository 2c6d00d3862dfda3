// The list of favourites categories and the operations on the favourites
// as a whole.
#include "common/AppInfo.h"
#include "common/CrashRing.h"
#include "common/DebugCategories.h"
#include "common/Pref.h"
#include "common/RuntimeException.h"
#include "common/Strings.h"
#include "props/PropM.h"
#include "props/bag/PropBagFiles.h"
#include "props/bag/PropBagHost.h"
#include "props/bag/PropCatagory.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <map>

namespace PropM {

namespace {

std::shared_ptr<PropCatagory> current() {
  if (CurrentCatagoryIndex < 0 || std::size_t(CurrentCatagoryIndex) >= PropCatagories.size())
    throw OutOfBoundsException(QStringLiteral("no favourites category %1").arg(CurrentCatagoryIndex));
  return PropCatagories[std::size_t(CurrentCatagoryIndex)];
}

void emptyTrashNow() {
  if (PropCatagories.empty()) return;
  PropCatagory& trash = *PropCatagories.front();
  if (PurgeRunning() || trash.loadFailed()) {
    BagBeep();
    return;
  }
  if (!trash.thefile.isEmpty()) {
    trash.CloseStream();
    trash.PropStream.reset();
    ReplaceBagFile(trash.thefile, QByteArray());
    trash.PropStream = OpenBagFileWithRetry(trash.thefile, true);
  }
  trash.catID.clear();
  trash.catCRC.clear();
  trash.catStart.clear();
  trash.catLen.clear();
  const PropBagHost& host = CurrentPropBagHost();
  if (host.propWindowOpen && host.propWindowOpen() && host.refreshPropWindow) host.refreshPropWindow(true);
}

std::vector<QString>& unloaded() {
  static std::vector<QString> files;
  return files;
}

}  // namespace

void MarkUnloadedCategory(const QString& fileName) { unloaded().push_back(fileName); }

const std::vector<QString>& UnloadedCategories() { return unloaded(); }

std::shared_ptr<PropCatagory> SafeCategory(const QString& name, const QString& file) {
  try {
    return std::make_shared<PropCatagory>(name, file, loadedBAGversion, true);
  } catch (const RuntimeException& e) {
    Globals::DebugLogCat(
        Globals::DebugCat::BOO,
        QStringLiteral("[PROPBAG] '%1' could not be loaded (%2) -- stays empty for this session").arg(name, e.Message),
        QColor(0xCC, 0, 0));
    auto memoryOnly = std::make_shared<PropCatagory>(name, QString(), loadedBAGversion, true);
    return memoryOnly;
  }
}

bool PropBagFavInit() {
  PropCatagories.clear();
  unloaded().clear();
  const QDir bag(TheBag);
  PropCatagories.push_back(SafeCategory(Strings::trash(), bag.filePath(QStringLiteral("Trash.favs"))));
  PropCatagories.push_back(
      SafeCategory(Strings::bag(), bag.filePath(AppInfo::ProductName() + QStringLiteral(".favs"))));
  static const QRegularExpression pattern(QStringLiteral("^(\\d+)-(.*)\\.favs$"));
  std::map<qint64, std::vector<std::shared_ptr<PropCatagory>>> groups;
  bool shared = false;
  const QStringList names = bag.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
  for (const QString& fileName : names) {
    const QRegularExpressionMatch m = pattern.match(fileName);
    if (!m.hasMatch()) continue;
    bool ok = false;
    const qint64 number = m.captured(1).toLongLong(&ok);
    if (!ok) continue;
    try {
      auto category = std::make_shared<PropCatagory>(m.captured(2), bag.filePath(fileName), loadedBAGversion, true);
      auto& group = groups[number];
      shared = shared || !group.empty();
      group.push_back(std::move(category));
    } catch (const RuntimeException&) {
      // Left out until the next opening; its file is not touched. A purge
      // meanwhile would drop the props only it holds, so it refuses.
      MarkUnloadedCategory(fileName);
    }
  }
  for (auto& [number, group] : groups)
    for (auto& category : group) PropCatagories.push_back(std::move(category));
  if (shared) renameAllPropCategories();
  return true;
}

void renameAllPropCategories() {
  for (std::size_t i = 2; i < PropCatagories.size(); ++i)
    (void)PropCatagories[i]->Rename(PropCatagories[i]->name, std::int64_t(i));
}

std::uint64_t GetFavPropLength() {
  std::uint64_t total = 0;
  for (const auto& category : PropCatagories)
    if (category->PropStream && category->PropStream->isOpen()) total += std::uint64_t(category->PropStream->size());
  return total;
}

std::int64_t CountFavProps() {
  std::int64_t total = 0;
  for (const auto& category : PropCatagories) total += category->propCount() + 1;
  return total;
}

std::int64_t FindFavProp(std::int32_t propId) { return current()->FindProp(propId); }

bool PropBagSaveFav(std::int64_t propId, std::uint32_t checksum, bool flush) {
  const auto category = current();
  if (category->FindProp(std::int32_t(propId)) >= 0) return false;
  return category->SaveProp(propId, checksum, flush);
}

void PropBagSaveAfterEdit(std::int64_t propId, std::uint32_t checksum) {
  const std::int64_t old = mEditingOldPropID;
  if (old == 0) {
    (void)PropBagSaveFav(propId, checksum, true);
    return;
  }
  mEditingOldPropID = 0;
  if (CurrentCatagoryIndex < 0 || std::size_t(CurrentCatagoryIndex) >= PropCatagories.size()) {
    (void)PropBagSaveFav(propId, checksum, true);
    return;
  }
  const auto category = PropCatagories[std::size_t(CurrentCatagoryIndex)];
  const std::int8_t mode = Pref::editPropSaveMode;
  if (!category || mode == 1) {
    (void)PropBagSaveFav(propId, checksum, true);
  } else if (mode == 2) {
    category->InsertProp(0, propId, checksum, true);
  } else if (const std::int64_t at = category->FindProp(std::int32_t(old)); at < 0) {
    (void)PropBagSaveFav(propId, checksum, true);
  } else {
    category->ReplacePropInPlace(at, propId, checksum);
  }
}

void EmptyPropTrash() {
  const PropBagHost& host = CurrentPropBagHost();
  if (!host.askAlert) {
    emptyTrashNow();
    return;
  }
  host.askAlert(Strings::emptytrash(), Strings::areyousureemptytrash(), Strings::empty(), Strings::cancel(),
                [](int answer) {
                  if (answer != 2) emptyTrashNow();
                });
}

}  // namespace PropM
