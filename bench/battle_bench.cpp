// The battle's spell animations run on timers of 10 ms and read a frame from
// its file on the tick that shows it. The counter `pct10ms` is one tick's
// share of that interval, in per cent: a tick that loads its frame, and one
// between frames that only counts.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "battle/battle.h"
#include "platform/headless/headless_backend.h"
#include "platform/runtime.h"

namespace {

using torvask::BATTLE;

constexpr double kIntervalMicros = 10000;

// The heal's tick `count`, again and again, in an open battle.
void BM_HealTick(benchmark::State& state, int count) {
    forms::Runtime runtime(std::make_unique<forms::HeadlessBackend>());
    runtime.appPath = TORVASK_GAME_DIR;
    BATTLE& battle = forms::window<BATTLE>();
    int& tick = BATTLE::Att1Tick.get();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        tick = count - 1;
        battle.att1_Timer();
    }
    const double micros = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    state.counters["pct10ms"] = 100 * micros / double(state.iterations()) / kIntervalMicros;
}
BENCHMARK_CAPTURE(BM_HealTick, loads, 1)->Name("AnimationTick/att1_loadsItsFrame")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HealTick, between, 2)->Name("AnimationTick/att1_betweenFrames")->Unit(benchmark::kMicrosecond);

}  // namespace
