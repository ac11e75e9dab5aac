/*
 * Paints the battle's pictures from code: four spell icons, the hero's battle picture, the two
 * spell projectiles and the battlefield behind them. Each painter starts a fresh Image and builds
 * it up from shapes, glows and noise. Every random choice comes from an Rng or a noise call with a
 * fixed seed, so repeated calls give the same pixels. The icons share one framed ground and one
 * sparkle scatter, and the background places its arena, rune circles and braziers round the
 * fighter positions LaneX, MonsterY and HeroY. The accessors at the end pass each painter to
 * shared, and the large background to sharedWhileHeld together with its size.
 */
#include "art/battle_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "art/hero.h"

namespace torvask::art {

namespace {

// Where the fighters stand on the background, in its pixels (the battle
// window shows its top-left 1065 x 786 under a panel along the bottom).
constexpr float LaneX = 548, MonsterY = 176, HeroY = 556;

// A fighter's rune circle on the floor, glowing.
void runeCircle(Image& img, float cx, float cy, float r, Argb c) {
    // The glow reaches 10 px past the circle and, like the rings, is squashed vertically to 0.6 of
    // its width.
    glow(img, cx, cy, r + 10, (r + 10) * 0.6f, c, 0.25f, 0.4f);
    // Offsets 0 and 0.7 thicken the outer ring, and 5 and 5.7 thicken an inner ring 5 px further
    // in, leaving a band between them for the marks.
    for (float k : {0.0f, 0.7f, 5.0f, 5.7f}) strokeEllipse(img, cx, cy, r - k, (r - k) * 0.6f, c);
    for (int k = 0; k < 12; ++k) {
        // 0.5236 is about a twelfth of a turn, so the twelve marks sit 30 degrees apart.
        const float a = float(k) * 0.5236f;
        // At r - 2.5 each mark falls midway between the two rings, with y squashed by the same
        // 0.6.
        const float x = cx + std::cos(a) * (r - 2.5f), y = cy + std::sin(a) * (r - 2.5f) * 0.6f;
        // The 3 x 2 block starts one pixel left and up of the point, so it centres on it.
        fillRect(img, int(x) - 1, int(y) - 1, 3, 2, c);
    }
}

void brazier(Image& img, float x, float y) {
    // Each fill overdraws the one before: glow, a shadow cast down and right, a leg of ink 8 wide
    // with stone 6 wide inside it, the bowl as ink, stone and an ink hollow, and the fire above
    // the hollow.
    glow(img, x, y + 6, 46, 30, pal::Ember, 0.12f, 0.35f);
    fillEllipse(img, x + 5, y + 20, 16, 6, darker(ArenaFloor, 0.4f));
    fillRect(img, int(x) - 4, int(y), 8, 22, pal::Ink);
    fillRect(img, int(x) - 3, int(y), 6, 21, pal::StoneDark);
    fillEllipse(img, x, y, 15, 8, pal::Ink);
    fillEllipse(img, x, y - 1, 14, 7, pal::StoneDark);
    fillEllipse(img, x, y - 2, 11, 5, pal::Ink);
    glowBall(img, x, y - 9, 8, pal::Ember, pal::Flame);
}

// A spell icon's ground: a gold frame round a field shading from `top` to
// `bottom`.
Image iconFrame(int w, int h, Argb top, Argb bottom) {
    // The rings nest one pixel apart (ink, dark gold, gold, ink), and the gradient starts 4 px in;
    // for a 43 x 43 icon the field is 35 x 35 at (4, 4).
    Image img(w, h, pal::Ink);
    fillRect(img, 1, 1, w - 2, h - 2, pal::GoldDark);
    fillRect(img, 2, 2, w - 4, h - 4, pal::Gold);
    fillRect(img, 3, 3, w - 6, h - 6, pal::Ink);
    verticalGradient(img, 4, 4, w - 8, h - 8, top, bottom);
    return img;
}

// Bright specks scattered over an icon's field.
void sparkles(Image& img, int count, Argb halo, std::uint32_t seed) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        // A centre at least 6 px from each edge keeps the speck and its two side pixels inside the
        // field, clear of the four-pixel frame.
        const int x = rng.range(6, img.width - 7), y = rng.range(6, img.height - 7);
        img.set(x, y, pal::White), img.set(x - 1, y, halo), img.set(x + 1, y, halo);
    }
}

}  // namespace

Image paintHealIcon() {
    constexpr int S = 43;
    Image img = iconFrame(S, S, argb(24, 72, 48), pal::LeafDeep);
    // The glow is centred at 21.5, the middle of the 43-pixel square.
    glowBall(img, 21.5f, 21.5f, 13, pal::HealDeep, darker(pal::Heal, 0.2f));
    // The cross gets its own clear layer, so outline rings only the cross and not the glow under
    // it.
    Image cross(S, S, Clear);
    // The bars are 9 px thick and cross at x and y 17 to 25, centred on pixel 21; the white strips
    // run just inside their top and left edges.
    fillRect(cross, 17, 9, 9, 25, pal::Heal);
    fillRect(cross, 9, 17, 25, 9, pal::Heal);
    fillRect(cross, 18, 10, 2, 23, pal::White);
    fillRect(cross, 10, 18, 23, 2, pal::White);
    outline(cross, pal::HealDeep);
    blit(img, cross, 0, 0);
    sparkles(img, 10, pal::Heal, 201);
    return img;
}

Image paintElectricBallIcon() {
    Image img = iconFrame(46, 43, argb(20, 28, 72), pal::SkyNight);
    // The bolts go on a layer of the field's size, so none crosses the frame.
    Image field(38, 35, Clear);
    // The layer is the icon less its 4 px frame on each side and is placed at (4, 4), so the
    // bolts' centre (19, 17.5) lands on the icon's (23, 21.5), under the glow balls.
    Rng rng(241);
    // 0.785 is about an eighth of a turn, giving eight dark bolts spread evenly, each nudged by up
    // to 0.25 rad; bolt draws from the same rng, so the order of these calls fixes every shape.
    for (int k = 0; k < 8; ++k) bolt(field, 19, 17.5f, float(k) * 0.785f + rng.range(-0.25f, 0.25f), rng.range(12.0f, 17.0f), pal::SparkDeep, rng);
    // 1.257 is about a fifth of a turn, giving five bright bolts turned 0.3 rad from the dark
    // ones.
    for (int k = 0; k < 5; ++k) bolt(field, 19, 17.5f, float(k) * 1.257f + 0.3f, rng.range(10.0f, 15.0f), pal::Spark, rng);
    blit(img, field, 4, 4);
    glowBall(img, 23, 21.5f, 9, pal::SparkDeep, pal::Spark);
    glowBall(img, 23, 21.5f, 4, pal::Spark, pal::White);
    sparkles(img, 6, pal::Spark, 242);
    return img;
}

Image paintEnergyBallIcon() {
    Image img = iconFrame(42, 33, argb(72, 28, 16), argb(36, 16, 20));
    Rng rng(251);
    for (int i = 0; i < 40; ++i) {  // the fire trails off to the left
        // A blob d px behind the head lands at x = 25 - d, and both its spread and its size shrink
        // with d: at d = 4 it may stray 5.8 px with radius 2.52, at d = 18 only 1.6 px with radius
        // 0.84. Blobs nearer than 10 are flame, the rest ember.
        const float d = rng.range(4.0f, 18.0f);
        const float x = 25 - d, y = 16.5f + rng.range(-1.0f, 1.0f) * (7 - d * 0.3f);
        fillCircle(img, x, y, std::max(0.8f, 3.0f - d * 0.12f), d < 10 ? pal::Flame : pal::Ember);
    }
    // The ball goes on after the trail, so it covers the trail's near end.
    glowBall(img, 26, 16.5f, 7, pal::Ember, pal::Flame);
    sparkles(img, 5, pal::Flame, 252);
    return img;
}

Image paintWaveShieldIcon() {
    Image img = iconFrame(42, 33, pal::WaterDeep, argb(12, 28, 64));
    glow(img, 21, 16, 17, 13, pal::Foam, 0.2f, 0.3f);
    // A shield with waves rolling across its face.
    const auto shield = [](float grow) {
        // grow pushes the top corners and sides out by grow and the tip down by 1.5 times grow, so
        // the ink copy at grow 1 shows as a one-pixel border round the face at grow 0.
        return std::array<Point, 5>{{{12 - grow, 5 - grow}, {30 + grow, 5 - grow}, {30 + grow, 17}, {21, 29 + grow * 1.5f}, {12 - grow, 17}}};
    };
    fillPolygon(img, shield(1), pal::Ink);
    // A clear layer lets the loop find the shield's pixels as the ones no longer Clear.
    Image face(42, 33, Clear);
    fillPolygon(face, shield(0), pal::Water);
    for (int y = 0; y < 33; ++y)
        for (int x = 0; x < 42; ++x) {
            if (face.at(x, y) == Clear) continue;
            // The sine makes each band's edge wave by up to 1.5 px along x.
            const float crest = float(y) + std::sin(float(x) * 0.75f) * 1.5f;
            const int band = int(std::floor(crest / 4));
            Argb c = band % 2 ? pal::WaterDark : dither(pal::Water, pal::WaterLight, 0.5f, x, y);
            // Bands are 4 px tall and alternate between dark and dithered light, and the first row
            // of each band turns to foam; for x = 0, y = 8 the crest is 8, band 2 is light, and 8
            // % 4 == 0 makes it foam.
            if (int(std::floor(crest)) % 4 == 0) c = pal::Foam;
            face.set(x, y, c);
        }
    blit(img, face, 0, 0);
    line(img, 13, 5, 29, 5, pal::Foam);  // light on the rim
    sparkles(img, 5, pal::Foam, 261);
    return img;
}

// Facing::Up shows the hero from behind, in the first frame of his step.
Image paintHeroBattlePicture() { return paintHeroSprite(Facing::Up, 1, ArenaFloor); }

Image paintElectricBall() {
    Image img(75, 48, ArenaFloor);
    Rng rng(211);
    // 0.698 is about a ninth of a turn, so nine dark bolts jittered by 0.2 rad; the bright bolts
    // go a seventh of a turn apart and the white ones a quarter, each layer over the last, with
    // the glow balls between.
    for (int k = 0; k < 9; ++k) bolt(img, 37.5f, 24, float(k) * 0.698f + rng.range(-0.2f, 0.2f), rng.range(20.0f, 32.0f), pal::SparkDeep, rng);
    glowBall(img, 37.5f, 24, 14, pal::SparkDeep, pal::Spark);
    for (int k = 0; k < 7; ++k) bolt(img, 37.5f, 24, float(k) * 0.898f, rng.range(16.0f, 30.0f), pal::Spark, rng);
    for (int k = 0; k < 4; ++k) bolt(img, 37.5f, 24, float(k) * 1.571f + 0.4f, rng.range(10.0f, 22.0f), pal::White, rng);
    glowBall(img, 37.5f, 24, 6, pal::Spark, pal::White);
    return img;
}

Image paintEnergyBall() {
    Image img(47, 24, ArenaFloor);
    Rng rng(221);
    // Wisps of fire streaming off both sides.
    for (int i = 0; i < 60; ++i) {
        // Odd i go right and even i go left, 30 wisps a side; at d = 8 a wisp strays up to 7.8 px
        // with radius 2.46, at d = 22 up to 2.2 px at the 0.8 floor.
        const float side = i % 2 ? 1.0f : -1.0f, d = rng.range(8.0f, 22.0f);
        const float x = 23.5f + side * d, y = 12 + rng.range(-1.0f, 1.0f) * (11 - d * 0.4f);
        fillCircle(img, x, y, std::max(0.8f, 3.5f - d * 0.13f), d < 14 ? pal::Flame : pal::Ember);
    }
    glowBall(img, 23.5f, 12, 8, pal::Ember, pal::Flame);
    return img;
}

Image paintBattleBackground() {
    constexpr int W = BattleBackgroundWidth, H = BattleBackgroundHeight;
    Image img(W, H);
    // Dark, wild ground all round.
    static constexpr Argb wild[4] = {pal::LeafDeep, argb(36, 56, 44), argb(52, 72, 52), argb(72, 88, 64)};
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Every pixel first gets one of four dark greens picked by noise; the arena then
            // paints over the middle.
            img.set(x, y, fourTones(wild, fractalNoise(float(x), float(y), 60, 231), x, y));
        }
    // The arena: a ring of flagstones round the lane between the fighters.
    const float cx = LaneX, cy = (MonsterY + HeroY) / 2 + 10, rx = 430, ry = 330;
    // The arena centre is (548, 376), 10 px below the midpoint between the fighters, with radii
    // 430 x 330; the loops cover its box widened by 8 px, x 110 to 986 and y 38 to 714.
    for (int y = int(cy - ry) - 8; y <= int(cy + ry) + 8; ++y)
        for (int x = int(cx - rx) - 8; x <= int(cx + rx) + 8; ++x) {
            // d is the elliptical distance, 1 on the arena's edge; the band from 0.985 to 1.02
            // becomes the ink rim.
            const float d = std::hypot((float(x) - cx) / rx, (float(y) - cy) / ry);
            if (d > 1.02f || x < 0 || y < 0 || x >= W || y >= H) continue;
            if (d > 0.985f) {
                img.set(x, y, pal::Ink);
                continue;
            }
            // Flagstones 24 x 16, every other row shifted.
            const int row = y / 16, shift = row % 2 ? 12 : 0, col = (x + shift) / 24;
            // Joints fall on the first row of every 16 and wherever x + shift is a multiple of 24;
            // for x = 100, y = 20: row 1, shift 12, col 4, and 112 % 24 = 16, so it is stone.
            const bool joint = y % 16 == 0 || (x + shift) % 24 == 0;
            Argb c = joint ? pal::SlateDark : ArenaFloor;
            // This test is keyed on the stone's col and row, so a whole stone lightens at once;
            // the next one is keyed on the pixel and pits single pixels.
            if (!joint && grain(col, row, 232) > 0.8f) c = dither(ArenaFloor, pal::SlateLight, 0.3f, x, y);
            if (!joint && grain(x, y, 233) > 0.985f) c = pal::SlateDark;
            // The moss threshold falls from 0.8 at d 0.75 to about 0.66 at the rim, so moss
            // thickens outward.
            if (d > 0.75f && fractalNoise(float(x), float(y), 18, 235) > 1.25f - d * 0.6f) c = dither(c, pal::LeafDark, 0.5f, x, y);  // moss
            // The darkening weight rises from 0 at d 0.93 to about 0.77 where the rim starts.
            if (d > 0.93f) c = dither(c, pal::SlateDark, (d - 0.93f) * 14, x, y);
            img.set(x, y, c);
        }
    Rng cracks(236);
    for (int i = 0; i < 14; ++i) {  // cracks in the flagstones, away from the lane
        // Each crack starts at a random angle, between 0.45 and 0.85 of the way out along the
        // radii.
        const float a = cracks.range(0.0f, 6.283f), d = cracks.range(0.45f, 0.85f);
        bolt(img, cx + std::cos(a) * rx * d, cy + std::sin(a) * ry * d, cracks.range(0.0f, 6.283f), cracks.range(20.0f, 60.0f), pal::SlateDark, cracks);
    }
    // The circles sit 44 px below MonsterY and 40 px below HeroY, red for the monster and blue for
    // the hero.
    runeCircle(img, LaneX, MonsterY + 44, 60, pal::Blood);
    runeCircle(img, LaneX, HeroY + 40, 56, pal::SparkDeep);
    // The braziers pair up mirrored about LaneX: 230 and 866, for example, both lie 318 px from
    // 548.
    for (const auto& [x, y] : {std::pair{230.0f, 140.0f}, {866.0f, 140.0f}, {170.0f, 400.0f}, {926.0f, 400.0f}, {250.0f, 620.0f}, {846.0f, 620.0f}})
        brazier(img, x, y);
    // Rocks and dead trees out in the dark.
    Rng rng(234);
    for (int i = 0; i < 90; ++i) {
        // x and y are drawn before the test, so a skipped spot still uses its draws and every
        // later choice stays fixed. Spots inside the arena widened by 30 px are skipped, so up to
        // 90 things appear.
        const float x = rng.range(0.0f, float(W)), y = rng.range(0.0f, float(H));
        if (std::hypot((x - cx) / (rx + 30), (y - cy) / (ry + 30)) < 1) continue;
        // About seven in ten become rocks: a shadow 3 px down and right, an ink edge one pixel
        // wider, a stone body and a lit patch up and to the left.
        if (rng.unit() < 0.7f) {
            const float r = rng.range(5.0f, 14.0f);
            fillEllipse(img, x + 3, y + 3, r, r * 0.7f, pal::LeafDeep);
            fillEllipse(img, x, y, r + 1, r * 0.7f + 1, pal::Ink);
            fillEllipse(img, x, y, r, r * 0.7f, pal::StoneDark);
            fillEllipse(img, x - r * 0.3f, y - r * 0.25f, r * 0.5f, r * 0.35f, pal::Stone);
        } else {
            for (int k = 0; k < 7; ++k) {
                // Seven branches 0.9 rad apart span nearly a full turn, each jittered by up to 0.3
                // rad and 10 to 22 px long, round an ink knot.
                const float a = float(k) * 0.9f + rng.range(-0.3f, 0.3f), len = rng.range(10.0f, 22.0f);
                line(img, int(x), int(y), int(x + std::cos(a) * len), int(y + std::sin(a) * len), pal::WoodDark);
            }
            fillCircle(img, x, y, 3, pal::Ink);
        }
    }
    return img;
}

forms::Picture healIcon() { return shared<paintHealIcon>(); }
forms::Picture electricBallIcon() { return shared<paintElectricBallIcon>(); }
forms::Picture energyBallIcon() { return shared<paintEnergyBallIcon>(); }
forms::Picture waveShieldIcon() { return shared<paintWaveShieldIcon>(); }
forms::Picture heroBattlePicture() { return shared<paintHeroBattlePicture>(); }
forms::Picture electricBall() { return shared<paintElectricBall>(); }
forms::Picture energyBall() { return shared<paintEnergyBall>(); }
// The background is the one picture passed to sharedWhileHeld, and its size goes with its painter.
forms::Picture battleBackground() {
    return sharedWhileHeld<paintBattleBackground, BattleBackgroundWidth, BattleBackgroundHeight>();
}

}  // namespace torvask::art
