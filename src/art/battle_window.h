#pragma once
// The pictures that only the battle window shows: the panel along its
// bottom, the monster's figure and portrait, and the fireball the monster
// throws at the hero.
#include "art/paint.h"
#include "platform/image.h"

namespace torvask::art {

// Image2, 461 x 54, stretched over the bottom of the battle: the hero's
// portrait on the left, the well behind the log, the five spell slots under
// it, carved runes, and the monster's side with its empty portrait frame on
// the right. Everything sits where the window's layout puts the controls
// that lie over the panel.
forms::Image paintBattlePanel();
// Image5, 25 x 34: the imp of the map standing on the arena's floor.
forms::Image paintBattleMonster();
// Image7, 25 x 14: the imp's head on the dark of the panel.
forms::Image paintMonsterPortrait();
// Image6, 15 x 15: the monster's fireball on the arena's floor.
forms::Image paintMonsterFireball();

forms::Picture battlePanel();
forms::Picture battleMonster();
forms::Picture monsterPortrait();
forms::Picture monsterFireball();

}  // namespace torvask::art
