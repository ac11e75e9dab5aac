#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "art/map_pictures.h"
#include "map/map_fixture.h"
#include "platform/painter.h"
#include "support/render.h"

using namespace forms;
using render::rgbAt;

namespace {

class MapRender : public MapTest {
protected:
    void SetUp() override { loadLikeTheLoadingScreen(); }

    // How many pixels of a picture, drawn at its natural size from (x, y)
    // and clipped to w x h, differ on the screen.
    int differences(const Image& screen, const Picture& picture, int x, int y, int w, int h) {
        int differing = 0;
        for (int py = 0; py < h; ++py)
            for (int px = 0; px < w; ++px)
                differing += rgbAt(screen, x + px, y + py) != (picture.image().at(px, py) & 0xFFFFFFu);
        return differing;
    }
};

TEST_F(MapRender, AtTheStartTheHeroMarkerAndBannerAreWhereTheLayoutPutsThem) {
    Image screen = renderWindow(map);
    render::savePng(screen, render::outputPath("map-start"));
    ASSERT_EQ(screen.width, 1024);
    ASSERT_EQ(screen.height, 768);

    // The hero: viewport 240 + map 120 + 1080 twips across, 720 + 120 + 5040
    // down; his 25 x 34 picture is clipped to his 33-pixel-high box.
    EXPECT_EQ(differences(screen, map.P1.Picture, 96, 392, 25, 33), 0);
    EXPECT_NE(rgbAt(screen, 96 + 12, 392 + 33), rgbAt(screen, 96 + 12, 392 + 32)) << "nothing of him below his box";

    // The marker: panel 12360 + holder 120 + its border 30 + minimap 120 +
    // marker 120 twips across, 360 + 240 + 30 + 120 + 360 down; 9 pixels
    // square, its top row under the bottom edge of the viewport frame, which
    // lies above it.
    EXPECT_EQ(render::countColor(screen, {850, 75, 9, 8}, rgb(255, 0, 0)), 72);
    EXPECT_EQ(render::countColor(screen, {850, 74, 9, 1}, map.Shape1.BorderColor), 9);
    EXPECT_EQ(render::countColor(screen, {840, 64, 30, 30}, rgb(255, 0, 0)), 72) << "no red around it";

    // The banner: red text centred across the top, clear of its ends.
    int red = 0, leftEnd = 0;
    for (int y = 0; y < 33; ++y)
        for (int x = 0; x < 913; ++x) {
            Color c = rgbAt(screen, x, y);
            bool reddish = (c >> 16) > 160 && ((c >> 8) & 0xFF) < 80 && (c & 0xFF) < 80;
            red += reddish;
            leftEnd += reddish && x < 120;
        }
    EXPECT_GT(red, 300);
    EXPECT_EQ(leftEnd, 0);

    // No monster stands in the viewport at the start.
    for (int n = 1; n <= 10; ++n) EXPECT_GT(map.mob(n).Left + 240 + 120, 12135 + 240);
}

TEST_F(MapRender, ScrolledToTheMonstersMonsterFourStandsAtItsPlace) {
    map.Picture4.Left = -14880;  // 75 ticks of the right band
    Image screen = renderWindow(map);
    render::savePng(screen, render::outputPath("map-monsters"));
    // 240 - 14880 + 15840 twips across, 720 + 120 + 3600 down.
    EXPECT_EQ(differences(screen, map.mob4.Picture, 80, 296, 25, 41), 0);
    map.mob4.Visible = false;
    Image without = renderWindow(map);
    EXPECT_GT(differences(without, map.mob4.Picture, 80, 296, 25, 41), 200);
}

// A tooltip shows below the pointer; where that would cross the screen's
// right or bottom edge it moves left or up, and shows whole all the same.
TEST_F(MapRender, ATooltipMovesLeftOrUpOnlyAsFarAsTheScreensEdgeAsks) {
    map.Picture4.Left = -14880;  // monster four in the viewport
    map.P1.Left = 17880;
    map.P1.Top = 9885;  // the hero low in the viewport
    map.mob4.ToolTipText = map.P1.ToolTipText = map.Label13.ToolTipText;  // "Замок Монстров"
    map.Show();
    auto onScreen = [&](const Control& control) {
        return moved(control.clientRect(), map.clientScreenX(), map.clientScreenY());
    };
    // The tooltip that shows once the mouse rests at (x, y): where it lies
    // (the x, y, width and height of the pixels it changes) and its pixels.
    struct Shown {
        std::tuple<int, int, int, int> box;
        std::vector<Color> pixels;
    };
    auto restOn = [&](int x, int y, const char* png) {
        rt().mouseMove(x, y);
        const Image before = renderScreen(rt());
        headless->clock += kTooltipDelayMs;
        const Image after = renderScreen(rt());
        render::savePng(after, render::outputPath(png));
        int left = after.width, top = after.height, right = -1, bottom = -1;
        for (int py = 0; py < after.height; ++py)
            for (int px = 0; px < after.width; ++px)
                if (after.at(px, py) != before.at(px, py)) {
                    left = std::min(left, px), right = std::max(right, px);
                    top = std::min(top, py), bottom = std::max(bottom, py);
                }
        Shown shown{{left, top, right - left + 1, bottom - top + 1}, {}};
        for (int py = top; py <= bottom; ++py)
            for (int px = left; px <= right; ++px) shown.pixels.push_back(rgbAt(after, px, py));
        return shown;
    };

    // In the middle of the screen: just below the pointer, starting at it.
    const PixelRect monster = onScreen(map.mob4);
    const int x = monster.x + monster.w / 2, y = monster.y + monster.h / 2;
    const Shown middle = restOn(x, y, "tooltip-middle");
    const auto [middleX, middleY, width, height] = middle.box;
    EXPECT_EQ(std::pair(middleX, middleY), std::pair(x, y + 20));
    EXPECT_GT(width, 60) << "the whole text";

    // "Замок Монстров" at the right end of its region of the minimap, and
    // the hero's box at its foot, low on the screen.
    const PixelRect region = onScreen(map.Label13), hero = onScreen(map.P1);
    const struct Case {
        const char* png;
        int x, y;
        int left, top;  // where the tooltip shows
    } cases[] = {
        {"tooltip-right-edge", region.x + region.w - 1, region.y + 12, 1024 - width, region.y + 12 + 20},
        {"tooltip-bottom-edge", hero.x + 2, hero.y + hero.h - 1, hero.x + 2, hero.y + hero.h - 3 - height},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.png);
        const Shown shown = restOn(c.x, c.y, c.png);
        EXPECT_EQ(shown.box, std::tuple(c.left, c.top, width, height));
        EXPECT_TRUE(shown.pixels == middle.pixels) << "the same tooltip, whole";
    }
}

TEST_F(MapRender, ShortcutsLeaveEveryPixelAsItWas) {
    map.Show();
    // At the start, among the monsters, and scrolled to the far corner, where
    // the map picture ends inside the viewport.
    for (float left : {120.0f, -14880.0f, -29040.0f}) {
        map.Picture4.Left = left;
        map.Picture4.Top = left == -29040.0f ? -35880.0f : 120.0f;
        EXPECT_EQ(render::paintedScreen(rt(), true).pixels, render::paintedScreen(rt(), false).pixels) << "at " << left;
    }
    // The design picture, before the loading screen replaces it.
    map.Picture4.Picture = torvask::art::layoutMap();
    EXPECT_EQ(render::paintedScreen(rt(), true).pixels, render::paintedScreen(rt(), false).pixels);
}

}  // namespace
