#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "map/form1.h"
#include "startup/loading.h"
#include "state/display_mode.h"
#include "state/pic.h"
#include "support/headless_fixture.h"
#include "support/layout_check.h"

using namespace forms;
using namespace torvask;

namespace {

class LoadingTest : public HeadlessTest {
protected:
    void SetUp() override {
        SaveScreenMode();
        SetGameScreenMode();
        window<Loading>().Show();
    }
    // Runs ticks until the loading screen's counter reaches step.
    void tickTo(int step) {
        while (Loading::LoadStep.get() < step && !rt().ended()) tick();
    }
};

TEST_F(LoadingTest, FollowsItsScheduleAndOpensTheMapAtTick98) {
    EXPECT_FALSE(rt().isLoaded<Form1>());
    // Shown where the system chooses: already at the screen's top-left corner.
    EXPECT_EQ(window<Loading>().Left, 0.0f);
    EXPECT_EQ(window<Loading>().Top, 0.0f);
    tickTo(1);
    ASSERT_TRUE(rt().isLoaded<Form1>());
    Form1& map = window<Form1>();
    EXPECT_FALSE(map.Visible);
    EXPECT_EQ(map.Picture4.Left, 120.0f);
    EXPECT_EQ(window<Loading>().Left, 0.0f);
    EXPECT_EQ(window<Loading>().Top, 0.0f);
    EXPECT_EQ(window<Loading>().PB.Value.get(), 1.0f);

    // The cursor rests in the bottom band while the map is still hidden: tick 5
    // puts the map back, but not the minimap frame that followed it.
    headless->cursorX = 500;
    headless->cursorY = 760;
    tickTo(4);
    headless->cursorY = 400;
    EXPECT_LT(map.Picture4.Top, 120.0f);
    float frameTop = map.Shape1.Top;
    EXPECT_GT(frameTop, 0.0f);
    tickTo(5);
    EXPECT_EQ(map.Picture4.Top, 120.0f);
    EXPECT_EQ(map.Shape1.Top, frameTop);
    tickTo(9);
    EXPECT_TRUE(map.P1.Picture.get().empty());
    tickTo(10);
    EXPECT_EQ(map.P1.Picture.get(), window<pic>().d1.Picture.get());
    tickTo(15);
    EXPECT_GT(map.Picture4.Picture.get().width(), 2700);

    tickTo(19);
    EXPECT_TRUE(map.mob(1).Picture.get().empty());
    tickTo(20);
    EXPECT_FALSE(map.mob(1).Picture.get().empty());
    EXPECT_EQ(map.mob(1).ToolTipText, "mob1");
    EXPECT_TRUE(map.mob(2).Picture.get().empty());

    tickTo(97);
    EXPECT_EQ(window<Loading>().PB.Value.get(), 97.0f);
    EXPECT_FALSE(map.Visible);
    tickTo(98);
    EXPECT_TRUE(map.Visible);
    EXPECT_FALSE(rt().isLoaded<Loading>());
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(map.mob(n).ToolTipText, "mob" + std::to_string(n));
        EXPECT_EQ(map.mob(n).Picture.get().width(), map.mob(1).Picture.get().width());
    }
    tick(10);
    EXPECT_EQ(Loading::LoadStep.get(), 98) << "nothing of the loading screen runs after the map opens";
    EXPECT_FALSE(rt().isLoaded<Loading>());
}

// The map window's design picture, the world, is replaced by the map's file
// before the map is ever shown: it is never painted, and nothing keeps it
// once replaced, so the world's pixels are held once.
TEST_F(LoadingTest, TheMapsDesignPictureIsNeverPaintedAndGoesWhenTheFileReplacesIt) {
    tickTo(1);
    const Picture::Weak design(window<Form1>().Picture4.Picture.get());
    EXPECT_FALSE(design.lock().empty());
    EXPECT_FALSE(design.lock().painted());
    tickTo(14);
    EXPECT_FALSE(design.lock().painted());
    tickTo(15);
    EXPECT_TRUE(design.lock().empty());
    EXPECT_TRUE(window<Form1>().Picture4.Picture.get().painted());
}

TEST_F(LoadingTest, AMissingMapPictureEndsTheGameNamingTheFile) {
    rt().appPath = (std::filesystem::temp_directory_path() / "torvask-no-such-folder").string();
    tickTo(15);
    EXPECT_TRUE(rt().ended());
    ASSERT_EQ(rt().messages().size(), 1u);
    EXPECT_NE(rt().messages()[0].text.find("Images/map.bmp"), std::string::npos);
    EXPECT_NE(rt().messages()[0].text.find("'53'"), std::string::npos);
}

TEST_F(LoadingTest, AMissingMonsterPictureEndsTheGameAtItsTickNamingTheFile) {
    // A program folder with the map but without the monster picture, of this
    // process alone: other test runs on the machine make their own.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("torvask-loading-no-monster-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "Images");
    std::filesystem::copy_file(std::string(TORVASK_GAME_DIR) + "/Images/map.bmp", folder / "Images/map.bmp",
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(folder / "Images/mob1.bmp");
    rt().appPath = folder.string();
    tickTo(19);
    EXPECT_FALSE(rt().ended());
    tickTo(20);
    EXPECT_TRUE(rt().ended());
    ASSERT_EQ(rt().messages().size(), 1u);
    EXPECT_NE(rt().messages()[0].text.find("Images/mob1.bmp"), std::string::npos);
    std::filesystem::remove_all(folder);
}

// The beta notice is a pixel wider than the window, as laid out.
TEST_F(LoadingTest, LayoutIsSound) { expectSoundLayout(window<Loading>(), {"Label3"}); }

}  // namespace
