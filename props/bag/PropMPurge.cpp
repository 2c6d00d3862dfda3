// The bag purge: a new record file and index holding only the records that
// categories, macros and cached smiley faces use, swapped in so that a
// crash at any point leaves a bag that opens whole.
#include "common/CrashRing.h"
#include "common/DebugCategories.h"
#include "common/RuntimeException.h"
#include "common/Strings.h"
#include "props/PropM.h"
#include "props/bag/PropBagFiles.h"
#include "props/bag/PropBagHost.h"
#include "props/bag/PropBagPurgeWork.h"
#include "props/bag/PropCatagory.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <new>
#include <unordered_set>

namespace PropM {

namespace {

constexpr std::int64_t kSmileyBytes = 7788;
constexpr std::int64_t kNoRecordFile = 131;
constexpr std::int64_t kPurgeFailed = 100;

// A failure that takes the purge's failure path with its code.
struct PurgeFailure {
  std::int64_t code;
};

QString tempName(const QString& name) { return QStringLiteral("Temp") + name; }

// Reopens the bag however the purge ends, unless it reopened it itself.
class ReopenGuard final {
 public:
  ReopenGuard() { SetPurgeRunning(true); }
  ~ReopenGuard() {
    SetPurgeRunning(false);
    if (mReopened) return;
    BagProgressClose();
    PropBagClose();
    (void)PropBagInitialize();
    reloadallprops();
  }
  ReopenGuard(const ReopenGuard&) = delete;
  ReopenGuard& operator=(const ReopenGuard&) = delete;
  void reopened() { mReopened = true; }

 private:
  bool mReopened = false;
};

QByteArray macroBytes() {
  if (!PropBagMacroStream || !PropBagMacroStream->isOpen()) return {};
  const qint64 length = PropBagMacroStream->size();
  if (length < 1) return {};
  // Records that only macros use would be dropped without their slots.
  if (!PropBagMacroStream->seek(0)) throw PurgeFailure{kPurgeFailed};
  QByteArray bytes = PropBagMacroStream->read(length);
  if (bytes.size() != length) throw PurgeFailure{kPurgeFailed};
  return bytes;
}

QByteArray readRecord(std::size_t i) {
  try {
    return PropBagRead(PBstart[i], PBlen[i]);
  } catch (const RuntimeException& e) {
    throw PurgeFailure{PurgeReadFailed(e, PBid[i], PBstart[i])};
  } catch (const std::bad_alloc& e) {
    throw PurgeFailure{PurgeReadFailed(e, PBid[i], PBstart[i])};
  }
}

bool within(std::size_t i, std::int64_t fileLength) {
  return PBstart[i] >= 0 && PBstart[i] + std::int64_t(PBlen[i]) <= fileLength;
}

void macroPass(PurgeWork& work) {
  BagProgressMessage(Strings::writingmacroprops());
  const QByteArray macros = macroBytes();
  for (std::size_t i = 0; i < PBid.size(); ++i) {
    const std::int32_t id = PBid[i];
    if (id == 0 || id <= kLastReservedPropId || PBlen[i] <= 44 || !searchMacros(&macros, id) ||
        purgeFindAdded(std::int64_t(i), work) >= 0)
      continue;
    if (!within(i, work.recordFileLength) || PBlen[i] > kMaxPropData) continue;
    const QByteArray record = readRecord(i);
    work.added(id, PBcrc[i], work.copy(id, PBcrc[i], record));
  }
}

void smileyPass(PurgeWork& work) {
  BagProgressMessage(Strings::writing() + QStringLiteral(" ") + Strings::smileyfaces() + QStringLiteral("..."));
  std::unordered_set<std::int32_t> copied;
  for (std::size_t i = PBid.size(); i-- > 0;) {
    const std::int32_t id = PBid[i];
    if (id > kLastReservedPropId || PBcrc[i] >= 210 || PBcrc[i] == 0 || PBlen[i] != kSmileyBytes) continue;
    if (!within(i, work.recordFileLength)) continue;
    const QByteArray record = readRecord(i);
    const std::int16_t flags = qFromBigEndian<qint16>(record.constData() + kRecordFlagsAt);
    if (GetFlag(flags, kFlag32Bit) && copied.insert(id).second) (void)work.copy(id, PBcrc[i], record);
  }
}

void createNew(QFile& file, const QString& path) {
  file.setFileName(path);
  if (!file.open(QIODevice::ReadWrite | QIODevice::Truncate))
    throw IOException(QStringLiteral("cannot create ") + path, EACCES);
}

// Steps 3 to 22 of a purge, on an open bag with its index stream released.
void purgeBag(ReopenGuard& guard) {
  const std::int64_t favouritesBefore = CountFavProps();
  const std::int64_t upperBefore = std::int64_t(PBid.size()) - 1;
  const QDir bag(TheBag);
  PurgeWork work;
  createNew(work.newPropStream, bag.filePath(tempName(BagRecordFileName())));
  createNew(work.newIDStream, bag.filePath(tempName(BagIndexFileName())));
  BagProgressShow(Strings::cleaningpropbag());
  if (!PropBagStream || !PropBagStream->isOpen()) throw PurgeFailure{kNoRecordFile};
  work.recordFileLength = PropBagLength();
  if (!UnloadedCategories().empty()) throw PurgeFailure{kPurgeFailed};
  BagProgressMaximum(double(favouritesBefore));
  for (std::size_t c = PropCatagories.size(); c-- > 0;) {
    PropCatagory& category = *PropCatagories[c];
    BagProgressMessage(Strings::writing() + QStringLiteral(" ") + category.name + QStringLiteral(" ") +
                       Strings::props().toLower() + QStringLiteral("..."));
    if (const std::int64_t code = category.PurgeStart(work)) throw PurgeFailure{code};
  }
  macroPass(work);
  work.addedIDs.clear();
  work.addedIndex.clear();
  const PropBagHost& host = CurrentPropBagHost();
  if (!(host.modifierHeld && host.modifierHeld())) smileyPass(work);
  BagProgressMessage(Strings::flushingpropbag());
  SyncToDisk(work.newPropStream);
  SyncToDisk(work.newIDStream);
  BagProgressMessage(Strings::initializingpropbag());
  work.newPropStream.close();
  work.newIDStream.close();

  std::vector<std::pair<QString, QString>> renames;
  for (std::size_t c = PropCatagories.size(); c-- > 0;)
    if (auto rename = PropCatagories[c]->PurgeEnd(); !rename.first.isEmpty()) renames.push_back(rename);
  renames.emplace_back(tempName(BagIndexFileName()), BagIndexFileName());
  renames.emplace_back(tempName(BagRecordFileName()), BagRecordFileName());
  PropBagClose();
  try {
    CommitBagSwaps(renames);
  } catch (const IOException& e) {
    throw PurgeFailure{e.ErrorNumber != 0 ? e.ErrorNumber : kPurgeFailed};
  }

  const bool wasOne = loadedBAGversion == 1;
  bool versionFailed = false;
  try {
    versionFailed = PropBagSaveVersion();
  } catch (const IOException&) {
    versionFailed = true;
  }
  if (versionFailed) {
    BagMessage(QStringLiteral("Error updating prop bag version information!"));
    loadedBAGversion = 1;
  }
  guard.reopened();
  if (!PropBagInitialize()) return;
  if (wasOne) {
    const std::int64_t purged = upperBefore - (std::int64_t(PBid.size()) - 1);
    BagRoomLog(QString::number(purged) + QStringLiteral(" ") + Strings::propswerepurged(), QColor(0, 0, 224));
    if (CountFavProps() != favouritesBefore)
      BagRoomLog(QStringLiteral("There was a error in your prop bag, some corrupt props have been removed!!!!"),
                 QColor(0, 0, 0));
  }
  if (host.propWindowOpen && host.propWindowOpen() && host.refreshPropWindow) host.refreshPropWindow(false);
  BagProgressClose();
  reloadallprops();
}

}  // namespace

void purgeprops() {
  if (PurgeRunning()) {
    BagBeep();
    return;
  }
  ReopenGuard guard;
  {
    const std::lock_guard lock(PropBagLock);
    if (PropBagIDStream) PropBagIDStream->close();
    PropBagIDStream.reset();
  }
  if (TheBag.isEmpty() || !QFileInfo(TheBag).isDir()) return;
  try {
    purgeBag(guard);
  } catch (const PurgeFailure& failure) {
    guard.reopened();
    BagProgressClose();
    PropBagClose();
    (void)PropBagInitialize();
    reloadallprops();
    BagMessage(QStringLiteral("An error has occured while purging your prop bag.\n\nError Code: %1").arg(failure.code));
  }
}

}  // namespace PropM
