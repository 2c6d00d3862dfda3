#pragma once
// PNG thumbnails of bag props in "BagThumbCache" beside the bag folder, one
// file per prop identity, and the background pre-cache that makes the
// missing ones one prop per timer tick.
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class MyPicture;

namespace BagThumbCache {

// The thumbnail folder, made on first use; empty without a data folder.
[[nodiscard]] QString GetFolder();
// The 8 upper-case hexadecimal digits of the 32-bit pattern.
[[nodiscard]] QString HexPad8(std::int32_t value);
// "<HexPad8(id)>_<HexPad8(crc)>.png" in the folder; empty without one.
[[nodiscard]] QString CacheFile(std::int32_t id, std::uint32_t checksum);
[[nodiscard]] bool HasOnDisk(std::int32_t id, std::uint32_t checksum);
// The stored thumbnail (1 to 4 MiB files only), or none.
[[nodiscard]] std::shared_ptr<MyPicture> Load(std::int32_t id, std::uint32_t checksum);
// Stores the picture as PNG through "<file>.tmp", so no partly written
// thumbnail is ever found.
void Save(std::int32_t id, std::uint32_t checksum, MyPicture* picture);
// The picture of the bag record at `start` for a thumbnail (straight ARGB;
// 0x0800 props and non-square pictures as a 176 x 176 icon), or none.
[[nodiscard]] std::shared_ptr<MyPicture> DecodeFromBag(std::int64_t start, std::int64_t length, std::int64_t flags);

// ---- Pre-cache ----
// A normal pass makes the missing thumbnails of every category entry; a
// rebuild first deletes every file of the folder.
void PreCacheStart();
void PreCacheStartRebuild();
void PreCacheTick();
void PreCacheArmTimer();
void PreCacheCancel();
void PreCacheStop();
[[nodiscard]] bool PreCacheIsRunning();
[[nodiscard]] std::int64_t PreCacheTotal();
[[nodiscard]] std::int64_t PreCacheDone();
[[nodiscard]] double PreCacheProgressFraction();
// "done / total", with "  (~Ns left)" or "  (~Mm Ns left)" once a rate is
// known.
[[nodiscard]] QString PreCacheProgressLabel();
// Shows the pre-cache progress dialog (not waited for); installed above.
inline std::function<void()> ShowPreCacheDialog;

}  // namespace BagThumbCache
