// From the program's start to the first painted frame of the start-up window:
// the runtime, the start-up window with its load handler (which creates the
// hero record and switches the display), and one painted screen. The first
// run in the process is cold (fonts opened, texts rasterised); later runs
// show the steady cost. The counter quanta sets it against one 1/64 s tick.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <memory>
#include <string>

#include "platform/image.h"

#include "platform/headless/headless_backend.h"
#include "platform/painter.h"
#include "platform/runtime.h"
#include "startup/start.h"

namespace {

void firstFrameOfStart() {
    forms::Runtime runtime(std::make_unique<forms::HeadlessBackend>());
    runtime.dispatch(nullptr, [] { forms::window<torvask::Start>(); });
    forms::SoftwareScreen screen(runtime.displayMode().width, runtime.displayMode().height);
    screen.painter().paintScreen(runtime);
    benchmark::DoNotOptimize(screen.surface().pixels);
}

void BM_StartToFirstFrame(benchmark::State& state) {
    double millis = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        firstFrameOfStart();
        millis += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["quanta"] = millis / double(state.iterations()) / forms::Runtime::kQuantumMs;
}
BENCHMARK(BM_StartToFirstFrame)->Name("StartToFirstFrame/Cold")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartToFirstFrame)->Name("StartToFirstFrame/Warm")->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The loading screen's tick 15: reading the map picture from the program folder.
void BM_LoadMapPicture(benchmark::State& state) {
    forms::Runtime runtime(std::make_unique<forms::HeadlessBackend>());
    const std::string path = std::string(TORVASK_GAME_DIR) + "/Images/map.bmp";
    for (auto _ : state) benchmark::DoNotOptimize(forms::LoadPicture(path));
}
BENCHMARK(BM_LoadMapPicture)->Name("LoadPicture/MapBmp")->Unit(benchmark::kMillisecond);

}  // namespace
