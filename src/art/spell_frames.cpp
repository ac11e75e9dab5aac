#include "art/spell_frames.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "art/battle_pictures.h"
#include "art/hero.h"
#include "art/paint.h"

namespace torvask::art {

namespace {

// Where the spells gather on the 25 x 34 battle picture: the middle of his
// body, his feet, the orb of his staff and the air over his hat.
constexpr float BodyX = 12.5f, BodyY = 19, FeetY = 31.5f;
constexpr float OrbX = 22.5f, OrbY = 9.5f;
constexpr float OverheadY = 5;

// The hero's battle picture with a spell's light: `behind` paints on the
// floor round him (the figure stays in front of it), `inFront` over all.
template <class Behind, class InFront>
Image casting(Behind behind, InFront inFront) {
    Image frame = paintHeroBattlePicture();
    Image floor = frame;
    behind(floor);
    const Image figure = paintHeroFigure(Facing::Up, 1);
    for (std::size_t i = 0; i < frame.pixels.size(); ++i)
        if ((figure.pixels[i] >> 24) == 0) frame.pixels[i] = floor.pixels[i];
    inFront(frame);
    return frame;
}

// A small four-pointed twinkle.
void twinkle(Image& img, int x, int y, Argb arms) {
    img.set(x, y, pal::White);
    for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) img.set(x + dx, y + dy, arms);
}

// Frames 1 to 8 grow the glow from a faint halo to its full light; the
// battle plays them forwards and back, so it swells and fades. The sparkles
// keep their places from frame to frame and rise 4 pixels a frame.
Image healFrame(int n) {
    const float t = float(n) / 8;
    return casting(
        [&](Image& img) {
            glow(img, BodyX, BodyY, 5 + 8 * t, 8 + 9 * t, pal::Heal, 0.2f + 0.55f * t, 0.45f + 0.35f * t);
            if (n >= 2) strokeEllipse(img, BodyX, FeetY, 3 + 8.5f * t, 1 + 2.5f * t, pal::Heal);
        },
        [&](Image& img) {
            glow(img, BodyX, BodyY - 2, 7, 12, pal::Heal, 0.05f + 0.15f * t, 0.3f);
            Rng rng(401);
            for (int k = 0; k < 11; ++k) {
                const int x = rng.range(2, 22), phase = rng.range(0, 29);
                if (k >= 3 + n) continue;  // more of them as the glow grows
                twinkle(img, x, 32 - (phase + 4 * n) % 30, k % 2 ? pal::Heal : pal::HealDeep);
            }
        });
}

// Three frames of sparks, each crackling afresh and reaching further; in the
// last a bolt leaps up from the orb towards the monster.
Image electricFrame(int n) {
    const float s = float(n);
    return casting(
        [&](Image& img) { glow(img, OrbX, OrbY, 4 + 3 * s, 4 + 3 * s, pal::Spark, 0.2f + 0.12f * s, 0.5f); },
        [&](Image& img) {
            Rng rng(410 + std::uint32_t(n));
            glow(img, OrbX - 4, OrbY + 6, 6, 9, pal::Spark, 0.1f * s, 0.25f);
            for (int k = 0; k < 2 * n; ++k)
                bolt(img, OrbX, OrbY, float(k) * 6.283f / float(2 * n) + rng.range(-0.4f, 0.4f), 2 + 3 * s,
                     k % 2 ? pal::Spark : pal::SparkDeep, rng);
            if (n == 3) bolt(img, OrbX, OrbY, -1.9f, 14, pal::White, rng);
            glowBall(img, OrbX, OrbY, 1.2f + 0.6f * s, pal::SparkDeep, pal::Spark);
        });
}

// Four frames of a fiery ball gathering over his hat: motes stream in from
// round it and the ball swells.
Image energyFrame(int n) {
    const float s = float(n);
    return casting(
        [&](Image& img) { glow(img, BodyX, OverheadY + 3, 6 + 3 * s, 6 + 3 * s, pal::Ember, 0.15f + 0.1f * s, 0.45f); },
        [&](Image& img) {
            const float reach = 13 - 2.2f * s;
            for (int k = 0; k < 8; ++k) {
                const float a = float(k) * 0.785f + 0.3f * s;
                const float x = BodyX + std::cos(a) * reach, y = OverheadY + 3 + std::sin(a) * reach;
                line(img, int(x), int(y), int(x + std::cos(a) * 2.5f), int(y + std::sin(a) * 2.5f), pal::Ember);
                fillCircle(img, x, y, 0.9f, pal::Flame);
            }
            glowBall(img, BodyX, OverheadY, 1.2f + 0.9f * s, pal::Ember, pal::Flame);
        });
}

// Four frames of waves rising from his feet into a dome round him: the
// outer wave grows each frame and leaves the earlier ones inside it.
Image shieldFrame(int n) {
    const float s = float(n);
    const float rx = 2.5f + 2.4f * s, ry = rx * 1.4f, cy = FeetY - ry * 0.85f;
    return casting(
        [&](Image& img) { glow(img, BodyX, FeetY, rx + 1, 2 + 0.5f * s, pal::WaterDark, 0.5f, 0.5f); },
        [&](Image& img) {
            glow(img, BodyX, cy, rx, ry, pal::WaterLight, 0.1f + 0.05f * s, 0.35f);
            const Argb tones[] = {pal::Foam, pal::WaterLight, pal::Water};
            for (int k = 0; k < 3; ++k) {
                const float r = 1 - 0.3f * float(k);
                if (rx * r < 2) break;
                for (int step = 0; step < 360; ++step) {
                    const float a = float(step) * 0.01745f;
                    const float wave = 1 + 0.07f * std::sin(a * 8 + s * 1.3f + float(k));
                    img.set(int(BodyX + std::cos(a) * rx * r * wave), int(cy + std::sin(a) * ry * r * wave), tones[k]);
                }
            }
        });
}

// The table's row of a spell; throws unless n is one of its frames.
const SpellFrameFiles& filesOf(SpellFrames spell, int n) {
    for (const SpellFrameFiles& files : kSpellFrameFiles) {
        if (files.spell != spell) continue;
        if (n < 1 || n > files.count) throw std::invalid_argument("no such spell frame");
        return files;
    }
    throw std::invalid_argument("unknown spell");
}

}  // namespace

Image paintSpellFrame(SpellFrames spell, int n) {
    filesOf(spell, n);  // throws for a frame the spell does not have
    switch (spell) {
        case SpellFrames::Heal: return healFrame(n);
        case SpellFrames::ElectricBall: return electricFrame(n);
        case SpellFrames::EnergyBall: return energyFrame(n);
        case SpellFrames::WaveShield: return shieldFrame(n);
    }
    throw std::invalid_argument("unknown spell");
}

std::string spellFrameFile(SpellFrames spell, int n) {
    return "animation/" + std::string(filesOf(spell, n).folder) + "/" + std::to_string(n) + ".bmp";
}

}  // namespace torvask::art
