// Look-ups in the prop bag's index and positioned reads of its record file.
#include "common/RuntimeException.h"
#include "props/PropM.h"

#include <QFile>

#include <algorithm>
#include <cerrno>

namespace PropM {

std::int64_t FindBagProp(std::int32_t propId, std::uint32_t checksum) {
  const std::size_t n = std::min({PBid.size(), PBcrc.size(), PBstart.size(), PBlen.size()});
  if (checksum == 0) {
    for (std::size_t i = 0; i < n; ++i)
      if (PBid[i] == propId) return std::int64_t(i);
    return -1;
  }
  for (std::size_t i = n; i-- > 0;)
    if (PBid[i] == propId && PBcrc[i] == checksum) return std::int64_t(i);
  return -1;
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
  QByteArray bytes = PropBagStream->read(length);
  if (bytes.size() != length)
    throw IOException(
        QStringLiteral("short read of the prop bag at %1: %2 of %3 bytes").arg(position).arg(bytes.size()).arg(length),
        EIO);
  return bytes;
}

}  // namespace PropM
