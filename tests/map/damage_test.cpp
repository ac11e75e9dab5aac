// The map painted frame by frame only where it changed, as the game paints
// it, against a full repaint of each moment: walking, scrolling, monsters
// met and coming back, the tooltip, the about box over the map.
#include <gtest/gtest.h>

#include "map/map_fixture.h"
#include "platform/painter.h"
#include "startup/frm_about.h"
#include "support/damage_check.h"

using namespace forms;

namespace {

class MapDamage : public MapTest {
protected:
    void SetUp() override {
        loadLikeTheLoadingScreen();
        headless->cursorX = 500;
        headless->cursorY = 400;
        map.Show();
    }
    DamagePainting painting{rt()};
};

TEST_F(MapDamage, EveryFrameMatchesAFullRepaint) {
    ASSERT_TRUE(painting.frame());
    EXPECT_EQ(painting.lastShare(), 1.0) << "the first frame is the whole screen";
    ASSERT_TRUE(painting.play(4));

    // Walking down and right, the marker moving on the minimap.
    map.DOWN1.Caption = "Down";
    ASSERT_TRUE(painting.play(6));
    map.DOWN1.Caption = "Up";
    map.right1.Caption = "Down";
    ASSERT_TRUE(painting.play(6));
    map.right1.Caption = "Up";

    // Scrolling right and down with the cursor in the edge bands, then back.
    headless->cursorX = 1015;
    headless->cursorY = 400;
    ASSERT_TRUE(painting.play(8));
    headless->cursorX = 500;
    headless->cursorY = 760;
    ASSERT_TRUE(painting.play(8));
    headless->cursorX = 5;
    headless->cursorY = 400;
    ASSERT_TRUE(painting.play(12));
    headless->cursorX = 500;

    // A monster met: hidden for a while, then back.
    map.mob1.Visible = false;
    store.countdown(1).Caption = "3";
    ASSERT_TRUE(painting.play(6));

    // The tooltip of the hero's picture box over the map.
    map.P1.ToolTipText = "hero";
    const int heroX = map.clientScreenX() + map.P1.clientRect().x + 5;
    const int heroY = map.clientScreenY() + map.P1.clientRect().y + 5;
    rt().mouseMove(heroX, heroY);
    ASSERT_TRUE(painting.play(40));
    rt().mouseMove(500, 400);
    ASSERT_TRUE(painting.play(2));

    // The about box over the map, sliding its credits; the map goes on behind.
    rt().click(map.clientScreenX() + map.Command1.clientRect().x + 5, map.clientScreenY() + map.Command1.clientRect().y + 5);
    ASSERT_TRUE(rt().isLoaded<torvask::frmAbout>());
    map.left1.Caption = "Down";
    ASSERT_TRUE(painting.play(40));
    map.left1.Caption = "Up";
    torvask::frmAbout& about = window<torvask::frmAbout>();
    about.Command1_Click();
    ASSERT_TRUE(painting.play(3));
}

TEST_F(MapDamage, IdleOnlyTheMinimapFramesBorderIsPainted) {
    ASSERT_TRUE(painting.frame());
    ASSERT_TRUE(painting.play(1));  // the first tick writes the hero's place into the read-out
    // The minimap frame's border changes its style every tick; nothing else moves.
    for (int i = 0; i < 16; ++i) {
        tick();
        ASSERT_TRUE(painting.frame());
        const PixelRect frame = map.Shape1.clientRect();
        EXPECT_LE(painting.lastPainted, std::uint64_t(frame.w * frame.h)) << "tick " << i;
    }
}

}  // namespace
