/*
 * Checks the main menu by clicking screen pixels through the runtime. SetUp saves the desktop size
 * and switches to the game mode before showing the menu, so Exit has a saved size to restore and
 * the click coordinates refer to the game's screen.
 */
#include <gtest/gtest.h>

#include "startup/loading.h"
#include "startup/main_menu.h"
#include "state/display_mode.h"
#include "support/headless_fixture.h"
#include "support/layout_check.h"

using namespace forms;
using namespace torvask;

namespace {

class MainMenuTest : public HeadlessTest {
protected:
    void SetUp() override {
        SaveScreenMode();
        SetGameScreenMode();
        window<MainMenu>().Show();
    }
};

TEST_F(MainMenuTest, StartGameUnloadsTheMenuBeforeTheLoadingScreensFirstTick) {
    rt().click(512, 612);  // "Начать игру" at 440..673, 600..625 px
    EXPECT_FALSE(rt().isLoaded<MainMenu>());
    ASSERT_TRUE(rt().isLoaded<Loading>());
    EXPECT_TRUE(window<Loading>().Visible);
    EXPECT_EQ(Loading::LoadStep.get(), 0);
}

TEST_F(MainMenuTest, ExitRestoresTheDesktopSizeAndEnds) {
    rt().click(512, 692);  // "Выход"
    EXPECT_TRUE(rt().ended());
    EXPECT_EQ(rt().exitCode(), 0);
    // 1280 x 1024 is the desktop size saved in SetUp.
    EXPECT_EQ(rt().displayRequests().back(), (DisplayMode{1280, 1024, 32, 60}));
    EXPECT_FALSE(rt().isLoaded<Loading>());
}

TEST_F(MainMenuTest, ClicksOutsideTheTwoItemsDoNothing) {
    // One point above the items, one at y 652 between them, and one at the far left of the screen.
    for (auto [x, y] : {std::pair{512, 300}, std::pair{512, 652}, std::pair{20, 740}}) {
        rt().click(x, y);
        EXPECT_TRUE(rt().isLoaded<MainMenu>());
        EXPECT_FALSE(rt().ended());
    }
    expectSoundLayout(window<MainMenu>());
}

}  // namespace
