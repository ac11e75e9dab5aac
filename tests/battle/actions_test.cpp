/*
 * Drives the battle window's spell and skip-turn handlers through the BattleTest fixture and
 * checks mana, the health captions, the log, the turn flag xod and which animation timers start.
 * Each case opens a fresh window with open(), sets captions or mp directly, calls the handler
 * through a member pointer and unloads the window, so cases share nothing but the fixture's
 * record. The unchanged expectations show the starting state the cases rely on: hero health 100,
 * monster health 91, and a log of one line.
 */
#include <gtest/gtest.h>

#include "battle/battle_fixture.h"

using namespace forms;
using namespace torvask;

namespace {

class Actions : public BattleTest {};

using Handler = void (BATTLE::*)();

// Costs follow from the cases: electric ball 50, energy ball 70, heal and wave shield 90. Balls
// and the shield add the restoration before paying, and only while mana is below the maximum, e.g.
// 90 + 30 - 50 = 70. Heal pays first and then adds it, 100 - 90 + 30 = 40. Skip turn adds it and
// clamps to the maximum, so 80 and 125 both end at 100.
TEST_F(Actions, EachActionsManaArithmetic) {
    struct Case {
        const char* what;
        Handler action;
        float mana, maximum;
        const char* restoration;
        float after;
    };
    const Case cases[] = {
        {"electric ball, mana full: no regeneration", &BATTLE::Image3_Click, 100, 100, "30", 50},
        {"electric ball, 90 of 100: regenerates first, with no cap", &BATTLE::Image3_Click, 90, 100, "30", 70},
        {"energy ball at a cost equal to the mana", &BATTLE::Image4_Click, 70, 100, "30", 30},
        {"energy ball above the maximum: no regeneration", &BATTLE::Image4_Click, 125, 100, "30", 55},
        {"heal, mana full: pays, then regenerates", &BATTLE::Picture2_Click, 100, 100, "30", 40},
        {"heal at a cost equal to the mana", &BATTLE::Picture2_Click, 90, 100, "45", 45},
        {"wave shield", &BATTLE::Image8_Click, 95, 100, "30", 35},
        {"skip turn, capped at the maximum", &BATTLE::Command1_Click, 80, 100, "30", 100},
        {"skip turn at the maximum", &BATTLE::Command1_Click, 100, 100, "30", 100},
        {"skip turn below it", &BATTLE::Command1_Click, 10, 100, "30", 40},
        {"skip turn above it: back to the maximum", &BATTLE::Command1_Click, 125, 100, "30", 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The restoration goes into the record before the window opens; the maximum is written
        // after, so the handler must read record.mp at the click.
        record.mpRES.Caption = c.restoration;
        BATTLE& b = open();
        b.mp.value = c.mana;
        record.mp.Caption = str(c.maximum);
        (b.*c.action)();
        EXPECT_EQ(b.mp.value, c.after);
        // Every action, a skip included, hands the turn to the monster by setting xod to "1".
        EXPECT_EQ(b.xod.Caption, "1");
        Unload(b);
    }
}

// For each spell, checks the log line it appends, the new selection (index 1, the second line),
// both health captions, that only its own animation timer is enabled, and whether the shared fireY
// image flies with that ball's picture.
TEST_F(Actions, EachSpellsEffectLogAndAnimation) {
    struct Case {
        const char* what;
        Handler spell;
        Timer BATTLE::*animation;
        const char* line;
        const char* heroHealth;
        const char* monsterHealth;
        ImageBox pic1::*ball;
    };
    const Case cases[] = {
        {"heal", &BATTLE::Picture2_Click, &BATTLE::att1, "Вы восстановили здоровье +10", "110", "91", nullptr},
        {"electric ball", &BATTLE::Image3_Click, &BATTLE::att2, "Вы нанесли урон - 10", "100", "81", &pic1::fireY},
        {"energy ball", &BATTLE::Image4_Click, &BATTLE::att3, "Вы нанесли урон - 10", "100", "81", &pic1::fireY2},
        {"wave shield", &BATTLE::Image8_Click, &BATTLE::att4, "Защита активирована...", "100", "91", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BATTLE& b = open();
        (b.*c.spell)();
        EXPECT_EQ(log(b).back(), c.line);
        EXPECT_EQ(b.List1.ListIndex, 1);
        EXPECT_EQ(b.Label3.Caption, c.heroHealth);
        EXPECT_EQ(b.Label4.Caption, c.monsterHealth);
        for (Timer BATTLE::*timer : {&BATTLE::att1, &BATTLE::att2, &BATTLE::att3, &BATTLE::att4})
            EXPECT_EQ((b.*timer).Enabled.get(), timer == c.animation) << (b.*timer).name();
        EXPECT_EQ(b.fireY.Visible.get(), c.ball != nullptr);
        if (c.ball) {
            EXPECT_EQ(b.fireY.Picture.get().get(), (window<pic1>().*c.ball).Picture.get().get());
            // Both balls start from the same place, 6960 twips down and 7680 across, whatever was
            // there before.
            EXPECT_EQ(b.fireY.Top, 6960.0f);
            EXPECT_EQ(b.fireY.Left, 7680.0f);
        }
        const bool shield = c.spell == &BATTLE::Image8_Click;
        EXPECT_EQ(b.Label6.Visible.get(), shield);
        EXPECT_EQ(b.Shape4.Visible.get(), shield);
        // The shield's points caption reads "30" in every case; only the shield makes it and
        // Shape4 visible.
        EXPECT_EQ(b.Label6.Caption, "30");
        EXPECT_FALSE(b.Shape5.Visible);
        Unload(b);
    }
}

// The electric ball's blow is elsX plus matk, 9 + 7 = 16, taking the monster from 91 to 75. The
// shield then sets its points to chvX (45), replacing the 12 already shown. The turn and mana are
// reset by hand so the second cast is not refused.
TEST_F(Actions, StrengthsAndMagicAttackAddUpAndTheShieldsPointsAreReplaced) {
    record.elsX.Caption = "9";
    record.matk.Caption = "7";
    record.chvX.Caption = "45";
    BATTLE& b = open();
    b.Image3_Click();
    EXPECT_EQ(b.Label4.Caption, "75");
    b.xod.Caption = "0";
    b.mp.value = 100;
    b.Label6.Caption = "12";
    b.Label6.Visible = true;
    b.Image8_Click();
    EXPECT_EQ(b.Label6.Caption, "45");
}

// A spell is refused in the monster's turn, with mana below its cost (each case is one short), or
// at a monster whose health reads "0". It then changes nothing but starting Timer3, and it does
// not start Timer3 for a dead monster.
TEST_F(Actions, ARefusedSpellOnlySwitchesTheTurnEngineOn) {
    struct Case { const char* what; Handler spell; const char* turn; float mana; const char* monsterHealth; };
    const Case cases[] = {
        {"heal in the monster's turn", &BATTLE::Picture2_Click, "1", 100, "91"},
        {"heal with too little mana", &BATTLE::Picture2_Click, "0", 89, "91"},
        {"electric ball in the monster's turn", &BATTLE::Image3_Click, "1", 100, "91"},
        {"electric ball with too little mana", &BATTLE::Image3_Click, "0", 49, "91"},
        {"energy ball with too little mana", &BATTLE::Image4_Click, "0", 69, "91"},
        {"wave shield with too little mana", &BATTLE::Image8_Click, "0", 89, "91"},
        {"wave shield in the monster's turn", &BATTLE::Image8_Click, "1", 100, "91"},
        {"electric ball at a monster of health 0", &BATTLE::Image3_Click, "0", 100, "0"},
        {"wave shield at a monster of health 0", &BATTLE::Image8_Click, "0", 100, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BATTLE& b = open();
        b.xod.Caption = c.turn;
        b.mp.value = c.mana;
        b.Label4.Caption = c.monsterHealth;
        b.Timer3.Enabled = false;
        (b.*c.spell)();
        EXPECT_EQ(b.Timer3.Enabled.get(), std::string(c.monsterHealth) != "0") << "only while the monster lives";
        EXPECT_EQ(b.xod.Caption, c.turn);
        EXPECT_EQ(b.mp.value, c.mana);
        EXPECT_EQ(b.Label3.Caption, "100");
        EXPECT_EQ(b.Label4.Caption, c.monsterHealth);
        EXPECT_EQ(log(b).size(), 1u);
        EXPECT_FALSE(b.Label6.Visible);
        EXPECT_FALSE(b.fireY.Visible);
        for (const Timer* timer : {&b.att1, &b.att2, &b.att3, &b.att4}) EXPECT_FALSE(timer->Enabled) << timer->name();
        Unload(b);
    }
}

// The heal still works once the monster's health reads "0" and is not capped: 98 + 10 = 108, and
// Timer3 stays off.
TEST_F(Actions, TheHealNeedsNoLivingMonsterAndHasNoUpperBound) {
    BATTLE& b = open();
    b.Label4.Caption = "0";
    b.Label3.Caption = "98";
    b.Timer3.Enabled = false;
    b.Picture2_Click();
    EXPECT_EQ(b.Label3.Caption, "108");
    EXPECT_FALSE(b.Timer3.Enabled);
}

// Skip turn runs even in the monster's turn, still restores mana (20 + 30 = 50), writes no log
// line and does not touch Timer3.
TEST_F(Actions, SkipTurnWorksAtAnyTimeWithNoLogAndLeavesTheTurnEngineAlone) {
    BATTLE& b = open();
    b.mp.value = 20;
    b.xod.Caption = "1";
    b.Timer3.Enabled = false;
    b.Command1_Click();
    EXPECT_EQ(b.xod.Caption, "1");
    EXPECT_EQ(b.mp.value, 50.0f);
    EXPECT_EQ(log(b).size(), 1u);
    EXPECT_FALSE(b.Timer3.Enabled);
    for (const Timer* timer : {&b.att1, &b.att2, &b.att3, &b.att4}) EXPECT_FALSE(timer->Enabled);
}

// The second cast is allowed by resetting xod and mana; the one fireY image goes back to its start
// and takes the energy ball's picture, while the electric ball's timer keeps running beside the
// new one.
TEST_F(Actions, ABallCastAgainInFlightStartsOverWithItsOwnPicture) {
    BATTLE& b = open();
    b.Image3_Click();
    b.fireY.Top = 4060;  // on its way up
    b.xod.Caption = "0";
    b.mp.value = 100;
    b.Image4_Click();
    EXPECT_EQ(b.fireY.Top, 6960.0f);
    EXPECT_EQ(b.fireY.Picture.get().get(), window<pic1>().fireY2.Picture.get().get());
    EXPECT_TRUE(b.att2.Enabled);
    EXPECT_TRUE(b.att3.Enabled);
}

TEST_F(Actions, AfterAClickOnAnEarlierLineTheSelectionMovesDownFromIt) {
    rt().changeDisplayMode(1024, 768);
    BATTLE& b = open();
    b.Command1_Click();
    engineTick(0);  // a blow: two lines now
    b.Command1_Click();
    engineTick(0);  // three
    ASSERT_EQ(b.List1.ListIndex, 2);
    const PixelRect list = b.List1.clientRect();
    rt().click(b.clientScreenX() + list.x + 40, b.clientScreenY() + list.y + ListBox::kEdge + 2);
    ASSERT_EQ(b.List1.ListIndex, 0) << "the first line is the one clicked";
    b.Image3_Click();
    EXPECT_EQ(b.List1.ListIndex, 1);
    EXPECT_EQ(b.List1.List(b.List1.ListIndex), "Вам нанесли урон 1");
    EXPECT_EQ(log(b).back(), "Вы нанесли урон - 10");
}

}  // namespace
