#pragma once
// WebP pictures: telling them from their bytes, the size of an animation,
// and decoding a still picture. Decoding goes through Qt's WebP image
// reader (libwebp); without it installed nothing decodes.
#include <QImage>

class FolderItem;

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

}  // namespace WebPCodec
