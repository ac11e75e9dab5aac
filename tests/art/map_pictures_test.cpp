#include <gtest/gtest.h>

#include "art/map_pictures.h"
#include "art/paint.h"
#include "world/zones.h"
#include "preview.h"

using namespace torvask::art;

namespace {

using artpreview::Painted;

const Painted kPictures[] = {
    {"map-castle", paintHumansCastle, 140, 111},   {"map-frame-left", paintFrameLeft, 16, 694},
    {"map-frame-top", paintFrameTop, 531, 20},     {"map-frame-bottom", paintFrameBottom, 808, 15},
    {"map-corner-top", paintFrameCornerTop, 16, 27}, {"map-corner-bottom", paintFrameCornerBottom, 28, 16},
    {"map-wall-side", paintWallSide, 23, 570},     {"map-wall-edge", paintWallEdge, 1702, 22},
    {"map-wall-corner", paintWallCorner, 32, 32},  {"map-panel", paintPanel, 507, 205},
    {"map-icon", paintIcon, 32, 32},               {"map-icon-small", paintIconSmall, 16, 16},
    {"map-cursor", paintCursor, 32, 32},           {"map-minimap", paintMinimap, 160, 145},
    {"map-layout", paintLayoutMap, 2732, 3103},
};

TEST(MapPictures, EachHasItsDesignSizeAndTheSamePixelsEveryTime) {
    artpreview::expectSizedAndRepeatable(kPictures);
}

// ---- The world map against the zone table ----------------------------------

using torvask::mapZones;
using torvask::Push;
using torvask::ZoneRect;

bool isWater(Argb p) {
    const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    return b > r + 40 && b > g;
}

// Average brightness of the 9 x 9 pixels around (x, y).
float brightness(const forms::Image& map, int x, int y) {
    float sum = 0;
    for (int dy = -4; dy <= 4; ++dy)
        for (int dx = -4; dx <= 4; ++dx) {
            const Argb p = map.at(x + dx, y + dy);
            sum += 0.3f * float((p >> 16) & 0xFF) + 0.59f * float((p >> 8) & 0xFF) + 0.11f * float(p & 0xFF);
        }
    return sum / 81;
}

// Where a hero at (left, top) in twips meets what lies ahead of him when he
// walks against the push, in pixels: his feet walking down, his chest walking
// up, his leading side walking left or right.
struct Pixel {
    int x, y;
};
Pixel leadingPoint(Push push, float left, float top) {
    switch (push) {
        case Push::Up: return {int((left + 187) / 15), int((top + 494) / 15)};
        case Push::Down: return {int((left + 187) / 15), int((top + 250) / 15)};
        case Push::Right: return {int(left / 15), int((top + 400) / 15)};
        case Push::Left: return {int((left + 374) / 15), int((top + 400) / 15)};
        case Push::None: break;
    }
    return {0, 0};
}

// The hero walks into the band's first row and is pushed back 100 twips:
// there his leading point must be on what he walks on; 25 pixels further
// on (past the width the banks ripple by) it must be in what the wall guards.
template <class Check>
void walkAgainst(int zone, Check check) {
    const auto& z = mapZones()[std::size_t(zone - 1)];
    for (int r = 0; r < z.rectCount; ++r) {
        const ZoneRect& rect = z.rects[r];
        const bool vertical = z.push == Push::Up || z.push == Push::Down;
        for (float f = 0.2f; f <= 0.81f; f += 0.15f) {
            float left = rect.leftMin + (rect.leftMax - rect.leftMin) * f, top = rect.topMin + (rect.topMax - rect.topMin) * f;
            const float sign = (z.push == Push::Up || z.push == Push::Left) ? -1.0f : 1.0f;
            // The first row of the band the walking hero reaches.
            if (vertical) top = sign < 0 ? rect.topMin : rect.topMax;
            else left = sign < 0 ? rect.leftMin : rect.leftMax;
            Pixel ahead = leadingPoint(z.push, left, top), back = leadingPoint(z.push, vertical ? left : left + sign * 100, vertical ? top + sign * 100 : top);
            if (vertical) ahead.y -= int(sign) * 25;
            else ahead.x -= int(sign) * 25;
            check(ahead, back);
        }
    }
}

TEST(WorldMap, RiverBanksAndBridgeSidesStandWhereTheWallsAre) {
    const forms::Picture world = worldMap();
    const forms::Image& map = world.image();
    ASSERT_EQ(map.width, 2734);
    ASSERT_EQ(map.height, 3100);
    for (int zone : {4, 5, 17, 18, 19, 20, 27, 28, 29, 30, 31}) {
        walkAgainst(zone, [&](Pixel ahead, Pixel back) {
            EXPECT_TRUE(isWater(map.at(ahead.x, ahead.y))) << "zone " << zone << " guards water at " << ahead.x << "," << ahead.y;
            EXPECT_FALSE(isWater(map.at(back.x, back.y))) << "zone " << zone << " leaves dry ground at " << back.x << "," << back.y;
        });
    }
}

TEST(WorldMap, RiversAreWaterAcrossTheMapExceptOnTheirBridges) {
    const forms::Picture world = worldMap();
    const forms::Image& map = world.image();
    auto waterAt = [&](int x, int y) { return isWater(map.at(x, y)); };
    for (int x = 20; x < 2714; x += 40) EXPECT_EQ(waterAt(x, 1605), x < 1040 || x > 1115) << "Река Дракона at x " << x;
    for (int x = 20; x < 850; x += 30) EXPECT_EQ(waterAt(x, 706), x < 385 || x > 497) << "castle river at x " << x;
    for (int y = 20; y < 800; y += 30) EXPECT_TRUE(waterAt(738, y)) << "castle river at y " << y;
    // The bridges' decks, end to end.
    for (int y = 580; y < 832; y += 6) EXPECT_FALSE(waterAt(441, y)) << "castle bridge at y " << y;
    for (int y = 1500; y < 1722; y += 6) EXPECT_FALSE(waterAt(1078, y)) << "Мост Сражения at y " << y;
}

TEST(WorldMap, ForestIsDarkBehindItsEdgesAndMonstersStandOnDryLand) {
    const forms::Picture world = worldMap();
    const forms::Image& map = world.image();
    for (int zone : {21, 22}) {
        walkAgainst(zone, [&](Pixel ahead, Pixel back) {
            EXPECT_LT(brightness(map, ahead.x, ahead.y), 75) << "zone " << zone << " forest at " << ahead.x << "," << ahead.y;
            EXPECT_GT(brightness(map, back.x, back.y), 80) << "zone " << zone << " meadow at " << back.x << "," << back.y;
        });
    }
    const Pixel places[] = {{16080, 9960}, {17040, 11280}, {19440, 8280}, {15840, 3600}, {17400, 3960}, {24120, 2760},
                            {15720, 22320}, {15840, 25080}, {36360, 42360}, {37920, 44400},  // monsters
                            {1080, 5040}, {2230, 3240}};  // the hero's design place, his place after a lost battle
    for (const auto& p : places) {
        const Pixel feet = leadingPoint(Push::Up, float(p.x), float(p.y));
        EXPECT_FALSE(isWater(map.at(feet.x, feet.y))) << "at " << p.x << "," << p.y;
    }
}

TEST(PictureFiles, TheMapAndTheMonsterLieBesideTheProgram) {
    const forms::Picture map = forms::LoadPicture(TORVASK_GAME_DIR "/Images/map.bmp");
    EXPECT_EQ(map.image().pixels, worldMap().image().pixels);
    const forms::Picture monster = forms::LoadPicture(TORVASK_GAME_DIR "/Images/mob1.bmp");
    EXPECT_EQ(monster.width(), 25);
    EXPECT_EQ(monster.height(), 41);
}

TEST(MapPictures, TheMinimapBuiltIntoTheProgramIsTheWorldShrunk) {
    EXPECT_EQ(minimap().image().pixels, paintMinimap().pixels);
}

TEST(WorldMap, PaintsTheSameWorldEveryTime) { EXPECT_EQ(paintWorldMap().pixels, worldMap().image().pixels); }

}  // namespace
