#pragma once
// Frames of a video file through the Reelmint media bridge: telling videos
// by their names, and extracting a number of frames of a stretch of the
// video as pictures of its full size with their delays.
#include <cstdint>
#include <memory>
#include <vector>

class FolderItem;
class MyPicture;

namespace VideoCodec {

// Videos wider or taller than this are refused.
inline constexpr std::int32_t kMaxVideoSide = 1920;
// All frames of one extraction together stay within this many bytes.
inline constexpr std::int64_t kFrameBudgetBytes = 209715200;

// True for an existing file whose name ends (in any case) in a video
// extension: mp4 avi mov wmv mkv m4v mpg asf 3gp mpeg webm.
[[nodiscard]] bool IsVideoFile(const FolderItem* file);
// True when the media bridge loads and answers its availability export.
[[nodiscard]] bool IsAvailable();
// Fills the lists with up to `count` frames (at least 2, fewer within the
// frame budget) spread over `spanMs` from the start of the video, or from
// `startMs` when that is 1 or more, each a full-size ARGB picture with its
// delay. False when the bridge or the file is missing, the video does not
// open, is wider or taller than 1920 pixels, or yields no frame.
bool ExtractFrames(const FolderItem* file, std::vector<std::shared_ptr<MyPicture>>& frames,
                   std::vector<std::int64_t>& delays, std::int64_t count, std::int64_t spanMs, double unused,
                   std::int64_t startMs);

}  // namespace VideoCodec
