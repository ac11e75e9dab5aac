#include "art/battle_window.h"

#include <cmath>

#include "art/battle_pictures.h"
#include "art/hero.h"
#include "art/monster.h"
#include "world/painted_places.h"

namespace torvask::art {

namespace {

constexpr int PanelWidth = 461, PanelHeight = 54;
namespace at = battle_places;
using forms::TwipsRect;

// The panel is stretched over its control's place in the battle's background
// box; these give the panel's pixel under a place of the layout, so the wells
// and frames lie under the controls that use them.
int panelX(float twips) { return int(std::lround((twips - at::Image2.left) * float(PanelWidth) / at::Image2.width)); }
int panelY(float twips) { return int(std::lround((twips - at::Image2.top) * float(PanelHeight) / at::Image2.height)); }

// A rectangle of the layout in twips, as the panel's pixels.
struct Area {
    int x, y, w, h;
};
Area panelArea(const TwipsRect& r) {
    const int x = panelX(r.left), y = panelY(r.top);
    return {x, y, panelX(r.right()) - x, panelY(r.bottom()) - y};
}
// A caption over a number: from the caption's top to the number's bottom.
Area captionOver(const TwipsRect& caption, const TwipsRect& number) {
    return panelArea({number.left, caption.top, number.width, number.bottom() - caption.top});
}

// Dark carved stone, the panel's ground.
constexpr Argb kStone[4] = {argb(18, 16, 26), argb(28, 25, 38), pal::SlateDark, argb(50, 45, 68)};
constexpr Argb kWell = argb(10, 8, 14);

void stone(Image& img, int x0, int y0, int w, int h, std::uint32_t seed) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) img.set(x, y, fourTones(kStone, fractalNoise(float(x), float(y), 9, seed), x, y));
}

// A sunken well with a rim: dark inside, lit along its bottom and right edges.
void well(Image& img, const Area& a, Argb rim) {
    frameRect(img, a.x - 2, a.y - 2, a.w + 4, a.h + 4, pal::Ink);
    frameRect(img, a.x - 1, a.y - 1, a.w + 2, a.h + 2, rim);
    fillRect(img, a.x, a.y, a.w, a.h, kWell);
    fillRect(img, a.x - 1, a.y + a.h, a.w + 2, 1, mix(rim, pal::White, 0.3f));
    fillRect(img, a.x + a.w, a.y - 1, 1, a.h + 2, mix(rim, pal::White, 0.3f));
}

// A raised plate the red labels stand on.
void plate(Image& img, int x, int y, int w, int h) {
    fillRect(img, x, y, w, h, argb(14, 12, 20));
    frameRect(img, x, y, w, h, pal::GoldDark);
    fillRect(img, x + 1, y, w - 2, 1, pal::Gold);
}

// A rune carved in gold: a stem with strokes that the seed chooses.
void rune(Image& img, int x, int y, Rng& rng) {
    const Argb c = pal::GoldDark;
    line(img, x + 2, y, x + 2, y + 8, c);
    switch (rng.range(0, 3)) {
        case 0: line(img, x + 2, y, x + 5, y + 3, c); line(img, x + 2, y + 3, x + 5, y + 6, c); break;
        case 1: line(img, x, y + 2, x + 4, y + 6, c); line(img, x + 4, y + 2, x, y + 6, c); break;
        case 2: line(img, x + 2, y + 4, x + 5, y, c); line(img, x + 2, y + 4, x, y + 1, c); break;
        default: line(img, x + 2, y + 2, x + 5, y + 4, c); line(img, x + 5, y + 4, x + 2, y + 6, c); break;
    }
    img.set(x + 2, y, pal::Gold);
}

}  // namespace

Image paintBattlePanel() {
    Image img(PanelWidth, PanelHeight);
    stone(img, 0, 0, PanelWidth, PanelHeight, 301);
    // A gold trim round the whole panel.
    frameRect(img, 0, 0, PanelWidth, PanelHeight, pal::Ink);
    frameRect(img, 1, 1, PanelWidth - 2, PanelHeight - 2, pal::GoldDark);
    fillRect(img, 2, 1, PanelWidth - 4, 1, pal::Gold);

    // The hero's side: his portrait inside the shield's frame, his level
    // beside it, his health under it.
    constexpr float inset = 45;
    const Area portrait = panelArea({at::Shape4.left + inset, at::Shape4.top + inset, at::Shape4.width - 2 * inset,
                                     at::Shape4.height - 2 * inset});
    well(img, portrait, pal::GoldDark);
    blit(img, resized(paintHeroPortrait(1), portrait.w, portrait.h), portrait.x, portrait.y);
    const Area level = panelArea(at::lvl);
    plate(img, level.x - 1, level.y, level.w + 2, level.h + 2);
    const Area lives = captionOver(at::Label1, at::Label3);
    plate(img, lives.x - 2, lives.y - 1, lives.w + 4, lives.h + 2);

    // The well behind the log.
    well(img, panelArea(at::List1), pal::SlateLight);

    // The five slots under the log, each a well with a gold rim.
    for (const TwipsRect& slot : {at::Shape1, at::Shape2, at::Shape3, at::Shape6, at::Shape7})
        well(img, panelArea(slot), pal::Gold);

    // Runes carved along the rest of the row, up to the monster's level.
    Rng rng(302);
    const int runesFrom = panelX(at::Shape7.right()) + 6, runesTo = panelX(at::moblvl.left) - 8;
    const int row = panelY(at::Shape7.top);
    for (int x = runesFrom; x + 6 < runesTo; x += 9) rune(img, x, row + 8, rng);
    fillRect(img, runesFrom - 2, row + 4, runesTo - runesFrom + 2, 1, pal::GoldDark);
    fillRect(img, runesFrom - 2, row + 20, runesTo - runesFrom + 2, 1, pal::GoldDark);

    // The monster's side: its level, the frame its portrait fills, its health.
    const Area mobLevel = panelArea(at::moblvl);
    plate(img, mobLevel.x - 1, mobLevel.y, mobLevel.w + 2, mobLevel.h + 1);
    well(img, panelArea(at::Image7), pal::Blood);
    const Area mobLives = captionOver(at::Label2, at::Label4);
    plate(img, mobLives.x - 1, mobLives.y - 1, mobLives.w + 2, mobLives.h + 2);
    return img;
}

Image paintBattleMonster() {
    // The figure's rows 3 to 36, from the horns to the feet.
    Image picture(25, 34, ArenaFloor);
    fillEllipse(picture, 12.5f, 32.5f, 9, 2, darker(ArenaFloor, 0.35f));
    blit(picture, paintMonsterFigure(), 0, -3);
    return picture;
}

Image paintMonsterPortrait() {
    // The figure's rows 3 to 16, from the horns to the chin, in a red glow.
    Image picture(25, 14, argb(10, 8, 14));
    glow(picture, 12.5f, 8, 12, 7, pal::Blood, 0.5f, 0.5f);
    blit(picture, paintMonsterFigure(), 0, -3);
    return picture;
}

Image paintMonsterFireball() {
    Image img(15, 15, ArenaFloor);
    glowBall(img, 7.5f, 7.5f, 4.6f, pal::Blood, pal::Ember);
    return img;
}

forms::Picture battlePanel() { return shared<paintBattlePanel>(); }
forms::Picture battleMonster() { return shared<paintBattleMonster>(); }
forms::Picture monsterPortrait() { return shared<paintMonsterPortrait>(); }
forms::Picture monsterFireball() { return shared<paintMonsterFireball>(); }

}  // namespace torvask::art
