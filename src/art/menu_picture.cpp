#include "art/menu_picture.h"

#include <cmath>
#include <vector>

#include "art/hero.h"
#include "art/paint.h"

namespace torvask::art {

namespace {

constexpr int W = MenuPictureWidth, H = MenuPictureHeight;

// A ridge: land below the line y = base + height * noise(x), in `colour`.
void ridge(Image& img, float base, float height, float scale, std::uint32_t seed, Argb colour) {
    for (int x = 0; x < W; ++x) {
        const int top = int(base - height * fractalNoise(float(x), 0, scale, seed, 4));
        fillRect(img, x, top, 1, H - top, colour);
    }
}

// A castle's silhouette: curtain wall, towers and a keep, with windows lit.
void castle(Image& img, float x, float ground, float s, Argb body, Argb window, std::uint32_t seed) {
    fillRect(img, int(x - 40 * s), int(ground - 22 * s), int(80 * s), int(22 * s) + 4, body);
    for (int k = 0; k < 10; ++k) fillRect(img, int(x - 40 * s + float(k) * 8 * s), int(ground - 26 * s), int(4 * s), int(4 * s) + 1, body);
    for (float tx : {-40.0f, 40.0f}) {
        fillRect(img, int(x + (tx - 8) * s), int(ground - 40 * s), int(16 * s), int(40 * s), body);
        fillPolygon(img, {{x + (tx - 10) * s, ground - 40 * s}, {x + tx * s, ground - 60 * s}, {x + (tx + 10) * s, ground - 40 * s}}, body);
    }
    fillRect(img, int(x - 14 * s), int(ground - 56 * s), int(28 * s), int(56 * s), body);
    fillPolygon(img, {{x - 17 * s, ground - 56 * s}, {x, ground - 80 * s}, {x + 17 * s, ground - 56 * s}}, body);
    Rng rng(seed);
    for (int i = 0; i < 9; ++i) {
        const int wx = int(x + rng.range(-36.0f, 36.0f) * s), wy = int(ground - rng.range(8.0f, 50.0f) * s);
        if (img.at(wx, wy) == body && img.at(wx, wy - int(3 * s)) == body) fillRect(img, wx, wy, std::max(1, int(2 * s)), std::max(2, int(3 * s)), window);
    }
}

}  // namespace

Image paintMenuPicture() {
    Image img(W, H);
    // Dusk: night above, the last glow on the horizon.
    verticalGradient(img, 0, 0, W, 240, pal::SkyNight, pal::SkyDusk);
    verticalGradient(img, 0, 240, W, 160, pal::SkyDusk, pal::SkyGlow);
    fillRect(img, 0, 400, W, H - 400, pal::SkyGlow);
    Rng rng(301);
    for (int i = 0; i < 260; ++i) {
        const int x = rng.range(0, W - 1), y = rng.range(0, 230);
        const Argb star = rng.unit() < 0.8f ? mix(pal::SkyDusk, pal::White, 0.7f) : pal::White;
        img.set(x, y, star);
        if (rng.unit() < 0.08f) img.set(x - 1, y, star), img.set(x + 1, y, star), img.set(x, y - 1, star), img.set(x, y + 1, star);
    }
    // The moon with its halo.
    for (float r = 90; r > 50; r -= 10) glow(img, 700, 120, r, r, pal::White, 0.12f, 0.25f);
    fillCircle(img, 700, 120, 46, pal::Sand);
    fillCircle(img, 693, 113, 42, pal::White);
    for (const auto& [cx, cy, cr] : {std::tuple{680.0f, 105.0f, 8.0f}, {712.0f, 132.0f, 6.0f}, {700.0f, 96.0f, 4.0f}, {722.0f, 108.0f, 5.0f}})
        fillCircle(img, cx, cy, cr, mix(pal::White, pal::Sand, 0.6f));

    // Mountains far and near, darker as they come closer.
    ridge(img, 330, 120, 160, 302, mix(pal::SkyDusk, pal::SlateDark, 0.55f));
    ridge(img, 400, 90, 110, 303, mix(pal::SkyDusk, pal::SlateDark, 0.85f));
    // The castles on the hills: the humans' to the left, the monsters' to the right.
    castle(img, 390, 380, 1.1f, pal::SlateDark, pal::GoldLight, 304);
    castle(img, 800, 390, 1.3f, argb(40, 24, 40), pal::Ember, 305);
    glow(img, 800, 390, 100, 60, pal::Blood, 0.15f, 0.5f);  // the monsters' fires on their hill
    // The valley: dark meadows and the river winding through, holding the sky.
    ridge(img, 450, 60, 90, 306, pal::LeafDeep);
    for (int y = 440; y < H; ++y) {
        const float t = float(y - 440) / float(H - 440);
        const float centre = 520 + 140 * std::sin(float(y) * 0.035f), half = 8 + 60 * t;
        for (int x = int(centre - half); x < int(centre + half); ++x) {
            if (x < 0 || x >= W || img.at(x, y) != pal::LeafDeep) continue;
            Argb c = dither(pal::WaterDark, pal::SkyGlow, 0.35f - 0.3f * t, x, y);
            if (noise(float(x), float(y) * 5, 8, 307) > 0.75f) c = pal::WaterLight;
            img.set(x, y, c);
        }
    }
    // The cliff in front, and the hero on it, his staff's light on the rock.
    fillPolygon(img, {{0, 470}, {120, 455}, {260, 470}, {340, 500}, {380, 540}, {400, H}, {0, H}}, pal::Ink);
    fillPolygon(img, {{0, 478}, {118, 463}, {255, 477}, {332, 505}, {368, 542}, {384, H}, {0, H}}, argb(36, 30, 44));
    for (int x = 20; x < 330; x += 3)
        if (grain(x, 0, 308) > 0.6f) line(img, x, int(470 + grain(x, 1, 308) * 20), x + 6, H, argb(48, 40, 58));
    const Image hero = paintHeroFigure(Facing::Up, 1);
    blitStretched(img, hero, 150, 467 - HeroHeight * 4, HeroWidth * 4, HeroHeight * 4);
    for (float r = 40; r > 0; r -= 8) glow(img, 240, 369, r, r, pal::Spark, 0.1f, 0.5f);
    // Dark pines at the right edge.
    for (const auto& [x, y, s] : {std::tuple{905.0f, 600.0f, 1.4f}, {860.0f, 610.0f, 1.0f}, {940.0f, 590.0f, 1.1f}})
        for (int k = 0; k < 5; ++k) {
            const float top = y - s * (60 + 38 * float(k)), width = s * (46 - 7 * float(k));
            fillPolygon(img, {{x - width, top + 50 * s}, {x, top}, {x + width, top + 50 * s}}, pal::Ink);
        }
    return img;
}

forms::Picture menuPicture() { return sharedWhileHeld<paintMenuPicture, MenuPictureWidth, MenuPictureHeight>(); }

}  // namespace torvask::art
