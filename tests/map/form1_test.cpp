/*
 * Checks the map window through the MapTest fixture: how it starts, with the display switched and
 * its timers running, how sound its layout is, how the arrow keys set the four key-state labels,
 * and what the About, Exit and hidden buttons do. Most tests show the map first, because key and
 * click input reaches only a shown window; the startup test reads the form while it is still
 * hidden.
 */
#include <gtest/gtest.h>

#include "map/map_fixture.h"
#include "startup/frm_about.h"
#include "support/layout_check.h"

using namespace forms;
using torvask::frmAbout;

namespace {

class MapWindow : public MapTest {};

TEST_F(MapWindow, IsCreatedHiddenWithItsTimersRunningAndSwitchesTheDisplay) {
    EXPECT_FALSE(map.Visible);
    EXPECT_EQ(map.Caption, "Карта");
    EXPECT_EQ(rt().displayMode().width, 1024);
    EXPECT_EQ(rt().displayMode().height, 768);
    // The caption holds the desktop's width from before the switch to 1024 x 768, which Exit later
    // restores.
    EXPECT_EQ(record.ras2.Caption, "1024") << "the desktop size was saved";
    for (Timer* timer : {&map.TimeGo, &map.Timer1, &map.Timer2, &map.Timer3}) {
        EXPECT_TRUE(timer->Enabled);
        EXPECT_EQ(timer->Interval, 1);
    }
    for (Label* key : {&map.left1, &map.right1, &map.UP1, &map.DOWN1}) {
        EXPECT_FALSE(key->Visible);
        EXPECT_EQ(key->Caption, "");
    }
    // One tick runs the timers without the window ever being shown, so the read-out takes the
    // hero's starting Left of 1080 twips.
    tick();
    EXPECT_EQ(map.Label1.Caption, "1080") << "the read-out ticks while the window is hidden";
}

TEST_F(MapWindow, LayoutNamesAreUniqueAndOnlyTheFrameAndWallPiecesOverhang) {
    expectSoundLayout(map, {// the viewport's frame and the panel reach a little past their places
                            "Image1", "Frame1", "Command2", "Image6", "Line1",
                            // the map is larger than the viewport it scrolls in
                            "Picture4",
                            // the wall runs around the map's edge, half outside it
                            "Image9", "Image14", "Image7", "Image10", "Image8", "Image12", "Image11", "Image23",
                            "Image22", "Image21", "Image20", "Image17", "Image18", "Image13", "Image15", "Image25",
                            "Image24", "ImgTIL3", "Image16", "Image26", "Image19"});
}

TEST_F(MapWindow, ArrowKeysSetTheirKeyStatesAndOtherKeysChangeNothing) {
    map.Show();
    struct Case { int code; Label& key; };
    // These are the arrow keys' virtual-key codes: 37 left, 38 up, 39 right, 40 down.
    for (const Case& c : {Case{37, map.left1}, Case{39, map.right1}, Case{38, map.UP1}, Case{40, map.DOWN1}}) {
        SCOPED_TRACE(c.code);
        rt().keyDown(c.code);
        EXPECT_EQ(c.key.Caption, "Down");
        // A repeated key-down must leave the state Down, not flip it back.
        rt().keyDown(c.code, 1);  // repeated, with Shift
        EXPECT_EQ(c.key.Caption, "Down");
        rt().keyUp(c.code);
        EXPECT_EQ(c.key.Caption, "Up");
    }
    // The keypad's 4, 6, 8 and 2, a letter and Escape must set none of the four labels.
    for (int code : {100, 102, 104, 98, 65, 27}) {
        SCOPED_TRACE(code);
        rt().keyDown(code);
        rt().keyUp(code);
        for (Label* key : {&map.left1, &map.right1, &map.UP1, &map.DOWN1}) EXPECT_EQ(key->Caption, "Up");
    }
    // Two arrows held at once both stay Down, so diagonal movement is possible.
    rt().keyDown(38);
    rt().keyDown(37);
    EXPECT_EQ(map.UP1.Caption, "Down");
    EXPECT_EQ(map.left1.Caption, "Down");
}

TEST_F(MapWindow, AnArrowReleasedBehindAnotherWindowStaysHeld) {
    map.Show();
    rt().keyDown(39);
    window<frmAbout>().Show();
    // The key-up goes to the active About box, so the map never sees the release.
    rt().keyUp(39);
    EXPECT_EQ(map.right1.Caption, "Down");
}

TEST_F(MapWindow, AboutShowsTheAboutBoxAndASecondClickOnlyBringsItToTheFront) {
    map.Show();
    rt().dispatch(&map, map.Command1.Click);
    ASSERT_TRUE(rt().isLoaded<frmAbout>());
    frmAbout& about = window<frmAbout>();
    EXPECT_TRUE(about.Visible);
    EXPECT_EQ(rt().activeWindow(), &about);
    // After three ticks the credits have slid, which lets the second click be shown not to restart
    // them.
    tick(3);
    float slid = about.Label1.Left;
    EXPECT_GT(slid, -3600);
    map.Show();
    rt().dispatch(&map, map.Command1.Click);
    EXPECT_EQ(rt().activeWindow(), &about);
    EXPECT_EQ(about.Label1.Left, slid);
    EXPECT_TRUE(map.TimeGo.Enabled) << "the map goes on behind the box";
}

TEST_F(MapWindow, ExitRestoresTheSavedDesktopAndEndsAtOnce) {
    map.Show();
    // The x is the button's Left in twips at 15 twips per pixel, plus 10 pixels to land inside it.
    rt().click(14520 / 15 + 10, 10);  // "Выход"
    EXPECT_TRUE(rt().ended());
    EXPECT_EQ(rt().exitCode(), 0);
    // The last display request must be the saved desktop mode, not the map's 1024 x 768.
    EXPECT_EQ(rt().displayRequests().back(), (DisplayMode{1280, 1024, 32, 60}));
    EXPECT_TRUE(rt().messages().empty());
}

TEST_F(MapWindow, TheHiddenButtonsCannotBeReached) {
    map.Show();
    EXPECT_FALSE(map.Command3.Visible);
    EXPECT_FALSE(map.Command4.Visible);
    // The hidden buttons' twip positions are turned into pixels, and hit-testing there must not
    // find them.
    EXPECT_NE(rt().controlAt(map, 12240 / 15 + 5, 5), &map.Command3);
    EXPECT_NE(rt().controlAt(map, 240 / 15 + 5, 120 / 15 + 5), &map.Command4);
}

}  // namespace
