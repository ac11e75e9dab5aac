// The battle over the map, painted frame by frame only where it changed,
// against a full repaint of each moment: spells on the hero, balls rising,
// the monster's fireball falling, the bars and the log moving.
#include <gtest/gtest.h>

#include "battle_fixture.h"
#include "map/form1.h"
#include "support/damage_check.h"

using namespace forms;
using torvask::BATTLE;

namespace {

class BattleDamage : public BattleTest {
protected:
    DamagePainting painting{rt()};
};

TEST_F(BattleDamage, EveryFrameMatchesAFullRepaint) {
    rt().setRandomSource([] { return 0.5f; });
    window<torvask::Form1>().Show();
    BATTLE& battle = window<BATTLE>();
    battle.Show();
    ASSERT_TRUE(painting.frame());
    for (void (BATTLE::*spell)() : {&BATTLE::Image8_Click, &BATTLE::Image3_Click, &BATTLE::Picture2_Click,
                                    &BATTLE::Image4_Click}) {
        battle.mp.value = 100;
        rt().dispatch(&battle, [&] { (battle.*spell)(); });
        ASSERT_TRUE(painting.play(30));
        if (!rt().isLoaded<BATTLE>()) return;  // the battle may end on the way
    }
    rt().dispatch(&battle, [&] { battle.Command1_Click(); });  // the monster's turn: its fireball
    ASSERT_TRUE(painting.play(60));
    if (rt().isLoaded<BATTLE>()) rt().dispatch(&battle, [&] { battle.Command3_Click(); });
    ASSERT_TRUE(painting.play(2));
    EXPECT_GE(painting.frames, 180) << "the battle lasted through its spells";
}

}  // namespace
