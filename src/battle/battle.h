#pragma once
// The battle window. Every fight is held here, and all of it lives in the
// window's controls: the captions of labels hold the numbers, the two bars
// the health as shown and the mana, the log the events, a few shapes whether
// the shield is up and the monster beaten. Creating the window sets up a
// fresh battle from the hero record; unloading it (victory, defeat, Esc,
// "Command3") throws the whole battle away.
//
// The turn flag xod is "0" while the hero may act. A spell or a skipped turn
// sets it to "1", and the turn engine answers with the monster's blow on its
// next tick and hands the turn back.
//
// Names that look alike: hp and mp here are the bars, pic.hp and pic.mp the
// hero's maxima; lvl here is this battle's copy of the hero's level, pic.lvl
// the hero's level, Form3.lvl the shop's upgrade points.
#include <span>

#include "art/spell_frames.h"
#include "platform/form.h"
#include "platform/runtime.h"

namespace torvask {

class BATTLE : public forms::Form {
public:
    BATTLE();

    void Form_Load() override;  // sets up the battle
    void Form_KeyDown(int& KeyCode, int Shift) override;  // Space skips the turn
    void Form_KeyUp(int& KeyCode, int Shift) override;    // Esc, F1 to F12

    void Timer3_Timer();  // the turn engine
    void Timer4_Timer();  // keeps the health bar at the hero's maximum

    void Picture2_Click();  // heal, F1
    void Image3_Click();    // electric ball, F2
    void Image4_Click();    // energy ball, F3
    void Image8_Click();    // wave shield, F4
    void Command1_Click();  // "Пропуск хода", Space
    void Command2_Click();  // "Бежать с поля боя": the hero window over the battle
    void Command3_Click();  // ends the battle, like Esc

    // The animations, each on its own timer; each stops itself.
    void att1_Timer();     // the heal's frames on the hero
    void att2_Timer();     // the electric ball: its frames and the rising ball
    void att3_Timer();     // the energy ball: its frames and the rising ball
    void att4_Timer();     // the wave shield's frames
    void fireMOB_Timer();  // the monster's fireball falling on the hero
    void Timer2_Timer();   // the shield frame's border styles, then the background

    // The animation timers' tick counts. They belong to the window for the
    // whole run: closing a battle leaves them where they stood, and only an
    // animation's own end sets its count back to 0.
    static forms::RunValue<int> Att1Tick, Att2Tick, Att3Tick, Att4Tick, Timer2Tick;
    // The frame of a spell's animation shown at one of its ticks.
    struct FrameAt {
        int tick;
        int frame;  // 1 to the spell's count of frame files
    };

    // On the window.
    forms::PictureBox Picture1;  // the background, holding everything the player sees
    forms::Label Label5;         // under Picture1, never seen
    forms::Timer att1, att2, att3, att4;  // spell animations
    forms::Timer fireMOB;  // the monster's falling fireball
    forms::Timer Timer2;   // never started
    forms::Timer Timer3;   // the turn engine
    forms::Timer Timer4;   // the health bar's cap
    forms::Timer Timer1;   // ticks and does nothing

    // Inside Picture1, front to back.
    forms::CommandButton Command3, Command2, Command1;
    forms::CaptionBar hp;  // health as shown
    forms::ListBox List1;  // the log, the newest line selected
    forms::CaptionBar mp;  // the hero's mana: its only store in a battle
    forms::Label lvl;      // the hero's level in this battle
    forms::Label moblvl;   // the monster's level
    forms::Label Label11, Label10, Label9, Label8, Label7;  // "F5" to "F1"
    forms::Shape Shape7;
    forms::ImageBox Image9;  // the fifth slot: no action
    forms::Label xod;        // the turn flag
    forms::Label Label6;     // the shield's points, shown while it is up
    forms::Label sh;
    forms::Shape Shape6;
    forms::ImageBox Image8;  // wave shield
    forms::ImageBox fireY;   // the hero's ball
    forms::Shape Shape5;     // the monster is beaten
    forms::ImageBox Image7;  // the monster's portrait
    forms::ImageBox Image6;  // the monster's fireball
    forms::ImageBox Image5;  // the monster
    forms::Shape Shape4;     // the shield's frame round the hero's portrait
    forms::Shape Shape3, Shape2, Shape1;
    forms::ImageBox Image4;    // energy ball
    forms::ImageBox Image3;    // electric ball
    forms::ImageBox Picture2;  // heal
    forms::ImageBox Image1;    // the hero
    forms::Label Label4;       // the monster's health
    forms::Label Label2;       // "LIVES"
    forms::Label Label3;       // the hero's health
    forms::Label Label1;       // "LIVES"
    forms::ImageBox Image2;    // the panel along the bottom

    // What tells the four spells apart: one row of a table each.
    struct Spell;

private:
    void cast(const Spell& spell);
    // Adds a line to the log and moves the selection one line down.
    void log(const std::string& line);
    // Switches the turn engine off and unloads the window: nothing of the
    // battle may be touched after it.
    void endBattle();

    // One tick of the heal or the wave shield, which end at endTick.
    void frameTick(forms::Timer& timer, forms::RunValue<int>& counter, art::SpellFrames spell,
                   std::span<const FrameAt> frames, int endTick);
    // One tick of a ball, which ends at its stop line.
    void ballTick(forms::Timer& timer, forms::RunValue<int>& counter, art::SpellFrames spell,
                  std::span<const FrameAt> frames);
    // Reads the spell's frame of this tick, if any, from its file onto the hero.
    void showFrameAt(int tick, art::SpellFrames spell, std::span<const FrameAt> frames);
    // The hero's own picture again, the very one the store window holds.
    void showHero();
};

}  // namespace torvask
