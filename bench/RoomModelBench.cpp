// The room model's per-paint and per-move work: the pin order check that
// every paint of a room with pinned spots runs, and the layering of the
// occupants by height after each move.
#include "room/DoorInfo.h"
#include "room/TheRoom.h"
#include "room/UserInfo.h"

#include <benchmark/benchmark.h>

namespace {

void BM_DoorPinsOutOfOrder(benchmark::State& state) {
  const auto room = std::make_shared<TheRoom>();
  for (qint64 i = 0; i < state.range(0); ++i) {
    auto spot = std::make_shared<DoorInfo>();
    spot->pinLayer = qint8(i < 10 ? -1 : i >= state.range(0) - 10 ? 1 : 0);
    room->door.push_back(spot);
  }
  for (auto _ : state) benchmark::DoNotOptimize(room->DoorPinsOutOfOrder());
}
BENCHMARK(BM_DoorPinsOutOfOrder)->Arg(50)->Arg(500);

void BM_AutoLayerUser(benchmark::State& state) {
  const auto room = std::make_shared<TheRoom>();
  room->autouserlayer = true;
  for (qint64 i = 0; i < state.range(0); ++i) {
    auto occupant = std::make_shared<UserInfo>();
    occupant->y = (i * 7919) % 384;
    room->user.push_back(occupant);
  }
  for (auto _ : state) {
    room->autoLayerUser();
    benchmark::DoNotOptimize(room->userLayered.data());
  }
}
BENCHMARK(BM_AutoLayerUser)->Arg(20)->Arg(100);

}  // namespace
