#include <gtest/gtest.h>

#include "art/battle_pictures.h"
#include "art/hero.h"

using namespace torvask::art;

namespace {

TEST(BattlePictures, HeroAndSpellsStandOnTheArenaFloor) {
    // Their corners are the floor's colour, so the rectangles the battle
    // moves over the lane do not show.
    for (const forms::Image& image : {paintHeroBattlePicture(), paintElectricBall(), paintEnergyBall()}) {
        EXPECT_EQ(image.at(0, 0), ArenaFloor);
        EXPECT_EQ(image.at(image.width - 1, 0), ArenaFloor);
    }
    const forms::Image background = paintBattleBackground();
    int floor = 0;
    for (int y = 280; y < 500; y += 5) floor += background.at(560, y) == ArenaFloor;  // 44 places
    EXPECT_GT(floor, 30) << "the lane between the fighters is mostly bare floor";
    // The battle shows the hero seen from behind, facing up at the monster.
    EXPECT_NE(paintHeroBattlePicture().pixels, paintHeroSprite(Facing::Down, 1, ArenaFloor).pixels);
    EXPECT_EQ(paintHeroBattlePicture().pixels, paintHeroSprite(Facing::Up, 1, ArenaFloor).pixels);
}

}  // namespace
