#pragma once
// What the prop makers need of the prop bag: a new id for a checksum, the
// append of a record and its filing in the current category, and the bag
// window's refresh. It is the bag store on disk; tests install fakes, and
// an empty one stores nothing, so every prop made reports that.
#include <QByteArray>

#include <cstdint>
#include <functional>

namespace PropM {

struct NewPropBag {
  // A new prop id for the checksum: outside the smiley ids, not in the bag.
  std::function<std::int32_t(std::uint32_t checksum)> createpropid;
  // Appends the record; false when the bag refused it (not open, too short
  // or too long, full, or a write error), which it has logged.
  std::function<bool(const QByteArray& record, std::int32_t id, std::uint32_t checksum, std::int64_t flushMs)>
      PropBagWrite;
  // Files the stored prop in the current category (in place of the prop
  // being edited when the settings ask for it).
  std::function<void(std::int32_t id, std::uint32_t checksum)> PropBagSaveAfterEdit;
  // Lays out and redraws the bag window with its category counts.
  std::function<void()> updatepropwindow;
};

void SetNewPropBag(NewPropBag bag);
// Puts the bag store on disk back.
void UseBagStoreForNewProps();
[[nodiscard]] const NewPropBag& CurrentNewPropBag();

}  // namespace PropM
