// The cost of the runtime's own work per tick: one timer tick dispatched to
// an empty handler, and a quantum with the map's four 1 ms timers.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/headless/headless_backend.h"
#include "platform/runtime.h"

namespace {

struct Ticking : forms::Form {
    forms::Timer Timer1, Timer2, Timer3, Timer4;
    explicit Ticking(int timers = 1) {
        forms::Timer* all[] = {&Timer1, &Timer2, &Timer3, &Timer4};
        const char* names[] = {"Timer1", "Timer2", "Timer3", "Timer4"};
        for (int i = 0; i < 4; ++i) {
            place(*all[i], names[i], 1, i < timers);
            all[i]->Tick = [] {};
        }
    }
};
struct OneTimer : Ticking {
    OneTimer() : Ticking(1) {}
};
struct FourTimers : Ticking {
    FourTimers() : Ticking(4) {}
};

template <class F>
void BM_QuantumOfTimers(benchmark::State& state) {
    forms::Runtime runtime(std::make_unique<forms::HeadlessBackend>());
    forms::window<F>();
    for (auto _ : state) runtime.advance(1);
}
BENCHMARK(BM_QuantumOfTimers<OneTimer>)->Name("TimerTick/EmptyHandler");
BENCHMARK(BM_QuantumOfTimers<FourTimers>)->Name("TimerTick/FourEmptyHandlers");

}  // namespace
