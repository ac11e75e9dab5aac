/*
 * Runs the map's zone pass, Timer3_Timer, which goes through the zones in their fixed order and
 * acts on each one that holds the hero. Barriers push the hero 100 units away and move the marker
 * 3 up or down or 5.5 across. The town gate pushes the same way and shows the "City" window. An
 * encounter zone whose monster is visible shows "BATTLE" with the timers off. It then hides the
 * monster, starts its countdown at 10000 and sets every arrow key to "Up". Each zone reads the
 * place that earlier zones in the same pass left, so pushes can chain. map.shows records each
 * window shown, with the state at that moment.
 */
#include <gtest/gtest.h>

#include "map/map_fixture.h"

using namespace forms;

namespace {

class ZonePass : public MapTest {
protected:
    // One pass, called directly rather than through the fixture's timers.
    void pass() { map.Timer3_Timer(); }
};

TEST_F(ZonePass, WallsPushTheHeroAndTheMarkerAwayInPassOrderReadingThePlaceAfresh) {
    struct Case {
        const char* what;
        float left, top;
        float wantLeft, wantTop;
        float markerLeft, markerTop;  // the marker's move
        int towns;
    };
    // Zone 1 moves 2130,2540 down to 2640. There the gate, later in pass order, finds the hero on
    // its lower bound and pushes him again to 2740, so the marker moves 6 and the town shows once.
    // From 2590 the first push reaches 2690, below the gate, and stops.
    const Case cases[] = {
        {"gate, on its lower bound", 2180, 2640, 2180, 2740, 0, 3, 1},
        {"below the gate", 2180, 2690, 2180, 2690, 0, 0, 0},
        {"zone 1 pushes into the gate", 2130, 2540, 2130, 2740, 0, 6, 1},
        {"zone 1 pushes short of the gate", 2130, 2590, 2130, 2690, 0, 3, 0},
        {"zone 2 pushes into the gate", 2330, 2540, 2330, 2740, 0, 6, 1},
        {"zone 2 pushes short of the gate", 2330, 2590, 2330, 2690, 0, 3, 0},
        {"castle wall, lowest row", 1080, 2990, 1080, 3090, 0, 3, 0},
        {"zone 16, its last place", 3780, 190, 3880, 190, 5.5f, 0, 0},
        {"right of zone 16", 3830, 190, 3830, 190, 0, 0, 0},
        {"zone 19, east of the bridge", 20030, 22390, 20030, 22290, 0, -3, 0},
        {"zone 19, west of the bridge", 10030, 22440, 10030, 22340, 0, -3, 0},
        {"zone 20, east rectangle's last place", 40430, 25140, 40430, 25240, 0, 3, 0},
        {"east of zone 20's east rectangle", 40480, 25140, 40480, 25140, 0, 0, 0},
        {"zone 20, west of the bridge", 10030, 25490, 10030, 25590, 0, 3, 0},
        {"bridge, west side", 15530, 23040, 15630, 23040, 5.5f, 0, 0},
        {"bridge, east side", 16230, 23040, 16130, 23040, -5.5f, 0, 0},
        {"zone 14 is west of monster 9 only", 36380, 42390, 36380, 42390, 0, 0, 0},
        {"after a lost battle", 2230, 3240, 2230, 3240, 0, 0, 0},
        {"design place", 1080, 5040, 1080, 5040, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        placeHero(c.left, c.top);
        // The marker and the show list are reset for each case, so each expectation is one pass's
        // move from 120, 360.
        map.pl.Left = 120;
        map.pl.Top = 360;
        map.shows.clear();
        pass();
        EXPECT_EQ(map.P1.Left, c.wantLeft);
        EXPECT_EQ(map.P1.Top, c.wantTop);
        EXPECT_EQ(map.pl.Left, 120 + c.markerLeft);
        EXPECT_EQ(map.pl.Top, 360 + c.markerTop);
        EXPECT_EQ(map.count("City"), c.towns);
        EXPECT_EQ(map.count("BATTLE"), 0);
    }
}

TEST_F(ZonePass, TheGateShowsTheTownBetweenTheHerosPushAndTheMarkersAndLeavesKeysAndTimers) {
    placeHero(2180, 2640);
    map.UP1.Caption = "Down";
    // The town is shown with the hero already at 2740 but the marker still at 360; only after that
    // does the marker reach 363.
    pass();
    ASSERT_EQ(map.shows.size(), 1u);
    EXPECT_EQ(map.shows[0].heroTop, 2740);
    EXPECT_EQ(map.shows[0].markerTop, 360);
    EXPECT_EQ(map.pl.Top, 363);
    // The gate leaves the held key and both timers as they were.
    EXPECT_EQ(map.UP1.Caption, "Down");
    EXPECT_TRUE(map.TimeGo.Enabled && map.Timer3.Enabled);
}

TEST_F(ZonePass, InsideTheCastleWallTheHeroIsPushedDownOnEveryPass) {
    placeHero(1080, 2790);
    pass();
    EXPECT_EQ(map.P1.Top, 2890);
    pass();
    EXPECT_EQ(map.P1.Top, 2990);
    pass();
    EXPECT_EQ(map.P1.Top, 3090);
    // 2990 + 100 is outside the wall, so the fourth pass pushes nothing.
    pass();
    EXPECT_EQ(map.P1.Top, 3090);
}

TEST_F(ZonePass, AnEncounterStopsTheTimersAroundTheBattleHidesTheMonsterAndStartsItsCountdown) {
    map.UP1.Caption = "Down";
    // A caption that is neither "Down" nor "Up" is reset to "Up" like the others.
    map.right1.Caption = "U";
    placeHero(35930, 42390);  // zone 14: just west of monster 9
    pass();
    ASSERT_EQ(map.shows.size(), 1u);
    const MapProbe::Shown& shown = map.shows[0];
    EXPECT_EQ(shown.window, "BATTLE");
    for (bool on : shown.timersOn) EXPECT_FALSE(on) << "all four timers are off while the battle is shown";
    EXPECT_TRUE(shown.monstersVisible[8]) << "the monster is hidden after the show";

    EXPECT_FALSE(map.mob9.Visible);
    for (Timer* timer : {&map.TimeGo, &map.Timer1, &map.Timer2, &map.Timer3}) EXPECT_TRUE(timer->Enabled);
    for (Label* key : {&map.left1, &map.right1, &map.UP1, &map.DOWN1}) EXPECT_EQ(key->Caption, "Up");
    // The met monster's countdown starts at 10000 ticks.
    EXPECT_EQ(store.m9.Caption, "10000");
    EXPECT_EQ(map.P1.Left, 35930) << "the hero is not moved";
    EXPECT_EQ(map.P1.Top, 42390);

    pass();  // the hidden monster's zone does nothing
    EXPECT_EQ(map.shows.size(), 1u);
    map.mob9.Visible = true;  // a visible monster is met on every pass
    pass();
    EXPECT_EQ(map.shows.size(), 2u);
}

TEST_F(ZonePass, EveryMonsterIsMetInItsOwnZoneAndNowhereElse) {
    // One place per monster, in monster order; each lies in the encounter zone numbered monster +
    // 5.
    const float places[10][2] = {{16080, 9990},  {17030, 11290}, {19430, 8290},  {15830, 3590},  {17380, 3990},
                                 {24130, 2790},  {15730, 22090}, {15880, 25090}, {35930, 42390}, {37930, 44390}};
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        placeHero(places[n - 1][0], places[n - 1][1]);
        map.shows.clear();
        pass();
        ASSERT_EQ(map.count("BATTLE"), 1);
        for (int m = 1; m <= 10; ++m) EXPECT_EQ(map.mob(m).Visible, m != n);
        EXPECT_EQ(store.countdown(n).Caption, "10000");
        // Shown again, so the next place's check that only its own monster is hidden holds.
        map.mob(n).Visible = true;
    }
}

TEST_F(ZonePass, OnTheBridgeTheBattleComesFirstAndTheBarrierPushesAfter) {
    struct Case {
        const char* what;
        int monster;
        float left, top, wantLeft, wantTop;
    };
    // The encounter zones come before the bridge barriers in pass order, so the battle is shown
    // with the hero where the case put him, and the push comes after.
    const Case cases[] = {
        {"monster 7 and the bridge's west side", 7, 15730, 22340, 15830, 22340},
        {"monster 7 and the river's north bank", 7, 15430, 22340, 15430, 22240},
        {"monster 8 and the bridge's east side", 8, 16230, 24990, 16130, 24990},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        placeHero(c.left, c.top);
        map.shows.clear();
        // An earlier case hid monster 7, so each case makes its monster visible again.
        map.mob(c.monster).Visible = true;
        pass();
        ASSERT_EQ(map.shows.size(), 1u);
        EXPECT_EQ(map.shows[0].heroLeft, c.left);
        EXPECT_EQ(map.shows[0].heroTop, c.top);
        EXPECT_FALSE(map.mob(c.monster).Visible);
        EXPECT_EQ(map.P1.Left, c.wantLeft);
        EXPECT_EQ(map.P1.Top, c.wantTop);
    }
}

TEST_F(ZonePass, WithTheUpArrowHeldAtTheGateTheTownIsShownOnEverySecondStep) {
    placeHero(2180, 2740);
    map.UP1.Caption = "Down";
    // From 2740, a phase-0 up step reaches 2690, below the gate, and the pass does nothing. The
    // phase-1 step then reaches 2640 with the marker at 357, and the gate pushes both back to 2740
    // and 360 and shows the town. Six quanta therefore show it three times.
    tick(6);  // each quantum: a walking step, then a pass
    EXPECT_EQ(map.count("City"), 3);
    EXPECT_EQ(map.P1.Top, 2740);
    EXPECT_EQ(map.pl.Top, 360);
}

TEST_F(ZonePass, WithTheTimersRunningAMetMonsterReturnsAfterItsCountdown) {
    placeHero(16080, 9990);
    // The first quantum's pass meets monster 1 and starts its countdown at 10000.
    tick();
    ASSERT_EQ(map.count("BATTLE"), 1);
    EXPECT_FALSE(map.mob1.Visible);
    // 9999 walking ticks bring the countdown to 1.
    tick(9999);
    EXPECT_EQ(store.m1.Caption, "1");
    EXPECT_EQ(map.count("BATTLE"), 1);
    // The next walking tick reaches 0 and shows the monster, and that quantum's pass, running
    // after it, meets it at once.
    tick();
    EXPECT_EQ(map.count("BATTLE"), 2) << "the hero still stands there: met again at once";
    EXPECT_FALSE(map.mob1.Visible);
    EXPECT_EQ(store.m1.Caption, "10000");
}

}  // namespace
