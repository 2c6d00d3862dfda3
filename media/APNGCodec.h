#pragma once
// Animated PNG files: telling them from still ones by their chunks, and
// composing their frames.
#include <cstdint>
#include <memory>
#include <vector>

class FolderItem;
class MyPicture;

namespace APNGCodec {

// True when the file is a PNG whose animation control chunk ("acTL") comes
// before its first image data chunk ("IDAT") within its first 1024 bytes.
[[nodiscard]] bool IsAPNGFile(const FolderItem* file);

// The frames of the animation composed on its canvas as full-size ARGB
// pictures, their delays (ms) appended to `delays` and the repeat count
// (0: forever) in `loops`. No frame (logged "[apng] DecodeAPNGFile threw:
// ") when the file does not read as an animated PNG, a frame lies outside
// the canvas, or the animation passes the limits of outside pictures.
[[nodiscard]] std::vector<std::shared_ptr<MyPicture>> DecodeAPNGFile(const FolderItem* file,
                                                                     std::vector<std::int64_t>& delays,
                                                                     std::int64_t& loops);

}  // namespace APNGCodec
