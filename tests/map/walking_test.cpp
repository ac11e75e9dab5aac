/*
 * Drives the map's walking tick, TimeGo_Timer, and checks how held arrow labels move the hero
 * picture P1 and the marker pl. The tick is run either directly or through the fixture's timers. A
 * key counts as held only while its caption is exactly "Down". The step phase lives in
 * record.state's caption as "0" or "1" and flips on each step taken. Each step moves the hero 50
 * units and sets that direction's frame, and only phase-1 steps move the marker, 5.5 across or 3
 * up and down. The same tick also runs the monsters' countdowns, whose errors end the game while
 * the walking half's errors do not.
 */
#include <gtest/gtest.h>

#include "map/map_fixture.h"
#include "platform/numtext.h"

using namespace forms;
using torvask::pic;

namespace {

class Walking : public MapTest {
protected:
    // Any other caption reads as released, so tests release a key by setting "Up".
    void hold(Label& key) { key.Caption = "Down"; }
    // Calls the walking tick itself, bypassing the fixture's timers, once per tick asked for.
    void walk(int ticks = 1) {
        for (int i = 0; i < ticks; ++i) map.TimeGo_Timer();
    }
};

TEST_F(Walking, EachBoundIsInclusiveAndTheRightBoundDependsOnThePhase) {
    // One step attempt: the held key, the phase before the tick, the starting place, the place
    // expected after it and the frame expected.
    struct Case {
        const char* key;
        const char* phase;
        float left, top;
        float wantLeft, wantTop;
        PictureBox pic::*sprite;  // null: no step
    };
    // Read from these rows, up stops at Top 190, down at 45840, left at 230, and right at 40380 in
    // phase 0 but 40530 in phase 1. A step may land on a bound but not start from it: phase-0
    // right from 40330 reaches 40380, and from 40380 it does nothing.
    const Case cases[] = {
        {"UP1", "0", 1080, 240, 1080, 190, &pic::u1},        {"UP1", "0", 1080, 190, 1080, 190, nullptr},
        {"UP1", "1", 1080, 240, 1080, 190, &pic::u2},        {"DOWN1", "0", 1080, 45790, 1080, 45840, &pic::d1},
        {"DOWN1", "1", 1080, 45840, 1080, 45840, nullptr},   {"left1", "0", 280, 5040, 230, 5040, &pic::l1},
        {"left1", "1", 230, 5040, 230, 5040, nullptr},       {"right1", "0", 40330, 5040, 40380, 5040, &pic::r1},
        {"right1", "0", 40380, 5040, 40380, 5040, nullptr},  {"right1", "1", 40380, 5040, 40430, 5040, &pic::r2},
        {"right1", "1", 40480, 5040, 40530, 5040, &pic::r2}, {"right1", "1", 40530, 5040, 40530, 5040, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " phase " + c.phase + " at " + str(c.left) + ", " + str(c.top));
        for (Label* key : {&map.left1, &map.right1, &map.UP1, &map.DOWN1})
            key->Caption = key->name() == c.key ? "Down" : "";
        record.state.Caption = c.phase;
        placeHero(c.left, c.top);
        // The hero's picture is emptied first, so a case with no step can show that no frame was
        // set.
        map.P1.Picture = Picture();
        walk();
        EXPECT_EQ(map.P1.Left, c.wantLeft);
        EXPECT_EQ(map.P1.Top, c.wantTop);
        if (c.sprite) {
            EXPECT_EQ(map.P1.Picture.get(), (record.*c.sprite).Picture.get());
            // A step taken flips the phase; a refused one leaves it as it was.
            EXPECT_EQ(record.state.Caption, std::string(c.phase) == "0" ? "1" : "0");
        } else {
            EXPECT_TRUE(map.P1.Picture.get().empty());
            EXPECT_EQ(record.state.Caption, c.phase);
        }
    }
}

TEST_F(Walking, OneStepATickAlternatingFramesWithTheMarkerMovingOnEverySecondStep) {
    hold(map.right1);
    walk();
    // Phase 0: 1080 + 50, with frame r1.
    EXPECT_EQ(map.P1.Left, 1130);
    EXPECT_EQ(map.P1.Picture.get(), record.r1.Picture.get());
    EXPECT_EQ(map.pl.Left, 120) << "a phase-0 step leaves the marker";
    walk();
    EXPECT_EQ(map.P1.Left, 1180);
    EXPECT_EQ(map.P1.Picture.get(), record.r2.Picture.get());
    // Phase 1: frame r2, and the marker moves from 120 to 125.5.
    EXPECT_EQ(map.pl.Left, 125.5f);
    walk(4);
    // Four more steps give 1180 + 4 × 50 = 1380. Two of them are phase 1, so the marker reaches
    // 125.5 + 2 × 5.5 = 136.5.
    EXPECT_EQ(map.P1.Left, 1380);
    EXPECT_EQ(map.pl.Left, 136.5f);
    EXPECT_EQ(map.P1.Top, 5040);
    EXPECT_EQ(map.pl.Top, 360);

    map.right1.Caption = "Up";
    hold(map.UP1);
    walk(2);
    // Two up steps take 5040 − 100; only the second, a phase-1 step, moves the marker 3 up.
    EXPECT_EQ(map.P1.Top, 4940);
    EXPECT_EQ(map.pl.Top, 357);
    map.UP1.Caption = "Up";
    hold(map.DOWN1);
    walk(2);
    // Two down steps bring the marker back 3, to 360.
    EXPECT_EQ(map.pl.Top, 360);
    map.DOWN1.Caption = "Up";
    hold(map.left1);
    walk(2);
    // Two left steps take the marker 5.5 back, from 136.5 to 131.
    EXPECT_EQ(map.pl.Left, 131);
}

TEST_F(Walking, UpGoesBeforeLeftUntilItMeetsItsBound) {
    hold(map.UP1);
    hold(map.left1);
    placeHero(1080, 290);
    // Only one direction steps per tick: up is tried first and takes both steps, 290 to 190, while
    // left waits.
    walk(2);
    EXPECT_EQ(map.P1.Top, 190);
    EXPECT_EQ(map.P1.Left, 1080);
    // At Top 190 up is refused, so left steps instead, 1080 to 980.
    walk(2);
    EXPECT_EQ(map.P1.Top, 190);
    EXPECT_EQ(map.P1.Left, 980);
}

TEST_F(Walking, UpAndDownHeldAtTheTopBoundSwingBetweenTwoRows) {
    hold(map.UP1);
    hold(map.DOWN1);
    placeHero(1080, 190);
    walk();  // phase 0: up fails its bound, down steps
    EXPECT_EQ(map.P1.Top, 240);
    EXPECT_EQ(map.pl.Top, 360);
    walk();  // phase 1: up steps, with the marker
    EXPECT_EQ(map.P1.Top, 190);
    EXPECT_EQ(map.pl.Top, 357);
    // Down, then up again: only the phase-1 up step moves the marker, 357 to 354.
    walk(2);
    EXPECT_EQ(map.P1.Top, 190);
    EXPECT_EQ(map.pl.Top, 354);
}

TEST_F(Walking, OnlyTheExactWordDownCountsAsHeldAndNoKeyChangesNothing) {
    // These differ from "Down" in case, spelling or a leading space, or are empty, and all leave
    // every key released.
    for (const char* released : {"Up", "U", "", "down", "DOWN", " Down"}) {
        SCOPED_TRACE(released);
        for (Label* key : {&map.left1, &map.right1, &map.UP1, &map.DOWN1}) key->Caption = released;
        walk();
        // Nothing leaves the fixture's starting place, the phase stays "0" and no frame is set.
        EXPECT_EQ(map.P1.Left, 1080);
        EXPECT_EQ(map.P1.Top, 5040);
        EXPECT_EQ(record.state.Caption, "0");
        EXPECT_TRUE(map.P1.Picture.get().empty());
    }
}

TEST_F(Walking, APendingPhaseOneStepIsTakenInAnyDirection) {
    hold(map.right1);
    walk();
    map.right1.Caption = "Up";
    // The phase-0 right step leaves phase 1 pending for whichever key is held next.
    EXPECT_EQ(record.state.Caption, "1");
    hold(map.DOWN1);
    walk();
    // Down takes that phase-1 step: Top 5040 + 50, frame d2, and the marker 360 + 3.
    EXPECT_EQ(map.P1.Top, 5090);
    EXPECT_EQ(map.P1.Picture.get(), record.d2.Picture.get());
    EXPECT_EQ(map.pl.Top, 363);
}

TEST_F(Walking, ErrorsInTheWalkingHalfAreIgnored) {
    // A phase that is neither "0" nor "1" makes the walking half fail. That failure is swallowed:
    // no message is shown, the game goes on and the hero stays put.
    record.state.Caption = "шаг";
    hold(map.UP1);
    rt().dispatch(&map, [&] { map.TimeGo_Timer(); });
    EXPECT_FALSE(rt().ended());
    EXPECT_TRUE(rt().messages().empty());
    EXPECT_EQ(map.P1.Top, 5040);
}

TEST_F(Walking, AFailingStepOfARowTakenLeavesTheRowsOtherStepsToRun) {
    // The hero's picture refuses every new picture: the step, the phase and
    // the marker's move go on without it, in both phases.
    map.P1.Picture.onCheck([](const Picture&) { throw RuntimeError(481, "Invalid picture"); });
    hold(map.right1);
    // Kept because the marker must still move although every frame is refused.
    const float markerLeft = map.pl.Left;
    walk();
    EXPECT_EQ(map.P1.Left, 1130);
    EXPECT_EQ(record.state.Caption, "1");
    walk();
    EXPECT_EQ(map.P1.Left, 1180);
    EXPECT_EQ(record.state.Caption, "0");
    EXPECT_EQ(map.pl.Left, markerLeft + 5.5f);
    EXPECT_TRUE(map.P1.Picture.get().empty());
}

TEST_F(Walking, ACountdownHidesItsMonsterForTenThousandTicks) {
    map.mob3.Visible = false;
    store.m3.Caption = "10000";
    // Each tick takes one from the countdown, and the monster stays hidden while it is above 0.
    walk();
    EXPECT_EQ(store.m3.Caption, "9999");
    EXPECT_FALSE(map.mob3.Visible);
    // 9998 more ticks: 10000 − 9999 = 1.
    walk(9998);
    EXPECT_EQ(store.m3.Caption, "1");
    EXPECT_FALSE(map.mob3.Visible);
    walk();
    EXPECT_EQ(store.m3.Caption, "0") << "whole-number text, no point, no blank";
    EXPECT_TRUE(map.mob3.Visible) << "visible at the end of the tick that reaches 0";
    // Once at 0, the countdown stays there.
    walk();
    EXPECT_EQ(store.m3.Caption, "0");
}

TEST_F(Walking, AMonsterWithItsCountdownRunOutIsMadeVisibleOnEveryTick) {
    map.mob7.Visible = false;
    // Monster 7's countdown, as the fixture leaves it, counts as run out, so one tick shows the
    // monster.
    walk();
    EXPECT_TRUE(map.mob7.Visible);
    store.m1.Caption = "-3";  // below 0 counts as run out, and still goes down
    map.mob1.Visible = false;
    walk();
    EXPECT_EQ(store.m1.Caption, "-4");
    EXPECT_TRUE(map.mob1.Visible);
}

TEST_F(Walking, ACountdownThatIsNotANumberEndsTheGameThroughTheErrorBox) {
    // A countdown that is not a number fails in the countdown half, and unlike the walking half
    // that error is not swallowed.
    store.m5.Caption = "много";
    rt().dispatch(&map, [&] { map.TimeGo_Timer(); });
    EXPECT_TRUE(rt().ended());
    EXPECT_EQ(rt().exitCode(), 1);
    ASSERT_EQ(rt().messages().size(), 1u);
    EXPECT_NE(rt().messages()[0].text.find("Type mismatch"), std::string::npos);
}

TEST_F(Walking, TheWalkingTimerMovesTheHeroOncePerQuantum) {
    hold(map.right1);
    // Three quanta take three steps, 1080 + 150, in phases 0, 1 and 0, so the last frame is r1.
    tick(3);
    EXPECT_EQ(map.P1.Left, 1230);
    EXPECT_EQ(map.P1.Picture.get(), record.r1.Picture.get());
}

}  // namespace
