// The intro clip's decode-and-scale cost per frame, set against the time one
// frame stays on the screen: the player keeps up while the first is the
// smaller.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "assets/intro_movie.h"
#include "platform/mci.h"

namespace {

// Shows nothing and never waits: what is left of a play is decoding and scaling.
struct CountingHost : forms::MovieHost {
    // frames counts every showMovieFrame call; firstAt and secondAt hold the clock at the first
    // and second frame, and stay -1 until those frames arrive.
    int frames = 0;
    double firstAt = -1, secondAt = -1;
    bool windowExists(std::uintptr_t) override { return true; }
    void showMovieFrame(std::uintptr_t, int, int, int, int, const forms::Picture&) override {
        if (frames == 0) firstAt = clock;
        if (frames == 1) secondAt = clock;
        ++frames;
    }
    void clearMovieFrame(std::uintptr_t) override {}
    double nowMs() override { return clock; }
    // The clock jumps to the asked time instead of sleeping, so the play's own waits cost no real
    // time.
    void waitUntil(double ms) override { clock = ms; }
    double clock = 0;
};

void BM_IntroDecodeAndScale(benchmark::State& state) {
    // The process number in the folder name keeps two runs at once from writing the same clip.
    const auto dir = std::filesystem::temp_directory_path() / ("torvask bench " + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string clip = (dir / "IntroGame.avi").string();
    if (!writeIntroMovie(clip)) {
        state.SkipWithError("cannot write the intro clip");
        return;
    }
    char shortPath[260];
    // n is the length of the short path written into the buffer, and only that many characters go
    // into the open command.
    std::uint32_t n = forms::GetShortPathNameA(clip.c_str(), shortPath, sizeof shortPath);
    const std::string open = "Open " + std::string(shortPath, n) + " type AVIVideo alias AVIFile parent 1 style 1073741824";

    CountingHost host;
    forms::setMovieHost(&host);
    double playSeconds = 0;
    long frames = 0;
    double intervalMs = 0;
    for (auto _ : state) {
        // Reset per iteration so the counts and times belong to one play; the installed pointer
        // still points at this same object.
        host = CountingHost();
        forms::mciSendStringA(open.c_str(), nullptr, 0, 0);
        forms::mciSendStringA("put AVIFile window at 0 0 721 593", nullptr, 0, 0);
        auto start = std::chrono::steady_clock::now();
        // With wait the call returns only after the last frame, and since waits are instant the
        // measured time is all decoding and scaling.
        if (forms::mciSendStringA("Play AVIFile wait", nullptr, 0, 0) != 0) state.SkipWithError("the clip did not play");
        playSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        forms::mciSendStringA("Close AVIFile", nullptr, 0, 0);
        frames += host.frames;
        // The interval comes from the clip's clock, not real time, so every iteration gives the
        // same value and the last one stands.
        intervalMs = host.secondAt - host.firstAt;
    }
    forms::setMovieHost(nullptr);
    std::filesystem::remove_all(dir);

    // For example, 0.5 s of playing over 50 frames is 10 ms a frame; against a 40 ms interval
    // cost_per_interval is 0.25, and any value below 1 keeps up.
    const double costMs = frames > 0 ? 1000.0 * playSeconds / double(frames) : 0;
    state.counters["decode_scale_ms_per_frame"] = costMs;
    state.counters["frame_interval_ms"] = intervalMs;
    state.counters["cost_per_interval"] = intervalMs > 0 ? costMs / intervalMs : 0;
}
BENCHMARK(BM_IntroDecodeAndScale)->Unit(benchmark::kMillisecond);

}  // namespace
