/*
 * Checks the zone table from mapZones: its 35 zones, their kinds, the monster each encounter
 * guards, the way each zone pushes and which places its rectangles hold. zonesHolding asks every
 * zone in table order, so its result lists zone numbers in pass order and shows overlaps. Bounds
 * are inclusive, and a rectangle with a missing bound is open on that side.
 */
#include <gtest/gtest.h>

#include <vector>

#include "world/zones.h"

using torvask::mapZones;
using torvask::Push;
using torvask::ZoneKind;

namespace {

std::vector<int> zonesHolding(float left, float top) {
    std::vector<int> numbers;
    for (const auto& zone : mapZones())
        if (zone.holds(left, top)) numbers.push_back(zone.number);
    return numbers;
}

TEST(MapZones, ThirtyFiveZonesInPassOrderOfThreeKinds) {
    int barriers = 0;
    for (std::size_t i = 0; i < mapZones().size(); ++i) {
        const auto& zone = mapZones()[i];
        SCOPED_TRACE(zone.number);
        // Table position and number agree, so mapZones()[n - 1] is zone n.
        EXPECT_EQ(zone.number, int(i) + 1);
        if (zone.kind == ZoneKind::Encounter) {
            // Encounter zones 6 to 15 guard monsters 1 to 10.
            EXPECT_EQ(zone.monster, zone.number - 5);
            EXPECT_EQ(zone.push, Push::None);
        } else {
            EXPECT_EQ(zone.monster, 0);
            EXPECT_NE(zone.push, Push::None);
        }
        barriers += zone.kind == ZoneKind::Barrier;
        EXPECT_EQ(zone.rectCount, (zone.number == 4 || zone.number == 19 || zone.number == 20) ? 2 : 1);
    }
    // 24 barriers, one gate and ten encounters make up the 35.
    EXPECT_EQ(barriers, 24);
    EXPECT_EQ(mapZones()[2].kind, ZoneKind::TownGate);
    EXPECT_EQ(mapZones()[2].push, Push::Down);
    for (int n = 6; n <= 15; ++n) EXPECT_EQ(mapZones()[n - 1].kind, ZoneKind::Encounter);
}

TEST(MapZones, BarriersPushAwayFromWhatTheyGuard) {
    // Indexed by zone number; element 0 is unused.
    const Push expected[36] = {Push::None,
                               Push::Down,  Push::Down, Push::Down, Push::Down,  Push::Right,  // 1-5
                               Push::None,  Push::None, Push::None, Push::None,  Push::None,   // 6-10
                               Push::None,  Push::None, Push::None, Push::None,  Push::None,   // 11-15
                               Push::Right, Push::Right, Push::Left, Push::Up,   Push::Down,   // 16-20
                               Push::Left,  Push::Down, Push::Left, Push::Down,  Push::Right,  // 21-25
                               Push::Up,    Push::Up,   Push::Up,   Push::Left,  Push::Right,  // 26-30
                               Push::Left,  Push::Down, Push::Up,   Push::Right, Push::Left};  // 31-35
    for (const auto& zone : mapZones()) EXPECT_EQ(zone.push, expected[zone.number]) << "zone " << zone.number;
}

// A point and every zone expected to hold it, in pass order.
struct Place {
    float left, top;
    std::vector<int> zones;
};

TEST(MapZones, BoundsAreInclusiveAndMissingBoundsOpen) {
    // Neighbouring rows step 50 units across an edge to pin where each bound falls: for the gate,
    // Top 2640 holds and 2690 does not.
    const Place places[] = {
        // Gate: no lower bound on Top; its edges share zone 1's and 2's.
        {2130, 2640, {1, 3}},
        {2130, 2690, {1}},
        {2180, 2640, {3}},
        {2180, -50000, {3, 16}},
        {2180, 2690, {}},
        {2330, 2640, {2, 3}},
        {2380, 2990, {2}},
        {2380, 3040, {}},
        // Zone 16: no lower bound on either axis.
        {230, 190, {1, 16}},
        {3780, 190, {16}},
        {3830, 190, {}},
        {3780, 240, {}},
        {-1.0e6f, -1.0e6f, {16}},
        // Zone 14 is a band west of monster 9, not a range around it.
        {35880, 41640, {14}},
        {35980, 43090, {14}},
        {36030, 42360, {}},
        {36380, 42360, {}},
        {35930, 41590, {}},
        // "Река Дракона": each bank's two rectangles have their own bands.
        {5000, 22190, {}},
        {5000, 22240, {19}},
        {5000, 22440, {19}},
        {5000, 22490, {}},
        {20000, 22040, {}},
        {20000, 22090, {19}},
        {20000, 22440, {}},
        {5000, 25290, {}},
        {5000, 25340, {20}},
        {5000, 25490, {20}},
        {20000, 25190, {20}},
        {20000, 25490, {}},
        // East ends: the south bank stops at 40430, the north bank at 40630.
        {40430, 25140, {20}},
        {40480, 25140, {}},
        {40530, 25140, {}},
        {40630, 22390, {19}},
        // The bridges: free on the deck, sides on either hand.
        {15830, 23000, {}},
        {16130, 23000, {}},
        {15780, 23000, {17}},
        {16180, 23000, {18}},
        {15730, 22290, {12, 17, 19}},
        {6430, 10000, {}},
        {5880, 10000, {30}},
        {6980, 10000, {31}},
        {6430, 12140, {}},
        {5930, 12140, {4}},
        // The hero's design place and the place after a lost battle.
        {1080, 5040, {}},
        {2230, 3240, {}},
    };
    // Comparing whole vectors also fails on an extra zone or a reordered one.
    for (const auto& p : places) EXPECT_EQ(zonesHolding(p.left, p.top), p.zones) << "at " << p.left << ", " << p.top;
}

}  // namespace
