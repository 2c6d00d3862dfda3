// Animations as props: the frames and delays of a multi-frame picture, and
// a frame sequence saved as one still or animated WebP prop that fits the
// bag.
#include "common/ByteBlock.h"
#include "common/Pref.h"
#include "common/RuntimeException.h"
#include "graphics/MyPicture.h"
#include "graphics/PictureReader.h"
#include "media/WebPCodec.h"
#include "props/PropM.h"
#include "props/codec/PropMPayloadReader.h"

#include <algorithm>
#include <cmath>

namespace PropM {

namespace {

constexpr std::int64_t kDefaultDelayMs = 100;
constexpr int kLosslessQuality = 100;
constexpr int kMostThinningPasses = 10;
constexpr std::int64_t kFewestFramesKept = 2;
// The size the frame dropping aims at.
constexpr double kThinningTarget = 0x300000;

// Hundredths of a second of each frame from the frame-delay item, whose
// value fills the end of the item; OutOfBoundsException when the item
// does not hold what it declares.
std::vector<std::int64_t> gifDelays(MyPicture& picture) {
  const std::int64_t size = picture.GetPropertyItemSize(MyPicture::PropertyTagFrameDelay);
  QByteArray item(qsizetype(std::max<std::int64_t>(size, 0)), '\0');
  (void)picture.GetPropertyItem(MyPicture::PropertyTagFrameDelay, size, &item);
  const ByteBlock block(item, true);
  const std::int64_t length = block.UInt32Value(4);
  const std::int64_t start = size - length;
  std::vector<std::int64_t> delays;
  for (std::int64_t j = 0; j < length / 4; ++j) {
    if (start + 4 * j < 0) throw OutOfBoundsException(QStringLiteral("frame delay before the item"));
    delays.push_back(std::int64_t(block.UInt32Value(qsizetype(start + 4 * j))) * 10);
  }
  return delays;
}

int qualityFor(std::size_t frames) {
  if (frames <= 30) return 85;
  if (frames <= 75) return 75;
  if (frames <= 150) return 70;
  return 65;
}

// Keeps the frames of one thinning pass with their own delays.
void thin(std::vector<std::shared_ptr<MyPicture>>& frames, std::vector<std::int64_t>& delays, std::int64_t bytes) {
  std::vector<std::shared_ptr<MyPicture>> keptFrames;
  std::vector<std::int64_t> keptDelays;
  for (const std::int64_t idx : ThinningPass(std::int64_t(frames.size()), bytes)) {
    keptFrames.push_back(frames[std::size_t(idx)]);
    keptDelays.push_back(delays[std::size_t(idx)]);
  }
  frames = std::move(keptFrames);
  delays = std::move(keptDelays);
}

}  // namespace

std::vector<std::int64_t> ThinningPass(std::int64_t frames, std::int64_t bytes) {
  std::int64_t keep = std::max(kFewestFramesKept, std::int64_t(double(frames) * kThinningTarget / double(bytes)));
  if (keep >= frames) keep = frames - 1;
  const double step = double(frames - 1) / double(keep - 1);
  std::vector<std::int64_t> kept;
  for (std::int64_t k = 0; k < keep; ++k)
    kept.push_back(std::min<std::int64_t>(std::lround(double(k) * step), frames - 1));
  return kept;
}

void ExtractGifFrames(MyPicture* picture, std::vector<std::shared_ptr<MyPicture>>& frames,
                      std::vector<std::int64_t>& delays) {
  if (!picture) return;
  const std::int64_t n = picture->GetFrameCount();
  if (n < 1) return;
  // Every frame is copied at full size: the whole animation keeps within
  // the limits of any outside picture.
  if (n > kMaxPayloadFrames ||
      double(n) * double(picture->Width()) * double(picture->Height()) * 4 > double(PictureReader::kMaxBytes))
    return;
  frames.assign(std::size_t(n), nullptr);
  for (std::int64_t i = 0; i < n; ++i) {
    picture->SelectFrame(i);
    frames[std::size_t(i)] = picture->MakeCopy(1.0F, MyPicture::PixelFormat32bppARGB);
  }
  delays.clear();
  try {
    delays = gifDelays(*picture);
  } catch (...) {
    // No readable frame-delay item: every frame takes the default.
    delays.clear();
  }
  while (delays.size() < frames.size()) delays.push_back(kDefaultDelayMs);
}

bool SaveAnimatedPropSilent(const std::vector<std::shared_ptr<MyPicture>>& frames,
                            const std::vector<std::int64_t>& delays, bool saveToBag, bool head, bool ghost) {
  if (frames.empty() || !frames.front()) return false;
  const std::int64_t side = std::min(ImportSide(), kLargePropSide);
  const std::pair<std::int64_t, std::int64_t> fitted =
      FitIntoSide(side, frames.front()->Width(), frames.front()->Height());
  const std::int64_t width = std::max<std::int64_t>(fitted.first, 1);
  const std::int64_t height = std::max<std::int64_t>(fitted.second, 1);
  std::int64_t flags = kFlagWebP;
  if (head) SetFlag(flags, kFlagHead, true);
  if (ghost) SetFlag(flags, kFlagGhost, true);
  const auto scale = [&](const std::shared_ptr<MyPicture>& frame) {
    if (!frame) throw NilObjectException(QStringLiteral("animation frame missing"));
    return frame->Resize(width, height, GdiPlus::InterpolationMode::HighQualityBicubic, true);
  };

  if (frames.size() == 1) {
    const std::shared_ptr<MyPicture> scaled = scale(frames.front());
    const QByteArray data = WebPCodec::Encode(scaled.get(), kLosslessQuality, true);
    if (data.isEmpty()) return false;
    return makepasteLARGEprops(scaled.get(), flags, saveToBag, data, 100, 0, 0, {});
  }

  std::vector<std::shared_ptr<MyPicture>> scaled;
  std::vector<std::int64_t> shown;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    scaled.push_back(scale(frames[i]));
    shown.push_back(i < delays.size() ? delays[i] : kDefaultDelayMs);
  }
  const int quality = qualityFor(scaled.size());
  QByteArray data = WebPCodec::EncodeAnimated(scaled, shown, 0, float(quality));
  // The payload must leave room for the record around it in the bag; each
  // pass keeps the share of frames that the last size suggests.
  for (int pass = 0;
       !data.isEmpty() && data.size() > kMaxAdvancedPayload && scaled.size() >= 3 && pass < kMostThinningPasses;
       ++pass) {
    thin(scaled, shown, data.size());
    data = WebPCodec::EncodeAnimated(scaled, shown, 0, float(quality));
    if (data.isEmpty()) return false;
  }
  // Too large for the bag even after thinning: nothing is stored.
  if (data.isEmpty() || data.size() > kMaxAdvancedPayload) return false;
  return makepasteLARGEprops(scaled.front().get(), flags, saveToBag, data, 100, 0, 0, {});
}

}  // namespace PropM
