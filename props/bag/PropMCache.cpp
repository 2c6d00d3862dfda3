// The prop cache: props received from servers and read from the bag,
// decoded once and held while the open rooms use them.
#include "common/ByteBlock.h"
#include "common/ByteOrder.h"
#include "common/Clock.h"
#include "common/CrashRing.h"
#include "common/DebugCategories.h"
#include "common/RuntimeException.h"
#include "graphics/MyPicture.h"
#include "media/zlib.h"
#include "props/PropInfo.h"
#include "props/PropM.h"
#include "props/bag/PropBagHost.h"

#include <QColor>
#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <new>

namespace PropM {

namespace {

constexpr std::int64_t kForcedTrimTicks = 1800;
constexpr std::int64_t kTrimMargin = 20;
constexpr std::int64_t kMinRecord = 8;
constexpr std::int64_t kHeadBytes = 44;
constexpr std::int64_t kBlockHead = 8;
// Asset message layout (offsets from the message's first byte).
constexpr qsizetype kMsgIdAt = 16;
constexpr qsizetype kMsgCrcAt = 20;
constexpr qsizetype kMsgSizeAt = 40;
constexpr qsizetype kMsgRecordAt = 44;
constexpr qsizetype kMsgHeaderWordsAt = 76;
constexpr qsizetype kMsgOffXAt = 80;
constexpr qsizetype kMsgOffYAt = 82;
constexpr qsizetype kMsgFlagsAt = 86;
constexpr qsizetype kMsgDataAt = 88;
constexpr qsizetype kMsgPayloadLengthAt = 4928;
constexpr qsizetype kMsgSpeedAt = 4940;
constexpr qsizetype kMsgPayloadAt = 4944;
// The message holds a prop record from kMsgRecordAt on.
static_assert(kMsgPayloadLengthAt - kMsgRecordAt == kAdvancedLengthAt);
static_assert(kMsgSpeedAt - kMsgRecordAt == kAdvancedSpeedAt);

const QColor kOrange(255, 128, 0);

std::int64_t& lastForcedTrim() {
  static std::int64_t ticks = 0;
  return ticks;
}

std::int64_t inflatedSize(std::int64_t flags) {
  if (GetFlag(flags, kFlagS20Bit | kFlag20Bit)) return kPairDataBytes;
  if (GetFlag(flags, kFlag32Bit)) return kPropPixelBytes;
  if (GetFlag(flags, kFlag16Bit)) return k16BitDataBytes;
  return 0;
}

bool advanced(std::int64_t flags) { return GetFlag(flags, kFlagPictureData | kFlagWebP); }

void bagLine(const QString& text) {
  Globals::AppendCrashLog(QStringLiteral("PROPM"), text);
  Globals::DebugLogCat(Globals::DebugCat::UI, QStringLiteral("[PROPM] ") + text, kOrange);
}

// Moves the frames the decoder left behind into the prop, and trims.
std::shared_ptr<PropInfo> finish(const std::shared_ptr<PropInfo>& p, bool trimCache) {
  if (!tmpAnimFrames.empty()) {
    const QColor green(0, 136, 0);
    Globals::DebugLogCat(Globals::DebugCat::WEB,
                         QStringLiteral("[webp] CacheProp: before assign tmpFrames=%1").arg(tmpAnimFrames.size()),
                         green);
    p->webpFrames.insert(p->webpFrames.end(), tmpAnimFrames.begin(), tmpAnimFrames.end());
    p->webpDelays.insert(p->webpDelays.end(), tmpAnimDelays.begin(), tmpAnimDelays.end());
    p->webpFrameIndex = 0;
    Globals::DebugLogCat(Globals::DebugCat::WEB,
                         QStringLiteral("[webp] CacheProp: after assign propFrames=%1").arg(p->webpFrames.size()),
                         green);
    tmpAnimFrames.clear();
    tmpAnimDelays.clear();
    EnsurePropAnimator(*p, QStringLiteral("CacheProp"));
  }
  if (trimCache) CacheRemoveProp(false, false);
  return p;
}

std::shared_ptr<PropInfo> cacheFromServer(const ByteBlock& m, bool trimCache) {
  const std::int64_t id = m.Int32Value(kMsgIdAt);
  if (PROPfind(id, 0)) return nullptr;
  // Every field is checked against the message before anything is cached or
  // stored: the size is the server's word.
  const std::int64_t size = m.Int32Value(kMsgSizeAt);
  const std::int64_t flags = m.Int16Value(kMsgFlagsAt);
  if (size < 12 || kMsgHeaderWordsAt + size > m.Size())
    throw OutOfBoundsException(QStringLiteral("asset message of %1 bytes declares %2").arg(m.Size()).arg(size));
  QByteArray data = m.Bytes().mid(kMsgDataAt, size - 12);
  QByteArray picture = data;
  std::int64_t pictureLength = data.size();
  bool advancedRecord = false;
  if (const std::int64_t inflated = inflatedSize(flags)) {
    data = zlib::zlibUncompress(data, inflated);
    picture = data;
    pictureLength = data.size();
  } else if (advanced(flags)) {
    if (kMsgPayloadLengthAt + 4 > kMsgHeaderWordsAt + size)
      throw OutOfBoundsException(QStringLiteral("advanced asset message of %1 bytes is too short").arg(size));
    pictureLength = m.UInt32Value(kMsgPayloadLengthAt);
    if (kMsgPayloadAt + pictureLength > kMsgHeaderWordsAt + size)
      throw OutOfBoundsException(
          QStringLiteral("advanced asset payload of %1 bytes passes the message").arg(pictureLength));
    picture = m.Bytes().mid(kMsgPayloadAt, pictureLength);
    advancedRecord = true;
  }
  if (data.isEmpty()) {
    Globals::DebugLogCat(Globals::DebugCat::WEB,
                         QStringLiteral("[PROP] protocol prop id=%1 decode FAILED (empty after decompress)").arg(id),
                         QColor(204, 0, 0));
    return nullptr;
  }
  auto p = std::make_shared<PropInfo>(id, m.UInt32Value(kMsgCrcAt), m.Int16Value(kMsgOffXAt), m.Int16Value(kMsgOffYAt),
                                      flags, DecodePropData(pictureLength, flags, picture, false));
  if (GetFlag(flags, kFlagWebP) && m.Size() >= kMsgSpeedAt + 2) {
    const std::int16_t speed = m.Int16Value(kMsgSpeedAt);
    p->speedPercent = speed < 1 ? 100 : speed;
  }
  prop.insert(prop.begin(), p);
  if (FindBagProp(std::int32_t(p->ID), p->CRC) < 0) {
    // The bag's records are big-endian whatever the server's order: the prop
    // header and, in an advanced record, the header before its payload.
    ByteBlock record(m.Bytes().mid(kMsgRecordAt, kHeadBytes) + data, false);
    if (m.LittleEndian) {
      Globals::EndianSwap16(record, kMsgHeaderWordsAt - kMsgRecordAt, 6);
      if (advancedRecord) {
        record.setUInt32Value(kAdvancedLengthAt, std::uint32_t(pictureLength));
        Globals::EndianSwap16(record, kAdvancedWidthAt, (kAdvancedPayloadAt - kAdvancedWidthAt) / 2);
      }
    }
    (void)PropBagWrite(record.Bytes(), p->ID, p->CRC, 1000);
  }
  // A prop that just arrived fades in; one from the bag shows at once.
  p->initPropFader();
  return finish(p, trimCache);
}

std::shared_ptr<PropInfo> cacheFromBag(std::int64_t index, const ByteBlock& block, bool trimCache) {
  const std::size_t i = std::size_t(index);
  std::shared_ptr<PropInfo> p;
  if (block.Size() < kMinRecord || block.Size() > kMaxPropData) {
    p = std::make_shared<PropInfo>(PBid.at(i), PBcrc.at(i), 0, 0, 0, nullptr);
  } else {
    const std::int64_t flags = block.Int16Value(6);
    auto picture = DecodePropData(block.Size() - kBlockHead, flags, block.Bytes().mid(kBlockHead), false);
    const bool failed =
        picture && picture->Width() == PropInfo::kPlaceholderSide && picture->Height() == PropInfo::kPlaceholderSide;
    p = std::make_shared<PropInfo>(PBid.at(i), PBcrc.at(i), block.Int16Value(0), block.Int16Value(2), flags,
                                   std::move(picture));
    if (GetFlag(flags, kFlagWebP)) {
      const std::int16_t speed = block.Int16Value(4);
      p->speedPercent = speed < 1 ? 100 : speed;
    }
    if (failed) p->isPlaceholder = true;
  }
  p->fadein = PropInfo::kFadedIn;
  prop.insert(prop.begin(), p);
  return finish(p, trimCache);
}

// The retrieval block of entry i, or empty for the placeholder. Bounded by
// the record and the file: a damaged entry never reads past either.
QByteArray readRetrievalBlock(std::size_t i) {
  const std::int64_t length = PBlen[i];
  if (length < kMinRecord || length > kMaxPropData) return {};
  if (simulatePropBagReadIOOnNext) {
    simulatePropBagReadIOOnNext = false;
    throw IOException(QStringLiteral("Synthetic IO 131 from ~crashtest propread"), 131);
  }
  const std::int64_t start = PBstart[i];
  const std::int64_t fileLength = PropBagLength();
  if (start < 0 || fileLength < start + kHeadBytes || fileLength < start + length) return {};
  const std::int64_t flags = qFromBigEndian<qint16>(PropBagRead(start + kRecordFlagsAt, 2).constData());
  if (!advanced(flags)) {
    if (length < kHeadBytes) return {};
    return PropBagRead(start + kRecordOffXAt, length - kRecordOffXAt);
  }
  // The length field may lie past a short record, never past the file.
  if (start + kAdvancedLengthAt + 4 > fileLength) return {};
  std::int64_t payload = qFromBigEndian<qint32>(PropBagRead(start + kAdvancedLengthAt, 4).constData());
  if (simulatePropBagCorruptPayloadOnNext) {
    simulatePropBagCorruptPayloadOnNext = false;
    payload = std::numeric_limits<std::int32_t>::max();
  }
  if (payload < 1 || payload > kMaxPropData || payload > length - kBlockHead) {
    bagLine(QStringLiteral("RetrieveBagProp index=%1 corrupt payloadLen=%2 PBlen=%3").arg(i).arg(payload).arg(length));
    return {};
  }
  // The payload must lie inside the record too.
  if (kAdvancedPayloadAt + payload > length) return {};
  return PropBagRead(start + kAdvancedOffXAt, payload + kBlockHead);
}

}  // namespace

std::shared_ptr<PropInfo> PROPfind(std::int64_t propId, std::uint32_t checksum) {
  for (const auto& p : prop)
    if (p && p->ID == propId && (checksum == 0 || p->CRC == checksum)) return p;
  return nullptr;
}

std::shared_ptr<PropInfo> CacheProp(bool fromServer, std::int64_t index, const ByteBlock& bytes, bool trimCache) {
  return fromServer ? cacheFromServer(bytes, trimCache) : cacheFromBag(index, bytes, trimCache);
}

std::shared_ptr<PropInfo> RetrieveBagProp(std::int64_t index, bool trimCache) {
  if (index < 0 || std::size_t(index) >= std::min({PBid.size(), PBcrc.size(), PBstart.size(), PBlen.size()}))
    throw OutOfBoundsException(QStringLiteral("no bag entry %1").arg(index));
  QByteArray block;
  try {
    block = readRetrievalBlock(std::size_t(index));
  } catch (const IOException& e) {
    bagLine(QStringLiteral("RetrieveBagProp index=%1 skipped (errno=%2 msg='%3')")
                .arg(index)
                .arg(e.ErrorNumber)
                .arg(e.Message));
    block.clear();
  } catch (const std::bad_alloc& e) {
    bagLine(QStringLiteral("RetrieveBagProp index=%1 OOM (msg='%2')").arg(index).arg(QString::fromLatin1(e.what())));
    block.clear();
  }
  return CacheProp(false, index, ByteBlock(block, false), trimCache);
}

bool propinuse(std::int64_t propId) { return PropInUse && PropInUse(propId); }

void CacheRemoveProp(bool all, bool force) {
  if (all) {
    prop.clear();
    return;
  }
  // Until the rooms are hooked up every cached prop counts as used.
  if (!PropInUse) return;
  const std::int64_t estimate = PropInUseEstimate ? PropInUseEstimate() : 0;
  if (!force && std::int64_t(prop.size()) <= estimate + kTrimMargin) return;
  std::erase_if(prop, [](const std::shared_ptr<PropInfo>& p) { return !p || !PropInUse(p->ID); });
}

void CacheRemovePropThrottled() {
  const std::int64_t now = Clock::Ticks();
  const bool force = now - lastForcedTrim() >= kForcedTrimTicks;
  if (force) lastForcedTrim() = now;
  CacheRemoveProp(false, force);
}

void reloadallprops() {
  CacheRemoveProp(true, false);
  if (ReloadRoomProps) ReloadRoomProps();
}

}  // namespace PropM
