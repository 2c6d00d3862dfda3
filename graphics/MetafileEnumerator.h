#pragma once
// What a caller of a GDI+ metafile enumeration implements: GDI+ hands it the
// metafile's records one by one.
#include "common/ByteBlock.h"
#include "graphics/GdiPlus.h"

#include <QVariant>

#include <cstdint>

class MetafileEnumerator {
 public:
  virtual ~MetafileEnumerator() = default;
  // One record: its type, its flags (0 to 4294967295), the size of its data
  // and a view of GDI+'s record bytes, valid only during this call. True goes
  // on to the next record, false ends the enumeration.
  virtual bool EnumerateMetafileProc(GdiPlus::EmfPlusRecordType type, std::int64_t flags, std::uint32_t dataSize,
                                     const ByteBlock& data, const QVariant& callbackData) = 0;
};
