#pragma once
// The zones of the map: rectangles of hero positions (the top-left corner of
// P1, in twips) that the zone pass tests on every tick of Timer3, in this
// order. Walls push the hero back, the gate opens the town, and each
// monster's zone starts a battle while that monster stands on the map.
// The map picture is painted from the same table, which is why it is all
// in this header: the pictures are built without the game's windows.
#include <array>
#include <limits>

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
    bool holds(float left, float top) const {
        for (int i = 0; i < rectCount; ++i)
            if (rects[i].holds(left, top)) return true;
        return false;
    }
};

namespace zone_table {

inline constexpr float kNoBound = -std::numeric_limits<float>::infinity();
inline constexpr ZoneRect kNone{0, -1, 0, -1};

constexpr Zone wall(int n, Push push, ZoneRect r, ZoneRect second = kNone) {
    return Zone{n, ZoneKind::Barrier, push, 0, second.leftMin <= second.leftMax ? 2 : 1, {r, second}};
}
constexpr Zone monster(int n, ZoneRect r) { return Zone{n, ZoneKind::Encounter, Push::None, n - 5, 1, {r, kNone}}; }

inline constexpr std::array<Zone, 35> kZones{{
    // The humans' castle: its wall on either side of the gate, and the gate.
    wall(1, Push::Down, {230, 2130, 0, 2990}),
    wall(2, Push::Down, {2330, 3280, 0, 2990}),
    Zone{3, ZoneKind::TownGate, Push::Down, 0, 1, {{2130, 2330, kNoBound, 2640}, kNone}},
    // The castle river: south bank east and west of its bridge, east bank.
    wall(4, Push::Down, {6930, 12880, 11990, 12140}, {230, 5930, 11990, 12140}),
    wall(5, Push::Right, {12830, 12930, 190, 11890}),
    // The ten monsters.
    monster(6, {15630, 16680, 9340, 10590}),
    monster(7, {16580, 17780, 10740, 12090}),
    monster(8, {18880, 20030, 7690, 8940}),
    monster(9, {15380, 16230, 2890, 4290}),
    monster(10, {16830, 17830, 3290, 4590}),
    monster(11, {23530, 24630, 2040, 3490}),
    monster(12, {15380, 16130, 21640, 22890}),
    monster(13, {15830, 16330, 24940, 25890}),
    monster(14, {35880, 35980, 41640, 43090}),
    monster(15, {37480, 38380, 43840, 45040}),
    // The top row from the left edge to beyond the castle.
    wall(16, Push::Right, {kNoBound, 3780, kNoBound, 190}),
    // "Мост Сражения" and both banks of "Река Дракона".
    wall(17, Push::Right, {15480, 15780, 22290, 25440}),
    wall(18, Push::Left, {16180, 16530, 22590, 25190}),
    wall(19, Push::Up, {16230, 40630, 22090, 22390}, {230, 15730, 22240, 22440}),
    wall(20, Push::Down, {16530, 40430, 25090, 25190}, {230, 15730, 25340, 25490}),
    // "Лес Смерти": west and south edge.
    wall(21, Push::Left, {31530, 31770, 190, 6990}),
    wall(22, Push::Down, {32070, 40490, 7540, 7690}),
    // "Замок Монстров": west, south, east and north wall.
    wall(23, Push::Left, {37200, 37280, 41090, 43640}),
    wall(24, Push::Down, {37330, 39480, 43640, 43740}),
    wall(25, Push::Right, {39580, 39780, 41040, 43640}),
    wall(26, Push::Up, {37430, 39830, 40940, 41190}),
    // The castle river: north bank on either side of its bridge, west bank,
    // and the two sides of the bridge.
    wall(27, Push::Up, {230, 5930, 8290, 8440}),
    wall(28, Push::Up, {7380, 8830, 8290, 8440}),
    wall(29, Push::Left, {8830, 8930, 190, 8290}),
    wall(30, Push::Right, {5780, 5880, 8240, 11840}),
    wall(31, Push::Left, {6980, 7080, 8240, 11840}),
    // The sawmill: south, north, east and west wall.
    wall(32, Push::Down, {28630, 30730, 2440, 2540}),
    wall(33, Push::Up, {28730, 30730, 790, 990}),
    wall(34, Push::Right, {30730, 30830, 990, 2290}),
    wall(35, Push::Left, {28630, 28730, 1340, 2340}),
}};

}  // namespace zone_table

// The 35 zones in the order of the pass.
inline const std::array<Zone, 35>& mapZones() { return zone_table::kZones; }

}  // namespace torvask
