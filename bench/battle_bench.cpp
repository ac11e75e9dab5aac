// The battle's spell animations read one frame file on the tick that shows
// it, on a timer of 10 ms: the counter `pct10ms` is that tick's share of its
// interval, in per cent.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "platform/headless/headless_backend.h"
#include "platform/image.h"
#include "platform/runtime.h"

namespace {

constexpr double kIntervalMicros = 10000;

// Runs `tick` for the benchmark's iterations and sets the counter.
template <class Tick>
void ticksAgainstInterval(benchmark::State& state, Tick tick) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) tick();
    const double micros = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    state.counters["pct10ms"] = 100 * micros / double(state.iterations()) / kIntervalMicros;
}

void BM_LoadSpellFrame(benchmark::State& state) {
    forms::Runtime runtime(std::make_unique<forms::HeadlessBackend>());
    const std::string path = std::string(TORVASK_GAME_DIR) + "/animation/Lech/1.bmp";
    ticksAgainstInterval(state, [&] { benchmark::DoNotOptimize(forms::LoadPicture(path)); });
}
BENCHMARK(BM_LoadSpellFrame)->Name("SpellFrame/LoadPicture")->Unit(benchmark::kMicrosecond);

}  // namespace
