// The town and the shop over the map, painted frame by frame only where they
// changed, against a full repaint of each moment.
#include <gtest/gtest.h>

#include "state/entry_points.h"
#include "support/damage_check.h"
#include "town_fixture.h"

using namespace forms;
using namespace torvask;

namespace {

class TownDamage : public TownTest {
protected:
    DamagePainting painting{rt()};
};

TEST_F(TownDamage, EveryFrameMatchesAFullRepaint) {
    ASSERT_TRUE(painting.frame());
    showTown();
    ASSERT_TRUE(painting.play(3));
    City& town = window<City>();
    clickOn(town.Image6);  // the market opens the shop
    ASSERT_TRUE(painting.play(3));
    Form3& shop = window<Form3>();
    ASSERT_TRUE(shop.Visible);
    for (const Control* button : {&shop.Command5, &shop.Command5, &shop.Command4, &shop.Command6, &shop.Command6}) {
        clickOn(*button);
        ASSERT_TRUE(painting.play(2));
    }
    // Another tab, and back to the list.
    const PixelRect tabs = shop.SSTab1.clientRect();
    rt().click(shop.clientScreenX() + tabs.x + 20, shop.clientScreenY() + tabs.y + 8);
    ASSERT_TRUE(painting.play(2));
    rt().click(shop.clientScreenX() + tabs.x + tabs.w - 20, shop.clientScreenY() + tabs.y + 8);
    ASSERT_TRUE(painting.play(2));
    // The shop dragged by its title bar, then closed; the town left by its exit.
    const int titleX = toPixels(shop.Left) + 60, titleY = toPixels(shop.Top) + 10;
    rt().mouseDown(titleX, titleY);
    rt().mouseMove(titleX - 40, titleY + 25);
    rt().mouseUp(titleX - 40, titleY + 25);
    ASSERT_TRUE(painting.play(2));
    clickOn(shop.Label1);
    ASSERT_TRUE(painting.play(2));
    clickOn(town.Image5);
    ASSERT_TRUE(painting.play(3));
    EXPECT_FALSE(rt().isLoaded<City>());
}

}  // namespace
