#pragma once
// The working set of one bag purge, shared by the category pass and the
// purge's macro and smiley passes: the new record and index files and the
// records copied so far.
#include <QFile>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace PropM {

struct PurgeWork {
  QFile newPropStream;
  QFile newIDStream;
  std::vector<std::int64_t> addedIDs;
  std::vector<std::uint32_t> addedCRCs;
  std::vector<std::uint32_t> addedStarts;
  // (id, checksum) -> the largest k copied with them, so finding a copied
  // record costs one hash look-up rather than a scan of all copies.
  std::unordered_map<std::uint64_t, std::int64_t> addedIndex;
  // The record file's length, read once when the purge starts.
  std::int64_t recordFileLength = 0;

  // Records a copy: appends to the three arrays and the hash.
  void added(std::int32_t id, std::uint32_t crc, std::uint32_t start);
  // Copies `record` of bag entry (id, crc) to the new files: its index entry
  // at the new start, then the bytes. Returns the new start.
  std::uint32_t copy(std::int32_t id, std::uint32_t crc, const QByteArray& record);
};

// The largest k at which bag entry b's id and checksum were copied, or -1.
[[nodiscard]] std::int64_t purgeFindAdded(std::int64_t b, const PurgeWork& work);
// Logs a failed record read of the purge; the code (the I/O error's
// number, else 100), never 0.
std::int64_t PurgeReadFailed(const std::exception& error, std::int64_t id, std::int64_t start);

}  // namespace PropM
