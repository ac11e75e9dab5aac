#pragma once
// The drawing primitives and the one palette that every painted picture of
// the game shares: hard-edged shapes, dithered gradients and fixed-seed
// textures, so the same build always shows the same pixels.
#include <cstdint>
#include <functional>
#include <random>
#include <span>
#include <string_view>
#include <vector>

#include "platform/image.h"

namespace torvask::art {

using forms::Image;
using Argb = std::uint32_t;

constexpr Argb argb(int r, int g, int b) { return 0xFF000000u | forms::rgb(r, g, b); }

// The palette. Three or four tones per material, dark to light.
namespace pal {
constexpr Argb Ink = argb(26, 20, 32);  // outlines
constexpr Argb Black = argb(0, 0, 0);
constexpr Argb White = argb(250, 248, 236);

constexpr Argb GrassDeep = argb(38, 84, 40);
constexpr Argb GrassDark = argb(56, 112, 48);
constexpr Argb Grass = argb(84, 144, 60);
constexpr Argb GrassLight = argb(124, 176, 76);

constexpr Argb LeafDeep = argb(16, 48, 36);
constexpr Argb LeafDark = argb(28, 72, 44);
constexpr Argb Leaf = argb(44, 100, 52);
constexpr Argb LeafLight = argb(76, 132, 60);

constexpr Argb EarthDark = argb(112, 80, 48);
constexpr Argb Earth = argb(164, 124, 76);
constexpr Argb EarthLight = argb(200, 164, 108);
constexpr Argb Sand = argb(220, 196, 136);

constexpr Argb WaterDeep = argb(24, 56, 120);
constexpr Argb WaterDark = argb(36, 84, 160);
constexpr Argb Water = argb(52, 116, 192);
constexpr Argb WaterLight = argb(104, 168, 224);
constexpr Argb Foam = argb(200, 228, 248);

constexpr Argb StoneDeep = argb(52, 52, 64);
constexpr Argb StoneDark = argb(88, 88, 104);
constexpr Argb Stone = argb(132, 132, 144);
constexpr Argb StoneLight = argb(176, 176, 184);

constexpr Argb WoodDark = argb(72, 44, 28);
constexpr Argb Wood = argb(120, 76, 40);
constexpr Argb WoodLight = argb(164, 112, 60);

constexpr Argb RoofDark = argb(112, 28, 28);
constexpr Argb Roof = argb(168, 48, 40);
constexpr Argb RoofLight = argb(212, 92, 64);

constexpr Argb SlateDark = argb(40, 36, 56);
constexpr Argb Slate = argb(68, 60, 92);
constexpr Argb SlateLight = argb(100, 92, 128);

constexpr Argb RobeDark = argb(36, 40, 112);
constexpr Argb Robe = argb(56, 68, 168);
constexpr Argb RobeLight = argb(96, 116, 216);

constexpr Argb CapeDark = argb(112, 20, 32);
constexpr Argb Cape = argb(172, 36, 44);

constexpr Argb SkinShade = argb(200, 128, 96);
constexpr Argb Skin = argb(240, 184, 144);

constexpr Argb GoldDark = argb(160, 104, 16);
constexpr Argb Gold = argb(228, 172, 32);
constexpr Argb GoldLight = argb(252, 228, 112);

constexpr Argb Spark = argb(120, 232, 255);
constexpr Argb SparkDeep = argb(40, 112, 232);
constexpr Argb Ember = argb(255, 120, 24);
constexpr Argb Flame = argb(255, 200, 64);
constexpr Argb Heal = argb(96, 232, 120);
constexpr Argb HealDeep = argb(24, 136, 64);

constexpr Argb MonsterDark = argb(64, 32, 80);
constexpr Argb Monster = argb(112, 64, 128);
constexpr Argb MonsterLight = argb(160, 108, 168);
constexpr Argb Blood = argb(200, 24, 24);

constexpr Argb SkyNight = argb(16, 16, 48);
constexpr Argb SkyDusk = argb(88, 48, 104);
constexpr Argb SkyGlow = argb(232, 120, 72);
}  // namespace pal

// Colour arithmetic.
Argb mix(Argb a, Argb b, float t);  // t = 0 gives a, 1 gives b
inline Argb darker(Argb c, float t) { return mix(c, pal::Black, t); }

// The 4 x 4 ordered-dither threshold at a pixel, in (0, 1).
float ditherThreshold(int x, int y);
// One of two colours at a pixel so that an area shows t of b dithered over a.
inline Argb dither(Argb a, Argb b, float t, int x, int y) { return t > ditherThreshold(x, y) ? b : a; }

// One of four tones (dark to light) for a value n in [0, 1), such as smooth
// noise, dithered where neighbouring tones meet.
Argb fourTones(const Argb (&tones)[4], float n, int x, int y);

// Pixel writes clip to the image.
void blend(Image& image, int x, int y, Argb c, float alpha);
void fillRect(Image& image, int x, int y, int w, int h, Argb c);
void frameRect(Image& image, int x, int y, int w, int h, Argb c);
void line(Image& image, int x0, int y0, int x1, int y1, Argb c);
void fillEllipse(Image& image, float cx, float cy, float rx, float ry, Argb c);
void strokeEllipse(Image& image, float cx, float cy, float rx, float ry, Argb c);
inline void fillCircle(Image& image, float cx, float cy, float r, Argb c) { fillEllipse(image, cx, cy, r, r, c); }

// Light cast over an elliptic area: `density` of its pixels, in an ordered
// dither, are blended `alpha` of the way toward c.
void glow(Image& image, float cx, float cy, float rx, float ry, Argb c, float density, float alpha);
// A glowing ball: dithered halo rings from `deep` to white at the core.
void glowBall(Image& image, float cx, float cy, float r, Argb deep, Argb bright);

struct Point {
    float x, y;
};
// Even-odd fill, pixel centres inside the polygon.
void fillPolygon(Image& image, std::span<const Point> points, Argb c);
inline void fillPolygon(Image& image, std::initializer_list<Point> points, Argb c) {
    fillPolygon(image, std::span<const Point>(points.begin(), points.size()), c);
}

// Top colour to bottom colour down a rectangle, dithered between the steps.
void verticalGradient(Image& image, int x, int y, int w, int h, Argb top, Argb bottom);

// Deterministic random numbers from a fixed seed.
class Rng {
public:
    explicit Rng(std::uint32_t seed) : engine_(seed) {}
    float unit() { return float(engine_() >> 8) * (1.0f / 16777216.0f); }  // [0, 1)
    int range(int lo, int hi) { return lo + int(unit() * float(hi - lo + 1)); }  // lo..hi
    float range(float lo, float hi) { return lo + unit() * (hi - lo); }

private:
    std::mt19937 engine_;
};

// A jagged bolt from (x, y) heading along angle a for `length` pixels.
void bolt(Image& image, float x, float y, float a, float length, Argb c, Rng& rng);

// Smooth value noise in [0, 1) with features about `scale` pixels across,
// the same at the same place and seed in every run; fractal adds octaves.
float noise(float x, float y, float scale, std::uint32_t seed);
float fractalNoise(float x, float y, float scale, std::uint32_t seed, int octaves = 3);

// The same noise for painting many pixels row after row: each octave works
// out where a row lies on its lattice once, keeps where each whole x lies,
// and keeps the corners of the lattice cell it last looked in. Gives exactly
// what fractalNoise gives.
class Noise {
public:
    Noise(float scale, std::uint32_t seed, int octaves = 1);
    ~Noise();
    float operator()(float x, float y);

private:
    struct Octave;
    std::vector<Octave> octaves_;
};

// A hash of a pixel position in [0, 1): independent per pixel.
float grain(int x, int y, std::uint32_t seed);

// Calls paint(top, bottom) for bands of the rows from 0 to height, side by
// side on the machine's cores, and returns when every band is done. A band
// may write only to its own rows.
void paintInBands(int height, const std::function<void(int top, int bottom)>& paint);

// Copies src onto dst at (x, y); pixels of src with alpha 0 are skipped.
void blit(Image& dst, const Image& src, int x, int y);
// Copies src stretched onto the rectangle (x, y, w, h) of dst, nearest pixel.
void blitStretched(Image& dst, const Image& src, int x, int y, int w, int h);
// The image shrunk or grown to w x h, averaging the pixels each one covers.
Image resized(const Image& src, int w, int h);
// The image mirrored left to right.
Image mirrored(const Image& src);

// Pixel art from rows of characters: each character is looked up in the
// key ("k=ink" style pairs given as a string of key characters and a
// parallel list of colours); characters not in the key are left alone.
struct Key {
    std::string_view chars;
    std::span<const Argb> colours;
};
void drawRows(Image& image, int x, int y, std::span<const std::string_view> rows, const Key& key);
// For a static_assert that every row of a pixel-art table has its width.
constexpr bool rowsHaveWidth(std::span<const std::string_view> rows, std::size_t width) {
    for (auto row : rows)
        if (row.size() != width) return false;
    return true;
}

// Sprites are painted on a clear image (alpha 0). outline() inks every clear
// pixel that touches a painted one; flatten() fills what stays clear.
constexpr Argb Clear = 0x00000000u;
void outline(Image& image, Argb ink);
void flatten(Image& image, Argb background);

// A picture painted on first use and shared by every control it is given to.
template <Image (*Paint)()>
const forms::Picture& shared() {
    static const forms::Picture picture(Paint());
    return picture;
}

// A large picture of the given size shared by the controls that hold it,
// painted when it is first drawn, and let go with the last of them: painted
// again should it be asked for after that.
template <Image (*Paint)(), int Width, int Height>
forms::Picture sharedWhileHeld() {
    static forms::Picture::Weak held;
    forms::Picture picture = held.lock();
    if (picture.empty()) {
        picture = forms::Picture(Width, Height, Paint);
        held = forms::Picture::Weak(picture);
    }
    return picture;
}

}  // namespace torvask::art
