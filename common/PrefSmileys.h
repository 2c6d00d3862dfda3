#pragma once
// Smiley sets: one picture of 44 × 44 cells (every 45 pixels, 13 across) cut
// into the 209 classic smiley props, stored in the prop bag under reserved
// identities: cell j is prop id j − 2147483648 with checksum j + 1.
#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QString>

#include <cstdint>

namespace Pref {

// What cutting a set needs of the prop bag and the prop encoder.
class SmileyBag {
 public:
  virtual ~SmileyBag() = default;
  // Index of the newest bag record of that identity, −1 when none.
  [[nodiscard]] virtual std::int64_t FindBagProp(std::int32_t id, std::uint32_t checksum) = 0;
  [[nodiscard]] virtual bool BagHasIdenticalProp(std::int32_t id, std::uint32_t checksum, const QByteArray& record) = 0;
  virtual void PropBagWrite(const QByteArray& record, std::int32_t id, std::uint32_t checksum,
                            std::int64_t flushArgument) = 0;
  // The cell's pixels in the 32-bit prop encoding, uncompressed.
  [[nodiscard]] virtual QByteArray propencode32BIT(const QImage& cell) = 0;
};

inline constexpr int kSmileyCount = 209;

// The top left corner of cell j in a set picture of that width: rows top
// down below 719 pixels; from 719 up, rows 495 up to 0, then 675 up to 540,
// then 495 again.
[[nodiscard]] QPoint SmileyCellOrigin(int j, int pictureWidth);
// The 44-byte header of a smiley record: empty name, 44 × 44, no offsets,
// flags 0x0100.
[[nodiscard]] QByteArray SmileyRecordHeader();

// The folder "Smiley Sets" beside "Interface Graphics".
[[nodiscard]] QString SmileySetsFolder();

// Finds the set named by smilefile (falling back to "defaultsmileys.png"),
// notes its modification time in smileydate and cuts it again when forced,
// when the time changed or when any smiley is missing from the bag.
void Cachesmileys(bool force, SmileyBag& bag);
// The same with the sets folder given.
void CachesmileysIn(const QString& setsFolder, bool force, SmileyBag& bag);
void Cachesmileys(const QString& setFile, bool force, SmileyBag& bag);

}  // namespace Pref
