// The cost of one tick of each of the map window's four timers, and the
// painter's cost for one whole frame of the map window set against one
// full-screen texture copy on the same kind of renderer.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

#include "art/monster.h"
#include "map/form1.h"
#include "platform/headless/headless_backend.h"
#include "platform/painter.h"
#include "platform/runtime.h"
#include "state/pic.h"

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

// A 1024 x 768 screen in memory with SDL's software renderer, the renderer
// the tests paint with.
struct SoftwareTarget {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1024, 768, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    SoftwareTarget() {
        if (!renderer) throw std::runtime_error(SDL_GetError());
    }
    ~SoftwareTarget() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

// The map as the player first sees it: the hero, the map picture and the
// monsters given as the loading screen gives them.
void BM_MapFrame(benchmark::State& state) {
    MapRun run;
    run.map.P1.Picture = forms::window<torvask::pic>().d1.Picture;
    forms::Picture monster(torvask::art::paintMapMonster());
    for (int n = 1; n <= 10; ++n) run.map.mob(n).Picture = monster;
    SoftwareTarget target;
    forms::Painter painter(target.renderer);
    painter.paintWindow(run.map, true, 0, 0);  // textures made once
    SDL_RenderFlush(target.renderer);
    for (auto _ : state) {
        painter.paintWindow(run.map, true, 0, 0);
        SDL_RenderFlush(target.renderer);
    }
}
BENCHMARK(BM_MapFrame)->Name("MapFrame/PainterWholeWindow")->Unit(benchmark::kMicrosecond);

void BM_FullScreenCopy(benchmark::State& state) {
    SoftwareTarget target;
    // An opaque picture, as every picture of the map is.
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 1024, 768, 32, SDL_PIXELFORMAT_RGB888);
    SDL_FillRect(picture, nullptr, 0x336699u);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(target.renderer, picture);
    for (auto _ : state) {
        SDL_RenderCopy(target.renderer, texture, nullptr, nullptr);
        SDL_RenderFlush(target.renderer);
    }
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(picture);
}
BENCHMARK(BM_FullScreenCopy)->Name("MapFrame/FullScreenTextureCopy")->Unit(benchmark::kMicrosecond);

}  // namespace
