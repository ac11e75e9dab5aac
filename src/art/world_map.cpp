// The world map, painted from the zone table: every wall of the zone pass
// stands on what it guards.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <thread>
#include <vector>

#include "art/map_pictures.h"
#include "art/paint.h"
#include "world/zones.h"

namespace torvask::art {

namespace {

// Map coordinates are twips; the picture has one pixel per 15 twips.
constexpr float TwipsPerPixel = 15;
// The hero's size, and how far his lower body may overlap a thing north
// of him: the zones test his top-left corner, the eye reads his feet.
constexpr float HeroW = 375, HeroH = 495, HeroReach = 250;

const ZoneRect& zoneRect(int number, int rect = 0) { return mapZones()[std::size_t(number - 1)].rects[rect]; }

// Where the thing a barrier guards begins, in pixels: its bottom edge for a
// wall that pushes down, its top edge for one that pushes up, and so on.
float guardedEdge(int number, int rect = 0) {
    const ZoneRect& r = zoneRect(number, rect);
    switch (mapZones()[std::size_t(number - 1)].push) {
        case Push::Down: return (r.topMax + HeroReach) / TwipsPerPixel;
        case Push::Up: return (r.topMin + HeroH) / TwipsPerPixel;
        case Push::Right: return r.leftMax / TwipsPerPixel;
        case Push::Left: return (r.leftMin + HeroW) / TwipsPerPixel;
        case Push::None: break;
    }
    return 0;
}

enum class Ground : std::uint8_t { Grass, Path, Water, Bridge, Forest, Ash, Yard, Built };

// The world's pixels, with room behind them for the design map that is made
// from them in place.
Image worldImage() {
    Image image;
    image.width = WorldWidth;
    image.height = WorldHeight;
    image.pixels.reserve(std::max(std::size_t(WorldWidth) * WorldHeight, std::size_t(LayoutWidth) * LayoutHeight));
    image.pixels.assign(std::size_t(WorldWidth) * WorldHeight, 0xFF000000u);
    return image;
}

struct Canvas {
    Image image = worldImage();
    std::vector<Ground> ground = std::vector<Ground>(std::size_t(WorldWidth) * WorldHeight, Ground::Grass);

    Ground& at(int x, int y) { return ground[std::size_t(y) * WorldWidth + std::size_t(x)]; }
    Ground at(int x, int y) const { return ground[std::size_t(y) * WorldWidth + std::size_t(x)]; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < WorldWidth && y < WorldHeight; }

    void mark(float x0, float y0, float x1, float y1, Ground g) {
        for (int y = std::max(0, int(std::floor(y0))); y < std::min(WorldHeight, int(std::ceil(y1))); ++y)
            for (int x = std::max(0, int(std::floor(x0))); x < std::min(WorldWidth, int(std::ceil(x1))); ++x) at(x, y) = g;
    }
};

// ---- Ground plan -----------------------------------------------------------

// Water between (x0, y0) and (x1, y1), its banks rippled by up to `wobble`
// pixels toward the water (never onto the land the hero walks); a side on
// the map's edge runs off it.
void markWater(Canvas& c, float x0, float y0, float x1, float y1, float wobble, std::uint32_t seed) {
    Noise bank(60, seed, 3);
    for (int y = std::max(0, int(y0)); y < std::min(WorldHeight, int(std::ceil(y1))); ++y)
        for (int x = std::max(0, int(x0)); x < std::min(WorldWidth, int(std::ceil(x1))); ++x) {
            const float px = float(x) + 0.5f, py = float(y) + 0.5f;
            float inner = 1e9f;
            if (x0 > 0) inner = std::min(inner, px - x0);
            if (x1 < float(WorldWidth)) inner = std::min(inner, x1 - px);
            if (y0 > 0) inner = std::min(inner, py - y0);
            if (y1 < float(WorldHeight)) inner = std::min(inner, y1 - py);
            if (inner >= wobble * bank(px, py)) c.at(x, y) = Ground::Water;
        }
}

struct P {
    float x, y;
};

// A road along the points, `width` pixels wide with ragged edges.
void markRoad(Canvas& c, std::initializer_list<P> points, float width, std::uint32_t seed) {
    const P* pts = points.begin();
    Noise edge(7, seed);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const P a = pts[i], b = pts[i + 1];
        const float reach = width / 2 + 3;
        const int x0 = std::max(0, int(std::min(a.x, b.x) - reach)), x1 = std::min(WorldWidth - 1, int(std::max(a.x, b.x) + reach));
        const int y0 = std::max(0, int(std::min(a.y, b.y) - reach)), y1 = std::min(WorldHeight - 1, int(std::max(a.y, b.y) + reach));
        const float dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const float px = float(x) + 0.5f, py = float(y) + 0.5f;
                const float t = len2 > 0 ? std::clamp(((px - a.x) * dx + (py - a.y) * dy) / len2, 0.0f, 1.0f) : 0.0f;
                const float ex = px - (a.x + t * dx), ey = py - (a.y + t * dy);
                const float d = std::sqrt(ex * ex + ey * ey);
                if (d <= width / 2 + (edge(px, py) - 0.5f) * 5 && c.at(x, y) == Ground::Grass) c.at(x, y) = Ground::Path;
            }
    }
}

// The castle river: an L of water closing in the castle's corner, its
// north-south arm from the top of the map, its east-west arm from the left
// edge, with a wooden bridge across the east-west arm.
void planCastleRiver(Canvas& c) {
    const float north = guardedEdge(27), south = guardedEdge(4), west = guardedEdge(29), east = guardedEdge(5);
    markWater(c, 0, north, east, south, 14, 11);
    markWater(c, west, 0, east, south, 14, 12);
    const float deckWest = guardedEdge(30), deckEast = guardedEdge(31);
    c.mark(deckWest, north - 6, deckEast, south + 6, Ground::Bridge);
}

// "Река Дракона" from the left edge to the right, each bank at its own
// height either side of "Мост Сражения".
void planDragonRiver(Canvas& c) {
    const float bridgeWest = guardedEdge(17), bridgeEast = guardedEdge(18);
    const float mid = (bridgeWest + bridgeEast) / 2;
    markWater(c, 0, guardedEdge(19, 1), mid, guardedEdge(20, 1), 16, 21);
    markWater(c, mid, guardedEdge(19, 0), float(WorldWidth), guardedEdge(20, 0), 16, 22);
    c.mark(bridgeWest, guardedEdge(19, 0) - 8, bridgeEast, guardedEdge(20, 1) + 8, Ground::Bridge);
}

// "Лес Смерти" in the top right corner, its south-west corner rounded off.
void planForest(Canvas& c) {
    const float west = guardedEdge(21), south = guardedEdge(22);
    for (int y = 0; y < int(south); ++y)
        for (int x = int(west); x < WorldWidth; ++x) {
            const float cx = x - west, cy = south - y;
            if (cx < 20 && cy < 20 && (20 - cx) * (20 - cx) + (20 - cy) * (20 - cy) > 400) continue;
            c.at(x, y) = Ground::Forest;
        }
}

void planRoads(Canvas& c) {
    const float castleBridge = (guardedEdge(30) + guardedEdge(31)) / 2;
    const float battleBridge = (guardedEdge(17) + guardedEdge(18)) / 2;
    const float gate = (zoneRect(3).leftMin + zoneRect(3).leftMax + HeroW) / 2 / TwipsPerPixel;
    const float millDoor = (zoneRect(35).topMin + HeroH / 2) / TwipsPerPixel - 12;
    const float fortGate = (zoneRect(24).leftMax + zoneRect(25).leftMin + HeroW) / 2 / TwipsPerPixel;
    // From the town gate over the castle river's bridge and round its corner.
    markRoad(c, {{gate, 190}, {gate, 290}, {castleBridge - 60, 400}, {castleBridge, 520}, {castleBridge, 900}, {640, 965}, {930, 940}, {1000, 860}}, 34, 31);
    // North among the first monsters, then east to the sawmill's door.
    markRoad(c, {{1000, 860}, {1040, 620}, {1100, 430}, {1200, 330}, {1450, 300}, {1700, 260}, {1850, millDoor}, {guardedEdge(35), millDoor}}, 30, 32);
    // South to "Мост Сражения", over it, and on to "Замок Монстров".
    markRoad(c, {{1000, 860}, {battleBridge, 1100}, {battleBridge, 1850}, {1400, 2150}, {1900, 2350}, {2250, 2650}, {2400, 3000}, {fortGate, 3005}, {fortGate, guardedEdge(24) - 4}}, 34, 33);
    // A lane along the south bank of the big river to the west.
    markRoad(c, {{battleBridge, 1850}, {700, 1880}, {300, 1950}, {40, 1960}}, 26, 34);
}

// Scorched ground round "Замок Монстров", on its north and east sides: the
// monsters west and south of it stand on grass, as their pictures do.
void planAsh(Canvas& c) {
    const float x0 = guardedEdge(23), x1 = guardedEdge(25), y0 = guardedEdge(26), y1 = guardedEdge(24);
    const float cx = (x0 + x1) / 2 + 40, cy = (y0 + y1) / 2 - 40;
    Noise rim(40, 41, 3);
    for (int y = int(y0) - 200; y < WorldHeight; ++y)
        for (int x = int(x0) - 200; x < WorldWidth; ++x) {
            if (!c.inside(x, y) || c.at(x, y) != Ground::Grass) continue;
            const float n = rim(float(x), float(y));
            if (float(x) < x0 - 30 + 20 * n || float(y) > y1 + 10 - 20 * n) continue;
            const float dx = (float(x) - cx) / 200, dy = (float(y) - cy) / 210;
            if (dx * dx + dy * dy < 0.7f + 0.6f * n) c.at(x, y) = Ground::Ash;
        }
}

// ---- Colours ---------------------------------------------------------------

// Chamfer distance (in pixels, roughly) from every pixel to the nearest
// pixel where `is` holds, capped: steps of 3 straight and 4 diagonally, in a
// pass down the map and one back up. Each pass takes a row from its
// neighbour row all at once, then along itself.
std::vector<std::uint8_t> distanceTo(const Canvas& c, bool (*is)(Ground), int cap) {
    const int w = WorldWidth, h = WorldHeight;
    const std::uint8_t far = std::uint8_t(cap * 3);  // a cap up to 80 keeps every sum in a byte
    bool target[8];
    for (int g = 0; g < 8; ++g) target[g] = is(Ground(g));
    std::vector<std::uint8_t> d(c.ground.size());
    for (std::size_t i = 0; i < d.size(); ++i) d[i] = target[int(c.ground[i])] ? 0 : far;
    auto step = [](std::uint8_t& here, std::uint8_t there, int cost) {
        here = std::min(here, std::uint8_t(there + cost));
    };
    auto fromRow = [&](std::uint8_t* row, const std::uint8_t* next) {
        step(row[0], next[0], 3), step(row[0], next[1], 4);
        for (int x = 1; x < w - 1; ++x) step(row[x], next[x], 3), step(row[x], next[x - 1], 4), step(row[x], next[x + 1], 4);
        step(row[w - 1], next[w - 1], 3), step(row[w - 1], next[w - 2], 4);
    };
    for (int y = 0; y < h; ++y) {
        std::uint8_t* row = &d[std::size_t(y) * w];
        if (y > 0) fromRow(row, row - w);
        for (int x = 1; x < w; ++x) step(row[x], row[x - 1], 3);
    }
    for (int y = h - 1; y >= 0; --y) {
        std::uint8_t* row = &d[std::size_t(y) * w];
        if (y < h - 1) fromRow(row, row + w);
        for (int x = w - 2; x >= 0; --x) step(row[x], row[x + 1], 3);
    }
    for (auto& v : d) v = std::uint8_t(v / 3);
    return d;
}

void colourGround(Canvas& c) {
    // The three distances side by side.
    std::vector<std::uint8_t> toLand, toWater, toGrass;
    {
        std::jthread land([&] { toLand = distanceTo(c, [](Ground g) { return g != Ground::Water && g != Ground::Bridge; }, 40); });
        std::jthread water([&] { toWater = distanceTo(c, [](Ground g) { return g == Ground::Water; }, 8); });
        toGrass = distanceTo(c, [](Ground g) { return g == Ground::Grass || g == Ground::Forest; }, 4);
    }
    static constexpr Argb grass[4] = {pal::GrassDeep, pal::GrassDark, pal::Grass, pal::GrassLight};
    static constexpr Argb ash[4] = {pal::StoneDeep, argb(72, 60, 60), argb(96, 80, 72), argb(120, 104, 88)};
    paintInBands(WorldHeight, [&](int top, int bottom) {
        Noise meadow(90, 1, 3), dust(20, 2, 3), ripples(6, 3), leaves(30, 6, 3), cinders(25, 7, 3), cracks(26, 8);
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < WorldWidth; ++x) {
                const std::size_t i = std::size_t(y) * WorldWidth + std::size_t(x);
                const float fx = float(x), fy = float(y);
                const float g = grain(x, y, 5);
                Argb colour = pal::Grass;
                switch (c.ground[i]) {
                    case Ground::Grass: {
                        colour = fourTones(grass, 0.3f + 0.45f * meadow(fx, fy), x, y);
                        if (g > 0.985f) colour = pal::GrassLight;
                        else if (g < 0.015f) colour = pal::GrassDeep;
                        if (toWater[i] <= 2) colour = toWater[i] <= 1 ? pal::EarthDark : pal::Earth;
                        break;
                    }
                    case Ground::Path: {
                        const float n = dust(fx, fy);
                        colour = n < 0.4f ? pal::Earth : dither(pal::Earth, pal::EarthLight, (n - 0.4f) * 3, x, y);
                        if (g > 0.97f) colour = pal::Sand;
                        else if (g < 0.03f) colour = pal::EarthDark;
                        if (toGrass[i] <= 1) colour = pal::EarthDark;
                        break;
                    }
                    case Ground::Water: {
                        const int d = toLand[i];
                        colour = d <= 1 ? pal::Foam : d <= 3 ? pal::WaterLight : d <= 12 ? pal::Water : d <= 28 ? pal::WaterDark : pal::WaterDeep;
                        if (d > 3 && d <= 12) colour = dither(pal::Water, pal::WaterDark, float(d - 4) / 8, x, y);
                        // Ripples: short light strokes drifting with the current.
                        if (d > 4 && ripples(fx, fy * 4) > 0.78f && grain(x / 3, y, 4) > 0.4f) colour = pal::WaterLight;
                        break;
                    }
                    case Ground::Forest: colour = dither(pal::LeafDeep, pal::Ink, leaves(fx, fy) - 0.2f, x, y); break;
                    case Ground::Ash: {
                        colour = fourTones(ash, cinders(fx, fy), x, y);
                        const float vein = std::abs(cracks(fx, fy) - 0.5f);  // glowing cracks
                        if (vein < 0.012f) colour = pal::Ember;
                        else if (vein < 0.03f) colour = pal::RoofDark;
                        break;
                    }
                    case Ground::Bridge: case Ground::Yard: case Ground::Built: colour = pal::Earth; break;
                }
                c.image.pixels[i] = colour;
            }
    });
}

// Planks across the flow (the deck runs from `y0` to `y1`), rails on both
// sides and posts standing in the water.
void paintBridge(Image& img, float x0, float x1, float y0, float y1) {
    const int left = int(std::round(x0)), right = int(std::round(x1)), top = int(y0), bottom = int(y1);
    for (int y = top; y < bottom; ++y) {
        const int plank = (y - top) / 6;
        const Argb base = (plank % 3 == 0) ? pal::WoodLight : pal::Wood;
        for (int x = left; x < right; ++x) {
            Argb colour = ((y - top) % 6 == 5) ? pal::WoodDark : base;
            if (grain(x / 4, y, 50 + plank) > 0.92f) colour = pal::WoodDark;
            img.set(x, y, colour);
        }
    }
    for (int side : {left, right - 4}) {
        fillRect(img, side, top, 4, bottom - top, pal::WoodDark);
        fillRect(img, side + 1, top, 2, bottom - top, pal::Wood);
        for (int y = top + 4; y < bottom - 4; y += 24) {
            fillRect(img, side - 1, y, 6, 6, pal::Ink);
            fillRect(img, side, y + 1, 4, 4, pal::WoodLight);
        }
    }
}

// A tree seen from above: shadow, layered round crown. In "Лес Смерти"
// the crowns are darker, and now and then a tree is dead and bare.
void paintTree(Image& img, float x, float y, float r, Rng& rng, bool gloomy = false) {
    fillEllipse(img, x + r * 0.3f, y + r * 0.35f, r, r * 0.8f, pal::LeafDeep);
    if (gloomy && rng.unit() < 0.08f) {
        for (int k = 0; k < 6; ++k) {
            const float a = float(k) * 1.047f + rng.range(-0.3f, 0.3f);
            line(img, int(x), int(y), int(x + std::cos(a) * r), int(y + std::sin(a) * r), pal::StoneDark);
        }
        fillCircle(img, x, y, 2, pal::WoodDark);
        return;
    }
    const Argb rim = gloomy ? pal::LeafDeep : pal::LeafDark, body = gloomy ? pal::LeafDark : pal::Leaf,
               light = gloomy ? mix(pal::LeafDark, pal::Slate, 0.3f) : pal::LeafLight;
    fillCircle(img, x, y, r, pal::Ink);
    fillCircle(img, x, y, r - 1, rim);
    fillCircle(img, x - r * 0.2f, y - r * 0.2f, r * 0.72f, body);
    fillCircle(img, x - r * 0.35f, y - r * 0.35f, r * 0.38f, light);
    for (int i = 0; i < int(r); ++i) {
        const float a = rng.range(0.0f, 6.283f), d = rng.range(0.0f, r * 0.8f);
        img.set(int(x + std::cos(a) * d), int(y + std::sin(a) * d), rng.unit() < 0.5f ? pal::LeafDeep : light);
    }
}

void paintForest(Canvas& c) {
    Rng rng(61);
    // Rows from the back to the front, so nearer crowns overlap farther ones.
    for (float y = 4; y < float(WorldHeight); y += 13) {
        for (float x = guardedEdge(21) + 10 + float(int(y) % 26 == 4 ? 0 : 8); x < float(WorldWidth); x += 17) {
            const float jx = x + rng.range(-4.0f, 4.0f), jy = y + rng.range(-3.0f, 3.0f), r = rng.range(9.0f, 13.0f);
            const int cx = int(jx), bottom = int(jy + r);
            if (!c.inside(cx, bottom) || c.at(cx, bottom) != Ground::Forest || c.at(std::min(WorldWidth - 1, cx + int(r)), int(jy)) != Ground::Forest ||
                c.at(std::max(0, cx - int(r)), int(jy)) != Ground::Forest)
                continue;
            paintTree(c.image, jx, jy, r, rng, true);
        }
    }
}

// Small groves here and there on open grass, well off the roads.
void paintGroves(Canvas& c) {
    Rng rng(67);
    auto open = [&](int x, int y, int r) {
        for (int dy = -r; dy <= r; dy += r / 2)
            for (int dx = -r; dx <= r; dx += r / 2)
                if (!c.inside(x + dx, y + dy) || c.at(x + dx, y + dy) != Ground::Grass) return false;
        return true;
    };
    for (int placed = 0, tries = 0; placed < 40 && tries < 2000; ++tries) {
        const int x = rng.range(40, WorldWidth - 40), y = rng.range(40, WorldHeight - 40);
        if (!open(x, y, 56)) continue;
        ++placed;
        const int trees = rng.range(3, 8);
        for (int t = 0; t < trees; ++t) {  // back to front
            const float ty = float(y) - 18 + float(t) * 36 / float(trees);
            paintTree(c.image, float(x) + rng.range(-22.0f, 22.0f), ty, rng.range(8.0f, 12.0f), rng);
        }
    }
}

// Flowers, tufts, stones and bushes on open grass.
void paintMeadow(Canvas& c) {
    Rng rng(71);
    auto open = [&](int x, int y, int r) {
        for (int dy = -r; dy <= r; dy += r)
            for (int dx = -r; dx <= r; dx += r)
                if (!c.inside(x + dx, y + dy) || c.at(x + dx, y + dy) != Ground::Grass) return false;
        return true;
    };
    const Argb petals[] = {pal::White, pal::GoldLight, pal::RoofLight, pal::RobeLight};
    for (int i = 0; i < 9000; ++i) {
        const int x = rng.range(0, WorldWidth - 1), y = rng.range(0, WorldHeight - 1);
        const float kind = rng.unit();
        if (!open(x, y, 6)) continue;
        if (kind < 0.45f) {  // a tuft
            c.image.set(x, y, pal::GrassDeep), c.image.set(x - 1, y - 1, pal::GrassDeep), c.image.set(x + 1, y - 1, pal::GrassDeep);
            c.image.set(x, y - 2, pal::GrassLight);
        } else if (kind < 0.8f) {  // a flower
            const Argb p = petals[rng.range(0, 3)];
            c.image.set(x, y - 1, p), c.image.set(x - 1, y, p), c.image.set(x + 1, y, p), c.image.set(x, y + 1, p);
            c.image.set(x, y, pal::Gold);
        } else if (kind < 0.93f) {  // a stone
            fillEllipse(c.image, float(x), float(y), 3, 2, pal::Ink);
            fillEllipse(c.image, float(x), float(y) - 0.5f, 2, 1.3f, pal::Stone);
            c.image.set(x - 1, y - 1, pal::StoneLight);
        } else if (open(x, y, 14)) {  // a bush
            fillEllipse(c.image, float(x) + 2, float(y) + 3, 8, 5, pal::GrassDeep);
            fillCircle(c.image, float(x), float(y), 7, pal::Ink);
            fillCircle(c.image, float(x), float(y), 6, pal::LeafDark);
            fillCircle(c.image, float(x) - 1.5f, float(y) - 1.5f, 4, pal::Leaf);
            c.image.set(x - 3, y - 3, pal::LeafLight), c.image.set(x + 2, y - 1, pal::RoofLight);
        }
    }
}

// The sawmill: a log palisade round a yard with its saw, its log piles and
// a shed; the gap in the west wall, north of where that wall is guarded,
// is its door.
void paintSawmill(Canvas& c) {
    Image& img = c.image;
    const int x0 = int(guardedEdge(35)), x1 = int(guardedEdge(34)), y0 = int(guardedEdge(33)), y1 = int(guardedEdge(32));
    const int doorBottom = int((zoneRect(35).topMin + HeroH) / TwipsPerPixel);
    fillRect(img, x0, y0, x1 - x0, y1 - y0, pal::EarthLight);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (grain(x, y, 81) > 0.9f) img.set(x, y, pal::Sand);
            else if (grain(x, y, 82) > 0.95f) img.set(x, y, pal::WoodLight);  // sawdust and chips
    // Palisade: upright logs, round tops seen from above.
    auto log = [&](int x, int y) {
        fillCircle(img, float(x) + 2.5f, float(y) + 2.5f, 3, pal::Ink);
        fillCircle(img, float(x) + 2.5f, float(y) + 2.5f, 2.2f, pal::Wood);
        img.set(x + 2, y + 2, pal::WoodLight);
    };
    for (int x = x0; x <= x1 - 5; x += 5) log(x, y0), log(x, y1 - 5);
    for (int y = y0 + 5; y < y1 - 5; y += 5) {
        if (y + 5 <= y0 + 6 || y >= doorBottom) log(x0, y);
        log(x1 - 5, y);
    }
    // Shed with a pitched roof in the north-east corner.
    const int sx = x1 - 52, sy = y0 + 8;
    fillRect(img, sx - 1, sy - 1, 44, 34, pal::Ink);
    fillRect(img, sx, sy, 42, 16, pal::RoofLight);
    fillRect(img, sx, sy + 16, 42, 16, pal::Roof);
    for (int x = sx + 3; x < sx + 42; x += 6) line(img, x, sy, x, sy + 31, pal::RoofDark);
    fillRect(img, sx, sy + 15, 42, 2, pal::RoofDark);
    fillRect(img, sx, sy + 32, 42, 8, pal::Wood);  // its front wall
    fillRect(img, sx + 16, sy + 33, 10, 7, pal::WoodDark);
    // Log piles.
    for (int pile = 0; pile < 2; ++pile) {
        const int px = x0 + 12, py = y0 + 14 + pile * 34;
        for (int row = 0; row < 3; ++row)
            for (int i = 0; i < 5 - row; ++i) {
                const float lx = float(px + i * 7 + row * 3), ly = float(py + 12 - row * 5);
                fillCircle(img, lx + 3, ly + 2, 3.5f, pal::Ink);
                fillCircle(img, lx + 3, ly + 2, 2.6f, pal::WoodLight);
                img.set(int(lx) + 3, int(ly) + 2, pal::Wood);
            }
    }
    // The saw bench with its round blade and a log on it.
    const int bx = x0 + 56, by = y1 - 36;
    fillRect(img, bx - 1, by - 1, 34, 14, pal::Ink);
    fillRect(img, bx, by, 32, 12, pal::WoodDark);
    fillRect(img, bx + 2, by + 3, 24, 6, pal::WoodLight);
    fillCircle(img, float(bx) + 26, float(by) + 6, 7, pal::Ink);
    fillCircle(img, float(bx) + 26, float(by) + 6, 6, pal::StoneLight);
    for (int k = 0; k < 8; ++k) {
        const float a = float(k) * 0.785f;
        img.set(int(float(bx) + 26 + std::cos(a) * 6.5f), int(float(by) + 6 + std::sin(a) * 6.5f), pal::Ink);
    }
    fillCircle(img, float(bx) + 26, float(by) + 6, 1.5f, pal::StoneDark);
}

// "Замок Монстров": dark stone walls with four towers and a keep, its gate
// at the east end of the south wall, where the walls leave the hero a way in.
void paintMonsterCastle(Canvas& c) {
    Image& img = c.image;
    const int x0 = int(guardedEdge(23)), x1 = int(guardedEdge(25)), y0 = int(guardedEdge(26)), y1 = int(guardedEdge(24));
    const int gateX0 = int(zoneRect(24).leftMax / TwipsPerPixel) + 2, gateX1 = x1 - 1;
    // Courtyard and walls.
    fillRect(img, x0, y0, x1 - x0, y1 - y0, pal::SlateDark);
    for (int y = y0 + 10; y < y1 - 10; ++y)
        for (int x = x0 + 10; x < x1 - 10; ++x)
            img.set(x, y, ((x / 8 + y / 8) % 2) ? pal::StoneDeep : argb(60, 56, 70));
    auto wall = [&](int x, int y, int w, int h) {
        fillRect(img, x, y, w, h, pal::Ink);
        fillRect(img, x + 1, y + 1, w - 2, h - 2, pal::Slate);
        for (int yy = y + 1; yy < y + h - 1; ++yy)
            for (int xx = x + 1; xx < x + w - 1; ++xx)
                if ((w > h ? (xx - x) % 6 == 0 || (yy - y) % 5 == 0 : (yy - y) % 6 == 0 || (xx - x) % 5 == 0)) img.set(xx, yy, pal::SlateDark);
        // Merlons along the outer face.
        for (int k = (w > h ? x : y) + 2; k < (w > h ? x + w : y + h) - 2; k += 6)
            if (w > h) fillRect(img, k, y + 1, 3, 3, pal::SlateLight);
            else fillRect(img, x + 1, k, 3, 3, pal::SlateLight);
    };
    wall(x0, y0, x1 - x0, 11);
    wall(x0, y1 - 11, x1 - x0, 11);
    wall(x0, y0, 11, y1 - y0);
    wall(x1 - 11, y0, 11, y1 - y0);
    // Gate: a dark arch with a raised portcullis.
    fillRect(img, gateX0 - 2, y1 - 13, gateX1 - gateX0 + 3, 13, pal::Ink);
    fillRect(img, gateX0, y1 - 11, gateX1 - gateX0, 11, pal::Black);
    for (int x = gateX0 + 1; x < gateX1; x += 3) fillRect(img, x, y1 - 11, 1, 3, pal::StoneDark);
    // Towers with red-black cone roofs at three corners, and one guarding
    // the gate in the fourth.
    const struct {
        int x, y;
    } towers[] = {{x0 + 4, y0 + 4}, {x1 - 4, y0 + 4}, {x0 + 4, y1 - 4}, {gateX0 - 14, y1 - 4}};
    for (const auto& t : towers) {
        const float tx = float(t.x), ty = float(t.y);
        fillCircle(img, tx, ty, 13, pal::Ink);
        fillCircle(img, tx, ty, 12, pal::SlateLight);
        fillCircle(img, tx, ty, 10, pal::RoofDark);
        fillCircle(img, tx - 2, ty - 2, 6, pal::Roof);
        fillCircle(img, tx - 3, ty - 3, 2, pal::RoofLight);
    }
    // The keep: a square dark tower with a glowing window and a banner.
    const float kx = float(x0 + x1) / 2, ky = float(y0 + y1) / 2 - 8;
    fillRect(img, int(kx) - 27, int(ky) - 25, 54, 58, pal::Ink);
    fillRect(img, int(kx) - 26, int(ky) - 24, 52, 40, pal::SlateDark);
    fillPolygon(img, {{kx - 26, ky - 24}, {kx + 26, ky - 24}, {kx, ky - 4}}, pal::Slate);
    fillPolygon(img, {{kx - 26, ky + 16}, {kx + 26, ky + 16}, {kx, ky - 4}}, pal::StoneDeep);
    fillRect(img, int(kx) - 26, int(ky) + 16, 52, 16, pal::Slate);  // its front face
    fillRect(img, int(kx) - 5, int(ky) + 20, 10, 12, pal::Black);
    fillRect(img, int(kx) - 4, int(ky) + 21, 8, 5, pal::Ember);
    fillRect(img, int(kx) - 3, int(ky) + 22, 6, 3, pal::Flame);
    line(img, int(kx), int(ky) - 4, int(kx), int(ky) - 34, pal::Ink);
    fillPolygon(img, {{kx + 1, ky - 34}, {kx + 14, ky - 30}, {kx + 1, ky - 25}}, pal::Monster);
    fillRect(img, int(kx) + 1, int(ky) - 33, 3, 2, pal::MonsterLight);
}

// The wall pieces of the map's edge, where their controls stand.
void paintEdgeWalls(Image& img) {
    const Image side = paintWallSide(), edge = paintWallEdge(), corner = paintWallCorner();
    for (int top : {240, 3480, 9000, 17520, 22560, 31080, 39600}) blit(img, side, -8, top / 15);
    for (int top : {240, 8760, 17280, 25800, 34320, 42840}) blit(img, side, 2720, top / 15);
    for (int left : {240, 25680}) blit(img, edge, left / 15, -8);
    for (int left : {0, 18120}) blit(img, edge, left / 15, 3088);
    for (int x : {-16, 2720})
        for (int y : {-16, 3088}) blit(img, corner, x, y);
}

}  // namespace

Image paintWorldMap() {
    Canvas c;
    planCastleRiver(c);
    planDragonRiver(c);
    planForest(c);
    planRoads(c);
    planAsh(c);
    colourGround(c);
    paintBridge(c.image, guardedEdge(30), guardedEdge(31), guardedEdge(27) - 6, guardedEdge(4) + 6);
    paintBridge(c.image, guardedEdge(17), guardedEdge(18), guardedEdge(19, 0) - 8, guardedEdge(20, 1) + 8);
    paintForest(c);
    paintGroves(c);
    paintMeadow(c);
    paintSawmill(c);
    paintMonsterCastle(c);
    // The humans' castle, as its picture lies on the map (Image27).
    blitStretched(c.image, paintHumansCastle(), 240 / 15, 240 / 15, 3450 / 15, 2715 / 15);
    paintEdgeWalls(c.image);
    return std::move(c.image);
}

namespace {

// The design map made of the world's own pixels: the world row by row, cut
// to the picture's width, black below it, and the wall round its edge.
Image layoutOf(Image world) {
    static_assert(LayoutWidth <= WorldWidth, "each row moves left within the world's pixels");
    const int rows = std::min(LayoutHeight, world.height);
    for (int y = 1; y < rows; ++y)
        std::copy_n(&world.pixels[std::size_t(y) * std::size_t(world.width)], LayoutWidth,
                    &world.pixels[std::size_t(y) * LayoutWidth]);
    world.pixels.resize(std::size_t(rows) * LayoutWidth);
    world.pixels.resize(std::size_t(LayoutWidth) * LayoutHeight, 0xFF000000u);
    world.width = LayoutWidth;
    world.height = LayoutHeight;
    paintEdgeWalls(world);
    return world;
}

}  // namespace

Image paintLayoutMap() { return layoutOf(paintWorldMap()); }

Image paintMinimap() { return resized(worldMap().image(), 160, 145); }

forms::Picture worldMap() { return sharedWhileHeld<paintWorldMap, WorldWidth, WorldHeight>(); }

// The game replaces the design map by the map's file before it ever shows
// it, so it is painted only should it be drawn.
forms::Picture layoutMap() { return sharedWhileHeld<paintLayoutMap, LayoutWidth, LayoutHeight>(); }

}  // namespace torvask::art
