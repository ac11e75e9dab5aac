/*
 * Runs openMap as an event with no source form, against a program folder built for each test. Each
 * test then checks either the shown map window or the game ending through the error box. Each test
 * writes only the bitmaps it needs, so which file is missing or unreadable is chosen by what it
 * leaves out.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "map/form1.h"
#include "startup/open_map.h"
#include "state/pic.h"
#include "support/headless_fixture.h"

using namespace forms;
using torvask::Form1;

namespace {

// A program folder of its own with what a test puts into Images/.
class OpenMap : public HeadlessTest {
protected:
    std::filesystem::path folder;

    void SetUp() override {
        // The folder is named after the running test so that tests share no files, and it is
        // cleared first to drop whatever an earlier run left.
        folder = std::filesystem::temp_directory_path() /
                 ("torvask-open-map-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "Images");
        rt().appPath = folder.string();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    void picture(const char* name, int width, int height) {
        // Writes a solid-colour image of the given size as a BMP under Images.
        SaveBmp(Image(width, height, 0xFF336699u), (folder / "Images" / name).string());
    }
    void open() { rt().dispatch(nullptr, torvask::openMap); }
    // The run must end with code 1 and a single message that quotes the error number and gives the
    // file's full path under this test's folder.
    void expectEndedNaming(int number, const std::string& file) {
        EXPECT_TRUE(rt().ended());
        EXPECT_EQ(rt().exitCode(), 1);
        ASSERT_EQ(rt().messages().size(), 1u);
        const std::string& text = rt().messages()[0].text;
        EXPECT_NE(text.find("'" + std::to_string(number) + "'"), std::string::npos) << text;
        EXPECT_NE(text.find((folder / "Images" / file).string()), std::string::npos) << text;
    }
};

TEST_F(OpenMap, GivesTheMapItsPicturesAndShowsIt) {
    picture("map.bmp", 40, 30);
    picture("mob1.bmp", 25, 41);
    open();
    ASSERT_FALSE(rt().ended());
    Form1& map = window<Form1>();
    EXPECT_TRUE(map.Visible);
    EXPECT_EQ(map.Picture4.Left, 120);
    EXPECT_EQ(map.Picture4.Top, 120);
    EXPECT_EQ(map.Picture4.Picture.get().width(), 40);
    EXPECT_EQ(map.P1.Picture.get(), window<torvask::pic>().d1.Picture.get());
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(map.mob(n).ToolTipText, "mob" + std::to_string(n));
        // 25 x 41 pixels give 375 x 615 twips at 15 twips a pixel.
        EXPECT_EQ(map.mob(n).Width, 375) << "an unstretched image takes its picture's size";
        EXPECT_EQ(map.mob(n).Height, 615);
    }
}

TEST_F(OpenMap, AMissingMapEndsTheGameThroughTheErrorBoxNamingTheFile) {
    picture("mob1.bmp", 25, 41);
    open();
    expectEndedNaming(53, "map.bmp");
}

TEST_F(OpenMap, AMissingMonsterPictureEndsTheGameThroughTheErrorBoxNamingTheFile) {
    picture("map.bmp", 40, 30);
    open();
    expectEndedNaming(53, "mob1.bmp");
}

TEST_F(OpenMap, AnUnreadablePictureEndsTheGameThroughTheErrorBoxNamingTheFile) {
    // Text under a bitmap's name makes the file exist but fail to decode, which gives a different
    // number than a missing file.
    std::ofstream(folder / "Images" / "map.bmp") << "not a picture";
    picture("mob1.bmp", 25, 41);
    open();
    expectEndedNaming(481, "map.bmp");
}

}  // namespace
