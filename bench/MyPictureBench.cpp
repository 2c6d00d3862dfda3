// A room frame's background through the picture and drawing surface: a
// whole 1024 x 768 background drawn into the room buffer, plainly and with
// a colour matrix (a brightness and saturation adjustment, as room
// painting sets on pictures before every draw), and a 44 x 44 prop with and
// without its matrix.
#include "graphics/FrameworkGraphics.h"
#include "graphics/GdiPlus.h"
#include "graphics/MyGraphics.h"
#include "graphics/MyPicture.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

bool started() {
  static const bool ok = GdiPlus::Startup();
  return ok;
}

// The room buffer: a premultiplied framework picture and the surface over it.
struct RoomBuffer {
  RoomBuffer() : image(1024, 768, QImage::Format_ARGB32_Premultiplied), context(image), surface(&context) {
    image.fill(0xFF000000u);
  }
  QImage image;
  FrameworkGraphics context;
  MyGraphics surface;
};

std::shared_ptr<MyPicture> picture(int width, int height) {
  QImage pixels(width, height, QImage::Format_ARGB32);
  pixels.fill(0xFF406080u);
  auto made = std::make_shared<MyPicture>(pixels, MyPicture::PixelFormat32bppARGB);
  made->ConvertToPARGB();
  return made;
}

void drawn(benchmark::State& state, int width, int height, bool adjusted) {
  if (!started()) state.SkipWithError("GDI+ did not start");
  RoomBuffer room;
  const auto background = picture(width, height);
  if (adjusted) {
    background->Brightness(0.1F);
    background->Saturation(0.5F);
  }
  for (auto _ : state) {
    // Room painting sets the same values again before every draw.
    if (adjusted) background->Brightness(0.1F);
    room.surface.DrawPicture(true, background.get(), 0, 0, 0, 0, 0, 0, 0, 0);
  }
}

void BM_RoomBackground(benchmark::State& state) { drawn(state, 1024, 768, false); }
void BM_RoomBackgroundWithColourMatrix(benchmark::State& state) { drawn(state, 1024, 768, true); }
void BM_Prop44(benchmark::State& state) { drawn(state, 44, 44, false); }
void BM_Prop44WithColourMatrix(benchmark::State& state) { drawn(state, 44, 44, true); }

BENCHMARK(BM_RoomBackground)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoomBackgroundWithColourMatrix)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Prop44)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Prop44WithColourMatrix)->Unit(benchmark::kMicrosecond);

}  // namespace
