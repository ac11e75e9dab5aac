// The battle's animations: the frames each spell plays on the hero, the two
// balls that fly up to the monster and the monster's fireball falling on the
// hero. Each runs on a timer of its own, counts its ticks and stops itself;
// the battle never waits for them.
#include <span>
#include <string>

#include "battle/battle.h"
#include "platform/numtext.h"
#include "platform/runtime.h"
#include "state/pic1.h"

namespace torvask {

using namespace forms;

namespace {

// The heal runs its eight frames forwards and, without repeating the eighth,
// back to the first; the hero's own picture comes back at tick 75.
constexpr BATTLE::FrameAt kHealFrames[] = {
    {1, 1},  {5, 2},  {10, 3}, {15, 4}, {20, 5}, {25, 6}, {30, 7}, {35, 8},
    {40, 7}, {45, 6}, {50, 5}, {55, 4}, {60, 3}, {65, 2}, {70, 1},
};
constexpr int kHealEnd = 75;

constexpr BATTLE::FrameAt kShieldFrames[] = {{1, 1}, {5, 2}, {10, 3}, {15, 4}};
constexpr int kShieldEnd = 20;

// A ball's last frame stays on the hero until the ball stops.
constexpr BATTLE::FrameAt kElectricBallFrames[] = {{1, 1}, {5, 2}, {10, 3}};
constexpr BATTLE::FrameAt kEnergyBallFrames[] = {{1, 1}, {5, 2}, {10, 3}, {15, 4}};

// A ball stops once its timer has counted this many ticks and it stands at
// or above the stop line, just inside the monster's picture.
constexpr int kBallMinTicks = 20;
constexpr float kBallStopTop = 3000;
constexpr float kBallStep = 100;  // twips a tick, up for the hero's balls, down for the monster's

// The monster's fireball stops where it reaches the hero.
constexpr float kFireballStopTop = 7680;

}  // namespace

RunValue<int> BATTLE::Att1Tick, BATTLE::Att2Tick, BATTLE::Att3Tick, BATTLE::Att4Tick, BATTLE::Timer2Tick;

// A frame is read from its file at the tick that shows it: nothing is kept.
// A missing or broken file is not caught and ends the game, naming it.
void BATTLE::showFrameAt(int tick, art::SpellFrames spell, std::span<const FrameAt> frames) {
    for (const FrameAt& frame : frames)
        if (frame.tick == tick) Image1.Picture = LoadPicture(AppPath() + "/" + art::spellFrameFile(spell, frame.frame));
}

void BATTLE::showHero() { Image1.Picture = window<pic1>().Image1.Picture; }

void BATTLE::frameTick(Timer& timer, RunValue<int>& counter, art::SpellFrames spell, std::span<const FrameAt> frames,
                       int endTick) {
    int& tick = counter.get();
    ++tick;
    showFrameAt(tick, spell, frames);
    if (tick == endTick) {
        timer.Enabled = false;
        tick = 0;
        showHero();
    }
}

// Both balls move the one fireY: a second ball cast in flight puts it back
// at the start, and each timer moves it on every one of its own ticks.
void BATTLE::ballTick(Timer& timer, RunValue<int>& counter, art::SpellFrames spell, std::span<const FrameAt> frames) {
    int& tick = counter.get();
    ++tick;
    showFrameAt(tick, spell, frames);
    if (tick >= kBallMinTicks && fireY.Top <= kBallStopTop) {
        fireY.Visible = false;
        timer.Enabled = false;
        tick = 0;
        showHero();
    }
    fireY.Top = fireY.Top - kBallStep;
}

void BATTLE::att1_Timer() { frameTick(att1, Att1Tick, art::SpellFrames::Heal, kHealFrames, kHealEnd); }
void BATTLE::att2_Timer() { ballTick(att2, Att2Tick, art::SpellFrames::ElectricBall, kElectricBallFrames); }
void BATTLE::att3_Timer() { ballTick(att3, Att3Tick, art::SpellFrames::EnergyBall, kEnergyBallFrames); }
void BATTLE::att4_Timer() { frameTick(att4, Att4Tick, art::SpellFrames::WaveShield, kShieldFrames, kShieldEnd); }

// While the monster's health reads 0 the fireball hangs where it is: the
// turn engine takes the victory on its next tick and closes the window.
void BATTLE::fireMOB_Timer() {
    if (toDouble(Label4.Caption) == 0) return;
    Image6.Top = Image6.Top + kBallStep;
    if (Image6.Top >= kFireballStopTop) {
        Image6.Visible = false;
        fireMOB.Enabled = false;
    }
}

// The shield frame's border steps through the styles 2 to 6 on five ticks,
// then the background is put back from the store and the timer stops.
// Nothing starts this timer.
void BATTLE::Timer2_Timer() {
    int& tick = Timer2Tick.get();
    ++tick;
    if (tick <= 5) {
        Shape4.BorderStyle = tick + 1;
        return;
    }
    Picture1.Picture = window<pic1>().Pic2.Picture;
    Timer2.Enabled = false;
    tick = 0;
}

}  // namespace torvask
