// The peak resident memory of the game's road with no video (intro, menu,
// loading, the map, the about box, a battle, the town and its shop), painted
// as the real window paints it, run in a process of its own so that nothing
// of this one counts.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <stdexcept>

extern char** environ;

namespace {

void BM_RoadPeakMemory(benchmark::State& state) {
    double peakMiB = 0;
    for (auto _ : state) {
        char* argv[] = {const_cast<char*>(TORVASK_ROAD), nullptr};
        pid_t child = 0;
        if (posix_spawn(&child, TORVASK_ROAD, nullptr, nullptr, argv, environ) != 0) {
            state.SkipWithError("cannot start the road");
            return;
        }
        int status = 0;
        rusage usage{};
        if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the road did not end well");
            return;
        }
        peakMiB = double(usage.ru_maxrss) / 1024.0;  // KiB on Linux
    }
    state.counters["peak_rss_mib"] = peakMiB;
}
BENCHMARK(BM_RoadPeakMemory)->Name("Road/PeakMemory")->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
