/*
 * Drives the battle window through the keyboard and its side buttons, and checks how the map
 * starts and shows it. Each test opens a battle through the fixture, which queues one draw for the
 * monster's level, then sends key events or dispatches clicks and ticks through the runtime.
 * Results are read from captions, bar values, the log and the message boxes the runtime records.
 * Any draw the turn engine is expected to take is pushed onto draws before the tick that takes it,
 * and looping tests unload the battle, or let it close, so each case starts with a fresh window.
 */
#include <gtest/gtest.h>

#include "battle/battle_fixture.h"
#include "map/form1.h"
#include "state/entry_points.h"

using namespace forms;
using namespace torvask;

namespace {

class HotKeys : public BattleTest {};

TEST_F(HotKeys, F1ToF4CastTheSpellsWhenReleasedWhateverShiftCtrlOrAltHold) {
    // key is the virtual-key code (112 is F1 through 115 for F4), shift the Shift/Ctrl/Alt bit
    // mask the key events carry, and animation the timer the released key must start; the last two
    // cases repeat F2 with Shift alone and F3 with Ctrl and Alt together.
    struct Case { int key; int shift; Timer BATTLE::*animation; };
    for (const Case& c : {Case{112, 0, &BATTLE::att1}, Case{113, 0, &BATTLE::att2}, Case{114, 0, &BATTLE::att3},
                          Case{115, 0, &BATTLE::att4}, Case{113, 1, &BATTLE::att2}, Case{114, 6, &BATTLE::att3}}) {
        SCOPED_TRACE(c.key);
        BATTLE& b = open();
        rt().keyDown(c.key, c.shift);
        // The spell is cast only on key-up, so after the press the turn marker xod must still read
        // 0; after the release it reads 1, marking that the hero has acted.
        EXPECT_EQ(b.xod.Caption, "0") << "nothing on the press";
        rt().keyUp(c.key, c.shift);
        EXPECT_EQ(b.xod.Caption, "1");
        EXPECT_TRUE((b.*c.animation).Enabled);
        // Unloading lets the next open() create a fresh battle, so every case casts from the same
        // starting state.
        Unload(b);
    }
}

TEST_F(HotKeys, F5ToF12ShowTheirNamesUnderTheProgramsTitleAndChangeNothing) {
    BATTLE& b = open();
    // 116 to 123 are F5 to F12; each press and release must raise one OK-only box titled with the
    // program's name and the key's name, while the turn marker, the mana and the one-line log stay
    // as they were at the start.
    for (int key = 116; key <= 123; ++key) {
        rt().keyDown(key);
        rt().keyUp(key);
    }
    std::vector<std::string> texts;
    for (const MessageRecord& box : rt().messages()) {
        texts.push_back(box.text);
        EXPECT_EQ(box.style, vbOKOnly);
        EXPECT_EQ(box.title, "Torvask");
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12"}));
    EXPECT_EQ(b.xod.Caption, "0");
    EXPECT_EQ(b.mp.value, 100.0f);
    EXPECT_EQ(log(b).size(), 1u);
}

TEST_F(HotKeys, OtherKeysDoNothing) {
    BATTLE& b = open();
    // Enter, the left and up arrows, A, the keypad divide key and F13 lie outside the handled
    // keys: none may close the battle, act or raise a box.
    for (int key : {13, 37, 38, 65, 111, 124}) {
        rt().keyDown(key);
        rt().keyUp(key);
    }
    EXPECT_TRUE(battleOpen());
    EXPECT_EQ(b.xod.Caption, "0");
    EXPECT_TRUE(rt().messages().empty());
}

TEST_F(HotKeys, EscEndsTheBattleOnReleaseAndTheRecordStaysAsItWas) {
    // SP is set before open() so the check after Esc shows the record untouched: no experience
    // gained or lost and the level still 1.
    record.SP.Caption = "45";
    BATTLE& b = open();
    // Image3_Click starts a spell animation, so Esc is tested while one of the battle's timers is
    // still running.
    b.Image3_Click();  // an animation still runs
    rt().keyDown(27);
    // A second key-down stands for auto-repeat; the battle must survive it and close only on the
    // key-up.
    rt().keyDown(27);  // held
    EXPECT_TRUE(battleOpen());
    rt().keyUp(27);
    EXPECT_FALSE(battleOpen());
    EXPECT_EQ(record.SP.Caption, "45");
    EXPECT_EQ(record.lvl.Caption, "1");

    // This open() pushes another draw of 0; at level 1 that gives monster health 91, and with a
    // one-line log and att2 off it shows nothing from the ended battle carried over.
    BATTLE& next = open();  // the next encounter sets up a new battle
    EXPECT_EQ(next.Label4.Caption, "91");
    EXPECT_EQ(log(next).size(), 1u);
    EXPECT_FALSE(next.att2.Enabled);
}

TEST_F(HotKeys, SpaceSkipsATurnForEveryKeyDownAndTheMonsterAnswersOncePerTick) {
    BATTLE& b = open();
    b.mp.value = 0;
    // Three key-downs without a key-up each skip a turn: mana goes from 0 to 90, 30 per skip.
    for (int repeat = 0; repeat < 3; ++repeat) rt().keyDown(32);
    EXPECT_EQ(b.mp.value, 90.0f);
    EXPECT_EQ(b.xod.Caption, "1");
    // Only one draw is queued: the monster answers all three skips with a single blow and sets xod
    // back to 0, so the second tick takes no draw and adds no line.
    draws.push_back(0);
    tick();
    EXPECT_EQ(log(b).size(), 2u) << "one blow";
    EXPECT_EQ(b.xod.Caption, "0");
    tick();
    EXPECT_EQ(log(b).size(), 2u);
    // A new key-down hands the turn back to the monster, whose next tick adds the third log line;
    // the final check expects 100 rather than 90 + 30.
    rt().keyDown(32);
    draws.push_back(0);
    tick();
    EXPECT_EQ(log(b).size(), 3u);
    rt().keyUp(32);
    EXPECT_EQ(b.mp.value, 100.0f);
}

TEST_F(HotKeys, SpaceAlsoPressesAFocusedButton) {
    // Each case names the button by its caption or name and points at the member to focus.
    struct Case { const char* button; CommandButton BATTLE::*focused; };
    for (const Case& c : {Case{"Пропуск хода", &BATTLE::Command1}, Case{"Бежать с поля боя", &BATTLE::Command2},
                          Case{"Command3", &BATTLE::Command3}}) {
        SCOPED_TRACE(c.button);
        BATTLE& b = open();
        b.mp.value = 0;
        // Focus is moved off Picture1, the window's default active control, so that Space reaches
        // the button.
        b.SetFocus(b.*c.focused);
        rt().keyDown(32);
        rt().keyUp(32);
        if (c.focused == &BATTLE::Command3) {
            EXPECT_FALSE(battleOpen());
            continue;
        }
        // The key-down itself skips (30 from 0); the focused button then acts on top: Command1
        // skips again for 60, Command2 shows the hero window and adds no mana, Command3 ends the
        // battle.
        EXPECT_EQ(b.mp.value, c.focused == &BATTLE::Command1 ? 60.0f : 30.0f) << "skips";
        EXPECT_EQ(window<pic>().Visible.get(), c.focused == &BATTLE::Command2);
        // The hero window is hidden again so the next case's visibility check starts from a hidden
        // window.
        window<pic>().Hide();
        Unload(b);
    }
}

TEST_F(HotKeys, ABoxWaitingWhileTheTurnEngineEndsTheBattleTouchesNothingAfterwards) {
    BATTLE& b = open();
    b.Label4.Caption = "5";
    // The responder runs while a box is up; advancing two quanta each time stands for a box the
    // player leaves open.
    rt().setMessageResponder([&](const MessageRecord&) { tick(2); });  // the box stays up two quanta
    draws.push_back(0);                                                  // the victory's
    // Monster health 5 lets the queued F2 spell finish the monster, then F5 raises its box; while
    // that box waits, the turn engine takes the victory and unloads the battle, and once the box
    // closes the key handler must leave the record at the victory's 35 experience.
    headless->queued = {{InputEvent::KeyDown, 113}, {InputEvent::KeyUp, 113}, {InputEvent::KeyDown, 116},
                        {InputEvent::KeyUp, 116}};
    tick();
    EXPECT_FALSE(battleOpen());
    EXPECT_FALSE(rt().ended());
    ASSERT_EQ(rt().messages().size(), 1u);
    EXPECT_EQ(rt().messages()[0].text, "f5");
    EXPECT_EQ(record.SP.Caption, "35");
    tick(3);
    EXPECT_FALSE(battleOpen());
}

class SideButtons : public BattleTest {};

TEST_F(SideButtons, RunShowsTheHeroWindowOverTheRunningBattleAndCloseBringsItBack) {
    BATTLE& b = open();
    b.Image3_Click();
    // Command2 puts the hero window in front while the battle stays visible and its timers keep
    // running.
    rt().dispatch(&b, b.Command2.Click);
    pic& hero = window<pic>();
    EXPECT_EQ(rt().activeWindow(), &hero);
    EXPECT_TRUE(b.Visible);
    draws.push_back(0);
    tick();  // the battle goes on behind: the monster answers
    EXPECT_EQ(b.xod.Caption, "0");
    // Closing the hero window returns focus to the same battle instead of creating one; monster
    // health 81 is the opening 91 less the 10 of Image3_Click.
    rt().dispatch(&hero, hero.Command1.Click);
    EXPECT_FALSE(hero.Visible);
    EXPECT_EQ(rt().activeWindow(), &b);
    EXPECT_EQ(&battle(), &b) << "the same battle";
    EXPECT_EQ(b.Label4.Caption, "81");
}

// With no battle loaded, the hero window's Command1 creates and shows one, taking the draw pushed
// here for the monster's level.
TEST_F(SideButtons, CloseWithNoBattleLeftStartsAFreshOne) {
    pic& hero = window<pic>();
    hero.Show();
    draws.push_back(0);
    rt().dispatch(&hero, hero.Command1.Click);
    ASSERT_TRUE(battleOpen());
    EXPECT_TRUE(battle().Visible);
    EXPECT_EQ(log(battle()).size(), 1u);
    EXPECT_EQ(rt().activeWindow(), &battle());
}

// Command3 closes the battle and leaves experience and level unchanged, just as Esc does.
TEST_F(SideButtons, Command3EndsTheBattleAsEscDoes) {
    BATTLE& b = open();
    rt().dispatch(&b, b.Command3.Click);
    EXPECT_FALSE(battleOpen());
    EXPECT_EQ(record.SP.Caption, "0");
    EXPECT_EQ(record.lvl.Caption, "1");
}

class BattleWiring : public BattleTest {};

TEST_F(BattleWiring, MeetingAMonsterShowsTheBattleInFrontAndTheMapGoesOn) {
    Form1& map = window<Form1>();
    map.Show();
    // From this position one Timer3_Timer tick of the map starts a battle and takes its level
    // draw; mob1 is hidden and the four map timers keep running.
    map.P1.Left = 16080;  // in monster 1's zone
    map.P1.Top = 9960;
    draws.push_back(0);
    rt().dispatch(&map, [&] { map.Timer3_Timer(); });
    ASSERT_TRUE(battleOpen());
    EXPECT_EQ(rt().activeWindow(), &battle());
    EXPECT_FALSE(map.mob1.Visible);
    EXPECT_TRUE(map.TimeGo.Enabled && map.Timer1.Enabled && map.Timer2.Enabled && map.Timer3.Enabled);
    EXPECT_EQ(window<pic1>().m1.Caption, "10000");
}

TEST_F(BattleWiring, TheMapsHiddenButtonShowsTheBattleWithItsTurnEngineOn) {
    BATTLE& b = open();
    // Turning Timer3 off and hiding the window first makes the check prove that Command4 both
    // shows the battle and restarts its turn engine.
    b.Timer3.Enabled = false;
    b.Hide();
    Form1& map = window<Form1>();
    rt().dispatch(&map, map.Command4.Click);
    EXPECT_TRUE(b.Visible);
    EXPECT_TRUE(b.Timer3.Enabled);
}

}  // namespace
