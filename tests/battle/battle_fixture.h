#pragma once
// The battle window on the headless runtime, with the random draws it takes
// fed from a list the test fills.
#include <deque>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "platform/numtext.h"
#include "state/pic.h"
#include "state/pic1.h"
#include "support/headless_fixture.h"

class BattleTest : public HeadlessTest {
protected:
    BattleTest() {
        rt().setRandomSource([this] {
            if (draws.empty()) {
                ADD_FAILURE() << "a random draw nobody expected";
                return 0.0f;
            }
            float r = draws.front();
            draws.pop_front();
            return r;
        });
    }

    // The draws the game takes next, in order.
    std::deque<float> draws;
    torvask::pic& record = forms::window<torvask::pic>();

    // A fresh battle, set up with the monster's level drawn from r.
    torvask::BATTLE& open(float r = 0) {
        draws.push_back(r);
        torvask::BATTLE& battle = forms::window<torvask::BATTLE>();
        battle.Show();
        return battle;
    }
    bool battleOpen() const { return runtime->isLoaded<torvask::BATTLE>(); }
    torvask::BATTLE& battle() { return forms::window<torvask::BATTLE>(); }

    // One tick of the turn engine, as its timer runs it, with the draw of
    // the blow (or of the victory) it takes.
    void engineTick(float r) {
        draws.push_back(r);
        torvask::BATTLE& b = battle();
        rt().dispatch(&b, b.Timer3.Tick);
    }
    void engineTick() {
        torvask::BATTLE& b = battle();
        rt().dispatch(&b, b.Timer3.Tick);
    }

    std::vector<std::string> log(const torvask::BATTLE& b) const {
        std::vector<std::string> lines;
        for (int i = 0; i < b.List1.ListCount(); ++i) lines.push_back(b.List1.List(i));
        return lines;
    }
};
