// The prop data decoder: the length checks, the choice of decoder by the
// flag word, ghosting, and the bound on nested decodes.
#include "common/Clock.h"
#include "common/CrashRing.h"
#include "common/DebugCategories.h"
#include "graphics/MyPicture.h"
#include "props/PropInfo.h"
#include "props/PropM.h"
#include "props/codec/PropMPayloadReader.h"

#include <QColor>
#include <QRgb>

namespace PropM {

namespace {

constexpr float kGhostOpacity16 = 0.5F;
constexpr float kGhostOpacityAdvanced = 0.75F;

struct DecodeGuard {
  int depth = 0;
  int deepest = 0;
  std::int64_t lastStart = 0;
};
DecodeGuard guard;

std::shared_ptr<MyPicture> ghosted(std::shared_ptr<MyPicture> picture, bool ghost, float opacity) {
  if (!ghost || !picture) return picture;
  return picture->MakeCopy(opacity, MyPicture::PixelFormat32bppPARGB);
}

std::shared_ptr<MyPicture> classicPicture(std::shared_ptr<QByteArray> pixels, bool keepStraight) {
  if (!pixels) return PropInfo::FailedProp();
  if (keepStraight)
    return std::make_shared<MyPicture>(kPropSide, kPropSide, kPropSide * 4, MyPicture::PixelFormat32bppARGB,
                                       std::move(pixels), true);
  // Premultiplied in place, the decoded block itself becomes the pixel store
  // of a premultiplied picture: the same pixels a converted copy would hold,
  // without a second bitmap and its two locks.
  auto* pixel = reinterpret_cast<QRgb*>(pixels->data());
  for (int i = 0; i < kPropSide * kPropSide; ++i) pixel[i] = qPremultiply(pixel[i]);
  auto picture = std::make_shared<MyPicture>(kPropSide, kPropSide, kPropSide * 4, MyPicture::PixelFormat32bppPARGB,
                                             std::move(pixels), true);
  // As for any picture converted to premultiplied pixels.
  picture->useCachedBitmap = false;
  return picture;
}

std::shared_ptr<MyPicture> decodeWebP(std::int64_t length, const QByteArray& data, bool ghost, bool keepStraight) {
  tmpAnimFrames.clear();
  tmpAnimDelays.clear();
  if (IsAnimatedPayload(data)) {
    std::vector<std::shared_ptr<MyPicture>> frames = DecodeAnimatedPayload(data, tmpAnimDelays);
    if (!frames.empty()) {
      for (auto& frame : frames) frame = ghosted(frame, ghost, kGhostOpacityAdvanced);
      tmpAnimFrames = std::move(frames);
      const auto& first = tmpAnimFrames.front();
      Globals::DebugLogCat(Globals::DebugCat::WEB,
                           QStringLiteral("[webp] advanced prop animated %1x%2 frames=%3 ghost=%4")
                               .arg(first->Width())
                               .arg(first->Height())
                               .arg(tmpAnimFrames.size())
                               .arg(ghost ? QStringLiteral("True") : QStringLiteral("False")),
                           QColor(0x008800));
      return first;
    }
    tmpAnimDelays.clear();
  }
  const QImage still = DecodeStillPayload(data, "webp");
  if (still.isNull()) {
    Globals::DebugLogCat(Globals::DebugCat::WEB,
                         QStringLiteral("[webp] advanced prop decode failed (size=%1)").arg(length), QColor(0xCC0000));
    return PropInfo::FailedProp();
  }
  auto picture = std::make_shared<MyPicture>(still, MyPicture::PixelFormat32bppARGB);
  if (!keepStraight) picture = picture->Clone(MyPicture::PixelFormat32bppPARGB);
  Globals::DebugLogCat(Globals::DebugCat::WEB,
                       QStringLiteral("[webp] advanced prop decoded %1x%2").arg(still.width()).arg(still.height()),
                       QColor(0x008800));
  return ghosted(picture, ghost, kGhostOpacityAdvanced);
}

std::shared_ptr<MyPicture> decodePictureData(std::int64_t length, const QByteArray& data, bool ghost) {
  // Bytes past the declared length are not part of the picture.
  const QImage loaded = DecodeStillPayload(data.left(length), {});
  if (loaded.isNull()) return nullptr;
  return ghosted(std::make_shared<MyPicture>(loaded, MyPicture::PixelFormat32bppARGB), ghost, kGhostOpacityAdvanced);
}

}  // namespace

std::shared_ptr<MyPicture> DecodePropDataInner(std::int64_t length, std::int64_t flags, const QByteArray& data,
                                               bool keepStraight) {
  tmpAnimFrames.clear();
  tmpAnimDelays.clear();
  if (length <= 0 || length >= kMaxPropData) return PropInfo::FailedProp();
  if (data.size() < length) {
    Globals::DebugLogCat(Globals::DebugCat::GFX,
                         QStringLiteral("[propdecode] truncated prop: got %1B expected %2B flag=%3")
                             .arg(data.size())
                             .arg(length)
                             .arg(flags),
                         QColor(0xCC0000));
    return PropInfo::FailedProp();
  }
  const bool ghost = GetFlag(flags, kFlagGhost);
  const std::uint8_t ghostLevel = ghost ? 2 : 1;
  const QByteArrayView view(data.constData(), length);
  if (GetFlag(flags, kFlagWebP)) return decodeWebP(length, data, ghost, keepStraight);
  if (GetFlag(flags, kFlagPictureData)) return decodePictureData(length, data, ghost);
  if (GetFlag(flags, kFlag20Bit))
    return classicPicture(length == kPairDataBytes ? StringtoVivivuProp(view, kKind20Bit, ghostLevel) : nullptr,
                          keepStraight);
  if (GetFlag(flags, kFlagS20Bit))
    return classicPicture(length == kPairDataBytes ? StringtoVivivuProp(view, kKindS20Bit, ghostLevel) : nullptr,
                          keepStraight);
  if (GetFlag(flags, kFlag16Bit)) {
    if (length != k16BitDataBytes) return PropInfo::FailedProp();
    return ghosted(propdecode16BIT(view), ghost, kGhostOpacity16);
  }
  if (GetFlag(flags, kFlag32Bit))
    return classicPicture(length == kPropPixelBytes ? StringtoVivivuProp(view, kKind32Bit, ghostLevel) : nullptr,
                          keepStraight);
  return classicPicture(Decode8bitProp(view, ghostLevel), keepStraight);
}

std::shared_ptr<MyPicture> DecodePropData(std::int64_t length, std::int64_t flags, const QByteArray& data,
                                          bool keepStraight) {
  if (guard.depth <= 0) {
    if (Clock::Ticks() - guard.lastStart > 60) guard = DecodeGuard{};
    guard.lastStart = Clock::Ticks();
  }
  ++guard.depth;
  struct Leave {
    ~Leave() {
      if (--guard.depth < 0) guard.depth = 0;
    }
  } leave;
  if (guard.depth > guard.deepest) {
    guard.deepest = guard.depth;
    if (guard.depth >= 3)
      Globals::DebugLogCat(Globals::DebugCat::WEB,
                           QStringLiteral("[PROP] NEW MAX prop-decode re-entry depth %1 leng=%2 flag=%3")
                               .arg(guard.depth)
                               .arg(length)
                               .arg(flags),
                           QColor(0xFF0000));
  }
  if (guard.depth > kMaxDecodeDepth) {
    Globals::DebugLogCat(
        Globals::DebugCat::WEB,
        QStringLiteral("[PROP] prop decode past depth %1, dropping THIS prop instead of blowing the stack "
                       "(leng=%2 flag=%3)")
            .arg(kMaxDecodeDepth)
            .arg(length)
            .arg(flags),
        QColor(0xFF0000));
    tmpAnimFrames.clear();
    tmpAnimDelays.clear();
    return nullptr;
  }
  return DecodePropDataInner(length, flags, data, keepStraight);
}

}  // namespace PropM
