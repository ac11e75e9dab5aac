// The cost of the map window's first touch, which the loading screen makes
// in one tick, and of one tick of each of its four timers (a painted frame of
// the map is in painter_bench.cpp).
#include <benchmark/benchmark.h>

#include <memory>

#include "art/map_pictures.h"
#include "map/form1.h"
#include "platform/headless/headless_backend.h"
#include "platform/runtime.h"

namespace {

using torvask::Form1;

struct MapRun {
    forms::HeadlessBackend* backend;
    forms::Runtime runtime;
    Form1& map;
    MapRun() : MapRun(std::make_unique<forms::HeadlessBackend>()) {}
    explicit MapRun(std::unique_ptr<forms::HeadlessBackend> b)
        : backend(b.get()), runtime(std::move(b)), map(forms::window<Form1>()) {
        map.Picture4.Left = 120;
        map.Picture4.Top = 120;
    }
};

// The first touch of the map window: its design pictures painted, the world
// under the layout picture and the minimap among them, and its controls
// built. The pictures are shared once painted, so each iteration paints them
// afresh, as the program's first touch does, and builds the window on a
// fresh runtime.
void BM_FirstTouch(benchmark::State& state) {
    using namespace torvask::art;
    const forms::Picture world = worldMap();  // what paintLayoutMap and paintMinimap start from
    for (auto _ : state) {
        for (auto paint : {paintWorldMap, paintLayoutMap, paintMinimap, paintHumansCastle, paintFrameLeft, paintFrameTop,
                           paintFrameBottom, paintFrameCornerTop, paintFrameCornerBottom, paintWallSide, paintWallEdge,
                           paintWallCorner, paintPanel, paintIcon, paintIconSmall, paintCursor})
            benchmark::DoNotOptimize(paint().pixels.data());
        forms::Runtime runtime(std::make_unique<forms::HeadlessBackend>());
        benchmark::DoNotOptimize(&forms::window<Form1>());
    }
}
BENCHMARK(BM_FirstTouch)->Name("MapWindow/FirstTouch")->Unit(benchmark::kMillisecond);

// Respawn of ten countdowns and a step on every tick: with up and down held
// at the top row the hero swings between two rows for ever.
void BM_TimeGo(benchmark::State& state) {
    MapRun run;
    run.map.P1.Top = 190;
    run.map.UP1.Caption = "Down";
    run.map.DOWN1.Caption = "Down";
    for (auto _ : state) run.map.TimeGo_Timer();
}
BENCHMARK(BM_TimeGo)->Name("MapTick/TimeGo_walking");

// The cursor in mid-screen: the read-out and the four band tests.
void BM_Timer1(benchmark::State& state) {
    MapRun run;
    run.backend->cursorX = 500;
    run.backend->cursorY = 400;
    for (auto _ : state) run.map.Timer1_Timer();
}
BENCHMARK(BM_Timer1)->Name("MapTick/Timer1_scrolling");

void BM_Timer2(benchmark::State& state) {
    MapRun run;
    for (auto _ : state) run.map.Timer2_Timer();
}
BENCHMARK(BM_Timer2)->Name("MapTick/Timer2_frame");

// The hero at his design place: all 35 zones tested, none holds.
void BM_Timer3(benchmark::State& state) {
    MapRun run;
    for (auto _ : state) run.map.Timer3_Timer();
}
BENCHMARK(BM_Timer3)->Name("MapTick/Timer3_zones");

}  // namespace
