// Fix-ups for locking pixels and copying areas of bitmaps.
//
// libgdiplus writes its own bookkeeping past the 32 public bytes of the
// caller's lock record (measured: 84 bytes) and reads it back on unlock, so
// it gets a zeroed record of its own that lives from the lock to the unlock.
// It hands out the stored bytes whatever format the caller asks for: the
// lock converts between straight and premultiplied pixels, and converts back
// on unlock when the lock was for writing. Its area copy keeps the source's
// format whatever is asked: the copy is made in the asked format instead.
#include "platform/gdiplus/GdiPlusFixups.h"
#include "platform/gdiplus/GdiPlusFlat.h"

#include <QRgb>

#include <cstdint>
#include <cstring>
#include <memory>
#include <unordered_map>

namespace {

using namespace GdiPlusFlat;
using namespace GdiPlusFixups;

constexpr INT kIndexedFlag = 0x10000;

// The public part of GDI+'s BitmapData record.
constexpr std::size_t kPublicLockRecordSize = 32;

struct PublicRecord {
  std::uint32_t width;
  std::uint32_t height;
  std::int32_t stride;
  std::int32_t format;
  unsigned char* scan0;
  std::uint64_t reserved;
};
static_assert(sizeof(PublicRecord) == kPublicLockRecordSize);

enum class Conversion { None, Unpremultiply, Premultiply };

struct HeldLock {
  std::unique_ptr<unsigned char[]> record;
  Conversion conversion = Conversion::None;
  bool writes = false;
};

// Lock records handed to libgdiplus, by the caller's 32-byte record.
std::unordered_map<void*, HeldLock>& heldLocks() {
  static std::unordered_map<void*, HeldLock> locks;
  return locks;
}

void convertPixels(const PublicRecord& area, Conversion conversion) {
  if (conversion == Conversion::None || !area.scan0) return;
  for (std::uint32_t y = 0; y < area.height; ++y) {
    auto* row = reinterpret_cast<QRgb*>(area.scan0 + std::int64_t{area.stride} * y);
    for (std::uint32_t x = 0; x < area.width; ++x) {
      row[x] = conversion == Conversion::Premultiply ? qPremultiply(row[x]) : qUnpremultiply(row[x]);
    }
  }
}

Conversion conversionFor(Gp bitmap, INT requested) {
  auto* formatOf = Real(GdipGetImagePixelFormat);
  INT stored = 0;
  if (!formatOf || formatOf(bitmap, &stored) != kOk) return Conversion::None;
  if (stored == kPargb && requested == kArgb) return Conversion::Unpremultiply;
  if (stored == kArgb && requested == kPargb) return Conversion::Premultiply;
  return Conversion::None;
}

Status FixedLockBits(Gp bitmap, const void* rect, UINT flags, INT format, void* data) {
  auto* real = Real(GdipBitmapLockBits);
  if (!real || !data) return kInvalidParameter;
  auto& locks = heldLocks();
  if (locks.count(data)) return kInvalidParameter;  // already locked through it
  HeldLock held;
  held.record = std::make_unique<unsigned char[]>(kLibraryLockRecordSize);
  std::memset(held.record.get(), 0, kLibraryLockRecordSize);
  // A caller-supplied buffer (user input flag) travels in the public fields.
  std::memcpy(held.record.get(), data, kPublicLockRecordSize);
  held.conversion = bitmap ? conversionFor(bitmap, format) : Conversion::None;
  held.writes = (flags & kWriteMode) != 0;
  const Status status = real(bitmap, rect, flags, format, held.record.get());
  if (status != kOk) return status;
  PublicRecord area;
  std::memcpy(&area, held.record.get(), sizeof area);
  // libgdiplus hands out a copy when the formats differ, so converting it
  // never touches the stored pixels.
  if (flags & kReadMode) convertPixels(area, held.conversion);
  std::memcpy(data, held.record.get(), kPublicLockRecordSize);
  locks.emplace(data, std::move(held));
  return status;
}

Status FixedUnlockBits(Gp bitmap, void* data) {
  auto* real = Real(GdipBitmapUnlockBits);
  if (!real || !data) return kInvalidParameter;
  auto& locks = heldLocks();
  auto it = locks.find(data);
  if (it == locks.end()) return kInvalidParameter;  // never locked through it
  if (it->second.writes) {
    PublicRecord area;
    std::memcpy(&area, it->second.record.get(), sizeof area);
    convertPixels(area, it->second.conversion == Conversion::Premultiply     ? Conversion::Unpremultiply
                        : it->second.conversion == Conversion::Unpremultiply ? Conversion::Premultiply
                                                                             : Conversion::None);
  }
  const Status status = real(bitmap, it->second.record.get());
  locks.erase(it);
  return status;
}

// Both sides are locked in one 32-bit format, the source's own when it has
// one, so the pixels are converted at most once, on the copy's unlock.
bool copyPixels(Gp source, Gp copy, INT x, INT y, INT width, INT height, INT lockFormat) {
  const std::int32_t sourceArea[4] = {x, y, width, height};
  const std::int32_t copyArea[4] = {0, 0, width, height};
  PublicRecord from{};
  PublicRecord to{};
  if (FixedLockBits(source, sourceArea, kReadMode, lockFormat, &from) != kOk) return false;
  bool copied = false;
  if (FixedLockBits(copy, copyArea, kWriteMode, lockFormat, &to) == kOk) {
    for (INT row = 0; row < height; ++row) {
      std::memcpy(to.scan0 + std::int64_t{to.stride} * row, from.scan0 + std::int64_t{from.stride} * row,
                  std::size_t(width) * 4);
    }
    copied = FixedUnlockBits(copy, &to) == kOk;
  }
  (void)FixedUnlockBits(source, &from);
  return copied;
}

Status FixedCloneBitmapAreaI(INT x, INT y, INT width, INT height, INT format, Gp source, Gp* copy) {
  auto* real = Real(GdipCloneBitmapAreaI);
  auto* create = Real(GdipCreateBitmapFromScan0);
  auto* formatOf = Real(GdipGetImagePixelFormat);
  auto* dispose = Real(GdipDisposeImage);
  if (!real) return kInvalidParameter;
  INT stored = 0;
  // Indexed copies, and copies in the stored format, are the library's own.
  const bool convert = source && copy && create && formatOf && dispose && width > 0 && height > 0 && format != 0 &&
                       (format & kIndexedFlag) == 0 && formatOf(source, &stored) == kOk && stored != format;
  if (!convert) return real(x, y, width, height, format, source, copy);
  Gp made = nullptr;
  const Status status = create(width, height, 0, format, nullptr, &made);
  if (status != kOk) return status;
  const INT lockFormat = stored == kPargb ? kPargb : kArgb;
  if (!copyPixels(source, made, x, y, width, height, lockFormat)) {
    (void)dispose(made);
    return real(x, y, width, height, format, source, copy);
  }
  *copy = made;
  return kOk;
}

}  // namespace

namespace GdiPlusFixups {

void AddLockFixups(std::vector<Fixup>& table) {
  table.push_back(fixup(GdipBitmapLockBits, &FixedLockBits));
  table.push_back(fixup(GdipBitmapUnlockBits, &FixedUnlockBits));
  table.push_back(fixup(GdipCloneBitmapAreaI, &FixedCloneBitmapAreaI));
}

}  // namespace GdiPlusFixups
