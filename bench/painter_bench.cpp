// The painter's cost for a whole 1024 x 768 frame, set against one copy of a
// full-screen texture measured in the same run: the counter frame_per_copy
// says how many such copies a frame costs. Both use SDL's software renderer,
// the one the screen is painted with.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <memory>

#include "map/form1.h"
#include "platform/fonts.h"
#include "platform/headless/headless_backend.h"
#include "platform/painter.h"
#include "platform/runtime.h"
#include "support/showcase.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kWidth = 1024, kHeight = 768;

// Microseconds for one copy of an opaque full-screen texture to a screen.
double fullScreenCopyMicros() {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kWidth, kHeight);
    std::vector<std::uint32_t> pixels(std::size_t(kWidth) * kHeight, 0xFF336699u);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), kWidth * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    constexpr int copies = 200;
    auto start = Clock::now();
    for (int i = 0; i < copies; ++i) {
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderFlush(renderer);
    }
    double micros = std::chrono::duration<double, std::micro>(Clock::now() - start).count() / copies;
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    return micros;
}

template <class Window>
void BM_Frame(benchmark::State& state) {
    forms::Runtime runtime(std::make_unique<forms::HeadlessBackend>());
    runtime.appPath = TORVASK_GAME_DIR;
    runtime.changeDisplayMode(kWidth, kHeight);
    forms::fonts::installTextMeasure();
    forms::window<Window>().Show();
    forms::SoftwareScreen screen(kWidth, kHeight);
    screen.painter().paintScreen(runtime);  // the textures, made once

    const double copy = fullScreenCopyMicros();
    double painting = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        screen.painter().paintScreen(runtime);
        benchmark::DoNotOptimize(screen.surface().pixels);
        painting += std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    }
    const double frame = painting / double(state.iterations());
    state.counters["copy_us"] = copy;
    state.counters["frame_us"] = frame;
    state.counters["frame_per_copy"] = frame / copy;
}
BENCHMARK(BM_Frame<showcase::Showcase>)->Name("PainterFrame/EveryKind")->Unit(benchmark::kMicrosecond);

// The map as the loading screen leaves it.
struct Map : torvask::Form1 {
    Map() {
        Picture4.Left = 120;
        Picture4.Top = 120;
    }
};
BENCHMARK(BM_Frame<Map>)->Name("PainterFrame/Map")->Unit(benchmark::kMicrosecond);

}  // namespace
