/*
 * Paints the map's imp from a character grid: each character of a row is found in kChars and
 * painted in the colour at the same index of kColours, while dots and other unlisted characters
 * leave the pixel clear. paintMonsterFigure rings the drawn figure with ink, and paintMapMonster
 * lays that figure over grass and a shadow.
 */
#include "art/monster.h"

#include <array>
#include <string_view>

#include "art/paint.h"

namespace torvask::art {

namespace {

constexpr int Width = 25, Height = 41;

// M m l hide, E F eyes, k mouth, w teeth, x X horn and stone, L K club and loincloth.
constexpr std::string_view kChars = "MmlEFkwxXLK";
// The order must match kChars character by character, since the Nth character picks the Nth
// colour.
constexpr Argb kColours[] = {pal::MonsterDark, pal::Monster, pal::MonsterLight, pal::Ember, pal::Flame, pal::Ink,
                             pal::White,       pal::Sand,    pal::Earth,        pal::Wood,  pal::WoodDark};

constexpr std::array<std::string_view, Height> kImp = {
    ".........................", ".........................", ".........................",
    "......x...........x......", "......xx.........xx......", ".......xX.......Xx.......",
    ".......XxMMMMMMMxX.......", "........MmmmmmmmmM.......", ".......MmmllllmmmmM......",
    "......MmmlmmmmmmmmmM.....", "......MmEFmmmmmEFmmM.....", "......MmEEmmmmmEEmmM.....",
    "......MmmmmmMmmmmmmM.....", "......MmkkkkkkkkkmmM.....", ".......MkwmwmwmwkmM......",
    ".......MmkkkkkkkmmM......", "........MMmmmmmmMM.......", "......MMMmmmmmmmMMM......",
    "....MMmmmllmmmmmmmmMM....", "...MmmmmlllmmmmmmmmmmM...", "..MmmMmmmllmmmmmmmMmmmM..",
    "..MmMMmmmmlmmmmmmmMMmmM..", "..MmM.MmmmmmmmmmmM..MmM..", ".MmmM.MmmmmmmmmmmM..MmmM.",
    ".Mmm..MKKKKKKKKKKM..MmmM.", ".lll..MLLLLKLLLLLM...lll.", "..L...MLLLLKLLLLLM...LL..",
    "..LL..MLLLLKLLLLLM...XX..", "..LL...MmmmMmmmmM...XxxX.", "..LL...MmmM.MmmmM..XxxxxX",
    "..LL...MmmM..MmmM..XxxxxX", "..LL...MmmM..MmmM...XxxX.", "..LL..MmmmM..MmmmM...XX..",
    ".......MmmM..MmmmM.......", "......MmmmM..MmmmmM......", ".....MlmmmM..MmmmmlM.....",
    ".....MMMMMM..MMMMMMM.....", ".........................", ".........................",
    ".........................", ".........................",
};

static_assert(rowsHaveWidth(kImp, Width));

}  // namespace

Image paintMonsterFigure() {
    Image figure(Width, Height, Clear);
    drawRows(figure, 0, 0, kImp, Key{kChars, kColours});
    // Ink goes only on clear pixels beside painted ones, so the grid's blank margin gives the rim
    // room.
    outline(figure, pal::Ink);
    return figure;
}

Image paintMapMonster() {
    Image picture(Width, Height, pal::Grass);
    // The shadow is centred on x 12.5, the middle of the 25-pixel width, and painted first so the
    // feet cover it.
    fillEllipse(picture, 12.5f, 37, 9, 2.5f, pal::GrassDark);
    // blit skips pixels whose alpha is 0, so grass and shadow stay visible round the figure.
    blit(picture, paintMonsterFigure(), 0, 0);
    return picture;
}

}  // namespace torvask::art
