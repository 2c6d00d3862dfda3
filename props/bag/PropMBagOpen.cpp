// Opening the bag at start-up (creating it on first use) and closing it.
#include "common/AppInfo.h"
#include "common/CrashRing.h"
#include "common/DebugCategories.h"
#include "common/FolderItem.h"
#include "common/Pref.h"
#include "common/RuntimeException.h"
#include "props/PropM.h"
#include "props/bag/LoadPropNames.h"
#include "props/bag/PropBagFiles.h"
#include "props/bag/PropBagHost.h"
#include "props/bag/PropCatagory.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace PropM {

namespace {

QString inBag(const QString& name) { return QDir(TheBag).filePath(name); }

void showDataFolder() {
  if (CurrentPropBagHost().showFolder) CurrentPropBagHost().showFolder(QFileInfo(TheBag).path());
}

// Opens a file the bag cannot do without; none after the message that says
// why (and, for a missing file, with the data folder shown).
std::shared_ptr<QFile> openRequired(const QString& name, bool quoteFolder) {
  if (!QFileInfo::exists(inBag(name))) {
    BagMessage(MissingBagFileMessage(name, quoteFolder));
    showDataFolder();
    return nullptr;
  }
  auto stream = OpenBagFileWithRetry(inBag(name), true);
  if (!stream) BagMessage(LockedBagFileMessage(name));
  return stream;
}

void stopNameLoader() {
  std::shared_ptr<LoadPropNames> loader;
  {
    const std::lock_guard lock(PropBagLock);
    loader = PropNameThread;
  }
  if (!loader) return;
  loader->kill();
  const std::lock_guard lock(PropBagLock);
  PropNameThread.reset();
}

void closeStream(const std::shared_ptr<QFile>& file) {
  if (file && file->isOpen()) file->close();
}

}  // namespace

bool PropBagIsOpen() {
  return PropBagStream && PropBagStream->isOpen() && PropBagIDStream && PropBagIDStream->isOpen();
}

bool PropBagCreateNew() {
  const QStringList files = {QStringLiteral("macro"), BagIndexFileName(), BagRecordFileName()};
  for (const QString& name : files)
    if (QFileInfo::exists(inBag(name))) return true;
  for (const QString& name : files) {
    QFile file(inBag(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
      throw IOException(QStringLiteral("cannot create ") + file.fileName(), EACCES);
  }
  (void)PropBagSaveVersion();
  return true;
}

bool PropBagInitialize() {
  const QString support = AppInfo::UserSupport();
  if (support.isEmpty()) {
    BagMessage(QStringLiteral("Error loading prop bag!"));
    return false;
  }
  TheBag = QDir(support).filePath(QStringLiteral("PropBag.bundle"));
  if (!CompletePendingBagSwaps()) return false;
  if (!QFileInfo::exists(TheBag)) {
    FolderItem folder(TheBag);
    folder.CreateAsFolder();
    if (folder.LastErrorCode() != 0) {
      BagMessage(QStringLiteral("Error creating directory ") + TheBag);
      return false;
    }
    if (!PropBagCreateNew()) return false;
  }
  if (!PropBagMacroInit()) return false;
  loadedBAGversion = 1;
  if (!PropBagFavInit()) return false;
  if (!PropBagPidsInit()) return false;
  return PropBagPropsInit();
}

bool PropBagPidsInit() {
  if (TheBag.isEmpty()) return true;
  auto stream = openRequired(BagIndexFileName(), false);
  if (!stream) return false;
  const qint64 length = stream->size();
  QByteArray all = stream->read(length);
  if (all.size() != length) all.clear();
  const std::lock_guard lock(PropBagLock);
  PropBagIDStream = stream;
  ParseBagIndexEntries(all, PBid, PBcrc, PBstart, PBlen);
  ResetBagLookups();
  return true;
}

bool PropBagPropsInit() {
  if (TheBag.isEmpty()) return true;
  const QString path = inBag(BagRecordFileName());
  auto stream = openRequired(BagRecordFileName(), true);
  if (!stream) return false;
  if (stream->error() != QFileDevice::NoError) {
    BagMessage(QStringLiteral("Error (%1) loading file:\n\n%2").arg(int(stream->error())).arg(path));
    return false;
  }
  {
    const std::lock_guard lock(PropBagLock);
    PropBagStream = stream;
  }
  std::int64_t entries = 0;
  std::uint64_t bytes = 0;
  for (const auto& category : PropCatagories) {
    entries += std::int64_t(category->catLen.size());
    for (const std::uint32_t length : category->catLen) bytes += length;
  }
  const auto mb = [](double value) { return QString::number(qRound64(value / 1048576.0)); };
  Globals::DebugLogCat(Globals::DebugCat::BOO,
                       QStringLiteral("[PROPBAG] %1 props, %2 MB; categories %3 props, %4 MB")
                           .arg(PBid.size())
                           .arg(mb(double(stream->size())))
                           .arg(entries)
                           .arg(mb(double(bytes))),
                       QColor(0, 0xFF, 0));
  if (!Pref::disableIptPropNames) {
    stopNameLoader();
    auto loader = std::make_shared<LoadPropNames>();
    {
      const std::lock_guard lock(PropBagLock);
      PropNameThread = loader;
    }
    loader->start();
  }
  return true;
}

void PropBagClose() {
  stopNameLoader();
  {
    const std::lock_guard lock(PropBagLock);
    closeStream(PropBagStream);
  }
  for (const auto& category : PropCatagories) category->CloseStream();
  closeStream(PropBagIDStream);
  closeStream(PropBagMacroStream);
}

}  // namespace PropM
