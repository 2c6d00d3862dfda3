#pragma once
// WebP pictures: telling them from their bytes, the size of an animation,
// and decoding a still picture. Decoding goes through Qt's WebP image
// reader (libwebp); without it installed nothing decodes.
#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <memory>
#include <vector>

class FolderItem;
class MyPicture;

namespace WebPCodec {

// True when the file exists, is not a folder, holds at least 12 bytes,
// begins with "RIFF" and has "WEBP" in bytes 9 to 12.
[[nodiscard]] bool IsWebPFile(const FolderItem* file);

// True when the first 256 bytes of the file are WebP data with an "ANIM"
// chunk among the chunks that start in them.
[[nodiscard]] bool IsAnimatedFile(const FolderItem* file);

// The animation's canvas size through the WebP decoder; false when WebP
// decoding is not available or the file does not decode.
[[nodiscard]] bool GetAnimatedSize(const FolderItem* file, qint64& width, qint64& height);

// The file decoded as a still WebP picture, or a null image when it is
// missing, unreadable, animated, too large or does not decode (each failure
// is written to the debug log).
[[nodiscard]] QImage Decode(const FolderItem* file);

// The picture as still WebP bytes: lossless (the quality then unused), or
// lossy at the quality (0 to 100). Empty when WebP encoding is not
// available, the picture is missing or empty, or the encoding fails.
[[nodiscard]] QByteArray Encode(MyPicture* picture, float quality, bool lossless);

// The pictures as one animated WebP on the first picture's canvas: picture
// i shows for delay i ms (100 when the list has none, at least 10), the
// animation repeats `loopCount` times (0: forever), each frame lossy at the
// quality. Empty when the list is empty, a picture is missing or not of
// the canvas size, the canvas is empty or WebP encoding is not available.
[[nodiscard]] QByteArray EncodeAnimated(const std::vector<std::shared_ptr<MyPicture>>& pictures,
                                        const std::vector<std::int64_t>& delays, std::int64_t loopCount, float quality);

}  // namespace WebPCodec

namespace libwebp {

// True when WebP pictures can be encoded (and decoded) here.
[[nodiscard]] bool IsAvailable();

}  // namespace libwebp
