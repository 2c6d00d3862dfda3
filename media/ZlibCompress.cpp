#include "media/ZlibCompress.h"

#include <zlib.h>

#include <limits>

namespace zlib {

QByteArray zlibCompress(QByteArrayView data) {
  if (data.isEmpty() || quint64(data.size()) > std::numeric_limits<uLong>::max()) return {};
  uLongf size = compressBound(uLong(data.size()));
  QByteArray out(qsizetype(size), Qt::Uninitialized);
  const int result = compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                               reinterpret_cast<const Bytef*>(data.data()), uLong(data.size()), 6);
  if (result != Z_OK) return {};
  out.truncate(qsizetype(size));
  return out;
}

}  // namespace zlib
