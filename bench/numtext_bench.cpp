// Captions are converted on every use, so these conversions run on every
// timer tick. The C library's strtod and snprintf stand beside ours for scale.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/numtext.h"

namespace {

// The same text is read on every iteration; DoNotOptimize keeps the result, so the conversion
// cannot be dropped.
template <typename Read>
void readCaption(benchmark::State& state, const std::string& text, Read read) {
    for (auto _ : state) benchmark::DoNotOptimize(read(text));
}

template <typename Value, typename Write>
void writeCaption(benchmark::State& state, Value value, Write write) {
    for (auto _ : state) {
        // Passing the value through DoNotOptimize first keeps the compiler from treating it as a
        // known constant and folding the conversion away.
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(write(value));
    }
}

// Each function is wrapped in a lambda so that it goes to the template as a single callable.
const auto toDouble = [](const std::string& text) { return forms::toDouble(text); };
const auto toSingle = [](const std::string& text) { return forms::toSingle(text); };
const auto strtod = [](const std::string& text) { return std::strtod(text.c_str(), nullptr); };
BENCHMARK_CAPTURE(readCaption, toDouble_10000, "10000", toDouble);
BENCHMARK_CAPTURE(readCaption, toSingle_13_06, "13.06", toSingle);
BENCHMARK_CAPTURE(readCaption, strtod_10000, "10000", strtod);

BENCHMARK_CAPTURE(writeCaption, str_10000, 10000.0, [](double v) { return forms::str(v); });
BENCHMARK_CAPTURE(writeCaption, str_13_06f, 13.06f, [](float v) { return forms::str(v); });
BENCHMARK_CAPTURE(writeCaption, strWithBlank_1280, 1280.0,
                  [](double v) { return forms::strWithBlank(v); });
// The float is widened to double for %.9g, as the C library's counterpart to str; snprintf's
// returned count is what DoNotOptimize keeps.
BENCHMARK_CAPTURE(writeCaption, snprintf_13_06f, 13.06f, [](float v) {
    char text[32];
    return std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));
});

}  // namespace
