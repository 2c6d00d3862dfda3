// A favourites category: loading, look-ups and entry edits.
#include "props/bag/PropCatagory.h"

#include "common/CrashRing.h"
#include "common/DebugCategories.h"
#include "common/RuntimeException.h"
#include "props/PropM.h"
#include "props/bag/PropBagFiles.h"

#include <QColor>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace {

constexpr qsizetype kEntryBytes = 16;

void logBoot(const QString& text, const QColor& colour) {
  Globals::DebugLogCat(Globals::DebugCat::BOO, QStringLiteral("[PROPBAG] ") + text, colour);
}

// The bag's index entry of the prop, or -1.
std::int64_t bagEntry(std::int64_t id, std::uint32_t checksum) {
  return PropM::FindBagProp(std::int32_t(id), checksum);
}

}  // namespace

PropCatagory::PropCatagory(const QString& categoryName, const QString& file, std::uint8_t, bool readWrite)
    : name(categoryName), thefile(file) {
  if (file.isEmpty()) {
    logBoot(QStringLiteral("category '%1' created empty (no file)").arg(name), QColor(0xFF, 0x8C, 0x00));
    return;
  }
  if (!QFileInfo::exists(file)) {
    if (!readWrite) return;
    auto created = std::make_shared<QFile>(file);
    if (!created->open(QIODevice::ReadWrite | QIODevice::NewOnly | QIODevice::Unbuffered))
      throw IOException(QStringLiteral("cannot create ") + file, EACCES);
    PropStream = created;
    return;
  }
  PropStream = PropM::OpenBagFileWithRetry(file, readWrite);
  if (!PropStream) {
    mLoadFailed = true;
    return;
  }
  const qint64 length = PropStream->size();
  const QByteArray content = PropStream->read(length);
  if (content.size() != length) {
    logBoot(QStringLiteral("could not read category '%1': IOException %2 -- skipped, will retry on next launch")
                .arg(name)
                .arg(EIO),
            QColor(0xCC, 0, 0));
    PropStream->close();
    PropStream.reset();
    mLoadFailed = true;
    return;
  }
  PropM::ParseBagIndexEntries(content, catID, catCRC, catStart, catLen);
}

PropCatagory::~PropCatagory() = default;

void PropCatagory::CloseStream() {
  if (PropStream) PropStream->close();
}

std::int64_t PropCatagory::FindProp(std::int32_t id) const {
  for (std::size_t i = 0; i < catID.size(); ++i)
    if (catID[i] == id) return std::int64_t(i);
  return -1;
}

bool PropCatagory::ContainsProp(std::int32_t id, std::uint32_t checksum) const {
  for (std::size_t i = 0; i < catID.size(); ++i)
    if (catID[i] == id && catCRC[i] == checksum) return true;
  return false;
}

void PropCatagory::checkIndex(std::int64_t index, std::int64_t last) const {
  if (index < 0 || index > last)
    throw OutOfBoundsException(QStringLiteral("category '%1' has no entry %2").arg(name).arg(index));
}

void PropCatagory::InsertProp(std::int64_t position, std::int64_t id, std::uint32_t checksum, bool resave) {
  const std::int64_t g = bagEntry(id, checksum);
  if (g < 0) return;
  checkIndex(position, propCount() + 1);
  const auto at = std::size_t(g);
  const auto p = std::ptrdiff_t(position);
  catStart.insert(catStart.begin() + p, PropM::PBstart[at]);
  catLen.insert(catLen.begin() + p, PropM::PBlen[at]);
  catID.insert(catID.begin() + p, PropM::PBid[at]);
  catCRC.insert(catCRC.begin() + p, PropM::PBcrc[at]);
  if (resave) Resave();
}

bool PropCatagory::SaveProp(std::int64_t id, std::uint32_t checksum, bool flush) {
  const std::int64_t g = bagEntry(id, checksum);
  if (g < 0 || !PropStream || !PropStream->isOpen() || PropM::PurgeRunning()) return false;
  const auto at = std::size_t(g);
  const qint64 end = PropStream->size();
  const QByteArray entry =
      PropM::BagIndexEntry(PropM::PBid[at], PropM::PBcrc[at], std::uint32_t(PropM::PBstart[at]), PropM::PBlen[at]);
  if (!PropStream->seek(end) || PropStream->write(entry) != entry.size()) {
    // The file stays whole entries: what reached it is cut off again.
    PropStream->resize(end);
    throw IOException(QStringLiteral("cannot write category '%1'").arg(name), EIO);
  }
  catStart.push_back(PropM::PBstart[at]);
  catLen.push_back(PropM::PBlen[at]);
  catID.push_back(PropM::PBid[at]);
  catCRC.push_back(PropM::PBcrc[at]);
  if (flush) PropStream->flush();
  return true;
}

void PropCatagory::setEntry(std::size_t i, std::size_t g) {
  catStart[i] = PropM::PBstart[g];
  catLen[i] = PropM::PBlen[g];
  catID[i] = PropM::PBid[g];
  catCRC[i] = PropM::PBcrc[g];
}

void PropCatagory::ReplaceProp(std::int64_t id, std::uint32_t checksum, std::int64_t index) {
  const std::int64_t g = bagEntry(id, checksum);
  if (g < 0) return;
  checkIndex(index, propCount());
  setEntry(std::size_t(index), std::size_t(g));
  Resave();
}

void PropCatagory::ReplacePropInPlace(std::int64_t index, std::int64_t id, std::uint32_t checksum) {
  if (index < 0 || index > propCount()) return;
  const std::int64_t g = bagEntry(id, checksum);
  if (g < 0) return;
  const auto i = std::size_t(index);
  setEntry(i, std::size_t(g));
  if (!PropStream || !PropStream->isOpen() || PropM::PurgeRunning()) return;
  // Errors are let go: memory is right, and the next Resave writes it all.
  const qint64 p = kEntryBytes * index;
  const qint64 length = PropStream->size();
  if (PropStream->seek(p + kEntryBytes <= length ? p : length)) {
    (void)PropStream->write(PropM::BagIndexEntry(catID[i], catCRC[i], std::uint32_t(catStart[i]), catLen[i]));
    PropStream->flush();
  }
}

void PropCatagory::RemoveProp(std::int64_t index) {
  checkIndex(index, propCount());
  const auto i = std::ptrdiff_t(index);
  catID.erase(catID.begin() + i);
  catCRC.erase(catCRC.begin() + i);
  catStart.erase(catStart.begin() + i);
  catLen.erase(catLen.begin() + i);
}

QByteArray PropCatagory::fileBytes() const {
  QByteArray bytes;
  bytes.reserve(qsizetype(catID.size()) * kEntryBytes);
  for (std::size_t i = 0; i < catID.size(); ++i)
    bytes += PropM::BagIndexEntry(catID[i], catCRC[i], std::uint32_t(catStart[i]), catLen[i]);
  return bytes;
}
