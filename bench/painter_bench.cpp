// The painter's cost for a whole 1024 x 768 frame, set against one copy of a
// full-screen texture measured in the same run: the counter frame_per_copy
// says how many such copies a frame costs. Both use SDL's surface blits, the
// ones the screen is painted with.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <memory>

#include "art/monster.h"
#include "battle/battle.h"
#include "map/form1.h"
#include "platform/damage.h"
#include "platform/fonts.h"
#include "platform/headless/headless_backend.h"
#include "platform/painter.h"
#include "platform/runtime.h"
#include "state/pic.h"
#include "town/city.h"
#include "support/showcase.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kWidth = 1024, kHeight = 768;

// Microseconds for one copy of an opaque full-screen picture to a screen.
double fullScreenCopyMicros() {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(picture, nullptr, 0xFF336699u);
    SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
    constexpr int copies = 200;
    auto start = Clock::now();
    for (int i = 0; i < copies; ++i) {
        SDL_BlitSurface(picture, nullptr, target, nullptr);
        benchmark::DoNotOptimize(target->pixels);
    }
    double micros = std::chrono::duration<double, std::micro>(Clock::now() - start).count() / copies;
    SDL_FreeSurface(picture);
    SDL_FreeSurface(target);
    return micros;
}

// Paints frames of the runtime's screen, with the textures made beforehand,
// and counts them against full-screen copies.
void framesAgainstCopies(benchmark::State& state, forms::Runtime& runtime) {
    forms::SoftwareScreen screen(kWidth, kHeight);
    screen.painter().paintScreen(runtime);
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

struct Screen {
    forms::Runtime runtime{std::make_unique<forms::HeadlessBackend>()};
    Screen() {
        runtime.appPath = TORVASK_GAME_DIR;
        runtime.changeDisplayMode(kWidth, kHeight);
        forms::fonts::installTextMeasure();
    }
};

void BM_EveryKind(benchmark::State& state) {
    Screen screen;
    forms::window<showcase::Showcase>().Show();
    framesAgainstCopies(state, screen.runtime);
}
BENCHMARK(BM_EveryKind)->Name("PainterFrame/EveryKind")->Unit(benchmark::kMicrosecond);

// The map as the player first sees it, with the pictures the loading screen gives.
torvask::Form1& mapAsLoaded() {
    auto& map = forms::window<torvask::Form1>();
    map.Picture4.Left = 120;
    map.Picture4.Top = 120;
    map.P1.Picture = forms::window<torvask::pic>().d1.Picture;
    forms::Picture monster(torvask::art::paintMapMonster());
    for (int n = 1; n <= 10; ++n) map.mob(n).Picture = monster;
    map.Show();
    return map;
}

void BM_Map(benchmark::State& state) {
    Screen screen;
    mapAsLoaded();
    framesAgainstCopies(state, screen.runtime);
}
BENCHMARK(BM_Map)->Name("PainterFrame/Map")->Unit(benchmark::kMicrosecond);

// The map left alone, frame after frame as the game paints them: only what
// changed, and on the idle map that is the minimap frame's crawling border.
// painted_share is the frame's painted area against the whole screen.
void BM_IdleMap(benchmark::State& state) {
    Screen screen;
    mapAsLoaded();
    forms::SoftwareScreen painted(kWidth, kHeight);
    forms::ScreenDamage damage;
    painted.painter().paintScreen(screen.runtime, damage.collect(screen.runtime));
    screen.runtime.advance(2);  // the read-out shows the hero's place
    painted.painter().paintScreen(screen.runtime, damage.collect(screen.runtime));
    const double copy = fullScreenCopyMicros();
    double painting = 0, area = 0, collecting = 0;
    for (auto _ : state) {
        screen.runtime.advance(1);
        auto start = Clock::now();
        const std::vector<forms::PixelRect> areas = damage.collect(screen.runtime);
        auto mid = Clock::now();
        collecting += std::chrono::duration<double, std::micro>(mid - start).count();
        painted.painter().paintScreen(screen.runtime, areas);
        painting += std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        for (const forms::PixelRect& r : areas) area += double(r.w) * double(r.h);
    }
    const double frames = double(state.iterations());
    state.counters["frame_us"] = painting / frames;
    state.counters["frame_per_copy"] = painting / frames / copy;
    state.counters["collect_us"] = collecting / frames;
    state.counters["painted_share"] = area / frames / (double(kWidth) * kHeight);
}
BENCHMARK(BM_IdleMap)->Name("PainterFrame/IdleMap")->Unit(benchmark::kMicrosecond);

// A battle over the map a few turns in: the shield up, the hero's ball and
// the monster's fireball in flight, four lines in the log.
void BM_Battle(benchmark::State& state) {
    Screen screen;
    mapAsLoaded();
    auto& battle = forms::window<torvask::BATTLE>();
    battle.Show();
    battle.Image8_Click();
    battle.Timer3_Timer();
    battle.mp.value = 100;
    battle.Image3_Click();
    battle.Timer3_Timer();
    framesAgainstCopies(state, screen.runtime);
}
BENCHMARK(BM_Battle)->Name("PainterFrame/Battle")->Unit(benchmark::kMicrosecond);

// The town in front of the map, as the gate opens it.
void BM_Town(benchmark::State& state) {
    Screen screen;
    forms::window<torvask::Form1>().Show();
    forms::window<torvask::City>().Show();
    framesAgainstCopies(state, screen.runtime);
}
BENCHMARK(BM_Town)->Name("PainterFrame/Town")->Unit(benchmark::kMicrosecond);

// The shop opened from the town's market, on "Магия" at the list's end.
void BM_Shop(benchmark::State& state) {
    Screen screen;
    forms::window<torvask::Form1>().Show();
    auto& town = forms::window<torvask::City>();
    town.Show();
    town.Image6_Click();
    framesAgainstCopies(state, screen.runtime);
}
BENCHMARK(BM_Shop)->Name("PainterFrame/Shop")->Unit(benchmark::kMicrosecond);

}  // namespace
