#pragma once
// Builds gzip data for tests: one gzip member around zlib's deflate stream
// (the zlib form without its 2-byte head and 4-byte tail), with the CRC-32
// and size trailer.
#include "media/zlib.h"

#include <QByteArray>

#include <zlib.h>

inline QByteArray gzipMember(const QByteArray& data) {
  if (data.isEmpty()) return QByteArray("\x1f\x8b\x08\0\0\0\0\0\0\x03\x03\x00\0\0\0\0\0\0\0\0", 20);
  const QByteArray z = zlib::zlibCompress(data);
  QByteArray out("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10);
  out += z.mid(2, z.size() - 6);
  const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(data.constData()), uInt(data.size())));
  for (quint32 v : {crc, quint32(data.size())})
    for (int i = 0; i < 4; ++i) out += char((v >> (8 * i)) & 0xFF);
  return out;
}
