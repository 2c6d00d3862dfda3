// Appending records to the bag and the flush timer.
#include "common/CrashRing.h"
#include "common/DebugCategories.h"
#include "common/Globals.h"
#include "common/Placeholders.h"
#include "common/Pref.h"
#include "common/RuntimeException.h"
#include "common/Strings.h"
#include "props/PropM.h"
#include "props/bag/FlushTimer.h"
#include "props/bag/LoadPropNames.h"
#include "props/bag/PropBagFiles.h"

#include <QColor>
#include <QFile>
#include <QtEndian>

#include <cerrno>
#include <memory>

namespace PropM {

namespace {

constexpr std::int64_t kMinRecord = 8;
const QColor kRollbackColour(0xFF, 0x80, 0x00);

bool& fullLogged() {
  static bool logged = false;
  return logged;
}

std::unique_ptr<FlushTimer>& flusher() {
  static std::unique_ptr<FlushTimer> timer;
  return timer;
}

void reportFull(std::int64_t recordFileLength) {
  if (fullLogged()) return;
  fullLogged() = true;
  Globals::DebugLogCat(Globals::DebugCat::UI,
                       QStringLiteral("[PropBagWrite] bag is full: %1 bytes, 4 GB limit -- new props are not saved to "
                                      "the bag until it is purged")
                           .arg(recordFileLength),
                       QColor(0xCC, 0, 0));
  const QString path = Strings::cachecontrol() + QStringLiteral(" > ") + Strings::purgepropcache();
  const QString notice = Strings::fillPlaceholders(Strings::bag_full_msg(), {path});
  if (Globals::pendingBagBackupMsg.isEmpty())
    Globals::pendingBagBackupMsg = notice;
  else
    Globals::pendingBagBackupMsg += QStringLiteral("\n") + notice;
}

void writeAt(QFile& file, std::int64_t at, const QByteArray& bytes) {
  if (!file.seek(at)) throw IOException(QStringLiteral("cannot seek in ") + file.fileName(), EIO);
  if (file.write(bytes) != bytes.size()) throw IOException(QStringLiteral("cannot write ") + file.fileName(), EIO);
}

QByteArray indexRecord(std::int32_t id, std::uint32_t crc, std::uint32_t start, std::uint32_t length) {
  QByteArray entry(16, '\0');
  qToBigEndian(id, entry.data());
  qToBigEndian(crc, entry.data() + 4);
  qToBigEndian(start, entry.data() + 8);
  qToBigEndian(length, entry.data() + 12);
  return entry;
}

void flushOne(QFile& file, const char* what, bool& injectedFailure) {
  try {
    if (injectedFailure) {
      injectedFailure = false;
      throw IOException(QStringLiteral("Synthetic IO 131 from ~xt flushtimer"), 131);
    }
    SyncToDisk(file);
  } catch (const IOException& e) {
    const QString text = QStringLiteral("FlushTimer: IO %1 flushing %2, skipped").arg(e.ErrorNumber).arg(what);
    Globals::AppendCrashLog(QStringLiteral("BAG"), text);
    Globals::DebugLogCat(Globals::DebugCat::UI, QStringLiteral("[BAG] ") + text, kRollbackColour);
  }
}

}  // namespace

QByteArray BagIndexEntry(std::int32_t id, std::uint32_t crc, std::uint32_t start, std::uint32_t length) {
  return indexRecord(id, crc, start, length);
}

bool PropBagFullLogged() { return fullLogged(); }

bool PropBagWrite(const QByteArray& data, std::int64_t propId, std::uint32_t checksum, std::int64_t flushMs) {
  const std::int64_t n = data.size();
  if (!PropBagIsOpen()) return false;
  if (n < kMinRecord || n > kMaxPropData) return false;
  const std::int32_t id = std::int32_t(propId);
  std::unique_lock lock(PropBagLock);
  const std::size_t entries = PBid.size();
  const std::size_t names = PBCachePropNames.size();
  const std::int64_t recordEnd = PropBagStream->size();
  const std::int64_t indexLength = PropBagIDStream->size();
  // The new entry goes right after the last whole one: a torn entry left at
  // the end by a crash is overwritten instead of shifting every later one.
  const std::int64_t indexEnd = indexLength / 16 * 16;
  try {
    if (simulatePropBagWriteIOOnNext) {
      simulatePropBagWriteIOOnNext = false;
      throw IOException(QStringLiteral("Synthetic IO 665 from ~crashtest propwrite"), 665);
    }
    if (recordEnd + n > BagMaxBytes()) {
      lock.unlock();
      reportFull(recordEnd);
      return false;
    }
    PBstart.push_back(recordEnd);
    PBlen.push_back(std::uint32_t(n));
    PBid.push_back(id);
    PBcrc.push_back(checksum);
    // A list that is not as long as the index (names turned on mid-run) is
    // left alone: a name look-up rebuilds it whole.
    if (!Pref::disableIptPropNames && !LoadPropNames::runningLocked() && names == entries) {
      const qsizetype length = std::min<qsizetype>(quint8(data.at(0)), std::min<qsizetype>(31, n - 1));
      PBCachePropNames.push_back(data.mid(1, length));
    }
    writeAt(*PropBagStream, recordEnd, data);
    if (BagCrashPoint) BagCrashPoint();
    writeAt(*PropBagIDStream, indexEnd, indexRecord(id, checksum, std::uint32_t(recordEnd), std::uint32_t(n)));
  } catch (const RuntimeException& e) {
    PBstart.resize(std::min(PBstart.size(), entries));
    PBlen.resize(std::min(PBlen.size(), entries));
    PBid.resize(std::min(PBid.size(), entries));
    PBcrc.resize(std::min(PBcrc.size(), entries));
    if (PBCachePropNames.size() > names) PBCachePropNames.resize(names);
    // Bytes that reached either file are cut off again, so the index stays
    // whole 16-byte entries and the record file ends where the index says.
    PropBagStream->resize(recordEnd);
    PropBagIDStream->resize(indexLength);
    lock.unlock();
    ResetBagLookups();
    const bool io = dynamic_cast<const IOException*>(&e) != nullptr;
    Globals::DebugLogCat(
        Globals::DebugCat::UI,
        io ? QStringLiteral("[PropBagWrite] IO error %1 writing prop id=%2 len=%3; entry skipped")
                 .arg(e.ErrorNumber)
                 .arg(id)
                 .arg(n)
           : QStringLiteral("[PropBagWrite] %1 writing prop id=%2; entry skipped").arg(e.Message).arg(id),
        kRollbackColour);
    return false;
  }
  lock.unlock();
  if (!flusher()) flusher() = std::make_unique<FlushTimer>();
  flusher()->start(int(std::clamp<std::int64_t>(flushMs, 0, 1 << 30)));
  return true;
}

void PropBagFlush() {
  if (!PropBagIsOpen()) return;
  const std::lock_guard lock(PropBagLock);
  bool noInjection = false;
  flushOne(*PropBagStream, "PropBagStream", simulateFlushTimerIOOnNext);
  flushOne(*PropBagIDStream, "PropBagIDStream", noInjection);
}

}  // namespace PropM

FlushTimer::FlushTimer() {
  setSingleShot(true);
  connect(this, &QTimer::timeout, this, &FlushTimer::Action);
}

void FlushTimer::Action() {
  PropM::PropBagFlush();
  stop();
}
