/*
 * Paints every map, battle, monster and menu design picture twice through its paint function,
 * checks its size and that both paintings match pixel for pixel, and saves the first as a PNG
 * preview under the picture's name.
 */
#include <gtest/gtest.h>

#include "art/battle_pictures.h"
#include "art/map_pictures.h"
#include "art/menu_picture.h"
#include "art/monster.h"
#include "preview.h"

using namespace torvask::art;

namespace {

// Every design picture and picture file by its control, at its size; each is
// painted twice and written for a look.
TEST(Pictures, EachHasItsDesignSizeAndTheSamePixelsEveryTime) {
    // Each entry pairs a preview file name with a paint function and the width and height its
    // control expects, so one loop can check them all.
    const struct {
        const char* name;
        forms::Image (*paint)();
        int width, height;
    } pictures[] = {
        {"map-castle", paintHumansCastle, 140, 111},
        {"map-frame-left", paintFrameLeft, 16, 694},
        {"map-frame-top", paintFrameTop, 531, 20},
        {"map-frame-bottom", paintFrameBottom, 808, 15},
        {"map-corner-top", paintFrameCornerTop, 16, 27},
        {"map-corner-bottom", paintFrameCornerBottom, 28, 16},
        {"map-wall-side", paintWallSide, 23, 570},
        {"map-wall-edge", paintWallEdge, 1702, 22},
        {"map-wall-corner", paintWallCorner, 32, 32},
        {"map-panel", paintPanel, 507, 205},
        {"map-icon", paintIcon, 32, 32},
        {"map-icon-small", paintIconSmall, 16, 16},
        {"map-cursor", paintCursor, 32, 32},
        {"map-minimap", paintMinimap, 160, 145},
        {"map-layout", paintLayoutMap, 2732, 3103},
        {"mob1", paintMapMonster, 25, 41},
        {"pic1-a1-heal", paintHealIcon, 43, 43},
        {"pic1-Image1-hero", paintHeroBattlePicture, 25, 34},
        {"pic1-fireY-electric", paintElectricBall, 75, 48},
        {"pic1-fireY2-energy", paintEnergyBall, 47, 24},
        {"pic1-Pic2-background", paintBattleBackground, 1734, 949},
        {"menu", paintMenuPicture, 950, 599},
    };
    // SCOPED_TRACE tags every failure inside the loop with the picture's name, since all pictures
    // share the same three expectations.
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.name);
        const forms::Image image = p.paint();
        EXPECT_EQ(image.width, p.width);
        EXPECT_EQ(image.height, p.height);
        // A second, independent call must give the same pixels; any unseeded or time-dependent
        // randomness in a painter would fail here.
        EXPECT_EQ(p.paint().pixels, image.pixels);
        artpreview::save(image, p.name);
    }
}

}  // namespace
