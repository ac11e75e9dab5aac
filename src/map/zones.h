#pragma once
// The zones of the map: rectangles of hero positions (the top-left corner of
// P1, in twips) that the zone pass tests on every tick of Timer3, in this
// order. Walls push the hero back, the gate opens the town, and each
// monster's zone starts a battle while that monster stands on the map.
// The map picture is painted from the same table.
#include <array>

namespace torvask {

enum class ZoneKind { Barrier, TownGate, Encounter };

// Which way a barrier or the gate pushes the hero.
enum class Push { None, Up, Down, Left, Right };

// Every bound is inclusive; a missing lower bound is -infinity.
struct ZoneRect {
    float leftMin, leftMax, topMin, topMax;
    bool holds(float left, float top) const {
        return left >= leftMin && left <= leftMax && top >= topMin && top <= topMax;
    }
};

struct Zone {
    int number;
    ZoneKind kind;
    Push push;
    int monster;  // 1..10 for an encounter (mob1..mob10), else 0
    int rectCount;
    ZoneRect rects[2];
    bool holds(float left, float top) const;
};

// The 35 zones in the order of the pass.
const std::array<Zone, 35>& mapZones();

}  // namespace torvask
