/*
 * Drives the map's Timer1 handler directly to check edge-band scrolling of the map picture and the
 * minimap frame Shape1 that follows it. The cursor comes from the headless runtime. Each tick runs
 * two steps, called A and B in the messages: a tick moves the map 200 twips, and the frame moves
 * 6.53 per step rightward or 7 leftward. The limits reached going right and down differ from those
 * the bands test. The tests also cover Timer2's border-style cycle and the Label1 and Label2
 * read-out.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "map/map_fixture.h"
#include "platform/numtext.h"

using namespace forms;

namespace {

class Scrolling : public MapTest {
protected:
    void SetUp() override {
        map.Picture4.Left = 120;  // where the loading screen puts the map
        map.Picture4.Top = 120;
    }
    void cursorAt(int x, int y) {
        headless->cursorX = x;
        headless->cursorY = y;
    }
    // Only the scrolling handler runs, so the map's other timers stay out of these tests.
    void scroll(int ticks = 1) {
        for (int i = 0; i < ticks; ++i) map.Timer1_Timer();
    }
    float& mapLeft() { return map.Picture4.Left; }
    float& mapTop() { return map.Picture4.Top; }
};

TEST_F(Scrolling, FourBandsWithInclusiveBoundsAndNothingElsewhere) {
    struct Case {
        int x, y;
        float wantLeft, wantTop;  // from -1000, -1000, where every band may act
    };
    // Every case starts at -1000, -1000, so one band's 200-twip move shows as -800 or -1200. The
    // points sit on each band's edges one pixel apart; x 21 is in the bottom band at y 767 and x
    // 20 is not.
    const Case cases[] = {
        {20, 25, -1000, -800},   {20, 29, -800, -1000},    {20, 26, -1000, -1000}, {20, 28, -1000, -1000},
        {0, 0, -1000, -1000},    {0, 29, -800, -1000},     {0, 743, -800, -1000},  {0, 744, -1000, -1000},
        {909, 0, -1000, -800},   {910, 0, -1000, -1000},   {21, 767, -1000, -1200}, {20, 767, -1000, -1000},
        {1004, 767, -1000, -1200}, {1004, 747, -1000, -1000}, {1005, 749, -1200, -1000}, {1005, 750, -1000, -1000},
        {1023, 44, -1200, -1000}, {1023, 43, -1000, -1000}, {1023, 767, -1000, -1000}, {500, 400, -1000, -1000},
        {14000 / 15, 10, -1000, -1000},  // the "About" and "Выход" buttons
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        mapLeft() = -1000;
        mapTop() = -1000;
        cursorAt(c.x, c.y);
        scroll();
        EXPECT_EQ(mapLeft(), c.wantLeft);
        EXPECT_EQ(mapTop(), c.wantTop);
    }
}

TEST_F(Scrolling, RightBandFromTheStartMovesTheFrameByTheOddStep) {
    cursorAt(1010, 400);
    scroll();
    // From 120, one tick of 200 gives -80, and the frame moves 6.53 twice, to 13.06.
    EXPECT_EQ(mapLeft(), -80);
    EXPECT_EQ(str(map.Shape1.Left), "13.06");
    scroll();
    EXPECT_EQ(mapLeft(), -280);
    EXPECT_EQ(str(map.Shape1.Left), "26.12");
    EXPECT_EQ(map.Shape1.Top, 0);
}

TEST_F(Scrolling, RightBandStopsAtItsOwnLimitAndTheLeftBandStartsFromTheMapsLimit) {
    cursorAt(1010, 400);
    float frameBefore = 0;
    for (int i = 0; i < 1000 && mapLeft() != -29080; ++i) {
        frameBefore = map.Shape1.Left;
        scroll();
    }
    ASSERT_EQ(mapLeft(), -29080);
    // The expectation redoes each 6.53 addition in double and stores it as float, so it matches
    // the handler bit for bit.
    EXPECT_EQ(map.Shape1.Left, float(double(float(double(frameBefore) + 6.53)) + 6.53))
        << "both steps of the last tick move the frame";
    float frameAtStop = map.Shape1.Left;
    scroll(3);
    EXPECT_EQ(mapLeft(), -29080) << "the band acts only down to -29040";
    EXPECT_EQ(map.Shape1.Left, frameAtStop);

    cursorAt(5, 400);
    scroll();
    // The left band moves the frame two steps of 7, 14 in all.
    EXPECT_EQ(mapLeft(), -28940) << "step A sets -29040, step B adds 100";
    EXPECT_EQ(map.Shape1.Left, frameAtStop - 7);
}

TEST_F(Scrolling, BackAndForthAtTheRightLimitReachesMinus29140AndNoFurther) {
    mapLeft() = -29080;  // where the right band stops
    cursorAt(5, 400);
    scroll();
    ASSERT_EQ(mapLeft(), -28940);
    // The frame is set to 0 so the one 6.53 step of this tick can be read exactly.
    map.Shape1.Left = 0;
    cursorAt(1010, 400);
    scroll();
    EXPECT_EQ(mapLeft(), -29140) << "A: to -29040 with a frame step; B: to -29140 without";
    EXPECT_EQ(str(map.Shape1.Left), "6.53");
    scroll();
    EXPECT_EQ(mapLeft(), -29140);
    cursorAt(5, 400);
    scroll();
    EXPECT_EQ(mapLeft(), -28940);
    EXPECT_EQ(map.Shape1.Left, float(double(float(6.53)) - 7)) << "step A sets -29040 with no frame step";
}

TEST_F(Scrolling, BottomBandStopsAtMinus35980WithoutMovingTheFrameOnTheLastTick) {
    cursorAt(500, 760);
    for (int i = 0; i < 1000 && mapTop() != -35880; ++i) scroll();
    ASSERT_EQ(mapTop(), -35880);
    float frameBefore = map.Shape1.Top;
    scroll();
    EXPECT_EQ(mapTop(), -35980);
    EXPECT_EQ(map.Shape1.Top, frameBefore);
    scroll();
    EXPECT_EQ(mapTop(), -35980) << "the band acts only down to -35880";

    cursorAt(500, 10);
    scroll();
    EXPECT_EQ(mapTop(), -35780) << "top band: step A sets -35880, step B adds 100";
    // The top band moves the frame 5 per tick, two steps of 2.5 where B moves it.
    EXPECT_EQ(map.Shape1.Top, frameBefore - 5);
}

TEST_F(Scrolling, LeftBandEndsAtTheStartPosition) {
    cursorAt(5, 400);
    mapLeft() = -80;
    map.Shape1.Left = 50;
    scroll();
    EXPECT_EQ(mapLeft(), 120);
    // The left band moves the frame from 50 by two steps of 7, to 36.
    EXPECT_EQ(map.Shape1.Left, 36);
    mapLeft() = -140;
    scroll();
    EXPECT_EQ(mapLeft(), 60);
    scroll();
    EXPECT_EQ(mapLeft(), 60) << "the band needs the map at 0 or less";
}

TEST_F(Scrolling, ThereAndBackLeavesTheFrame094FurtherLeftPerTickPair) {
    for (int pairs : {1, 20}) {
        SCOPED_TRACE(pairs);
        mapLeft() = 120;
        map.Shape1.Left = 0;
        cursorAt(1010, 400);
        scroll(pairs);
        cursorAt(5, 400);
        scroll(pairs);
        EXPECT_EQ(mapLeft(), 120);
        // A right tick adds 13.06 and a left tick takes 14, so each pair leaves the frame 0.94
        // further left while the map returns to 120.
        EXPECT_NEAR(map.Shape1.Left, -0.94 * pairs, 1e-4);
    }
}

TEST_F(Scrolling, TheReadOutShowsTheHerosPlaceAndAnUnreadableCursorKeepsTheLastOne) {
    EXPECT_EQ(map.Label1.Caption, "Label1");
    map.P1.Left = 2230;
    scroll();
    EXPECT_EQ(map.Label1.Caption, "2230");
    // Label2 shows the hero's Top, 5040, left at its starting place.
    EXPECT_EQ(map.Label2.Caption, "5040");

    cursorAt(1010, 400);
    scroll();
    EXPECT_EQ(mapLeft(), -80);
    headless->cursorReadable = false;
    cursorAt(500, 400);
    scroll();
    EXPECT_EQ(mapLeft(), -280);
    // With the cursor unreadable, the handler keeps the last position it read, so the right band
    // acts again.
    EXPECT_EQ(map.CursorX, 1010);
}

TEST_F(Scrolling, TheFramesBorderCyclesDottedDashDotDashDotDot) {
    EXPECT_EQ(map.Shape1.BorderStyle, 1);
    std::vector<int> styles;
    for (int i = 0; i < 7; ++i) {
        map.Timer2_Timer();
        styles.push_back(map.Shape1.BorderStyle);
    }
    // From 1 the style steps 3, 4, 5 and wraps back to 3, never returning to 1.
    EXPECT_EQ(styles, (std::vector<int>{3, 4, 5, 3, 4, 5, 3}));
}

TEST_F(Scrolling, TheMapScrollsUnderAnotherWindowInFront) {
    map.Show();
    Form& front = window<torvask::pic>();
    front.Show();
    cursorAt(500, 5);
    mapTop() = -500;
    // Two full ticks of the top band add 200 each, taking the map from -500 to -100, even though
    // the map is not the active window.
    tick(2);
    EXPECT_EQ(mapTop(), -100);
}

}  // namespace
