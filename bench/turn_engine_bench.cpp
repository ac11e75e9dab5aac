// The cost of one tick of the battle's turn engine and of one spell (a
// painted frame of the battle is in painter_bench.cpp).
#include <benchmark/benchmark.h>

#include <memory>

#include "battle/battle.h"
#include "platform/headless/headless_backend.h"
#include "platform/runtime.h"

namespace {

using torvask::BATTLE;

struct BattleRun {
    forms::Runtime runtime{std::make_unique<forms::HeadlessBackend>()};
    BATTLE& battle = forms::window<BATTLE>();
};

// The hero's turn: the health copied into the bar, the victory test.
void BM_EngineWaits(benchmark::State& state) {
    BattleRun run;
    for (auto _ : state) run.battle.Timer3_Timer();
}
BENCHMARK(BM_EngineWaits)->Name("BattleTick/Timer3_heros_turn");

// The monster's turn: a reseed and a draw, the blow logged, the bar and the
// health lowered, the fireball thrown. The hero's health and the turn flag
// are put back each time, so every tick plays a blow and none is a defeat.
void BM_MonstersTurn(benchmark::State& state) {
    BattleRun run;
    for (auto _ : state) {
        run.battle.Label3.Caption = "100";
        run.battle.xod.Caption = "1";
        run.battle.Timer3_Timer();
    }
}
BENCHMARK(BM_MonstersTurn)->Name("BattleTick/Timer3_monsters_turn");

void BM_Timer4(benchmark::State& state) {
    BattleRun run;
    for (auto _ : state) run.battle.Timer4_Timer();
}
BENCHMARK(BM_Timer4)->Name("BattleTick/Timer4_cap");

// The electric ball, the spell with the most steps, on a monster it never
// kills: the turn, the mana and the monster's health are put back each time.
void BM_ElectricBall(benchmark::State& state) {
    BattleRun run;
    for (auto _ : state) {
        run.battle.xod.Caption = "0";
        run.battle.mp.value = 90;
        run.battle.Label4.Caption = "91";
        run.battle.Image3_Click();
    }
}
BENCHMARK(BM_ElectricBall)->Name("BattleAction/Image3_electric_ball");

}  // namespace
