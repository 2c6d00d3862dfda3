// A stand-in for the media bridge library with the same exports. A "video"
// is a text file: "fail" does not open (stage 7, HRESULT 0x80004005);
// otherwise "width height durationMs seconds frames [missing]" opens with
// that size and length and holds up to `frames` frames, frame i filled with
// blue i, green 0, red 255, opaque, lasting 100 + i ms; frame `missing`
// has no pixels. The counts of the last extraction and the number of open
// handles are read back through two extra exports.
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Video {
  std::int32_t width = 0, height = 0, durationMs = 0, frames = 0, missing = -1;
  std::vector<std::vector<unsigned char>> pixels;
};

std::int32_t gLastCount = 0, gLastSpan = 0, gLastStart = -1, gOpen = 0;

std::string text(const char16_t* s) {
  std::string out;
  for (; s && *s; ++s) out += *s < 128 ? char(*s) : '?';
  return out;
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) std::int32_t Reelmint_IsAvailable() { return 1; }

__attribute__((visibility("default"))) void* Reelmint_Open(const char16_t* path, std::int32_t* width,
                                                           std::int32_t* height, double* seconds, double* fps) {
  std::ifstream in(text(path));
  std::string first;
  if (!(in >> first) || first == "fail") return nullptr;
  auto video = std::make_unique<Video>();
  video->width = std::stoi(first);
  in >> video->height >> video->durationMs >> *seconds >> video->frames;
  if (!(in >> video->missing)) video->missing = -1;
  *width = video->width;
  *height = video->height;
  *fps = 25;
  ++gOpen;
  return video.release();
}

__attribute__((visibility("default"))) std::int32_t Reelmint_GetDuration(void* handle) {
  return static_cast<Video*>(handle)->durationMs;
}

__attribute__((visibility("default"))) std::int32_t Reelmint_ExtractFramesRange(void* handle, std::int32_t count,
                                                                                std::int32_t span, double,
                                                                                std::int32_t start) {
  auto* v = static_cast<Video*>(handle);
  gLastCount = count;
  gLastSpan = span;
  gLastStart = start;
  const std::int32_t n = count < v->frames ? count : v->frames;
  v->pixels.clear();
  for (std::int32_t i = 0; i < n; ++i) {
    std::vector<unsigned char> frame(std::size_t(v->width) * v->height * 4);
    for (std::size_t p = 0; p < frame.size(); p += 4) {
      frame[p] = static_cast<unsigned char>(i);
      frame[p + 1] = 0;
      frame[p + 2] = 255;
      frame[p + 3] = 255;
    }
    v->pixels.push_back(std::move(frame));
  }
  return n;
}

__attribute__((visibility("default"))) std::int32_t Reelmint_ExtractFrames(void* handle, std::int32_t count,
                                                                           std::int32_t span, double unused) {
  return Reelmint_ExtractFramesRange(handle, count, span, unused, -1);
}

__attribute__((visibility("default"))) const unsigned char* Reelmint_GetFramePixels(void* handle, std::int32_t index) {
  auto* v = static_cast<Video*>(handle);
  if (index == v->missing || index < 0 || index >= std::int32_t(v->pixels.size())) return nullptr;
  return v->pixels[std::size_t(index)].data();
}

__attribute__((visibility("default"))) std::int32_t Reelmint_GetFrameDelay(void*, std::int32_t index) {
  return 100 + index;
}

__attribute__((visibility("default"))) void Reelmint_Close(void* handle) {
  delete static_cast<Video*>(handle);
  --gOpen;
}

__attribute__((visibility("default"))) std::int32_t Reelmint_GetLastError() { return 7; }
__attribute__((visibility("default"))) std::int32_t Reelmint_GetLastHR() { return std::int32_t(0x80004005U); }

// Read back by the tests: the last extraction's count, span and start
// (-1 from the start), and the handles still open.
__attribute__((visibility("default"))) std::int32_t FakeReelmint_Last(std::int32_t what) {
  return what == 0 ? gLastCount : what == 1 ? gLastSpan : what == 2 ? gLastStart : gOpen;
}
}
