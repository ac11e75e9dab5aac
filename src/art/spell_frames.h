#pragma once
// The frames the battle shows on the hero while he casts a spell: his battle
// picture (25 x 34, seen from behind, facing the monster) with the spell's
// light on and around him. They lie beside the program as picture files,
// "animation/<folder>/<n>.bmp": the asset writer writes them from this table
// and the battle reads each at the tick that shows it.
#include <array>
#include <string>
#include <string_view>

#include "platform/image.h"

namespace torvask::art {

enum class SpellFrames {
    Heal,          // a healing glow that grows round him, green sparkles rising
    ElectricBall,  // sparks crackling at his staff's orb
    EnergyBall,    // a ball of fire gathering over his head
    WaveShield,    // waves rising round him into a dome
};

struct SpellFrameFiles {
    SpellFrames spell;
    std::string_view folder;  // under "animation/"
    int count;                // files 1.bmp to <count>.bmp
};

// The electric ball's frames lie under "Energy" and the energy ball's under
// "Electr": the battle looks for them there.
constexpr std::array<SpellFrameFiles, 4> kSpellFrameFiles{{
    {SpellFrames::Heal, "Lech", 8},
    {SpellFrames::ElectricBall, "Energy", 3},
    {SpellFrames::EnergyBall, "Electr", 4},
    {SpellFrames::WaveShield, "Prot", 4},
}};

// Frame n (1 to the spell's count) of a spell, 25 x 34; the same pixels on
// every call. Any other n throws std::invalid_argument.
forms::Image paintSpellFrame(SpellFrames spell, int n);

// The file of frame n of a spell, from the program folder, as
// "animation/Lech/3.bmp". Any n outside the spell's count throws
// std::invalid_argument.
std::string spellFrameFile(SpellFrames spell, int n);

}  // namespace torvask::art
