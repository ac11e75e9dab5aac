#pragma once
// The pictures the store window pic1 keeps for the battle (a1, Image1,
// fireY, fireY2, Pic2). The battlefield is seen from above: the monster
// stands near the top, the hero below it, and the spells fly up between.
#include "art/paint.h"
#include "platform/image.h"

namespace torvask::art {

// The flagstone colour of the lane between the fighters: the hero's battle
// picture and the projectiles stand on it.
constexpr Argb ArenaFloor = pal::Slate;

forms::Image paintHealIcon();          // a1, 43 x 43
// The icons of the other three spells, shown beside the heal icon wherever
// the spells are offered.
forms::Image paintElectricBallIcon();  // 46 x 43
forms::Image paintEnergyBallIcon();    // 42 x 33
forms::Image paintWaveShieldIcon();    // 42 x 33
forms::Image paintHeroBattlePicture();  // Image1, 25 x 34: the hero seen from behind, facing the monster
forms::Image paintElectricBall();       // fireY, 75 x 48
forms::Image paintEnergyBall();         // fireY2, 47 x 24
// Pic2, the battlefield: painted when a battle first shows it.
constexpr int BattleBackgroundWidth = 1734, BattleBackgroundHeight = 949;
forms::Image paintBattleBackground();

forms::Picture healIcon();
forms::Picture electricBallIcon();
forms::Picture energyBallIcon();
forms::Picture waveShieldIcon();
forms::Picture heroBattlePicture();
forms::Picture electricBall();
forms::Picture energyBall();
forms::Picture battleBackground();

}  // namespace torvask::art
