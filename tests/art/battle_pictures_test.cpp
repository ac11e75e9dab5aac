#include <gtest/gtest.h>

#include "art/battle_pictures.h"
#include "art/battle_window.h"
#include "art/hero.h"
#include "art/menu_picture.h"
#include "art/monster.h"
#include "preview.h"

using namespace torvask::art;

namespace {

using artpreview::Painted;

TEST(BattlePictures, EachHasItsDesignSizeAndTheSamePixelsEveryTime) {
    const Painted pictures[] = {
        {"pic1-a1-heal", paintHealIcon, 43, 43},          {"pic1-Image1-hero", paintHeroBattlePicture, 25, 34},
        {"pic1-fireY-electric", paintElectricBall, 75, 48}, {"pic1-fireY2-energy", paintEnergyBall, 47, 24},
        {"pic1-Pic2-background", paintBattleBackground, 1734, 949}, {"mob1", paintMapMonster, 25, 41},
        {"menu", paintMenuPicture, 950, 599},
        {"battle-Image2-panel", paintBattlePanel, 461, 54}, {"battle-Image5-monster", paintBattleMonster, 25, 34},
        {"battle-Image7-portrait", paintMonsterPortrait, 25, 14}, {"battle-Image6-fireball", paintMonsterFireball, 15, 15},
    };
    artpreview::expectSizedAndRepeatable(pictures);
}

TEST(BattlePictures, HeroAndSpellsStandOnTheArenaFloor) {
    // Their corners are the floor's colour, so the rectangles the battle
    // moves over the lane do not show.
    for (const forms::Image& image :
         {paintHeroBattlePicture(), paintElectricBall(), paintEnergyBall(), paintBattleMonster(), paintMonsterFireball()}) {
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
