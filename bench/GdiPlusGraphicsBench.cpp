// Room painting's hot calls through the GDI+ graphics object, per call: a
// 44 x 44 prop, a whole 1024 x 768 background and a line of text, drawn onto
// a 1024 x 768 premultiplied buffer as a room frame is.
#include "graphics/GdiPlus.h"
#include "graphics/GdiPlusBitmap.h"
#include "graphics/GdiPlusFont.h"
#include "graphics/GdiPlusGraphics.h"
#include "graphics/GdiPlusRectF.h"
#include "graphics/GdiPlusSolidBrush.h"
#include "graphics/GdiPlusStringFormat.h"
#include "platform/gdiplus/GdiPlusLibrary.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

namespace {

using GdiPlusLibrary::Export;
using GdiPlusLibrary::Object;
using GdiPlusLibrary::Status;

// A picture whose pixels a GDI+ bitmap shares.
struct Picture {
  Picture(int width, int height, std::uint32_t fill) : image(width, height, QImage::Format_ARGB32_Premultiplied) {
    image.fill(fill);
    bitmap = std::make_unique<GdiPlusBitmap>(width, height, image.bytesPerLine(),
                                             GdiPlus::PixelFormat::Format32bppPARGB, image.bits());
  }
  QImage image;
  std::unique_ptr<GdiPlusBitmap> bitmap;
};

// The room buffer and its graphics object.
struct Frame {
  Frame() : buffer(1024, 768, 0xFF203040u), graphics(buffer.bitmap.get()) {}
  Picture buffer;
  GdiPlusGraphics graphics;
};

bool started() {
  static const bool ok = GdiPlus::Startup();
  return ok;
}

void BM_DrawProp44(benchmark::State& state) {
  if (!started()) state.SkipWithError("GDI+ did not start");
  Frame frame;
  Picture prop(44, 44, 0x80FF8000u);
  std::int64_t x = 0;
  for (auto _ : state) {
    x = (x + 37) % 980;
    benchmark::DoNotOptimize(
        frame.graphics.DrawImageI(prop.bitmap.get(), x, 300, 44, 44, 0, 0, 44, 44, GdiPlus::Unit::Pixel, nullptr));
  }
}
BENCHMARK(BM_DrawProp44);

void BM_DrawBackground1024x768(benchmark::State& state) {
  if (!started()) state.SkipWithError("GDI+ did not start");
  Frame frame;
  Picture background(1024, 768, 0xFF406080u);
  for (auto _ : state) {
    benchmark::DoNotOptimize(frame.graphics.DrawImageI(background.bitmap.get(), 0, 0, 1024, 768, 0, 0, 1024, 768,
                                                       GdiPlus::Unit::Pixel, nullptr));
  }
}
BENCHMARK(BM_DrawBackground1024x768)->Unit(benchmark::kMicrosecond);

const Export<Status(const char16_t*, void*, Object**)> CreateFontFamilyFromName{"GdipCreateFontFamilyFromName"};
const Export<Status(Object*)> DeleteFontFamily{"GdipDeleteFontFamily"};
const Export<Status(Object*, float, std::int32_t, std::int32_t, Object**)> CreateFont{"GdipCreateFont"};
const Export<Status(std::int32_t, std::int32_t, Object**)> CreateStringFormat{"GdipCreateStringFormat"};

// DejaVu Sans (the chat font's stand-in), 12 pixels high.
std::unique_ptr<GdiPlusFont> chatFont() {
  Object* family = nullptr;
  Object* font = nullptr;
  GdiPlusLibrary::Bind(CreateFontFamilyFromName)(u"DejaVu Sans", nullptr, &family);
  GdiPlusLibrary::Bind(CreateFont)(family, 12.0f, 0, 2, &font);
  GdiPlusLibrary::Bind(DeleteFontFamily)(family);
  return std::make_unique<GdiPlusFont>(reinterpret_cast<std::uintptr_t>(font), GdiPlus::Status::Ok);
}

void BM_DrawString(benchmark::State& state) {
  if (!started()) state.SkipWithError("GDI+ did not start");
  Frame frame;
  Object* format = nullptr;
  GdiPlusLibrary::Bind(CreateStringFormat)(0, 0, &format);
  const auto font = chatFont();
  const GdiPlusStringFormat gdiFormat(reinterpret_cast<std::uintptr_t>(format), GdiPlus::Status::Ok);
  const GdiPlusSolidBrush brush(0xFFFFFFFFu);
  const GdiPlusRectF layout(100, 100, 300, 40);
  const QString text = QStringLiteral("Hello there, how is the room?");
  for (auto _ : state) {
    benchmark::DoNotOptimize(frame.graphics.DrawsString(text, -1, font.get(), &layout, &gdiFormat, &brush));
  }
}
BENCHMARK(BM_DrawString)->Unit(benchmark::kMicrosecond);

void BM_MeasureString(benchmark::State& state) {
  if (!started()) state.SkipWithError("GDI+ did not start");
  Frame frame;
  const auto font = chatFont();
  const GdiPlusRectF layout(0, 0, 300, 40);
  GdiPlusRectF box;
  const QString text = QStringLiteral("Hello there, how is the room?");
  for (auto _ : state) {
    benchmark::DoNotOptimize(frame.graphics.MeasureString(text, -1, font.get(), &layout, nullptr, &box));
  }
}
BENCHMARK(BM_MeasureString)->Unit(benchmark::kMicrosecond);

}  // namespace
