#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "art/battle_pictures.h"
#include "art/paint.h"
#include "art/spell_frames.h"
#include "preview.h"

using namespace torvask::art;

namespace {

std::string frameName(const SpellFrameFiles& files, int n) {
    return std::string(files.folder) + "/" + std::to_string(n);
}

// How many pixels of a frame differ from the hero's plain battle picture.
int changedPixels(const forms::Image& frame) {
    const forms::Image plain = paintHeroBattlePicture();
    int count = 0;
    for (std::size_t i = 0; i < frame.pixels.size(); ++i) count += frame.pixels[i] != plain.pixels[i];
    return count;
}

TEST(SpellFrames, EachIsTheHerosSizeRepeatableAndGrowsFromFrameToFrame) {
    // Every spell's light spreads further over the hero with each frame, so
    // the frames are all different, and none is the plain picture.
    // To look at: a sheet with one row per spell, each frame stretched to
    // the hero's 41 x 57 pixels in the battle and drawn three times larger.
    constexpr int W = 41 * 3, H = 57 * 3, Gap = 6;
    forms::Image sheet(Gap + 8 * (W + Gap), Gap + 4 * (H + Gap), pal::Ink);
    int row = 0;
    for (const SpellFrameFiles& files : kSpellFrameFiles) {
        int before = 0;
        for (int n = 1; n <= files.count; ++n) {
            SCOPED_TRACE(frameName(files, n));
            const forms::Image frame = paintSpellFrame(files.spell, n);
            EXPECT_EQ(frame.width, 25);
            EXPECT_EQ(frame.height, 34);
            EXPECT_EQ(paintSpellFrame(files.spell, n).pixels, frame.pixels);
            const int changed = changedPixels(frame);
            EXPECT_GT(changed, before);
            before = changed;
            artpreview::save(frame, "spell-" + frameName(files, n));
            blitStretched(sheet, frame, Gap + (n - 1) * (W + Gap), Gap + row * (H + Gap), W, H);
        }
        ++row;
    }
    artpreview::save(sheet, "spell-frames");
}

TEST(SpellFrames, FramesOutsideASpellsCountDoNotExist) {
    for (const SpellFrameFiles& files : kSpellFrameFiles) {
        EXPECT_THROW(paintSpellFrame(files.spell, 0), std::invalid_argument);
        EXPECT_THROW(paintSpellFrame(files.spell, files.count + 1), std::invalid_argument);
        EXPECT_THROW(spellFrameFile(files.spell, 0), std::invalid_argument);
        EXPECT_THROW(spellFrameFile(files.spell, files.count + 1), std::invalid_argument);
    }
}

TEST(SpellFrames, EachFramesFileIsNamedFromTheOneTable) {
    // The asset writer writes and the battle reads these very names; the
    // electric ball's frames lie under "Energy", the energy ball's under "Electr".
    EXPECT_EQ(spellFrameFile(SpellFrames::Heal, 8), "animation/Lech/8.bmp");
    EXPECT_EQ(spellFrameFile(SpellFrames::ElectricBall, 1), "animation/Energy/1.bmp");
    EXPECT_EQ(spellFrameFile(SpellFrames::EnergyBall, 4), "animation/Electr/4.bmp");
    EXPECT_EQ(spellFrameFile(SpellFrames::WaveShield, 2), "animation/Prot/2.bmp");
}

TEST(SpellFrames, TheFilesBesideTheProgramLoadAsTheFramesPainted) {
    // The asset generator wrote them; the game's picture loader reads them
    // back pixel for pixel (a BMP keeps no alpha: every pixel is opaque).
    int files = 0;
    for (const SpellFrameFiles& set : kSpellFrameFiles)
        for (int n = 1; n <= set.count; ++n, ++files) {
            const std::string path = std::string(TORVASK_GAME_DIR) + "/animation/" + frameName(set, n) + ".bmp";
            SCOPED_TRACE(path);
            const forms::Picture loaded = forms::LoadPicture(path);
            EXPECT_EQ(loaded.image().pixels, paintSpellFrame(set.spell, n).pixels);
        }
    EXPECT_EQ(files, 19);
    EXPECT_FALSE(std::filesystem::exists(std::string(TORVASK_GAME_DIR) + "/animation/Lech/9.bmp"));
}

}  // namespace
