// The prop cache: look-ups, props read from the bag, and trimming what no
// room uses any more.
#include "common/Clock.h"
#include "common/CrashRing.h"
#include "common/RuntimeException.h"
#include "props/PropInfo.h"
#include "props/PropM.h"

#include <QtEndian>

#include <algorithm>

namespace PropM {

namespace {

// Record layout: a length-prefixed name in 32 bytes, the flag word at 42.
constexpr std::int64_t kFlagOffset = 42;
constexpr std::int64_t kHeaderSize = 44;
constexpr std::int64_t kDeepTrimTicks = 1800;

std::int64_t& lastDeepTrim() {
  static std::int64_t ticks = std::numeric_limits<std::int64_t>::min() / 2;
  return ticks;
}

}  // namespace

std::shared_ptr<PropInfo> PROPfind(std::int64_t propId, std::uint32_t checksum) {
  for (const auto& p : prop)
    if (p && p->ID == propId && (checksum == 0 || p->CRC == checksum)) return p;
  return nullptr;
}

std::shared_ptr<PropInfo> RetrieveBagProp(std::int64_t index, bool trimCache) {
  if (index < 0 || std::size_t(index) >= std::min({PBid.size(), PBcrc.size(), PBstart.size(), PBlen.size()}))
    return nullptr;
  const std::size_t i = std::size_t(index);
  try {
    if (PBlen[i] < kHeaderSize) throw IOException(QStringLiteral("bag record %1 is too short").arg(index), EIO);
    const QByteArray header = PropBagRead(PBstart[i], kHeaderSize);
    // The picture comes with the prop codec; the prop is known and cached.
    auto p = std::make_shared<PropInfo>(PBid[i], PBcrc[i], 0, 0,
                                        qFromBigEndian<qint16>(header.constData() + kFlagOffset), nullptr);
    prop.push_back(p);
    if (trimCache) CacheRemovePropThrottled();
    return p;
  } catch (const RuntimeException& e) {
    Globals::AppendCrashLog(QStringLiteral("BAG"),
                            QStringLiteral("RetrieveBagProp: prop id=%1 not read: %2").arg(PBid[i]).arg(e.Message));
    return nullptr;
  }
}

void CacheRemoveProp(bool all, bool deep) {
  Q_UNUSED(deep);
  if (all) {
    prop.clear();
    return;
  }
  if (!PropInUse) return;
  std::erase_if(prop, [](const std::shared_ptr<PropInfo>& p) { return !p || !PropInUse(p->ID); });
}

void CacheRemovePropThrottled() {
  const std::int64_t now = Clock::Ticks();
  const bool deep = now - lastDeepTrim() >= kDeepTrimTicks;
  if (deep) lastDeepTrim() = now;
  CacheRemoveProp(false, deep);
}

}  // namespace PropM
