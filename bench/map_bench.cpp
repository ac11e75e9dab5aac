// The cost of one tick of each of the map window's four timers (a painted
// frame of the map is in painter_bench.cpp).
#include <benchmark/benchmark.h>

#include <memory>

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
