/*
 * Paints the town map, the five places shown on it, the shop's backdrop and the upgrade and
 * equipment icons, all from the primitives and palette of paint.h and a few local helpers such as
 * houses, towers, cobbles and stone faces. Lawns are sampled at town coordinates through grassAt,
 * so a place picture started with onLawn at an offset shows the grass the town map has at that
 * offset. Every random choice comes from an Rng or grain with a fixed seed, so each picture comes
 * out the same on every run. The public functions at the end hand the town map out through
 * sharedWhileHeld, so it is freed once nothing holds it, and every other picture through shared,
 * which paints it once and keeps it.
 */
#include "art/town_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "art/paint.h"
#include "world/painted_places.h"

namespace torvask::art {

namespace {

// ---- Shared pieces ------------------------------------------------------------

// The town's lawn at a place of the town picture.
Argb grassAt(int x, int y) {
    // Tones run dark to light. Fractal noise at scale 40 with seed 311 picks among them, so the
    // same town point always gets the same tone.
    static constexpr Argb tones[4] = {pal::GrassDeep, pal::GrassDark, pal::Grass, pal::GrassLight};
    return fourTones(tones, fractalNoise(float(x), float(y), 40, 311), x, y);
}

// A picture of a place starts as the lawn it stands on, from (x, y) of the town.
Image onLawn(int w, int h, int x, int y) {
    // Whatever the new image starts with, the loop below overwrites every pixel.
    Image img(w, h);
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) img.set(px, py, grassAt(x + px, y + py));
    return img;
}

// Rounded cobbles about 6 x 5 pixels, every other row shifted.
Argb cobbleAt(int x, int y) {
    // Cobble rows are 5 pixels high; odd rows shift by 3, half a cobble. For x = 10, y = 7: row 1,
    // shift 3, column 13 / 6 = 2.
    const int row = y / 5, shift = row % 2 ? 3 : 0, col = (x + shift) / 6;
    // Mortar lines are the first row of each band and the first column of each cobble. For x = 3,
    // y = 6: row 1, (3 + 3) % 6 == 0, so it is a joint.
    if (y % 5 == 0 || (x + shift) % 6 == 0) return pal::StoneDark;
    // Grain is hashed per cobble (col, row), not per pixel, so a whole cobble shares one shade:
    // above 0.7 light, above 0.2 plain, otherwise half dithered toward dark.
    const float g = grain(col, row, 301);
    return g > 0.7f ? pal::StoneLight : g > 0.2f ? pal::Stone : dither(pal::Stone, pal::StoneDark, 0.5f, x, y);
}

// The rectangle is clipped to the image, and the pattern function gets image coordinates, so
// cobbles line up with the image origin rather than with the rectangle's corner.
void fillWith(Image& img, int x0, int y0, int w, int h, Argb (*at)(int, int)) {
    for (int y = std::max(0, y0); y < std::min(img.height, y0 + h); ++y)
        for (int x = std::max(0, x0); x < std::min(img.width, x0 + w); ++x) img.set(x, y, at(x, y));
}

// Stone blocks on a wall's face, 8 x 4.
void stoneFace(Image& img, int x, int y, int w, int h, Argb stone, Argb joint) {
    // The face is filled first, then mortar joints are drawn over it.
    fillRect(img, x, y, w, h, stone);
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx) {
            // Block rows are 4 pixels high; odd rows shift by 4, half a block, so the joints
            // alternate like brickwork, counted from the face's own corner.
            const int row = (yy - y) / 4, shift = row % 2 ? 4 : 0;
            // The last row of each band and every eighth column become joint colour.
            if ((yy - y) % 4 == 3 || (xx - x + shift) % 8 == 0) img.set(xx, yy, joint);
        }
}

// A house seen from the front and a little above: a roof and a wall with a
// door and windows.
void house(Image& img, int x, int y, int w, int h, Argb roof, Argb roofDark, std::uint32_t seed) {
    // The roof takes five ninths of the height: h = 54 gives a 30-pixel roof over a 24-pixel wall.
    const int roofH = h * 5 / 9, wallH = h - roofH;
    // The shadow sits 3 pixels right and reaches 2 pixels below the wall, drawn first so the house
    // covers most of it.
    fillRect(img, x + 3, y + h - 2, w, 4, darker(pal::GrassDeep, 0.3f));  // shadow
    // An ink rectangle one pixel larger than the wall on each side is painted before the wall,
    // leaving a one-pixel outline.
    fillRect(img, x - 1, y + roofH - 1, w + 2, wallH + 2, pal::Ink);
    fillRect(img, x, y + roofH, w, wallH, pal::EarthLight);
    // Vertical timbers every 7 pixels, kept 2 pixels inside each end of the wall.
    for (int k = x + 2; k < x + w - 2; k += 7) line(img, k, y + roofH, k, y + h - 1, pal::Earth);  // timber
    // The ink trapezoid is one pixel larger all round than the roof drawn next, so it shows only
    // as the roof's outline.
    fillPolygon(img, {{float(x) - 3, float(y + roofH) + 1}, {float(x) + 4, float(y) - 1}, {float(x + w) - 4, float(y) - 1},
                      {float(x + w) + 3, float(y + roofH) + 1}}, pal::Ink);
    // The eaves overhang the wall by 2 pixels at the bottom; the ridge is 5 pixels shorter than
    // the wall at each end.
    fillPolygon(img, {{float(x) - 2, float(y + roofH)}, {float(x) + 5, float(y)}, {float(x + w) - 5, float(y)},
                      {float(x + w) + 2, float(y + roofH)}}, roof);
    // Tile courses every third row; each course is one pixel shorter at each end than the one
    // above it.
    for (int ry = y + 3; ry < y + roofH; ry += 3) line(img, x - 1 + (ry - y) / 3, ry, x + w - (ry - y) / 3, ry, roofDark);
    // Each house has its own seed, so its door and windows come out the same however many other
    // houses are drawn.
    Rng rng(seed);
    // The door sits 3 to w - 10 pixels in; std::max keeps the range valid for narrow houses, so w
    // below 13 always gives 3. For w = 50 it lies 3 to 40 pixels in.
    const int door = x + rng.range(3, std::max(3, w - 10));
    // The door is 6 x 9 and stands on the bottom edge of the wall.
    fillRect(img, door, y + h - 9, 6, 9, pal::WoodDark);
    // Windows every 10 pixels while a 5-pixel window fits; any whose left edge is within 6 pixels
    // of the door's left edge is left out.
    for (int wx = x + 3; wx + 5 < x + w; wx += 10)
        if (std::abs(wx - door) > 6) {
            fillRect(img, wx, y + roofH + 3, 5, 5, pal::Ink);
            fillRect(img, wx + 1, y + roofH + 4, 3, 3, pal::GoldLight);
        }
}

// Everything scales with r: a flattened shadow down and right, a trunk r pixels long, then an
// inked crown with two lighter circles shifted up and left as its lit side.
void tree(Image& img, float x, float y, float r) {
    fillEllipse(img, x + r * 0.4f, y + r * 0.9f, r, r * 0.45f, darker(pal::GrassDeep, 0.35f));
    fillRect(img, int(x) - 1, int(y), 3, int(r), pal::WoodDark);
    fillCircle(img, x, y - r * 0.2f, r + 1, pal::Ink);
    fillCircle(img, x, y - r * 0.2f, r, pal::LeafDark);
    fillCircle(img, x - r * 0.25f, y - r * 0.45f, r * 0.65f, pal::Leaf);
    fillCircle(img, x - r * 0.4f, y - r * 0.6f, r * 0.3f, pal::LeafLight);
}

// A round tower with a cone roof, seen from the front.
void tower(Image& img, int x, int y, int w, int h, Argb roof, Argb roofDark) {
    // Stone face and a one-pixel ink frame first; the roof drawn after overlaps the frame's top.
    stoneFace(img, x, y, w, h, pal::Stone, pal::StoneDark);
    frameRect(img, x - 1, y - 1, w + 2, h + 2, pal::Ink);
    // The cone's apex rises 1.1 times the width above the top: w = 20 puts it 22 pixels above y.
    const float cx = float(x) + float(w) / 2, top = float(y) - float(w) * 1.1f;
    // The ink triangle is a pixel larger on every side than the roof, giving it an outline.
    fillPolygon(img, {{float(x) - 4, float(y) + 1}, {cx, top - 1}, {float(x + w) + 4, float(y) + 1}}, pal::Ink);
    fillPolygon(img, {{float(x) - 3, float(y)}, {cx, top}, {float(x + w) + 3, float(y)}}, roof);
    // Shades the cone's right side: a triangle from the apex to the right eave and back to 2
    // pixels right of the centre.
    fillPolygon(img, {{cx, top}, {float(x + w) + 3, float(y)}, {cx + 2, float(y)}}, roofDark);
    // A 3 x 5 arrow slit a third of the way down the tower.
    fillRect(img, int(cx) - 1, y + h / 3, 3, 5, pal::Ink);
}

// A flag on a pole rising from (x, y).
void flag(Image& img, int x, int y, Argb cloth) {
    // A 10-pixel pole up from (x, y), with a triangular cloth pointing right from its top.
    line(img, x, y, x, y - 10, pal::Ink);
    fillPolygon(img, {{float(x) + 1, float(y) - 10}, {float(x) + 9, float(y) - 8}, {float(x) + 1, float(y) - 5}}, cloth);
}

// ---- The town -----------------------------------------------------------------

// Where a place of the town window lies in the town picture: the picture is
// stretched over the town's Image1, which starts left of and above the
// client area, and the places stand on whole pixels of the client area.
struct Spot {
    // In pixels of the town picture, not of the client area.
    int x, y, w, h;
};
Spot spot(const forms::TwipsRect& place) {
    // Twips to whole client pixels, truncated.
    auto px = [](float twips) { return int(twips / forms::kTwipsPerPixel); };
    const forms::TwipsRect& town = town_places::Image1;
    // Each place's offset from Image1's corner, and its size, are scaled by the town picture's
    // size over Image1's size in pixels, multiplying before dividing so little is lost to integer
    // division. A place 50 pixels right of Image1's left edge, on an Image1 500 pixels wide, lands
    // at 50 * TownWidth / 500.
    return {(px(place.left) - px(town.left)) * TownWidth / px(town.width),
            (px(place.top) - px(town.top)) * TownHeight / px(town.height), px(place.width) * TownWidth / px(town.width),
            px(place.height) * TownHeight / px(town.height)};
}
// The five places, in the order their yards and roads are painted.
std::array<Spot, 5> townSpots() {
    using namespace town_places;
    // Paint order counts: a later place's yard can cover the road already drawn to an earlier one.
    return {spot(Image2), spot(Image4), spot(Image6), spot(Image3), spot(Image5)};
}

// A cobbled road of half-width r from a to b.
void road(Image& img, Point a, Point b, float r) {
    // Each pixel in the road's bounding box is tested by its distance to the segment from a to b.
    const float dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    // The box is widened by r plus a pixel on each side so no pixel of the rounded ends is missed.
    for (int y = int(std::min(a.y, b.y) - r) - 1; y <= int(std::max(a.y, b.y) + r) + 1; ++y)
        for (int x = int(std::min(a.x, b.x) - r) - 1; x <= int(std::max(a.x, b.x) + r) + 1; ++x) {
            if (x < 0 || y < 0 || x >= img.width || y >= img.height) continue;
            // t is the pixel's projection onto the segment, clamped to 0..1, so past either end
            // the distance is to the end point and the road ends in round caps.
            const float t = std::clamp(((float(x) - a.x) * dx + (float(y) - a.y) * dy) / (len * len), 0.0f, 1.0f);
            const float d = std::hypot(float(x) - (a.x + t * dx), float(y) - (a.y + t * dy));
            // The outer 1.5 pixels form a dark earth kerb and the rest is cobbles: with r = 12,
            // distances from 10.5 to 12 are kerb.
            if (d <= r) img.set(x, y, d > r - 1.5f ? pal::EarthDark : cobbleAt(x, y));
        }
}

// Trodden earth round a place, a little larger than it.
void yard(Image& img, const Spot& s) {
    // The yard is an ellipse round the place's centre, 16 pixels wider and 14 taller than the
    // place on each side.
    const float cx = float(s.x) + float(s.w) / 2, cy = float(s.y) + float(s.h) / 2;
    for (int y = s.y - 14; y < s.y + s.h + 14; ++y)
        for (int x = s.x - 16; x < s.x + s.w + 16; ++x) {
            // d is the distance scaled to that ellipse, so d < 1 means inside it.
            const float d = std::hypot((float(x) - cx) / (float(s.w) / 2 + 16), (float(y) - cy) / (float(s.h) / 2 + 14));
            // Inside 0.92 the ground is earth dithered 40% toward light earth; over the last 8% it
            // fades to grass: d = 0.96 gives (0.96 - 0.92) * 12 = 0.48 of grass.
            if (d < 1 && x >= 0 && y >= 0 && x < img.width && y < img.height)
                img.set(x, y, d > 0.92f ? dither(pal::Earth, pal::GrassDark, (d - 0.92f) * 12, x, y) : dither(pal::Earth, pal::EarthLight, 0.4f, x, y));
        }
}

}  // namespace

// Layers go from the bottom up: lawn, yards and roads, the square and fountain, houses, trees,
// then the wall; each later layer paints over the earlier ones.
Image paintTown() {
    constexpr int W = TownWidth, H = TownHeight;
    Image img = onLawn(W, H, 0, 0);
    // The roads between the places meet on a cobbled square.
    const Point square{560, 500};
    const std::array<Spot, 5> spots = townSpots();
    // Each place gets its yard, then a road from the square to its centre, so the road runs across
    // its own yard.
    for (const Spot& s : spots) {
        yard(img, s);
        road(img, square, {float(s.x) + float(s.w) / 2, float(s.y) + float(s.h) / 2}, 12);
    }
    // A wider road straight up from the square to the top edge.
    road(img, square, {560, 0}, 14);  // the high street, up through the houses
    // A road across the whole width at y = 300; pixels past the image's edge are skipped by road.
    road(img, {0, 300}, {1024, 300}, 10);
    // A dark earth ellipse first, then cobbles on one 2 pixels smaller, leaving a kerb; the loop
    // bounds enclose the smaller ellipse (560 ± 188, 500 ± 78).
    fillEllipse(img, square.x, square.y, 190, 80, pal::EarthDark);
    for (int y = 420; y < 582; ++y)
        for (int x = 370; x < 752; ++x)
            if (std::hypot((float(x) - square.x) / 188, (float(y) - square.y) / 78) < 1) img.set(x, y, cobbleAt(x, y));
    // A fountain in the middle of the square.
    fillCircle(img, square.x, square.y, 24, pal::Ink);
    fillCircle(img, square.x, square.y, 23, pal::StoneLight);
    fillCircle(img, square.x, square.y, 19, pal::WaterDark);
    fillCircle(img, square.x - 4, square.y - 4, 10, pal::Water);
    fillCircle(img, square.x, square.y, 5, pal::StoneLight);
    fillCircle(img, square.x - 1, square.y - 2, 2, pal::Foam);
    // Rows of houses in the upper town, on both sides of the high street.
    Rng rng(321);
    static constexpr Argb roofs[][2] = {{pal::Roof, pal::RoofDark}, {pal::WoodLight, pal::Wood}, {pal::SlateLight, pal::Slate}};
    for (int row = 0; row < 4; ++row) {
        // Row tops are 30, 112 and 194 for rows 0 to 2, and 30 + 246 - 10 = 266 for row 3.
        const int y = 30 + row * 82 - (row >= 3 ? 10 : 0);
        for (int x = 20; x < W - 60;) {
            // The width is drawn before the test, so a skipped spot still consumes a number.
            const int w = rng.range(44, 76);
            // A house whose centre would be within w / 2 + 22 of the high street at x = 560 is
            // skipped, as is any row whose top lies between 250 and 330, near the cross road at
            // 300; row 3's top of 266 falls in that band. Skipping steps 30 pixels on.
            if (std::abs(x + w / 2 - 560) < w / 2 + 22 || (y > 250 && y < 330)) {
                x += 30;
                continue;
            }
            // One of three roof colour pairs: red tiles, wood shingles or slate.
            const auto& roof = roofs[rng.range(0, 2)];
            // In row 3 only houses left of 360 or right of 900 are drawn; the seed from row and x
            // gives each house its own fixed door and windows.
            if (row < 3 || x < 360 || x > 900) house(img, x, y + rng.range(0, 8), w, rng.range(46, 56), roof[0], roof[1], std::uint32_t(row * 100 + x));
            // A gap of 10 to 26 pixels before the next house.
            x += w + rng.range(10, 26);
        }
    }
    // Trees on the green below the houses, clear of the places and roads.
    for (int i = 0; i < 60; ++i) {
        const float x = rng.range(10.0f, 1014.0f), y = rng.range(350.0f, 640.0f);
        // Outside an ellipse somewhat larger than the square's (215 x 105 against 190 x 80).
        bool clear = std::hypot((x - square.x) / 215, (y - square.y) / 105) > 1;
        for (const Spot& s : spots)
            clear = clear && !(x > float(s.x) - 40 && x < float(s.x + s.w) + 40 && y > float(s.y) - 50 && y < float(s.y + s.h) + 30);
        // Trees grow only on the two middle lawn tones, so they gather where the noise is
        // mid-valued.
        if (clear && (grassAt(int(x), int(y)) == pal::GrassDark || grassAt(int(x), int(y)) == pal::Grass))
            tree(img, x, y, rng.range(8.0f, 13.0f));
    }
    // The town wall along the bottom; the exit's gate stands in it.
    stoneFace(img, 0, 690, W, 22, pal::Stone, pal::StoneDark);
    fillRect(img, 0, 686, W, 5, pal::Ink);
    // Battlements every 10 pixels: a light 6 x 7 merlon inside an 8 x 8 ink frame.
    for (int x = 0; x < W; x += 10) fillRect(img, x + 1, 680, 6, 7, pal::StoneLight), frameRect(img, x, 679, 8, 8, pal::Ink);
    // Below the wall, dark ground dithered half grass, half leaf to the bottom edge.
    for (int y = 712; y < H; ++y)
        for (int x = 0; x < W; ++x) img.set(x, y, dither(pal::GrassDeep, pal::LeafDeep, 0.5f, x, y));
    return img;
}

// The ground is cobbles over the whole picture, anchored at its corner.
Image paintMarket() {
    constexpr int W = 111, H = 61;
    Image img(W, H);
    fillWith(img, 0, 0, W, H, cobbleAt);
    // Three stalls under striped awnings, with their wares on the counters.
    static constexpr Argb stripes[][2] = {{pal::Roof, pal::White}, {pal::Robe, pal::GoldLight}, {pal::HealDeep, pal::White}};
    static constexpr Argb wares[] = {pal::Ember, pal::Gold, pal::Heal, pal::RoofLight, pal::Spark};
    for (int k = 0; k < 3; ++k) {
        // Stalls stand 36 pixels apart; the middle one sits 10 pixels lower.
        const int x = 4 + k * 36, y = 8 + (k % 2) * 10;
        // Counter: an ink outline, wood, then a lighter 3-pixel top edge.
        fillRect(img, x + 2, y + 14, 30, 20, pal::Ink);
        fillRect(img, x + 3, y + 15, 28, 18, pal::Wood);
        fillRect(img, x + 3, y + 15, 28, 3, pal::WoodLight);
        // Six wares along each counter; the colour index shifts by the stall number, so the three
        // stalls show the five colours in different order.
        for (int i = 0; i < 6; ++i) fillCircle(img, float(x + 6 + i * 4), float(y + 14), 2, wares[(i + k) % 5]);
        // The awning's two posts, drawn before the awning so it covers their tops.
        fillRect(img, x + 3, y + 4, 2, 30, pal::WoodDark);
        fillRect(img, x + 29, y + 4, 2, 30, pal::WoodDark);
        // The awning's ink outline, a trapezoid 4 pixels narrower on each side at the top than at
        // its 12-pixel-deep bottom.
        fillPolygon(img, {{float(x), float(y) + 12}, {float(x) + 4, float(y)}, {float(x) + 30, float(y)}, {float(x) + 34, float(y) + 12}}, pal::Ink);
        for (int yy = y + 1; yy < y + 12; ++yy)
            for (int xx = x + 1; xx < x + 34; ++xx) {
                // The stripe fill follows the trapezoid's slanted sides: each side moves a pixel
                // outward every 3 rows down, so the ink outline shows beyond it.
                const float edge = float(yy - y) / 3;
                if (float(xx) < float(x) + 4 - edge + 0.5f || float(xx) > float(x) + 30 + edge - 0.5f) continue;
                // Stripes 4 pixels wide alternate between the stall's two colours.
                img.set(xx, yy, stripes[k][(xx - x) / 4 % 2]);
            }
        // Scallops every 4 pixels along the awning's bottom edge, in its first colour.
        for (int xx = x + 1; xx < x + 34; xx += 4) fillCircle(img, float(xx) + 1.5f, float(y) + 12, 1.6f, stripes[k][0]);
    }
    // Sacks and a barrel in front.
    fillCircle(img, 20, 54, 5, pal::Ink), fillCircle(img, 20, 54, 4, pal::Sand);
    fillCircle(img, 90, 53, 6, pal::Ink), fillCircle(img, 90, 53, 5, pal::Wood), line(img, 85, 53, 95, 53, pal::WoodDark);
    return img;
}

// Lawn taken from the town at (0, 700), the band where the town's wall runs.
Image paintTownExit() {
    constexpr int W = 148, H = 64;
    Image img = onLawn(W, H, 0, 700);
    // The wall with its gatehouse, the road leading out through the open gate.
    stoneFace(img, 0, 22, W, 30, pal::Stone, pal::StoneDark);
    frameRect(img, -1, 21, W + 2, 32, pal::Ink);
    for (int x = 0; x < W; x += 10) fillRect(img, x + 1, 15, 6, 7, pal::StoneLight), frameRect(img, x, 14, 8, 8, pal::Ink);
    // Two towers, 20 wide at 36 and 92; the gatehouse fills the 36 pixels between them.
    tower(img, 36, 14, 20, 38, pal::Roof, pal::RoofDark);
    tower(img, 92, 14, 20, 38, pal::Roof, pal::RoofDark);
    fillRect(img, 56, 22, 36, 30, pal::Stone);
    // The gate opening: an ink rectangle with an elliptic arch on top.
    fillRect(img, 60, 28, 28, 24, pal::Ink);
    fillEllipse(img, 74, 29, 14, 6, pal::Ink);
    // Inside the gateway: above y = 52 the grass and earth beyond, from 52 down the cobbled road;
    // pixels above y = 31 are painted only inside the arch's ellipse.
    for (int y = 28; y < H; ++y)
        for (int x = 61; x < 87; ++x)
            if (y > 31 || std::hypot((float(x) - 74) / 13, (float(y) - 29) / 5) < 1) img.set(x, y, y < 52 ? dither(pal::GrassDark, pal::EarthDark, 0.6f, x, y) : cobbleAt(x, y));
    // The door leaves stand open against both sides of the opening.
    fillRect(img, 60, 29, 3, 23, pal::Wood), fillRect(img, 85, 29, 3, 23, pal::Wood);  // the doors stand open
    // Portcullis teeth every 3 pixels hanging into the top of the opening.
    for (int x = 62; x < 86; x += 3) line(img, x, 24, x, 27, pal::StoneDeep);
    // Flags rise from the middle of each tower (36 + 10 and 92 + 10).
    flag(img, 46, 8, pal::Robe);
    flag(img, 102, 8, pal::Robe);
    return img;
}

// No lawn: the ground is earth dithered half with dark stone.
Image paintMonstersGuild() {
    constexpr int W = 137, H = 70;
    Image img(W, H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) img.set(x, y, dither(pal::EarthDark, pal::StoneDeep, 0.5f, x, y));
    // A dark hall of black stone under a purple roof, with horned gables.
    stoneFace(img, 10, 30, 117, 36, pal::StoneDark, pal::StoneDeep);
    frameRect(img, 9, 29, 119, 38, pal::Ink);
    // Roof outline in ink, then the purple roof a pixel inside it.
    fillPolygon(img, {{4, 31}, {22, 4}, {115, 4}, {133, 31}}, pal::Ink);
    fillPolygon(img, {{6, 30}, {23, 5}, {114, 5}, {131, 30}}, pal::Monster);
    // Tile courses every 4 rows, each shorter at both ends the higher it lies, following the
    // roof's slope.
    for (int y = 8; y < 30; y += 4) line(img, 8 + (30 - y) / 2 - 2, y, 129 - (30 - y) / 2 + 2, y, pal::MonsterDark);
    for (const float x : {23.0f, 114.0f}) {  // horns on the gables
        // Horns on both upper corners of the roof; their tips at y = -2 fall outside the image and
        // are left off.
        fillPolygon(img, {{x - 4, 6}, {x - 9, -2}, {x - 1, 4}}, pal::StoneLight);
        fillPolygon(img, {{x + 4, 6}, {x + 9, -2}, {x + 1, 4}}, pal::StoneLight);
    }
    // The door: an ink arch round a dark purple door.
    fillRect(img, 60, 44, 17, 22, pal::Ink);
    fillEllipse(img, 68.5f, 44, 8.5f, 5, pal::Ink);
    fillRect(img, 62, 46, 13, 20, pal::MonsterDark);
    // Four red windows, each with an ember glow over and around it.
    for (const int x : {24, 44, 88, 108}) {
        fillRect(img, x, 40, 7, 10, pal::Ink);
        fillRect(img, x + 1, 41, 5, 8, pal::Blood);
        glow(img, float(x) + 3.5f, 45, 8, 8, pal::Ember, 0.3f, 0.4f);
    }
    // A skull over the door.
    fillCircle(img, 68.5f, 35, 4, pal::White);
    fillRect(img, 66, 38, 6, 3, pal::White);
    img.set(67, 35, pal::Ink), img.set(70, 35, pal::Ink);
    return img;
}

Image paintMagesGuild() {
    constexpr int W = 79, H = 67;
    // Lawn taken from the town at (0, 400).
    Image img = onLawn(W, H, 0, 400);
    // A slim tower with a starry blue cone roof and a glowing crystal.
    stoneFace(img, 26, 30, 27, 35, pal::StoneLight, pal::Stone);
    frameRect(img, 25, 29, 29, 37, pal::Ink);
    // The cone roof: its apex at (39.5, 1) for the outline, with the right part shaded darker.
    fillPolygon(img, {{19, 31}, {39.5f, 1}, {60, 31}}, pal::Ink);
    fillPolygon(img, {{21, 30}, {39.5f, 3}, {58, 30}}, pal::Robe);
    fillPolygon(img, {{39.5f, 3}, {58, 30}, {42, 30}}, pal::RobeDark);
    Rng rng(341);
    for (int i = 0; i < 9; ++i) {
        // Stars fall inside the cone: at row y its half-width is (y - 3) * 18 / 27, so y = 27
        // gives 16 and stars from 24 to 54.
        const int y = rng.range(10, 27), half = (y - 3) * 18 / 27;
        img.set(39 + rng.range(-half + 1, half - 1), y, pal::GoldLight);
    }
    // A crystal glowing at the roof's apex.
    glow(img, 39.5f, 2, 6, 6, pal::Spark, 0.5f, 0.6f);
    fillCircle(img, 39.5f, 2, 2, pal::Spark);
    fillRect(img, 35, 52, 9, 13, pal::Ink);
    fillRect(img, 36, 53, 7, 12, pal::RobeDark);
    // Two small windows lit with spark blue.
    for (const int y : {36, 44}) fillRect(img, 38, y, 4, 5, pal::Ink), fillRect(img, 39, y + 1, 2, 3, pal::Spark);
    // Low wings on both sides.
    for (const int x : {4, 55}) {
        stoneFace(img, x, 46, 20, 19, pal::StoneLight, pal::Stone);
        frameRect(img, x - 1, 45, 22, 21, pal::Ink);
        fillPolygon(img, {{float(x) - 2, 46}, {float(x) + 10, 37}, {float(x) + 22, 46}}, pal::Robe);
        fillRect(img, x + 8, 52, 4, 5, pal::Spark);
    }
    return img;
}

Image paintTownCastle() {
    constexpr int W = 284, H = 151;
    // Lawn taken from the town at (70, 380).
    Image img = onLawn(W, H, 70, 380);
    // The keep behind, the curtain wall with two gate towers in front.
    stoneFace(img, 80, 30, 124, 70, pal::Stone, pal::StoneDark);
    frameRect(img, 79, 29, 126, 72, pal::Ink);
    for (int x = 80; x < 204; x += 10) fillRect(img, x + 1, 23, 6, 7, pal::StoneLight), frameRect(img, x, 22, 8, 8, pal::Ink);
    // The keep's tower is centred at 142, over the gate below; its flag starts at its apex height.
    tower(img, 130, 8, 24, 40, pal::Roof, pal::RoofDark);
    flag(img, 142, -18 + 10, pal::Robe);
    for (const int x : {92, 110, 168, 186}) fillRect(img, x, 52, 6, 9, pal::Ink), fillRect(img, x + 1, 53, 4, 7, pal::GoldLight);
    // The curtain wall runs the full width from y = 92 to the bottom.
    stoneFace(img, 0, 92, W, 59, pal::Stone, pal::StoneDark);
    frameRect(img, -1, 91, W + 2, 61, pal::Ink);
    for (int x = 0; x < W; x += 10) fillRect(img, x + 1, 85, 6, 7, pal::StoneLight), frameRect(img, x, 84, 8, 8, pal::Ink);
    // Outer towers are 44 wide at 4 and 236; inner ones 24 wide at 104 and 156, so the gate
    // opening runs from 128 to 156 between them.
    for (const int x : {4, 236, 104, 156}) tower(img, x, 72, x == 104 || x == 156 ? 24 : 44, 79, pal::Roof, pal::RoofDark);
    // The gate between the two middle towers.
    fillRect(img, 128, 110, 28, 41, pal::Ink);
    fillEllipse(img, 142, 110, 14, 8, pal::Ink);
    for (int y = 104; y < H; ++y)
        for (int x = 130; x < 154; ++x)
            if (y > 110 || std::hypot((float(x) - 142) / 12, (float(y) - 110) / 6) < 1) img.set(x, y, pal::WoodDark);
    for (int x = 132; x < 154; x += 4) line(img, x, 104, x, H - 1, pal::Ink);
    for (int y = 112; y < H; y += 6) line(img, 130, y, 153, y, pal::Ink);
    // Flags over the middles of the two outer towers (4 + 22 and 236 + 22).
    for (const int x : {26, 258}) flag(img, x, 8 + 10, pal::Robe);
    return img;
}

// ---- The shop -----------------------------------------------------------------

Image paintShopBackdrop() {
    // Not on the lawn: the shop is an indoor scene.
    constexpr int W = 408, H = 493;
    Image img(W, H);
    // A wall of dark planks.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Planks are 24 pixels wide with an ink seam on each one's first column; grain per
            // plank in 3-row bands picks light or dark wood.
            const int plank = x / 24;
            Argb c = (x % 24 == 0) ? pal::Ink : grain(plank, y / 3, 351) > 0.6f ? pal::Wood : pal::WoodDark;
            // A knot: when a plank's 40-row cell hashes above 0.9, the middle row of that cell
            // turns ink.
            if (grain(plank, y / 40, 352) > 0.9f && y % 40 == 20) c = pal::Ink;  // a knot
            img.set(x, y, c);
        }
    // The parchment sign with the points, along the top.
    fillRect(img, 36, 44, 336, 34, pal::Ink);
    // The parchment is sand dithered toward light earth by noise scaled to at most 0.6.
    for (int y = 45; y < 77; ++y)
        for (int x = 37; x < 371; ++x) img.set(x, y, dither(pal::Sand, pal::EarthLight, fractalNoise(float(x), float(y), 20, 353) * 0.6f, x, y));
    for (const int x : {42, 364}) fillCircle(img, float(x), 49, 2, pal::StoneDark);
    // A gold plaque above the sign: ink, dark gold, then gold, each inset a pixel.
    fillRect(img, 130, 8, 148, 26, pal::Ink);
    fillRect(img, 131, 9, 146, 24, pal::GoldDark);
    fillRect(img, 133, 11, 142, 20, pal::Gold);
    // Shelves with potions down both sides of the counter.
    static constexpr Argb potions[] = {pal::Blood, pal::Robe, pal::Heal, pal::Spark, pal::Flame};
    Rng rng(354);
    // Shelves down each side, one every 46 rows from 110 (six in all), each with four bottles 11
    // pixels apart in random colours.
    for (const int x0 : {4, 364})
        for (int y = 110; y < 380; y += 46) {
            fillRect(img, x0, y + 30, 40, 5, pal::Ink);
            fillRect(img, x0, y + 30, 40, 3, pal::WoodLight);
            for (int x = x0 + 3; x < x0 + 37; x += 11) {
                const Argb c = potions[rng.range(0, 4)];
                // A bottle is an inked round body, an ink neck above it and one white glint.
                fillCircle(img, float(x) + 3, float(y) + 24, 5, pal::Ink);
                fillCircle(img, float(x) + 3, float(y) + 24, 4, c);
                fillRect(img, x + 2, y + 14, 3, 7, pal::Ink);
                img.set(x + 2, y + 22, pal::White);
            }
        }
    // The counter along the bottom, with a pile of coins beside the close sign.
    fillRect(img, 0, 392, W, 101, pal::Ink);
    // The counter's first 8 rows are light wood; below, a dark diagonal line every 16 pixels.
    for (int y = 394; y < H; ++y)
        for (int x = 0; x < W; ++x) img.set(x, y, y < 402 ? pal::WoodLight : ((x + y / 2) % 16 == 0 ? pal::WoodDark : pal::Wood));
    // Fourteen coins in three rows of 5, 5 and 4; each row starts 4 pixels further right and 6
    // pixels higher.
    for (int i = 0; i < 14; ++i) {
        const float x = 90 + float(i % 5) * 9 + float(i / 5) * 4, y = 440 - float(i / 5) * 6;
        fillEllipse(img, x, y, 6, 3, pal::Ink), fillEllipse(img, x, y, 5, 2, pal::Gold), img.set(int(x) - 2, int(y) - 1, pal::GoldLight);
    }
    return img;
}

Image paintListCorner() {
    constexpr int W = 105, H = 93;
    // The ground is a flat mid grey.
    Image img(W, H, argb(64, 64, 64));
    // A gold filigree in the corner of the list.
    for (int k = 0; k < 3; ++k) {
        line(img, 0, 2 + k * 3, W - 1 - k * 20, 2 + k * 3, k == 0 ? pal::Gold : pal::GoldDark);
        line(img, 2 + k * 3, 0, 2 + k * 3, H - 1 - k * 18, k == 0 ? pal::Gold : pal::GoldDark);
    }
    strokeEllipse(img, 5, 5, 4, 4, pal::GoldLight);
    return img;
}

namespace {
// A 32 x 32 button: ink frame, dark gradient, and a gold triangle pointing up or down, with its
// outline 1 to 1.5 pixels larger and its right half shaded.
Image arrow(bool up) {
    Image img(32, 32, pal::StoneDeep);
    frameRect(img, 0, 0, 32, 32, pal::Ink);
    verticalGradient(img, 1, 1, 30, 30, pal::StoneDark, pal::StoneDeep);
    const float tip = up ? 7 : 25, base = up ? 23 : 9;
    fillPolygon(img, {{5, base + (up ? 1 : -1)}, {16, tip + (up ? -1.5f : 1.5f)}, {27, base + (up ? 1 : -1)}}, pal::Ink);
    fillPolygon(img, {{7, base}, {16, tip}, {25, base}}, pal::Gold);
    fillPolygon(img, {{16, tip}, {25, base}, {16, base}}, pal::GoldDark);
    return img;
}

// An upgrade icon's ground: a dark field in a thin gold frame.
Image iconGround(int w, int h, Argb field) {
    Image img(w, h, pal::Ink);
    fillRect(img, 1, 1, w - 2, h - 2, pal::GoldDark);
    verticalGradient(img, 2, 2, w - 4, h - 4, field, darker(field, 0.5f));
    return img;
}

// A white centre with four gold-light arms.
void sparkle(Image& img, int x, int y) {
    img.set(x, y, pal::White), img.set(x - 1, y, pal::GoldLight), img.set(x + 1, y, pal::GoldLight);
    img.set(x, y - 1, pal::GoldLight), img.set(x, y + 1, pal::GoldLight);
}
}  // namespace

Image paintArrowUp() { return arrow(true); }
Image paintArrowDown() { return arrow(false); }

Image paintMagicAttackIcon() {
    // A staff with a fiery orb on its top end and two sparkles.
    Image img = iconGround(30, 30, pal::RoofDark);
    line(img, 7, 24, 19, 11, pal::WoodLight), line(img, 8, 24, 20, 11, pal::Wood);  // a staff
    fillCircle(img, 21, 9, 5, pal::Ember), fillCircle(img, 21, 9, 3, pal::Flame), fillCircle(img, 21, 9, 1.2f, pal::White);
    sparkle(img, 10, 8), sparkle(img, 24, 19);
    return img;
}

Image paintMagicDefenceIcon() {
    Image img = iconGround(32, 31, pal::RobeDark);
    // A shield outline, its left half light stone and its right half darker, with a blue ring at
    // its middle.
    fillPolygon(img, {{7, 5}, {25, 5}, {25, 15}, {16, 27}, {7, 15}}, pal::Ink);
    fillPolygon(img, {{8, 6}, {24, 6}, {24, 15}, {16, 25.5f}, {8, 15}}, pal::StoneLight);
    fillPolygon(img, {{16, 6}, {24, 6}, {24, 15}, {16, 25.5f}}, pal::Stone);
    strokeEllipse(img, 16, 14, 4, 4, pal::Spark), fillCircle(img, 16, 14, 1.5f, pal::Spark);
    return img;
}

Image paintGoldIcon() {
    Image img = iconGround(32, 32, pal::EarthDark);
    // Nine coins, four to a row, each row offset 2.5 pixels right and 6 up.
    for (int i = 0; i < 9; ++i) {
        const float x = 9 + float(i % 4) * 5 + float(i / 4) * 2.5f, y = 24 - float(i / 4) * 6;
        fillEllipse(img, x, y, 5, 3, pal::Ink), fillEllipse(img, x, y, 4, 2, pal::Gold), img.set(int(x) - 1, int(y) - 1, pal::GoldLight);
    }
    sparkle(img, 24, 7);
    return img;
}

Image paintManaRestoreIcon() {
    Image img = iconGround(32, 30, pal::SlateDark);
    // A round flask with a neck: ink shapes first, then the blue body, a stone neck, a highlight
    // and a wooden cork.
    fillCircle(img, 16, 19, 8, pal::Ink), fillRect(img, 13, 5, 6, 8, pal::Ink);
    fillCircle(img, 16, 19, 7, pal::Robe), fillRect(img, 14, 6, 4, 7, pal::StoneLight);
    fillCircle(img, 14, 17, 3, pal::RobeLight), img.set(13, 15, pal::White);
    fillRect(img, 13, 4, 6, 2, pal::Wood);
    return img;
}

Image paintEscapeIcon() {
    Image img = iconGround(32, 32, pal::LeafDark);
    // A winged boot running to the right.
    fillPolygon(img, {{9, 8}, {16, 8}, {16, 19}, {25, 21}, {25, 25}, {9, 25}}, pal::Ink);
    fillPolygon(img, {{10, 9}, {15, 9}, {15, 20}, {24, 22}, {24, 24}, {10, 24}}, pal::Wood);
    fillPolygon(img, {{9, 12}, {3, 7}, {5, 12}, {2, 14}, {9, 16}}, pal::White);
    for (const int y : {11, 17, 23}) line(img, 27, y, 29, y, pal::LeafLight);
    return img;
}

Image paintExperienceIcon() {
    Image img = iconGround(32, 32, pal::SlateDark);
    // An open book with a star rising from it.
    fillPolygon(img, {{4, 19}, {16, 22}, {28, 19}, {28, 27}, {16, 29}, {4, 27}}, pal::Ink);
    fillPolygon(img, {{5, 20}, {15.5f, 23}, {15.5f, 28}, {5, 26}}, pal::White);
    fillPolygon(img, {{16.5f, 23}, {27, 20}, {27, 26}, {16.5f, 28}}, pal::StoneLight);
    std::array<Point, 10> star;
    for (int k = 0; k < 10; ++k) {
        // Ten points alternating radius 7 and 3, starting straight up and stepping 36 degrees,
        // making a five-pointed star.
        const float a = -1.5708f + float(k) * 0.6283f, r = k % 2 ? 3.0f : 7.0f;
        star[std::size_t(k)] = {16 + std::cos(a) * r, 11 + std::sin(a) * r};
    }
    fillPolygon(img, star, pal::Gold);
    return img;
}

Image paintMaxHpIcon() {
    Image img = iconGround(31, 31, argb(56, 16, 24));
    // A heart is two circles over a downward triangle; grow = 1 paints the ink outline a pixel
    // larger behind the red one.
    const auto heart = [&](float grow, Argb c) {
        fillCircle(img, 11, 12, 5 + grow, c), fillCircle(img, 20, 12, 5 + grow, c);
        fillPolygon(img, {{6 - grow, 14}, {25 + grow, 14}, {15.5f, 25 + grow * 1.4f}}, c);
    };
    heart(1, pal::Ink), heart(0, pal::Blood);
    fillCircle(img, 10, 11, 2, pal::RoofLight), img.set(9, 10, pal::White);
    return img;
}

Image paintMaxMpIcon() {
    Image img = iconGround(30, 30, pal::SlateDark);
    fillPolygon(img, {{15, 3}, {23, 14}, {15, 27}, {7, 14}}, pal::Ink);
    fillPolygon(img, {{15, 4.5f}, {22, 14}, {15, 25.5f}, {8, 14}}, pal::Robe);
    fillPolygon(img, {{15, 4.5f}, {22, 14}, {15, 14}}, pal::RobeLight);
    fillPolygon(img, {{8, 14}, {15, 14}, {15, 25.5f}}, pal::RobeDark);
    sparkle(img, 12, 9);
    return img;
}

namespace {
// A trident standing upright, its shaft and three prongs.
void trident(Image& img, int w, Argb metal, Argb shine, Argb shaft) {
    // Shaft, crossbar and three prongs, each inked a pixel larger than its colour; the shaft runs
    // down to y = 61.
    const int cx = w / 2;
    fillRect(img, cx - 2, 20, 4, 42, pal::Ink), fillRect(img, cx - 1, 21, 2, 40, shaft);
    fillRect(img, cx - 14, 18, 28, 4, pal::Ink), fillRect(img, cx - 13, 19, 26, 2, metal);
    for (const int dx : {-13, 0, 12}) {
        fillRect(img, cx + dx - 1, 5, 4, 15, pal::Ink), fillRect(img, cx + dx, 6, 2, 14, metal);
        // The prong tips reach y = -1, past the top edge, where they are left off.
        fillPolygon(img, {{float(cx + dx) - 2, 6}, {float(cx + dx) + 1, -1}, {float(cx + dx) + 4, 6}}, shine);
    }
}
}  // namespace

Image paintWarTrident() {
    Image img = iconGround(65, 64, pal::StoneDeep);
    trident(img, 65, pal::StoneLight, pal::White, pal::Wood);
    return img;
}

Image paintPoseidonTrident() {
    // Unlike the other icons, a plain black ground with no frame, and a glow behind the head.
    Image img(64, 64, pal::Black);
    glow(img, 32, 14, 26, 14, pal::Spark, 0.4f, 0.5f);
    trident(img, 64, pal::Gold, pal::GoldLight, pal::WaterDark);
    return img;
}

Image paintWarriorCuirass() {
    Image img = iconGround(64, 64, pal::StoneDeep);
    // The cuirass outline, light left side, darker right side from the middle, two bands and a
    // gold boss.
    fillPolygon(img, {{14, 10}, {24, 8}, {32, 14}, {40, 8}, {50, 10}, {52, 30}, {46, 56}, {18, 56}, {12, 30}}, pal::Ink);
    fillPolygon(img, {{15, 11}, {24, 9.5f}, {32, 15.5f}, {40, 9.5f}, {49, 11}, {50.5f, 30}, {45, 54.5f}, {19, 54.5f}, {13.5f, 30}}, pal::StoneLight);
    fillPolygon(img, {{32, 15.5f}, {40, 9.5f}, {49, 11}, {50.5f, 30}, {45, 54.5f}, {32, 54.5f}}, pal::Stone);
    for (const int y : {30, 40}) line(img, 18, y, 46, y, pal::StoneDark);
    fillCircle(img, 32, 22, 3, pal::Gold);
    return img;
}

Image paintLichCrown() {
    Image img = iconGround(64, 64, pal::MonsterDark);
    // A five-point crown outline, stone with a darker band, three green gems and a faint green
    // glow over it all.
    fillPolygon(img, {{12, 46}, {12, 22}, {20, 32}, {26, 14}, {32, 28}, {38, 14}, {44, 32}, {52, 22}, {52, 46}}, pal::Ink);
    fillPolygon(img, {{13.5f, 45}, {13.5f, 25}, {20.5f, 34}, {26, 17}, {32, 31}, {38, 17}, {43.5f, 34}, {50.5f, 25}, {50.5f, 45}}, pal::StoneLight);
    fillRect(img, 13, 38, 38, 7, pal::Stone);
    for (const int x : {20, 32, 44}) fillCircle(img, float(x), 41, 2.5f, pal::Heal);
    glow(img, 32, 30, 28, 22, pal::Heal, 0.15f, 0.3f);
    return img;
}

Image paintWarriorCloak() {
    Image img = iconGround(64, 64, pal::StoneDeep);
    // A cloak widening down from a gold clasp, with folds fanning from its top.
    fillPolygon(img, {{24, 8}, {40, 8}, {52, 56}, {12, 56}}, pal::Ink);
    fillPolygon(img, {{25, 9.5f}, {39, 9.5f}, {50.5f, 54.5f}, {13.5f, 54.5f}}, pal::Cape);
    for (const int x : {22, 32, 42}) line(img, 32, 12, x, 54, pal::CapeDark);
    fillRect(img, 23, 8, 18, 4, pal::Gold);
    return img;
}

Image paintLightningRing() {
    Image img = iconGround(64, 64, pal::SlateDark);
    // The ring: ink edges outside and inside, between them gold rings every half pixel, darker
    // toward the inside.
    strokeEllipse(img, 32, 36, 17, 15, pal::Ink);
    for (float k = 0.5f; k < 4; k += 0.5f) strokeEllipse(img, 32, 36, 17 - k, 15 - k, k < 2 ? pal::Gold : pal::GoldDark);
    strokeEllipse(img, 32, 36, 12.5f, 10.5f, pal::Ink);
    // A lightning bolt falling onto the ring.
    fillPolygon(img, {{28, 4}, {38, 4}, {33, 14}, {39, 14}, {26, 30}, {30, 18}, {24, 18}}, pal::Spark);
    return img;
}

// The town map is large, so it is freed once no control holds it and painted again if asked for
// after that; the pictures below are painted once and kept.
forms::Picture town() { return sharedWhileHeld<paintTown, TownWidth, TownHeight>(); }
forms::Picture market() { return shared<paintMarket>(); }
forms::Picture townExit() { return shared<paintTownExit>(); }
forms::Picture monstersGuild() { return shared<paintMonstersGuild>(); }
forms::Picture magesGuild() { return shared<paintMagesGuild>(); }
forms::Picture townCastle() { return shared<paintTownCastle>(); }
forms::Picture shopBackdrop() { return shared<paintShopBackdrop>(); }
forms::Picture listCorner() { return shared<paintListCorner>(); }
forms::Picture arrowUp() { return shared<paintArrowUp>(); }
forms::Picture arrowDown() { return shared<paintArrowDown>(); }
forms::Picture magicAttackIcon() { return shared<paintMagicAttackIcon>(); }
forms::Picture magicDefenceIcon() { return shared<paintMagicDefenceIcon>(); }
forms::Picture goldIcon() { return shared<paintGoldIcon>(); }
forms::Picture manaRestoreIcon() { return shared<paintManaRestoreIcon>(); }
forms::Picture escapeIcon() { return shared<paintEscapeIcon>(); }
forms::Picture experienceIcon() { return shared<paintExperienceIcon>(); }
forms::Picture maxHpIcon() { return shared<paintMaxHpIcon>(); }
forms::Picture maxMpIcon() { return shared<paintMaxMpIcon>(); }
forms::Picture warTrident() { return shared<paintWarTrident>(); }
forms::Picture poseidonTrident() { return shared<paintPoseidonTrident>(); }
forms::Picture warriorCuirass() { return shared<paintWarriorCuirass>(); }
forms::Picture lichCrown() { return shared<paintLichCrown>(); }
forms::Picture warriorCloak() { return shared<paintWarriorCloak>(); }
forms::Picture lightningRing() { return shared<paintLightningRing>(); }

}  // namespace torvask::art
