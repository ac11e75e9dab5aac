/*
 * Checks the town screen, shop backdrop, arrow buttons, item and bonus icons for their design
 * sizes and repeatable pixels through the shared preview helper, then checks that the two arrows
 * point opposite ways and that Poseidon's trident picture has black bottom corners.
 */
#include <gtest/gtest.h>

#include "art/paint.h"
#include "art/town_pictures.h"
#include "preview.h"

using namespace torvask::art;

namespace {

TEST(TownPictures, EachHasItsDesignSizeAndTheSamePixelsEveryTime) {
    // The names give the form, control and subject each picture is drawn for; the sizes are those
    // controls' sizes in pixels.
    const artpreview::Painted pictures[] = {
        {"city-Image1-town", paintTown, 1024, 768},
        {"city-Image6-market", paintMarket, 111, 61},
        {"city-Image5-exit", paintTownExit, 148, 64},
        {"city-Image4-monsters-guild", paintMonstersGuild, 137, 70},
        {"city-Image3-mages-guild", paintMagesGuild, 79, 67},
        {"city-Image2-castle", paintTownCastle, 284, 151},
        {"form3-Picture6-backdrop", paintShopBackdrop, 408, 493},
        {"form3-Picture10-corner", paintListCorner, 105, 93},
        {"form3-Command5-up", paintArrowUp, 32, 32},
        {"form3-Command4-down", paintArrowDown, 32, 32},
        {"form3-Image1-magic-attack", paintMagicAttackIcon, 30, 30},
        {"form3-Image2-magic-defence", paintMagicDefenceIcon, 32, 31},
        {"form3-Image3-gold", paintGoldIcon, 32, 32},
        {"form3-Image9-mana", paintManaRestoreIcon, 32, 30},
        {"form3-Image8-escape", paintEscapeIcon, 32, 32},
        {"form3-Image10-experience", paintExperienceIcon, 32, 32},
        {"form3-Image11-max-hp", paintMaxHpIcon, 31, 31},
        {"form3-Image12-max-mp", paintMaxMpIcon, 30, 30},
        {"form3-Picture4-war-trident", paintWarTrident, 65, 64},
        {"form3-Picture7-poseidon-trident", paintPoseidonTrident, 64, 64},
        {"form3-Picture1-cuirass", paintWarriorCuirass, 64, 64},
        {"form3-Picture2-lich-crown", paintLichCrown, 64, 64},
        {"form3-Picture3-cloak", paintWarriorCloak, 64, 64},
        {"form3-Picture5-lightning-ring", paintLightningRing, 64, 64},
    };
    // The helper paints each entry twice, compares size and pixels, and writes the first painting
    // to test-output/art/ under its name.
    artpreview::expectSizedAndRepeatable(pictures);
}

TEST(TownPictures, TheArrowsPointUpAndDownAndPoseidonsTridentStandsOnBlack) {
    // Gold at the tip's row of one arrow is the other arrow's base.
    const forms::Image up = paintArrowUp(), down = paintArrowDown();
    // Counts the pixels in row y, across all 32 columns, that are either shade of gold, so the
    // arrow's width can be measured at that row.
    auto goldWidth = [](const forms::Image& arrow, int y) {
        int n = 0;
        for (int x = 0; x < 32; ++x) n += arrow.at(x, y) == pal::Gold || arrow.at(x, y) == pal::GoldDark;
        return n;
    };
    // A narrower gold row near the top (row 9) than near the bottom (row 22) means the tip is up;
    // the down arrow must show the reverse.
    EXPECT_LT(goldWidth(up, 9), goldWidth(up, 22));
    EXPECT_GT(goldWidth(down, 9), goldWidth(down, 22));
    const forms::Image trident = paintPoseidonTrident();
    // Both bottom corners, (0, 63) and (63, 63), of the 64 x 64 trident must be plain black, not
    // background or gold.
    EXPECT_EQ(trident.at(0, 63), pal::Black);
    EXPECT_EQ(trident.at(63, 63), pal::Black);
}

}  // namespace
