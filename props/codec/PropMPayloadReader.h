#pragma once
// Reading the payload of an advanced prop (WebP or a picture file) from
// memory, within the limits every outside picture obeys: at most 16384
// pixels a side, 256 MiB of pixels for a picture or a whole animation, and
// 2000 frames. TIFF and vector formats are not read.
#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <memory>
#include <vector>

class MyPicture;

namespace PropM {

inline constexpr int kMaxPayloadFrames = 2000;

// True when the bytes are WebP data holding an animation.
[[nodiscard]] bool IsAnimatedPayload(const QByteArray& data);
// Every frame of the animation, its delays (ms) appended to `delays`; no
// frame when the animation does not decode or passes a limit.
[[nodiscard]] std::vector<std::shared_ptr<MyPicture>> DecodeAnimatedPayload(const QByteArray& data,
                                                                            std::vector<std::int64_t>& delays);
// The picture of the bytes in straight ARGB, or a null image. An empty
// format sniffs it from the content.
[[nodiscard]] QImage DecodeStillPayload(const QByteArray& data, const QByteArray& format);

}  // namespace PropM
