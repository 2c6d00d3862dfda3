// Room painting: a whole 800 x 600 frame with 50 occupants wearing 9 props
// each, at 100 % and 200 %, a frame of one dirty rectangle, and the dirty
// list's bookkeeping.
#include "graphics/GdiPlus.h"
#include "graphics/MyPicture.h"
#include "props/PropInfo.h"
#include "props/PropM.h"
#include "room/Main.h"
#include "room/TheRoom.h"
#include "room/UserInfo.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::shared_ptr<MyPicture> solid(int width, int height, QRgb colour) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(colour);
  return std::make_shared<MyPicture>(image, MyPicture::PixelFormat32bppPARGB);
}

// The shown room: an 800 x 600 background, 50 occupants with 9 worn props
// each and 10 loose props.
std::shared_ptr<TheRoom> typicalRoom(float zoom) {
  static const bool started = GdiPlus::Startup();
  (void)started;
  Main* main = Main::instance();
  for (const auto& old : main->roomarray)
    if (old) old->Destroy();
  main->roomarray.clear();
  auto room = std::make_shared<TheRoom>();
  main->roomarray.push_back(room);
  main->currentroom = room;
  room->error = false;
  room->zoom = zoom;
  room->LoadBackgroundPic(solid(800, 600, 0xFF3070A0), false, QString());
  PropM::prop.clear();
  for (int p = 0; p < 9; ++p) {
    auto prop = std::make_shared<PropInfo>(100 + p, quint32(p), 21, 21, 0, solid(44, 44, 0x80FF0000 + QRgb(p)));
    prop->fadein = PropInfo::kFadedIn;
    PropM::prop.push_back(prop);
  }
  for (int i = 0; i < 50; ++i) {
    auto u = std::make_shared<UserInfo>();
    u->parentroom = room;
    u->userid = i + 1;
    u->x = 40 + (i % 10) * 75;
    u->y = 60 + (i / 10) * 110;
    for (int p = 0; p < 9; ++p) u->props.push_back(PropM::prop[std::size_t(p)]);
    room->user.push_back(u);
    room->userLayered.push_back(u);
  }
  for (int i = 0; i < 10; ++i) {
    room->loosepropsid.push_back(100 + i % 9);
    room->loosepropscrc.push_back(0);
    room->loosepropsx.push_back(30 + i * 70);
    room->loosepropsy.push_back(520);
  }
  return room;
}

void BM_FullFrame(benchmark::State& state) {
  const auto room = typicalRoom(float(state.range(0)) / 100.0F);
  for (auto _ : state) room->forceRoomRepaintNow();
}
BENCHMARK(BM_FullFrame)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_DirtyRectangleFrame(benchmark::State& state) {
  const auto room = typicalRoom(1.0F);
  for (auto _ : state) {
    room->paintrect(300, 200, 44, 44, false);
    room->PAINTnow();
  }
}
BENCHMARK(BM_DirtyRectangleFrame)->Unit(benchmark::kMicrosecond);

void BM_PaintRectBurst(benchmark::State& state) {
  const auto room = typicalRoom(1.0F);
  for (auto _ : state) {
    for (int i = 0; i < 5; ++i) room->paintrect(i * 37, i * 23, 44, 44, false);
    benchmark::DoNotOptimize(room->CheckRects(100, 100, 44, 44, qint64(room->PAINTrects.size()) - 1));
    room->PAINTrects.assign(1, 0);
  }
}
BENCHMARK(BM_PaintRectBurst);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
