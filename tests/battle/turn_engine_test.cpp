/*
 * Tests the battle's turn engine, the Timer3 tick that ends the battle or plays the monster's
 * turn. A tick with monster health at or below 0 takes one draw and counts a victory: experience
 * rises by 15 × monster level + 20, reaching 100 raises the level once and shows a notice, and the
 * window unloads. Otherwise, if xod reads 1, the hero's health is checked for defeat before a blow
 * is drawn, logged, thrown as a fireball and xod set back to 0. Each tick also copies Label3 into
 * the health bar, which Timer4 caps at the maximum.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "battle/battle_fixture.h"
#include "map/form1.h"
#include "platform/headless/headless_backend.h"
#include "town/form3.h"

using namespace forms;
using namespace torvask;

namespace {

// kKill is the log line of a victory; kShielded is the extra line added when the shield absorbs a
// blow.
constexpr const char* kKill = "Критический удар - противник повержен";
constexpr const char* kShielded = "Защита была активирована и аттака была неудачной";

class TurnEngine : public BattleTest {
protected:
    // A battle against a level-1 monster, the hero having just acted.
    BATTLE& heroActed() {
        BATTLE& b = open();
        // Setting xod to 1 marks the hero's action, so the next engine tick is the monster's turn
        // and takes a draw for its blow.
        b.xod.Caption = "1";
        return b;
    }
    // A draw that makes a blow of the monster's level plus k.
    static float blowPlus(int k) { return (float(k) + 0.5f) / 20; }
};

TEST_F(TurnEngine, ThreeVictoriesOverLevelOneMonstersRaiseTheLevelWithTheNotice) {
    // Each level-1 kill gives 15 + 20 = 35: 35, 70, then 105, which reaches 100, raises the level
    // to 2 and keeps the 5 over, so only the third victory shows a notice.
    const char* experience[] = {"35", "70", "5"};
    for (const char* after : experience) {
        BATTLE& b = open();
        b.Label4.Caption = "0";
        engineTick(0.999f);  // the victory's draw never changes what it gives
        EXPECT_FALSE(battleOpen());
        EXPECT_EQ(record.SP.Caption, after);
    }
    EXPECT_EQ(record.lvl.Caption, "2");
    ASSERT_EQ(rt().messages().size(), 1u);
    const MessageRecord& notice = rt().messages()[0];
    EXPECT_EQ(notice.text,
              "Ваш уровень повышен и равен 2 .Теперь вы можете идти в замок и распределить ваши умения");
    EXPECT_EQ(notice.title, "УРОВЕНЬ ПОВЫШЕН");
    EXPECT_EQ(notice.style, vbInformation);
    EXPECT_EQ(window<Form3>().lvl.Caption, "22") << "15 + level 2 + 5";
    EXPECT_FALSE(window<Form3>().Visible) << "the shop was created hidden";
}

TEST_F(TurnEngine, TheUpgradePointsRiseOnlyOnceTheNoticeIsClosed) {
    struct Case { const char* points; const char* level; const char* after; };
    // The responder records Form3's points while the notice is up: still 0 or 4; after the notice
    // closes they read the old value plus the new level plus 5, so 0 + 2 + 5 = 7 and 4 + 3 + 5 =
    // 12.
    for (const Case& c : {Case{"0", "1", "7"}, Case{"4", "2", "12"}}) {
        SCOPED_TRACE(c.level);
        window<Form3>().lvl.Caption = c.points;
        record.lvl.Caption = c.level;
        record.SP.Caption = "70";
        std::string pointsDuringNotice;
        rt().setMessageResponder([&](const MessageRecord&) { pointsDuringNotice = window<Form3>().lvl.Caption; });
        BATTLE& b = open();
        b.Label4.Caption = "0";
        b.moblvl.Caption = "1";
        engineTick(0);
        EXPECT_EQ(pointsDuringNotice, c.points);
        EXPECT_EQ(window<Form3>().lvl.Caption, c.after);
    }
}

TEST_F(TurnEngine, AVictoryLogsTheKillMarksTheMonsterAndNeverPlaysItsTurn) {
    BATTLE& b = heroActed();
    // Health -3 counts as a victory even though xod reads 1, and 65 + 35 reaches exactly 100;
    // while the notice is up the battle is still loaded, with Label4 reading 0 and Shape5 marking
    // the monster.
    b.Label4.Caption = "-3";
    bool loadedDuringNotice = false;
    std::vector<std::string> seen;
    record.SP.Caption = "65";  // reaches exactly 100
    rt().setMessageResponder([&](const MessageRecord&) {
        loadedDuringNotice = battleOpen();
        seen = log(battle());
        EXPECT_EQ(battle().Label4.Caption, "0");
        EXPECT_TRUE(battle().Shape5.Visible);
    });
    engineTick(0);
    EXPECT_TRUE(loadedDuringNotice);
    EXPECT_EQ(seen, (std::vector<std::string>{"Бой начался...", kKill}));
    EXPECT_EQ(record.SP.Caption, "0");
    EXPECT_EQ(record.lvl.Caption, "2");
    EXPECT_FALSE(battleOpen());
    EXPECT_TRUE(draws.empty()) << "one draw: the victory's, none for a blow";
}

TEST_F(TurnEngine, AVictoryRaisesTheLevelOnceHoweverMuchExperienceItBrings) {
    record.SP.Caption = "90";
    BATTLE& b = open();
    b.moblvl.Caption = "9";  // 9 x 15 + 20 = 155
    b.Label4.Caption = "0";
    engineTick(0);
    // 90 + 155 = 245; one level-up takes 100 off and leaves 145, with no second raise even though
    // 145 is still at least 100.
    EXPECT_EQ(record.SP.Caption, "145");
    EXPECT_EQ(record.lvl.Caption, "2");
    EXPECT_EQ(rt().messages().size(), 1u);
}

TEST_F(TurnEngine, WhileTheNoticeIsUpTheEngineWaitsAndTheOtherTimersGoOn) {
    record.SP.Caption = "80";
    BATTLE& b = open();
    b.Label4.Caption = "0";
    b.Label3.Caption = "130";  // healed above the maximum: the cap shows that Timer4 ticks
    float barDuringNotice = 0;
    // The responder runs five quanta while the notice waits: Timer4 brings the bar down from 130
    // to 100, but Timer3 does not run again, so 80 + 35 = 115 becomes 15 only once.
    rt().setMessageResponder([&](const MessageRecord&) {
        tick(5);
        barDuringNotice = battle().hp.value;
    });
    draws.push_back(0);
    tick();  // Timer3 takes the victory and waits in the notice
    EXPECT_EQ(barDuringNotice, 100.0f);
    EXPECT_EQ(rt().messages().size(), 1u);
    EXPECT_EQ(record.SP.Caption, "15") << "counted once";
    EXPECT_FALSE(battleOpen());
}

TEST_F(TurnEngine, TheMonstersBlowDropsItsFireballAndHandsTheTurnBack) {
    BATTLE& b = heroActed();
    // Health 5 minus a blow of 12 gives -7, shown at once by the bar; the fireball Image6 appears
    // at 8160, 2640 with fireMOB started, and xod returns to 0.
    b.Label3.Caption = "5";
    engineTick(blowPlus(11));  // a blow of 12
    ASSERT_TRUE(battleOpen());
    EXPECT_EQ(log(b).back(), "Вам нанесли урон 12");
    EXPECT_EQ(b.List1.ListIndex, 1);
    EXPECT_EQ(b.Label3.Caption, "-7");
    EXPECT_EQ(b.hp.value, -7.0f);
    EXPECT_EQ(b.xod.Caption, "0");
    EXPECT_TRUE(b.Image6.Visible);
    EXPECT_EQ(b.Image6.Top, 2640.0f);
    EXPECT_EQ(b.Image6.Left, 8160.0f);
    EXPECT_TRUE(b.fireMOB.Enabled);

    // The hero keeps one more action: a heal back above 0 saves him.
    b.Picture2_Click();  // +10 with the design values
    // Defeat is judged on the health before the blow, so -7 + 10 = 3 passes the check and a blow
    // of 1 leaves 2.
    engineTick(blowPlus(0));
    ASSERT_TRUE(battleOpen());
    EXPECT_EQ(b.Label3.Caption, "2");
}

TEST_F(TurnEngine, BlowsRangeOverTheMonstersLevelPlusZeroToNineteen) {
    BATTLE& b = open();
    b.moblvl.Caption = "4";
    struct Case { float r; const char* line; };
    // With level 4, r 0 gives 4 + 0, r 0.9999 gives 4 + 19 and r 0.5 gives 4 + 10.
    for (const Case& c : {Case{0.0f, "Вам нанесли урон 4"}, Case{0.9999f, "Вам нанесли урон 23"},
                          Case{0.5f, "Вам нанесли урон 14"}}) {
        b.xod.Caption = "1";
        engineTick(c.r);
        EXPECT_EQ(log(b).back(), c.line);
    }
}

TEST_F(TurnEngine, SkipsBetweenTwoTicksAreAnsweredByOneBlow) {
    BATTLE& b = open();
    // Two skips both set xod to 1, but one tick answers them with a single blow; the next tick
    // finds the turn back with the hero and takes no draw.
    b.Command1_Click();
    b.Command1_Click();
    engineTick(0);
    engineTick();  // the hero's turn: no draw, no blow
    EXPECT_EQ(log(b).size(), 2u);
}

TEST_F(TurnEngine, DefeatIsTakenAtTheMonstersTurnFromTheHealthBeforeItsBlow) {
    struct Case { const char* health; const char* level; const char* experience; bool shield;
                  const char* levelAfter; const char* experienceAfter; };
    // Health at or below 0 loses the battle before any blow: level 3 drops to 2 keeping its 80
    // experience; at level 0 the level stays and experience is cleared; a raised shield does not
    // save level 1. P1 is sent to 2230, 3240 and no box appears.
    for (const Case& c : {Case{"0", "3", "80", false, "2", "80"}, Case{"-7", "0", "40", false, "0", "0"},
                          Case{"0", "1", "10", true, "0", "10"}}) {
        SCOPED_TRACE(std::string("health ") + c.health + ", level " + c.level);
        record.lvl.Caption = c.level;
        record.SP.Caption = c.experience;
        BATTLE& b = heroActed();
        b.Label3.Caption = c.health;
        if (c.shield) b.Image8_Click();  // the shield is up, but the test comes first
        b.xod.Caption = "1";
        Form1& map = window<Form1>();
        engineTick(0.0f);
        EXPECT_FALSE(battleOpen());
        EXPECT_EQ(record.lvl.Caption, c.levelAfter);
        EXPECT_EQ(record.SP.Caption, c.experienceAfter);
        EXPECT_EQ(map.P1.Left, 2230.0f);
        EXPECT_EQ(map.P1.Top, 3240.0f);
        EXPECT_EQ(map.pl.Left, 120.0f) << "the minimap's marker stays";
        EXPECT_EQ(map.pl.Top, 360.0f);
        // P1 is moved off 2230, 3240 so the next case shows the defeat moving it again.
        map.P1.Left = 1080;
        map.P1.Top = 5040;
    }
    EXPECT_TRUE(rt().messages().empty());
}

TEST_F(TurnEngine, TheShieldTakesWholeBlowsAndFallsWhenItsPointsAreGone) {
    BATTLE& b = open();
    b.mp.value = 95;
    b.Label6.Caption = "3";
    b.Label6.Visible = true;
    b.Shape4.Visible = true;
    b.xod.Caption = "1";
    // Label6 holds the shield's points: a blow of 12 against 3 leaves -9, so the shield falls and
    // its label and frame Shape4 are hidden. Label3 keeps 100 because the shield took the whole
    // blow, and the 95 mana gains 30.
    engineTick(blowPlus(11));  // 12 against 3 points
    const std::vector<std::string> lines = log(b);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "Вам нанесли урон 12");
    EXPECT_EQ(lines[2], kShielded);
    EXPECT_EQ(b.List1.ListIndex, 2);
    EXPECT_EQ(b.Label3.Caption, "100");
    EXPECT_EQ(b.hp.value, 88.0f) << "until the next tick copies the health in";
    EXPECT_EQ(b.Label6.Caption, "-9");
    EXPECT_FALSE(b.Label6.Visible);
    EXPECT_FALSE(b.Shape4.Visible);
    EXPECT_EQ(b.mp.value, 125.0f) << "mana under the shield has no cap";
    EXPECT_TRUE(b.Image6.Visible) << "a shielded blow throws its fireball too";
    EXPECT_TRUE(b.fireMOB.Enabled);
    engineTick();
    EXPECT_EQ(b.hp.value, 100.0f);
}

TEST_F(TurnEngine, TheShieldGivesNoManaWhenTheManaIsFull) {
    BATTLE& b = open();
    b.Label6.Caption = "30";
    b.Label6.Visible = true;
    b.xod.Caption = "1";
    // A blow of 1 + 4 = 5 takes the shield from 30 to 25, so it stays up; the mana is already at
    // 100 and gains nothing.
    engineTick(blowPlus(4));
    EXPECT_EQ(b.mp.value, 100.0f);
    EXPECT_EQ(b.Label6.Caption, "25");
    EXPECT_TRUE(b.Label6.Visible);
}

TEST_F(TurnEngine, AKillBelowZeroIsLoggedTwiceAndAKillAtExactlyZeroOnce) {
    struct Case { const char* monsterHealth; bool markedBySpell; int kills; };
    for (const Case& c : {Case{"8", true, 2}, Case{"10", false, 1}}) {
        SCOPED_TRACE(c.monsterHealth);
        record.SP.Caption = "65";  // the level-up's notice shows the log at the victory
        std::vector<std::string> atVictory;
        rt().setMessageResponder([&](const MessageRecord&) { atVictory = log(battle()); });
        BATTLE& b = open();
        b.Label4.Caption = c.monsterHealth;
        // From health 8 the spell leaves -2 and logs a kill itself, shown by Shape5, so the tick
        // adds a second one; from 10 it lands at exactly 0, the spell logs nothing and only the
        // tick's kill appears.
        b.Image3_Click();  // 10 damage
        EXPECT_EQ(b.Label4.Caption, "0");
        EXPECT_EQ(b.Shape5.Visible.get(), c.markedBySpell);
        engineTick(0);
        EXPECT_EQ(std::count(atVictory.begin(), atVictory.end(), kKill), c.kills);
        EXPECT_EQ(atVictory.back(), kKill);
    }
}

TEST_F(TurnEngine, TheHealthBarShowsTheHealthAndTimer4CapsItAtTheMaximum) {
    BATTLE& b = open();
    b.Label3.Caption = "120";
    // The engine tick copies Label3's 120 into the bar; a Timer4 tick alone then caps the bar at
    // 100 but leaves Label3 at 120, so the next engine tick shows 120 again.
    engineTick();
    EXPECT_EQ(b.hp.value, 120.0f);
    rt().dispatch(&b, b.Timer4.Tick);
    EXPECT_EQ(b.hp.value, 100.0f);
    EXPECT_EQ(b.Label3.Caption, "120");
    engineTick();
    EXPECT_EQ(b.hp.value, 120.0f);
    tick();  // the turn engine, then the cap, in one quantum
    EXPECT_EQ(b.hp.value, 100.0f);
}

// With no video, the error box that ends the game is written out in one
// line; the level-up notice and the F5 to F12 boxes are not.
TEST_F(TurnEngine, WithNoVideoOnlyTheErrorThatEndsTheGameIsWritten) {
    char* written = nullptr;
    std::size_t size = 0;
    // open_memstream gathers what the runtime writes to failures in a growing buffer; written and
    // size are brought up to date only by fflush or fclose.
    headless->failures = open_memstream(&written, &size);
    // 99 + 35 = 134 raises the level, so this victory shows the notice box.
    record.SP.Caption = "99";
    BATTLE& won = open();
    won.Label4.Caption = "0";
    engineTick(0.5f);
    ASSERT_EQ(record.lvl.Caption, "2");
    BATTLE& next = open();
    rt().keyUp(116);
    ASSERT_EQ(rt().messages().size(), 2u) << "the notice and F5's box";
    std::fflush(headless->failures);
    EXPECT_EQ(std::string(written, size), "");

    // A RuntimeError escaping a dispatched handler ends the game with exit code 1 and writes one
    // line, the newline inside its message turned into a space.
    rt().dispatch(&next, [] { throw RuntimeError(err::InvalidPicture, "Invalid picture\nmob1.bmp"); });
    EXPECT_EQ(rt().exitCode(), 1);
    // fclose writes out the last line and detaches the stream before the buffer is read and freed.
    std::fclose(std::exchange(headless->failures, nullptr));
    EXPECT_EQ(std::string(written, size), "Torvask: Run-time error '481': Invalid picture mob1.bmp\n");
    std::free(written);
}

// Closing the game while the level-up notice waits ends it as an orderly
// exit: the victory goes no further, no window is left on the screen, and
// the display is the desktop's again.
TEST(LevelUpNotice, ClosingTheGameWhileItWaitsEndsInOrder) {
    auto backend = std::make_unique<HeadlessBackend>();
    // The device answers every poll with a Quit event, so the waiting notice is closed by quitting
    // the game.
    backend->person = true;  // the notice waits for the player
    backend->device = [](double, std::vector<InputEvent>& out) { out.push_back({InputEvent::Quit}); };
    Runtime runtime(std::move(backend));
    runtime.appPath = TORVASK_GAME_DIR;
    ASSERT_TRUE(runtime.changeDisplayMode(1024, 768));
    pic& record = window<pic>();
    record.SP.Caption = "99";
    BATTLE& b = window<BATTLE>();
    b.Show();
    b.Label4.Caption = "0";
    // The victory raises the level before the notice; the Quit ends the runtime with exit code 0,
    // leaving the battle loaded but no window active and the desktop's display mode restored.
    runtime.dispatch(&b, b.Timer3.Tick);
    EXPECT_TRUE(runtime.ended());
    EXPECT_EQ(runtime.exitCode(), 0);
    EXPECT_EQ(record.lvl.Caption, "2");  // raised before the notice
    EXPECT_TRUE(runtime.isLoaded<BATTLE>()) << "the victory went on past the notice";
    EXPECT_EQ(runtime.activeWindow(), nullptr);
    EXPECT_EQ(runtime.displayMode(), runtime.desktopMode());
}

}  // namespace
