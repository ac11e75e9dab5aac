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
        {"icon-electric-ball", paintElectricBallIcon, 46, 43}, {"icon-energy-ball", paintEnergyBallIcon, 42, 33},
        {"icon-wave-shield", paintWaveShieldIcon, 42, 33},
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

TEST(BattlePictures, SpellIconsShareTheGoldFrameAndDifferInside) {
    // The four spell icons stand side by side in the shop's list: each is
    // ringed by the same frame, and no two show the same field.
    const forms::Image icons[] = {paintHealIcon(), paintElectricBallIcon(), paintEnergyBallIcon(), paintWaveShieldIcon()};
    for (const forms::Image& icon : icons) {
        SCOPED_TRACE(icon.width);
        // Ink, dark gold, gold from the edge inwards, at every corner.
        const int right = icon.width - 1, bottom = icon.height - 1;
        for (const auto& [dx, dy] : {std::pair{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}) {
            const int x = dx > 0 ? 0 : right, y = dy > 0 ? 0 : bottom;
            EXPECT_EQ(icon.at(x, y), pal::Ink);
            EXPECT_EQ(icon.at(x + dx, y + dy), pal::GoldDark);
            EXPECT_EQ(icon.at(x + 2 * dx, y + 2 * dy), pal::Gold);
        }
    }
    EXPECT_NE(icons[2].pixels, icons[3].pixels);
    // Each spell's icon carries its own colour near the middle.
    auto shows = [](const forms::Image& icon, Argb colour) {
        int n = 0;
        for (int y = icon.height / 4; y < icon.height * 3 / 4; ++y)
            for (int x = icon.width / 4; x < icon.width * 3 / 4; ++x) n += icon.at(x, y) == colour;
        return n > 10;
    };
    EXPECT_TRUE(shows(icons[1], pal::Spark));
    EXPECT_TRUE(shows(icons[2], pal::Flame));
    EXPECT_TRUE(shows(icons[3], pal::Water) || shows(icons[3], pal::WaterLight));
}

}  // namespace
