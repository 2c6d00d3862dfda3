#pragma once
// The prop store: props decoded and held in memory, the prop codec's
// checksum and flags, and the prop bag's index and record file. The Vivivu
// palette (PropM::palcolor, VivivuClutOpen, VivivuClutClose) lives with the
// pictures that encode against it.
#include "graphics/PropMPalette.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

class MyPicture;
class PropInfo;
class QFile;
class QString;

namespace PropM {

// The prop cache: every prop decoded and held in memory.
inline std::vector<std::shared_ptr<PropInfo>> prop;

// ---- Prop codec ----

// The prop checksum of the bytes: from 0xD9216290, for each byte rotate
// the value left by one bit and XOR the byte in.
[[nodiscard]] std::uint32_t GenerateCRC(QByteArrayView data);
// True when any bit of the mask is set in the flags.
[[nodiscard]] bool GetFlag(std::int64_t flags, std::int64_t mask);

// ---- Smileys ----

// The prop id of the smiley of that face and colour: face + 13 x colour
// - 2^31 (its checksum is that id + 2^31 + 1).
[[nodiscard]] std::int64_t givesmiley(std::int64_t face, std::int64_t colour);
// The cached prop of that id and, unless the checksum is 0, that checksum.
[[nodiscard]] std::shared_ptr<PropInfo> PROPfind(std::int64_t id, std::uint32_t checksum);
// The 44 x 44 face of the current smiley set (face at most 12, colour at
// most 15), or none when no set can be read.
[[nodiscard]] std::shared_ptr<MyPicture> BuildSmileyFromSet(std::int64_t face, std::int64_t colour);
// The same with the sets folder given.
[[nodiscard]] std::shared_ptr<MyPicture> BuildSmileyFromSetIn(const QString& setsFolder, std::int64_t face,
                                                              std::int64_t colour);

// ---- Prop bag ----
// Records are big-endian: a 32-byte name field (length byte, at most 31
// bytes), six 16-bit header values (flags at record offset 42), then the
// prop data from offset 44.

// The index, one entry per record, the same index in every array.
inline std::vector<std::int32_t> PBid;     // prop id
inline std::vector<std::uint32_t> PBcrc;   // prop checksum
inline std::vector<std::int64_t> PBstart;  // start of the record in the record file
inline std::vector<std::uint32_t> PBlen;   // length of the record
// The open record file, or none. Its position is shared by every reader,
// one of them on a worker thread, so positioned reads go through
// PropBagRead, which holds PropBagLock from the seek to the end of the read.
inline std::shared_ptr<QFile> PropBagStream;
inline std::mutex PropBagLock;

// The index of the prop in the bag, or -1. Checksum 0: the first record
// with the id; otherwise the last record with the id and the checksum.
[[nodiscard]] std::int64_t FindBagProp(std::int32_t propId, std::uint32_t checksum);
// The length of the record file; 0 when none is open.
[[nodiscard]] std::int64_t PropBagLength();
// Exactly `length` bytes of the record file from `position`. No file open,
// a failed seek or a short read raise IOException.
[[nodiscard]] QByteArray PropBagRead(std::int64_t position, std::int64_t length);

}  // namespace PropM
