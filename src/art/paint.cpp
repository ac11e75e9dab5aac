/*
 * Supplies the drawing kit the art files share: channel mixing, Bayer dither thresholds, clipped
 * rectangles, scanline polygons, ellipses and glows, hashed value noise with a caching variant,
 * band-parallel painting, and copying, scaling and character-grid drawing of images. Colours are
 * packed ARGB with alpha in the top byte; blit, blitStretched, outline and flatten treat alpha 0
 * as unpainted. Noise comes from a hash of lattice point and seed, so the same arguments give the
 * same picture.
 */
#include "art/paint.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

namespace torvask::art {

// Interpolates each 8-bit channel, alpha included, and rounds. With t clamped, mix(0xFF000000,
// 0xFFFFFFFF, 0.5) gives 0xFF808080, since 127.5 rounds to 128.
Argb mix(Argb a, Argb b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    auto channel = [&](int shift) {
        const float ca = float((a >> shift) & 0xFF), cb = float((b >> shift) & 0xFF);
        return Argb(std::lround(ca + (cb - ca) * t)) << shift;
    };
    return channel(24) | channel(16) | channel(8) | channel(0);
}

// The threshold repeats every 4 pixels each way and runs from 1/32 to 31/32. glow lights a pixel
// only below its density, so density 0.25 lights 4 of every 16.
float ditherThreshold(int x, int y) {
    static constexpr int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return (float(bayer[y & 3][x & 3]) + 0.5f) / 16.0f;
}

// The clamp at 2.999 keeps i + 1 within the four tones. The weight ramps from 0 to 1 over the last
// 40% of each step: n = 0.6 gives s = 1.9, i = 1 and weight (0.9 - 0.6) * 2.5 = 0.75 toward
// tones[2].
Argb fourTones(const Argb (&tones)[4], float n, int x, int y) {
    const float s = std::clamp(n * 4.0f - 0.5f, 0.0f, 2.999f);
    const int i = int(s);
    return dither(tones[i], tones[i + 1], (s - float(i) - 0.6f) * 2.5f, x, y);
}

// Points off the image are ignored, and alpha blends toward c's alpha too.
void blend(Image& image, int x, int y, Argb c, float alpha) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return;
    image.set(x, y, mix(image.at(x, y), c, alpha));
}

// Clips to the image first, so a rectangle partly outside fills only its visible part, and one
// wholly outside or with negative size fills nothing.
void fillRect(Image& image, int x, int y, int w, int h, Argb c) {
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + w, image.width), y1 = std::min(y + h, image.height);
    for (int yy = y0; yy < y1; ++yy)
        std::fill_n(&image.pixels[std::size_t(yy) * std::size_t(image.width) + std::size_t(x0)], std::max(0, x1 - x0), c);
}

void frameRect(Image& image, int x, int y, int w, int h, Argb c) {
    fillRect(image, x, y, w, 1, c);
    fillRect(image, x, y + h - 1, w, 1, c);
    fillRect(image, x, y, 1, h, c);
    fillRect(image, x + w - 1, y, 1, h, c);
}

// Integer Bresenham covering all eight directions, both ends included. From (0,0) to (3,1) it sets
// (0,0), (1,0), (2,1), (3,1).
void line(Image& image, int x0, int y0, int x1, int y1, Argb c) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        image.set(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        const int e2 = 2 * error;
        if (e2 >= dy) error += dy, x0 += sx;
        if (e2 <= dx) error += dx, y0 += sy;
    }
}

namespace {

bool insideEllipse(float px, float py, float cx, float cy, float rx, float ry) {
    const float nx = (px - cx) / rx, ny = (py - cy) / ry;
    return nx * nx + ny * ny <= 1.0f;
}

}  // namespace

// Tests each pixel centre in the bounding box: rx = ry = 1 at (1,1) fills the 2 x 2 block at
// (0,0)–(1,1).
void fillEllipse(Image& image, float cx, float cy, float rx, float ry, Argb c) {
    if (rx <= 0 || ry <= 0) return;
    for (int y = int(std::floor(cy - ry)); y <= int(std::ceil(cy + ry)); ++y)
        for (int x = int(std::floor(cx - rx)); x <= int(std::ceil(cx + rx)); ++x)
            if (insideEllipse(float(x) + 0.5f, float(y) + 0.5f, cx, cy, rx, ry)) image.set(x, y, c);
}

// The one-pixel ring lies on the inside edge of what fillEllipse would fill.
void strokeEllipse(Image& image, float cx, float cy, float rx, float ry, Argb c) {
    if (rx <= 0 || ry <= 0) return;
    // A pixel inside the ellipse with a 4-neighbour outside it.
    for (int y = int(std::floor(cy - ry)); y <= int(std::ceil(cy + ry)); ++y)
        for (int x = int(std::floor(cx - rx)); x <= int(std::ceil(cx + rx)); ++x) {
            auto in = [&](int px, int py) { return insideEllipse(float(px) + 0.5f, float(py) + 0.5f, cx, cy, rx, ry); };
            if (in(x, y) && (!in(x - 1, y) || !in(x + 1, y) || !in(x, y - 1) || !in(x, y + 1))) image.set(x, y, c);
        }
}

// The threshold depends only on position, so stacked calls with equal density keep hitting the
// same pixels and deepen them rather than spreading.
void glow(Image& image, float cx, float cy, float rx, float ry, Argb c, float density, float alpha) {
    for (int y = int(std::floor(cy - ry)); y <= int(std::ceil(cy + ry)); ++y)
        for (int x = int(std::floor(cx - rx)); x <= int(std::ceil(cx + rx)); ++x)
            if (insideEllipse(float(x) + 0.5f, float(y) + 0.5f, cx, cy, rx, ry) && ditherThreshold(x, y) < density)
                blend(image, x, y, c, alpha);
}

// d is the distance in radii: up to 0.45 a dither from bright to white, then bright to 0.75, deep
// to 1, and a deep halo to 1.6 blended at 0.6 that thins outward. At d = 1.5 only thresholds under
// 0.111 pass, 2 of every 16 pixels.
void glowBall(Image& image, float cx, float cy, float r, Argb deep, Argb bright) {
    for (int y = int(cy - r * 1.6f); y <= int(cy + r * 1.6f); ++y)
        for (int x = int(cx - r * 1.6f); x <= int(cx + r * 1.6f); ++x) {
            const float d = std::hypot((float(x) + 0.5f - cx) / r, (float(y) + 0.5f - cy) / r);
            if (d > 1.6f) continue;
            if (d > 1.0f) {  // the halo fades out in a dither
                if (1.6f - d > ditherThreshold(x, y) * 0.9f) blend(image, x, y, deep, 0.6f);
            } else {
                image.set(x, y, d > 0.75f ? deep : d > 0.45f ? bright : dither(bright, pal::White, (0.45f - d) * 5, x, y));
            }
        }
}

// Each step is 3 to 6 pixels long, heading within 0.8 radians of a, and takes two draws from rng,
// so the caller's generator advances. The last step can pass length by under 6 pixels.
void bolt(Image& image, float x, float y, float a, float length, Argb c, Rng& rng) {
    for (float done = 0; done < length;) {
        const float step = rng.range(3.0f, 6.0f), turn = a + rng.range(-0.8f, 0.8f);
        const float nx = x + std::cos(turn) * step, ny = y + std::sin(turn) * step;
        line(image, int(x), int(y), int(nx), int(ny), c);
        x = nx, y = ny, done += step;
    }
}

// Even-odd scanline fill sampled at pixel-centre height. The half-open straddle test counts a
// vertex on the scanline once and skips horizontal edges. For the triangle (0,0),(4,0),(0,4), row
// 1 crosses at 0 and 2.5 and fills pixels 0 and 1, whose centres lie before 2.5.
void fillPolygon(Image& image, std::span<const Point> points, Argb c) {
    if (points.size() < 3) return;
    float top = points[0].y, bottom = points[0].y;
    for (const auto& p : points) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    std::vector<float> crossings;
    for (int y = std::max(0, int(std::floor(top))); y <= std::min(image.height - 1, int(std::ceil(bottom))); ++y) {
        const float sy = float(y) + 0.5f;
        crossings.clear();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Point& a = points[i];
            const Point& b = points[(i + 1) % points.size()];
            if ((a.y <= sy) != (b.y <= sy)) crossings.push_back(a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x));
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            const int x0 = int(std::ceil(crossings[i] - 0.5f)), x1 = int(std::ceil(crossings[i + 1] - 0.5f));
            fillRect(image, x0, y, x1 - x0, 1, c);
        }
    }
}

// t runs from 0 on the first row to 8 on the last. The last row's band is clamped to 7 with weight
// 1, and h = 1 gives band 0 with weight 0.
void verticalGradient(Image& image, int x, int y, int w, int h, Argb top, Argb bottom) {
    // Eight bands of mixed colour, dithered between neighbours: the look of
    // a small palette rather than a smooth ramp.
    constexpr int steps = 8;
    for (int yy = 0; yy < h; ++yy) {
        const float t = h > 1 ? float(yy) / float(h - 1) * steps : 0.0f;
        const int band = std::min(int(t), steps - 1);
        const Argb a = mix(top, bottom, float(band) / steps), b = mix(top, bottom, float(band + 1) / steps);
        for (int xx = 0; xx < w; ++xx) image.set(x + xx, y + yy, dither(a, b, t - float(band), x + xx, y + yy));
    }
}

namespace {

// Mixes coordinates and seed with odd multipliers and xor, then alternating xor-shifts and
// multiplies spread the bits.
std::uint32_t hash(int x, int y, std::uint32_t seed) {
    std::uint32_t h = std::uint32_t(x) * 0x8da6b343u ^ std::uint32_t(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return h;
}

}  // namespace

// The top 24 bits scaled by 2^-24 give a value in [0, 1), exact in a float.
float grain(int x, int y, std::uint32_t seed) { return float(hash(x, y, seed) >> 8) * (1.0f / 16777216.0f); }

namespace {

// Zero slope at both ends leaves no crease at cell borders.
float smooth(float t) { return t * t * (3.0f - 2.0f * t); }

// Where a coordinate lies on a lattice `scale` apart: the lattice line before
// it, and how far past that line, smoothed.
struct Lattice {
    int line;
    float t;
};
// Floor division works below zero: v = -3 with scale 10 gives line -1 and t = smooth(0.7) = 0.784.
Lattice lattice(float v, float scale) {
    const float f = v / scale, floor = std::floor(f);
    return {int(floor), smooth(f - floor)};
}

// The four corners of a lattice cell, each a grain of the lattice.
struct Corners {
    float c00, c10, c01, c11;
    Corners(int x, int y, std::uint32_t seed)
        : c00(grain(x, y, seed)), c10(grain(x + 1, y, seed)), c01(grain(x, y + 1, seed)), c11(grain(x + 1, y + 1, seed)) {}
    float blend(float tx, float ty) const {
        const float top = c00 + (c10 - c00) * tx;
        const float bottom = c01 + (c11 - c01) * tx;
        return top + (bottom - top) * ty;
    }
};

// Offsets the seed so octaves are not copies of one another.
std::uint32_t octaveSeed(std::uint32_t seed, int octave) { return seed + std::uint32_t(octave) * 7919u; }

}  // namespace

// Bilinear blend of four grains in [0, 1), so the result stays in [0, 1). scale is the cell size
// in pixels.
float noise(float x, float y, float scale, std::uint32_t seed) {
    const Lattice column = lattice(x, scale), row = lattice(y, scale);
    return Corners(column.line, row.line, seed).blend(column.t, row.t);
}

// Dividing by the summed weights keeps the result in [0, 1): three octaves weigh 1, 0.5 and 0.25,
// total 1.75.
float fractalNoise(float x, float y, float scale, std::uint32_t seed, int octaves) {
    // Octave by octave, each at half the scale and half the weight of the last.
    float sum = 0, weight = 1, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += noise(x, y, scale, octaveSeed(seed, i)) * weight;
        total += weight;
        weight *= 0.5f;
        scale *= 0.5f;
    }
    return sum / total;
}

// Caches for scanning along a row: the row lattice is refetched only when y changes, whole-number
// x lattices are memoised in columns, and the corners are rebuilt only on entering a new cell.
// Other x values fall back to lattice, giving the same value as noise.
struct Noise::Octave {
    Octave(float scale, std::uint32_t seed, float weight) : scale(scale), seed(seed), weight(weight) {}

    static constexpr float kColumns = 1 << 16;  // whole x kept from 0 up to this
    float scale;
    std::uint32_t seed;
    float weight;
    bool rowKnown = false, cellKnown = false;
    float rowY = 0;
    Lattice row{};
    std::vector<Lattice> columns;
    int cellX = 0, cellY = 0;
    Corners corners{0, 0, 0};

    float at(float x, float y) {
        if (!rowKnown || y != rowY) rowKnown = true, rowY = y, row = lattice(y, scale);
        Lattice column;
        if (x >= 0 && x < kColumns && float(int(x)) == x) {
            const std::size_t whole = std::size_t(x);
            while (columns.size() <= whole) columns.push_back(lattice(float(columns.size()), scale));
            column = columns[whole];
        } else {
            column = lattice(x, scale);
        }
        if (!cellKnown || column.line != cellX || row.line != cellY) {
            cellKnown = true, cellX = column.line, cellY = row.line;
            corners = Corners(cellX, cellY, seed);
        }
        return corners.blend(column.t, row.t);
    }
};

// Uses the same halving of scale and weight and the same octave seeds as fractalNoise, so
// operator() matches it point for point. Each call updates the octaves' caches, so every thread in
// paintInBands needs its own Noise.
Noise::Noise(float scale, std::uint32_t seed, int octaves) {
    float weight = 1;
    for (int i = 0; i < octaves; ++i) {
        octaves_.emplace_back(scale, octaveSeed(seed, i), weight);
        weight *= 0.5f;
        scale *= 0.5f;
    }
}

Noise::~Noise() = default;

float Noise::operator()(float x, float y) {
    // As fractalNoise adds its octaves.
    float sum = 0, total = 0;
    for (Octave& octave : octaves_) {
        sum += octave.at(x, y) * octave.weight;
        total += octave.weight;
    }
    return sum / total;
}

// One band per hardware thread, at least 1 and at most height. Band b covers rows height*b/bands
// to height*(b+1)/bands: height 10 in 4 bands gives 0–2, 2–5, 5–7, 7–10. Band 0 runs on the
// caller, and the jthreads join as others is destroyed, so the call returns with every band done;
// paint must write only its own rows.
void paintInBands(int height, const std::function<void(int top, int bottom)>& paint) {
    const int bands = std::clamp(int(std::thread::hardware_concurrency()), 1, std::max(1, height));
    std::vector<std::jthread> others;
    for (int band = 1; band < bands; ++band)
        others.emplace_back([&paint, band, bands, height] { paint(height * band / bands, height * (band + 1) / bands); });
    paint(0, height / bands);
}

// Copies every pixel with nonzero alpha exactly, without blending.
void blit(Image& dst, const Image& src, int x, int y) {
    for (int yy = 0; yy < src.height; ++yy)
        for (int xx = 0; xx < src.width; ++xx) {
            const Argb p = src.at(xx, yy);
            if (p >> 24) dst.set(x + xx, y + yy, p);
        }
}

void blitStretched(Image& dst, const Image& src, int x, int y, int w, int h) {
    for (int yy = 0; yy < h; ++yy)
        for (int xx = 0; xx < w; ++xx) {
            // Nearest-neighbour sampling: a 25-wide source stretched to 100 repeats each source
            // column four times.
            const Argb p = src.at(xx * src.width / w, yy * src.height / h);
            if (p >> 24) dst.set(x + xx, y + yy, p);
        }
}

// Box filter: each output pixel averages the block of source pixels it covers, at least one,
// rounding each channel, alpha included. Sums are 64-bit so large shrinks cannot overflow.
Image resized(const Image& src, int w, int h) {
    Image out(w, h);
    for (int y = 0; y < h; ++y) {
        const int sy0 = y * src.height / h, sy1 = std::max(sy0 + 1, (y + 1) * src.height / h);
        for (int x = 0; x < w; ++x) {
            const int sx0 = x * src.width / w, sx1 = std::max(sx0 + 1, (x + 1) * src.width / w);
            std::uint64_t sum[4] = {};
            for (int sy = sy0; sy < sy1; ++sy)
                for (int sx = sx0; sx < sx1; ++sx)
                    for (int c = 0; c < 4; ++c) sum[c] += (src.at(sx, sy) >> (8 * c)) & 0xFF;
            const std::uint64_t n = std::uint64_t(sx1 - sx0) * std::uint64_t(sy1 - sy0);
            Argb p = 0;
            for (int c = 0; c < 4; ++c) p |= Argb((sum[c] + n / 2) / n) << (8 * c);
            out.set(x, y, p);
        }
    }
    return out;
}

Image mirrored(const Image& src) {
    Image out(src.width, src.height);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) out.set(src.width - 1 - x, y, src.at(x, y));
    return out;
}

void drawRows(Image& image, int x, int y, std::span<const std::string_view> rows, const Key& key) {
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            // Characters not in key.chars, or past key.colours, leave the pixel as it was.
            const auto k = key.chars.find(rows[r][c]);
            if (k != std::string_view::npos && k < key.colours.size())
                image.set(x + int(c), y + int(r), key.colours[k]);
        }
}

void outline(Image& image, Argb ink) {
    // Reads from a copy so freshly laid ink doesn't count as painted, keeping the rim one pixel
    // wide. Only 4-neighbours count, and points off the image are unpainted.
    const Image before = image;
    auto painted = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < before.width && y < before.height && (before.at(x, y) >> 24) != 0;
    };
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (!painted(x, y) && (painted(x - 1, y) || painted(x + 1, y) || painted(x, y - 1) || painted(x, y + 1)))
                image.set(x, y, ink);
}

void flatten(Image& image, Argb background) {
    // Only fully clear pixels are replaced; partial alpha is kept.
    for (auto& p : image.pixels)
        if ((p >> 24) == 0) p = background;
}

}  // namespace torvask::art
