#pragma once
// The pictures of the town window City and of the castle shop Form3, at
// their design sizes in pixels.
#include "platform/image.h"

namespace torvask::art {

// The town, 1024 x 768; City stretches it over the place of its Image1, and
// each of the five places is painted where its control stands once
// stretched (both from world/painted_places.h).
constexpr int TownWidth = 1024, TownHeight = 768;
forms::Image paintTown();
forms::Image paintMarket();         // 111 x 61
forms::Image paintTownExit();       // 148 x 64
forms::Image paintMonstersGuild();  // 137 x 70
forms::Image paintMagesGuild();     // 79 x 67
forms::Image paintTownCastle();     // 284 x 151

// The shop.
forms::Image paintShopBackdrop();   // 408 x 493
forms::Image paintListCorner();     // 105 x 93
forms::Image paintArrowUp();        // 32 x 32
forms::Image paintArrowDown();      // 32 x 32
// The icons of the eight upgrades that are not spells.
forms::Image paintMagicAttackIcon();   // 30 x 30
forms::Image paintMagicDefenceIcon();  // 32 x 31
forms::Image paintGoldIcon();          // 32 x 32
forms::Image paintManaRestoreIcon();   // 32 x 30
forms::Image paintEscapeIcon();        // 32 x 32
forms::Image paintExperienceIcon();    // 32 x 32
forms::Image paintMaxHpIcon();         // 31 x 31
forms::Image paintMaxMpIcon();         // 30 x 30
// The items of the tabs "Оружие" and "Одежда".
forms::Image paintWarTrident();        // 65 x 64
forms::Image paintPoseidonTrident();   // 64 x 64, on black
forms::Image paintWarriorCuirass();    // 64 x 64
forms::Image paintLichCrown();         // 64 x 64
forms::Image paintWarriorCloak();      // 64 x 64
forms::Image paintLightningRing();     // 64 x 64

// The same, painted once and shared.
forms::Picture town();
forms::Picture market();
forms::Picture townExit();
forms::Picture monstersGuild();
forms::Picture magesGuild();
forms::Picture townCastle();
forms::Picture shopBackdrop();
forms::Picture listCorner();
forms::Picture arrowUp();
forms::Picture arrowDown();
forms::Picture magicAttackIcon();
forms::Picture magicDefenceIcon();
forms::Picture goldIcon();
forms::Picture manaRestoreIcon();
forms::Picture escapeIcon();
forms::Picture experienceIcon();
forms::Picture maxHpIcon();
forms::Picture maxMpIcon();
forms::Picture warTrident();
forms::Picture poseidonTrident();
forms::Picture warriorCuirass();
forms::Picture lichCrown();
forms::Picture warriorCloak();
forms::Picture lightningRing();

}  // namespace torvask::art
