// Look-ups in the prop bag's index and positioned reads of its record file.
// The index arrays are scanned once into hashes that give the same answers
// as the scans they replace: checksum 0 finds the oldest record of the id,
// any other checksum the newest record of the pair.
#include "common/Clock.h"
#include "common/Pref.h"
#include "common/RuntimeException.h"
#include "props/PropM.h"
#include "props/bag/LoadPropNames.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <unordered_map>

namespace PropM {

namespace {

struct Lookups {
  std::size_t indexed = 0;
  std::unordered_map<std::int32_t, std::int64_t> oldestById;
  std::unordered_map<std::uint64_t, std::int64_t> newestByPair;
};

Lookups& lookups() {
  static Lookups hashes;
  return hashes;
}

std::uint64_t pairKey(std::int32_t id, std::uint32_t crc) { return (std::uint64_t(std::uint32_t(id)) << 32) | crc; }

std::size_t indexLength() { return std::min({PBid.size(), PBcrc.size(), PBstart.size(), PBlen.size()}); }

// Brings the hashes up to the arrays: appends extend them, anything shorter
// than what was hashed (a rollback, a new bag) starts them afresh.
Lookups& current() {
  Lookups& h = lookups();
  const std::size_t n = indexLength();
  if (n < h.indexed) ResetBagLookups();
  if (h.indexed == 0) {
    h.oldestById.reserve(n);
    h.newestByPair.reserve(n);
  }
  for (std::size_t i = h.indexed; i < n; ++i) {
    h.oldestById.try_emplace(PBid[i], std::int64_t(i));
    h.newestByPair[pairKey(PBid[i], PBcrc[i])] = std::int64_t(i);
  }
  h.indexed = n;
  return h;
}

std::int64_t lookUp(std::int32_t propId, std::uint32_t checksum) {
  const Lookups& h = current();
  if (checksum == 0) {
    const auto it = h.oldestById.find(propId);
    return it == h.oldestById.end() ? -1 : it->second;
  }
  const auto it = h.newestByPair.find(pairKey(propId, checksum));
  return it == h.newestByPair.end() ? -1 : it->second;
}

bool answers(std::int64_t i, std::int32_t propId, std::uint32_t checksum) {
  return i < 0 || (std::size_t(i) < indexLength() && PBid[std::size_t(i)] == propId &&
                   (checksum == 0 || PBcrc[std::size_t(i)] == checksum));
}

}  // namespace

void ResetBagLookups() { lookups() = Lookups(); }

std::int64_t FindBagProp(std::int32_t propId, std::uint32_t checksum) {
  std::int64_t i = lookUp(propId, checksum);
  // Arrays replaced behind the hashes' back (same length or longer): start
  // the hashes again rather than answer from stale ones.
  if (!answers(i, propId, checksum)) {
    ResetBagLookups();
    i = lookUp(propId, checksum);
  }
  return i;
}

std::int64_t PropBagLength() {
  const std::lock_guard lock(PropBagLock);
  return PropBagStream ? PropBagStream->size() : 0;
}

QByteArray PropBagRead(std::int64_t position, std::int64_t length) {
  const std::lock_guard lock(PropBagLock);
  if (!PropBagStream) throw IOException(QStringLiteral("the prop bag is not open"), EBADF);
  if (position < 0 || length < 0 || !PropBagStream->seek(position))
    throw IOException(QStringLiteral("cannot seek in the prop bag to %1").arg(position), EIO);
  if (position + length > PropBagStream->size())
    throw IOException(QStringLiteral("short read of the prop bag at %1: %2 bytes past the end")
                          .arg(position)
                          .arg(position + length - PropBagStream->size()),
                      EIO);
  QByteArray bytes = PropBagStream->read(length);
  if (bytes.size() != length)
    throw IOException(
        QStringLiteral("short read of the prop bag at %1: %2 of %3 bytes").arg(position).arg(bytes.size()).arg(length),
        EIO);
  return bytes;
}

std::int64_t FindPropName(const QString& name) {
  if (Pref::disableIptPropNames) return -1;
  LoadPropNames::Finish();
  const QString wanted = name.toCaseFolded();
  for (std::size_t i = PBCachePropNames.size(); i-- > 0;)
    if (QString::fromUtf8(PBCachePropNames[i]).toCaseFolded() == wanted) return std::int64_t(i);
  return -1;
}

bool BagHasIdenticalProp(std::int32_t propId, std::uint32_t checksum, const QByteArray& record) {
  const std::int64_t i = FindBagProp(propId, checksum);
  if (i < 0 || !PropBagStream || PBlen[std::size_t(i)] != std::uint32_t(record.size())) return false;
  try {
    return PropBagRead(PBstart[std::size_t(i)], PBlen[std::size_t(i)]) == record;
  } catch (const IOException&) {
    return false;
  }
}

std::int64_t createpropid(std::uint32_t checksum) {
  for (std::uint32_t n = 0;; ++n) {
    const std::uint32_t candidate = (checksum ^ std::uint32_t(Clock::Ticks())) + n;
    const std::int32_t id = std::int32_t(candidate);
    if (id >= kFirstReservedPropId && id <= kLastReservedPropId) continue;
    if (FindBagProp(id, 0) >= 0) continue;
    return id;
  }
}

}  // namespace PropM
