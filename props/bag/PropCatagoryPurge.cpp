// The purge's pass over one favourites category, and the helpers the
// purge's passes share.
#include "common/CrashRing.h"
#include "common/DebugCategories.h"
#include "common/RuntimeException.h"
#include "props/PropM.h"
#include "props/bag/PropBagFiles.h"
#include "props/bag/PropBagHost.h"
#include "props/bag/PropBagPurgeWork.h"
#include "props/bag/PropCatagory.h"

#include <QColor>
#include <QFileInfo>

#include <cerrno>
#include <new>

namespace PropM {

namespace {

constexpr std::int64_t kPurgeFailed = 100;

std::uint64_t pairKey(std::int64_t id, std::uint32_t crc) { return (std::uint64_t(std::uint32_t(id)) << 32) | crc; }

void writeAll(QFile& file, const QByteArray& bytes) {
  if (file.write(bytes) != bytes.size()) throw IOException(QStringLiteral("cannot write ") + file.fileName(), EIO);
}

}  // namespace

void PurgeWork::added(std::int32_t id, std::uint32_t crc, std::uint32_t start) {
  addedIndex[pairKey(id, crc)] = std::int64_t(addedIDs.size());
  addedIDs.push_back(id);
  addedCRCs.push_back(crc);
  addedStarts.push_back(start);
}

std::uint32_t PurgeWork::copy(std::int32_t id, std::uint32_t crc, const QByteArray& record) {
  const auto start = std::uint32_t(newPropStream.size());
  writeAll(newIDStream, BagIndexEntry(id, crc, start, std::uint32_t(record.size())));
  writeAll(newPropStream, record);
  return start;
}

std::int64_t purgeFindAdded(std::int64_t b, const PurgeWork& work) {
  const auto it = work.addedIndex.find(pairKey(PBid.at(std::size_t(b)), PBcrc.at(std::size_t(b))));
  // The hash holds the newest copy of each pair; copies made outside the
  // category and macro passes (the smiley pass) are not in it.
  return it == work.addedIndex.end() || std::size_t(it->second) >= work.addedIDs.size() ? -1 : it->second;
}

std::int64_t PurgeReadFailed(const std::exception& error, std::int64_t id, std::int64_t start) {
  const auto* io = dynamic_cast<const IOException*>(&error);
  const std::int64_t code = io && io->ErrorNumber != 0 ? io->ErrorNumber : kPurgeFailed;
  Globals::DebugLogCat(
      Globals::DebugCat::UI,
      QStringLiteral("[purge] could not read prop id=%1 at %2 (error %3) -- purge stopped, old bag kept")
          .arg(id)
          .arg(start)
          .arg(code),
      QColor(204, 0, 0));
  return code;
}

}  // namespace PropM

std::int64_t PropCatagory::PurgeStart(PropM::PurgeWork& work) {
  using namespace PropM;
  // A category whose file was not read has unknown entries: rewriting it
  // would drop them all, so the purge stops instead.
  if (thefile.isEmpty() || mLoadFailed) return 100;
  try {
    if (PropStream) PropStream->close();
    PropStream = std::make_shared<QFile>(thefile + QStringLiteral(".tmp"));
    if (!PropStream->open(QIODevice::ReadWrite | QIODevice::Truncate)) return 100;
    for (std::size_t i = 0; i < catID.size(); ++i) {
      BagProgressStep();
      const std::int32_t id = catID[i];
      if (id == 0 || catLen[i] <= 44 || (id >= kFirstReservedPropId && id <= kLastReservedPropId)) continue;
      const std::int64_t b = FindBagProp(id, catCRC[i]);
      if (b < 0) continue;
      const auto at = std::size_t(b);
      const std::int64_t k = purgeFindAdded(b, work);
      if (k >= 0) {
        writeAll(*PropStream, BagIndexEntry(PBid[at], PBcrc[at], work.addedStarts[std::size_t(k)], PBlen[at]));
        continue;
      }
      QByteArray record;
      try {
        if (PBlen[at] < 44 || PBstart[at] < 0 || work.recordFileLength < PBstart[at] + PBlen[at] ||
            PBlen[at] > std::uint32_t(kMaxPropData))
          continue;
        record = PropBagRead(PBstart[at], PBlen[at]);
      } catch (const RuntimeException& e) {
        return PurgeReadFailed(e, PBid[at], PBstart[at]);
      } catch (const std::bad_alloc& e) {
        return PurgeReadFailed(e, PBid[at], PBstart[at]);
      }
      const auto start = std::uint32_t(work.newPropStream.size());
      work.added(PBid[at], PBcrc[at], start);
      writeAll(*PropStream, BagIndexEntry(PBid[at], PBcrc[at], start, PBlen[at]));
      (void)work.copy(PBid[at], PBcrc[at], record);
    }
    SyncToDisk(*PropStream);
    return 0;
  } catch (const RuntimeException&) {
    return 100;
  }
}

std::pair<QString, QString> PropCatagory::PurgeEnd() const {
  if (thefile.isEmpty()) return {};
  const QString name = QFileInfo(thefile).fileName();
  return {name + QStringLiteral(".tmp"), name};
}
