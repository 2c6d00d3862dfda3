#include "graphics/Metafile.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace Metafile {

namespace {

// The records' field widths in order (nested rectangles and size pairs
// field by field): each field is swapped at its own width. Working on the
// bytes keeps clear of the packed records' unaligned fields.
constexpr std::initializer_list<int> kMetaHeaderFields = {2, 2, 2, 4, 2, 4, 2};
constexpr std::initializer_list<int> kEnhMetaHeaderFields = {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4,
                                                             4, 4, 2, 2, 4, 4, 4, 4, 4, 4, 4};

QByteArray swappedFields(QByteArray bytes, std::initializer_list<int> widths) {
  qsizetype at = 0;
  for (int width : widths) {
    std::reverse(bytes.begin() + at, bytes.begin() + at + width);
    at += width;
  }
  return bytes;
}

template <typename T>
QByteArray bytesOf(const T& record, std::initializer_list<int> widths, bool littleEndian) {
  const QByteArray bytes(reinterpret_cast<const char*>(&record), sizeof(T));
  return littleEndian ? bytes : swappedFields(bytes, widths);
}

template <typename T>
bool setFrom(T& record, const QByteArray& bytes, std::initializer_list<int> widths, bool littleEndian) {
  if (bytes.size() != static_cast<qsizetype>(sizeof(T))) return false;
  const QByteArray native = littleEndian ? bytes : swappedFields(bytes, widths);
  std::memcpy(static_cast<void*>(&record), native.constData(), sizeof(T));
  return true;
}

}  // namespace

QByteArray METAHEADER::toBytes(bool littleEndian) const { return bytesOf(*this, kMetaHeaderFields, littleEndian); }
bool METAHEADER::setFromBytes(const QByteArray& bytes, bool littleEndian) {
  return setFrom(*this, bytes, kMetaHeaderFields, littleEndian);
}
QByteArray ENHMETAHEADER3::toBytes(bool littleEndian) const {
  return bytesOf(*this, kEnhMetaHeaderFields, littleEndian);
}
bool ENHMETAHEADER3::setFromBytes(const QByteArray& bytes, bool littleEndian) {
  return setFrom(*this, bytes, kEnhMetaHeaderFields, littleEndian);
}

}  // namespace Metafile
