// The map window's own pictures: its frame, the wall round the map, the
// humans' castle, the panel, the icon and the mouse pointer.
#include "art/map_pictures.h"

#include <algorithm>
#include <cmath>

#include "art/paint.h"

namespace torvask::art {

namespace {

// ---- The viewport's frame: slate with a gold inlay ------------------------

// The colour at `across` pixels into a frame strip `thickness` wide.
Argb frameProfile(int across, int thickness) {
    const float t = (float(across) + 0.5f) / float(thickness);
    if (across == 0 || across == thickness - 1) return pal::Ink;
    if (std::abs(t - 0.5f) < 0.09f) return t < 0.5f ? pal::GoldLight : pal::Gold;
    if (std::abs(t - 0.5f) < 0.16f) return pal::GoldDark;
    return t < 0.5f ? (t < 0.2f ? pal::SlateLight : pal::Slate) : (t > 0.8f ? pal::SlateDark : pal::Slate);
}

Image frameStrip(int length, int thickness, bool vertical, std::uint32_t seed) {
    Image img = vertical ? Image(thickness, length) : Image(length, thickness);
    for (int a = 0; a < length; ++a)
        for (int t = 0; t < thickness; ++t) {
            Argb c = frameProfile(t, thickness);
            if ((c == pal::Slate || c == pal::SlateLight) && grain(a, t, seed) > 0.9f) c = pal::SlateDark;
            vertical ? img.set(t, a, c) : img.set(a, t, c);
        }
    // Gold studs along the strip.
    const float mid = float(thickness) / 2;
    for (int a = 24; a < length - 8; a += 48) {
        const float x = vertical ? mid : float(a) + 0.5f, y = vertical ? float(a) + 0.5f : mid;
        const float r = std::max(2.0f, float(thickness) * 0.22f);
        fillCircle(img, x, y, r + 1, pal::Ink);
        fillCircle(img, x, y, r, pal::Gold);
        img.set(int(x - r / 2), int(y - r / 2), pal::GoldLight);
    }
    return img;
}

// A slate block with a gold rim and a ruby in its middle.
Image framePiece(int w, int h) {
    Image img(w, h, pal::Ink);
    fillRect(img, 1, 1, w - 2, h - 2, pal::GoldDark);
    fillRect(img, 2, 2, w - 4, h - 4, pal::Slate);
    fillRect(img, 2, 2, w - 4, 1, pal::SlateLight);
    const float r = float(std::min(w, h)) * 0.22f;
    fillCircle(img, float(w) / 2, float(h) / 2, r + 1, pal::Ink);
    fillCircle(img, float(w) / 2, float(h) / 2, r, pal::RoofDark);
    fillCircle(img, float(w) / 2 - r / 3, float(h) / 2 - r / 3, r / 2, pal::RoofLight);
    return img;
}

// ---- The wall round the map --------------------------------------------------

// A rampart seen from above: merlons on both faces, a paved walk between.
// Everything repeats every 8 pixels along the wall.
Image wallPiece(int length, int thickness, bool vertical) {
    Image img = vertical ? Image(thickness, length) : Image(length, thickness);
    for (int a = 0; a < length; ++a)
        for (int t = 0; t < thickness; ++t) {
            const int phase = a % 8, fromEdge = std::min(t, thickness - 1 - t);
            Argb c;
            if (fromEdge == 0) c = pal::Ink;
            else if (fromEdge <= 4) c = phase < 5 ? (phase == 4 || fromEdge == 4 ? pal::StoneDark : pal::StoneLight) : pal::StoneDeep;
            else if (fromEdge == 5) c = pal::StoneDark;
            else c = phase == 0 ? pal::StoneDark : (grain(phase, t, 91) > 0.85f ? pal::StoneLight : pal::Stone);
            vertical ? img.set(t, a, c) : img.set(a, t, c);
        }
    return img;
}

// ---- The humans' castle -------------------------------------------------------

void roundTower(Image& img, float x, float y, float r) {
    fillCircle(img, x, y, r + 1, pal::Ink);
    fillCircle(img, x, y, r, pal::StoneLight);
    for (int k = 0; k < 12; k += 2) {
        const float a = float(k) * 0.5236f;
        fillCircle(img, x + std::cos(a) * r * 0.8f, y + std::sin(a) * r * 0.8f, 1.2f, pal::StoneDark);
    }
    // A red cone roof seen from above and a little from the front.
    fillPolygon(img, {{x - r * 0.75f, y + r * 0.2f}, {x, y - r * 1.6f}, {x + r * 0.75f, y + r * 0.2f}}, pal::Roof);
    fillPolygon(img, {{x, y - r * 1.6f}, {x + r * 0.75f, y + r * 0.2f}, {x + r * 0.25f, y + r * 0.2f}}, pal::RoofDark);
    line(img, int(x), int(y - r * 1.6f), int(x), int(y - r * 1.6f) - 4, pal::Ink);
    fillRect(img, int(x) + 1, int(y - r * 1.6f) - 4, 4, 2, pal::Robe);
}

// Stone blocks on a wall's front face.
void stoneFace(Image& img, int x, int y, int w, int h) {
    fillRect(img, x, y, w, h, pal::Stone);
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx) {
            const int row = (yy - y) / 4, shift = row % 2 ? 4 : 0;
            if ((yy - y) % 4 == 3 || (xx - x + shift) % 8 == 0) img.set(xx, yy, pal::StoneDark);
            else if (grain(xx, yy, 101) > 0.9f) img.set(xx, yy, pal::StoneLight);
        }
}

}  // namespace

Image paintHumansCastle() {
    constexpr int W = 140, H = 111;
    Image img(W, H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) img.set(x, y, dither(pal::Grass, pal::GrassDark, noise(float(x), float(y), 12, 111), x, y));
    // Courtyard.
    fillRect(img, 10, 14, W - 20, 76, pal::EarthLight);
    for (int y = 14; y < 90; ++y)
        for (int x = 10; x < W - 10; ++x)
            if ((x + (y / 5 % 2) * 3) % 6 == 0 || y % 5 == 0) img.set(x, y, pal::Earth);
    // Back and side walls seen from above.
    auto walk = [&](int x, int y, int w, int h) {
        fillRect(img, x, y, w, h, pal::Ink);
        fillRect(img, x + 1, y + 1, w - 2, h - 2, pal::Stone);
        for (int k = 0; k < std::max(w, h); k += 5)
            w > h ? fillRect(img, x + k, y + 1, 3, 2, pal::StoneLight) : fillRect(img, x + 1, y + k, 2, 3, pal::StoneLight);
    };
    walk(6, 8, W - 12, 9);
    walk(6, 8, 9, 82);
    walk(W - 15, 8, 9, 82);
    // The keep with its gable roof, front face and windows.
    fillPolygon(img, {{37.5f, 49}, {45.5f, 20}, {94.5f, 20}, {102.5f, 49}}, pal::Ink);
    fillPolygon(img, {{39, 48}, {46, 21}, {94, 21}, {101, 48}}, pal::Roof);
    fillPolygon(img, {{46, 21}, {94, 21}, {90, 30}, {50, 30}}, pal::RoofLight);
    for (int x = 44; x < 98; x += 5) line(img, x, 31, x - 2, 47, pal::RoofDark);
    stoneFace(img, 39, 48, 62, 25);
    frameRect(img, 38, 47, 64, 27, pal::Ink);
    for (int wx : {46, 60, 74, 88}) {
        fillRect(img, wx, 52, 6, 8, pal::Ink);
        fillRect(img, wx + 1, 53, 4, 6, pal::GoldLight);
        fillRect(img, wx + 1, 56, 4, 1, pal::Gold);
    }
    fillRect(img, 66, 62, 8, 11, pal::WoodDark);  // its door
    line(img, 70, 20, 70, 8, pal::Ink);
    fillPolygon(img, {{71, 8}, {82, 11}, {71, 14}}, pal::Robe);
    fillRect(img, 72, 10, 3, 1, pal::GoldLight);
    // Front wall: battlements, then the stone face down to the castle's foot,
    // and the gate where the hero walks in.
    fillRect(img, 0, 82, W, 6, pal::Ink);
    for (int x = 1; x < W - 1; x += 6) fillRect(img, x, 82, 4, 5, pal::StoneLight);
    stoneFace(img, 0, 87, W, H - 87);
    frameRect(img, 0, 86, W, H - 86, pal::Ink);
    const int gate0 = 78, gate1 = 100;
    fillRect(img, gate0 - 2, 88, gate1 - gate0 + 4, H - 88, pal::Ink);
    fillEllipse(img, float(gate0 + gate1) / 2, 93, float(gate1 - gate0) / 2 + 1, 5, pal::Ink);
    fillRect(img, gate0, 93, gate1 - gate0, H - 93, pal::EarthLight);
    fillEllipse(img, float(gate0 + gate1) / 2, 93, float(gate1 - gate0) / 2 - 1, 4, pal::EarthLight);
    fillRect(img, gate0, 90, gate1 - gate0, 4, pal::Black);  // the raised portcullis
    for (int x = gate0 + 1; x < gate1; x += 3) line(img, x, 90, x, 93, pal::StoneDark);
    fillRect(img, gate0 - 1, 94, 3, H - 94, pal::Wood);  // doors swung open
    fillRect(img, gate1 - 2, 94, 3, H - 94, pal::Wood);
    // Towers at the four corners.
    roundTower(img, 10, 14, 9);
    roundTower(img, W - 10, 14, 9);
    roundTower(img, 11, 90, 11);
    roundTower(img, W - 11, 90, 11);
    return img;
}

Image paintFrameLeft() { return frameStrip(694, 16, true, 121); }
Image paintFrameTop() { return frameStrip(531, 20, false, 122); }
Image paintFrameBottom() { return frameStrip(808, 15, false, 123); }
Image paintFrameCornerTop() { return framePiece(16, 27); }
Image paintFrameCornerBottom() { return framePiece(28, 16); }

Image paintWallSide() { return wallPiece(570, 23, true); }
Image paintWallEdge() { return wallPiece(1702, 22, false); }

Image paintWallCorner() {
    Image img(32, 32, Clear);
    fillCircle(img, 16, 16, 15.5f, pal::Ink);
    fillCircle(img, 16, 16, 14.5f, pal::StoneLight);
    fillCircle(img, 16, 16, 10, pal::StoneDark);
    fillCircle(img, 16, 16, 9, pal::Stone);
    for (int k = 0; k < 16; k += 2) {
        const float a = float(k) * 0.3927f;
        fillCircle(img, 16 + std::cos(a) * 12.5f, 16 + std::sin(a) * 12.5f, 1.5f, pal::StoneDeep);
    }
    fillRect(img, 13, 13, 6, 6, pal::WoodDark);  // the hatch down into the tower
    frameRect(img, 13, 13, 6, 6, pal::Ink);
    flatten(img, pal::Grass);
    return img;
}

Image paintPanel() {
    // Parchment. The panel stretches this picture to 203 x 741 pixels, so
    // its stains are drawn wide and flat to come out round, and it has no
    // fine grain or dither to turn into streaks.
    constexpr int W = 507, H = 205;
    constexpr float Sx = 203.0f / W, Sy = 741.0f / H;
    Image img(W, H);
    const Argb paper = argb(232, 216, 172), stain = argb(206, 184, 136), edge = argb(160, 120, 72);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const float fx = float(x) / W, fy = float(y) / H;
            const float border = std::min(std::min(fx, 1 - fx) * W * Sx, std::min(fy, 1 - fy) * H * Sy) / 14;  // 1 at 14 px in
            const float blot = fractalNoise(float(x) * Sx, float(y) * Sy, 50, 131);
            Argb c = mix(paper, stain, std::clamp((blot - 0.45f) * 2.5f, 0.0f, 1.0f));
            if (border < 1) c = mix(edge, c, border);
            img.set(x, y, c);
        }
    return img;
}

namespace {

// A wizard's hat with a gold band and star, on a clear square.
Image hatIcon(int size) {
    const float s = float(size) / 32;
    Image img(size, size, Clear);
    fillPolygon(img, {{7 * s, 24 * s}, {19 * s, 2 * s}, {24 * s, 9 * s}, {21 * s, 11 * s}, {25 * s, 24 * s}}, pal::Robe);
    fillPolygon(img, {{19 * s, 2 * s}, {24 * s, 9 * s}, {21 * s, 11 * s}, {25 * s, 24 * s}, {20 * s, 24 * s}}, pal::RobeDark);
    fillRect(img, int(8 * s), int(19 * s), int(17 * s), std::max(1, int(3 * s)), pal::Gold);
    fillEllipse(img, 16 * s, 25 * s, 15 * s, 4 * s, pal::RobeDark);
    fillEllipse(img, 16 * s, 24.5f * s, 12 * s, 2.5f * s, pal::RobeLight);
    fillCircle(img, 14 * s, 14 * s, std::max(1.0f, 2 * s), pal::GoldLight);
    outline(img, pal::Ink);
    return img;
}

}  // namespace

Image paintIcon() { return hatIcon(32); }
Image paintIconSmall() { return hatIcon(16); }

Image paintCursor() {
    Image img(32, 32, Clear);
    fillPolygon(img, {{1, 1}, {1, 20}, {6, 15.5f}, {10, 24}, {13.5f, 22.5f}, {9.5f, 14}, {16, 14}}, pal::Gold);
    fillPolygon(img, {{1, 1}, {1, 20}, {3, 18}, {3, 5}}, pal::GoldLight);
    fillPolygon(img, {{6, 15.5f}, {10, 24}, {13.5f, 22.5f}, {9.5f, 14}}, pal::GoldDark);
    outline(img, pal::Ink);
    img.set(1, 1, pal::GoldLight);
    return img;
}

forms::Picture humansCastle() { return shared<paintHumansCastle>(); }
forms::Picture frameLeft() { return shared<paintFrameLeft>(); }
forms::Picture frameTop() { return shared<paintFrameTop>(); }
forms::Picture frameBottom() { return shared<paintFrameBottom>(); }
forms::Picture frameCornerTop() { return shared<paintFrameCornerTop>(); }
forms::Picture frameCornerBottom() { return shared<paintFrameCornerBottom>(); }
forms::Picture wallSide() { return shared<paintWallSide>(); }
forms::Picture wallEdge() { return shared<paintWallEdge>(); }
forms::Picture wallCorner() { return shared<paintWallCorner>(); }
forms::Picture panel() { return shared<paintPanel>(); }
forms::Picture icon() { return shared<paintIcon>(); }
forms::Picture iconSmall() { return shared<paintIconSmall>(); }
forms::Picture cursor() { return shared<paintCursor>(); }

}  // namespace torvask::art
