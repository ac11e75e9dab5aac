#pragma once
// The windows that a lower part of the game shows: the map opens the town,
// the shop and the battle, the hero record returns to the battle, the map's
// "About" opens the about box. Each is declared here, below all of them, and
// defined beside its window, so that the map and the hero record never
// include the windows they open.
namespace torvask {

// The zone pass at the town gate: shows the town modeless in front of the map.
void showTown();
// The map's hidden shop button: sets the castle shop visible.
void showShop();
// The zone pass at an encounter: shows the battle modeless.
void showBattle();
// The hero record's "Закрыть": sets the battle visible, setting up a fresh
// battle when none exists.
void setBattleVisible();
// The map's hidden battle button: sets the battle visible and switches its
// turn engine on.
void showBattleWithTurns();
// The map's "About": shows the about box.
void showAbout();

}  // namespace torvask
