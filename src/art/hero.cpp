/*
 * Paints the hero: his walking figure, drawn from rows of letters in four facings with two step
 * frames each, and five head-and-shoulders portraits built from shapes. Each letter in a row picks
 * its colour by its place in kChars and kColours; paintFigure draws the rows, inks their outline
 * and mirrors the right-facing rows to get the left-facing ones. paintHeroSprite sets a figure on
 * a ground colour with a shadow. paintPortrait places every shape at fractions of the picture's
 * width and height, so one layout serves all five sizes. heroSprite and heroPortrait paint all
 * their pictures on their first call, keep them in function-local arrays and return the one asked
 * for, throwing std::invalid_argument on a frame other than 1 or 2 or a portrait outside 1 to 5.
 */
#include "art/hero.h"

#include <array>
#include <stdexcept>
#include <string_view>

#include "art/paint.h"

namespace torvask::art {

namespace {

using Rows = std::array<std::string_view, HeroHeight>;

// k ink, H h j hat, G g y gold, n hair, s S skin, e eye, R r q robe,
// C c cape, B belt, b boots, W staff, o O orb.
constexpr std::string_view kChars = "kHhjGgynsSeRrqCcBbWoO";
// Colour i belongs to letter i of kChars, so both lists must keep the same order and length, 21
// entries; several letters share a colour, such as k and e (ink) or h and r (robe).
constexpr Argb kColours[] = {
    pal::Ink,      pal::RobeDark, pal::Robe,     pal::RobeLight, pal::GoldDark, pal::Gold,     pal::GoldLight,
    pal::Wood,     pal::Skin,     pal::SkinShade, pal::Ink,      pal::RobeDark, pal::Robe,     pal::RobeLight,
    pal::CapeDark, pal::Cape,     pal::WoodDark, pal::WoodDark,  pal::Wood,     pal::Spark,    pal::SparkDeep,
};

// The body from the hat down to the robe's hem; the legs and the cape's hem
// are what the two frames of a step change.
constexpr Rows kDown1 = {
    ".........................", "............j............", "...........hj............",
    "...........hhj...........", "..........hhhj...........", "..........hhhhj..........",
    ".........Hhhyhhj.........", ".........Hhyyyhj.........", "..o.....HHhhyhhhj........",
    ".oOo....GGggggggg........", "..o..HHhhhhhhhhhhhHH.....", "..W...HHHnsssssnHHH......",
    "..W......nsesesn.........", "..W......nsssssn.........", "..W.......SsssS..........",
    "..W....cCrrgggrrCc.......", "..W...cCrrrqgqrrrCc......", "..W..cCRrrrqgqrrrRCc.....",
    "..W..cCRrrrqgqrrrRCc.....", "..WcCRRrrrqgqrrrRRCc.....", "..ssSsRBBBBGBBBBRsCc.....",
    "..WcCSRrrrqqqrrrRSCc.....", "..WcCCRrrrqqqrrrRCCc.....", "..WcCRRrrrqqqrrrRRCCc....",
    "..WCCRrrrrqqqrrrrRCCc....", "..WCRRrrrrqqqrrrrRRCc....", "..WCRRRRRRRRRRRRRRRCC....",
    "..W......bbb..bbb........", "..W......bbb..bbb........", "..W......bbb..bbb........",
    "..W.....bbbb..bbb........", "........bbbb.............", ".........................",
    ".........................",
};
// This matches kDown1 except at the hem and feet: the cape's hem swings out to the right, and the
// right foot steps down where kDown1 lowers the left.
constexpr Rows kDown2 = {
    ".........................", "............j............", "...........hj............",
    "...........hhj...........", "..........hhhj...........", "..........hhhhj..........",
    ".........Hhhyhhj.........", ".........Hhyyyhj.........", "..o.....HHhhyhhhj........",
    ".oOo....GGggggggg........", "..o..HHhhhhhhhhhhhHH.....", "..W...HHHnsssssnHHH......",
    "..W......nsesesn.........", "..W......nsssssn.........", "..W.......SsssS..........",
    "..W....cCrrgggrrCc.......", "..W...cCrrrqgqrrrCc......", "..W..cCRrrrqgqrrrRCc.....",
    "..W..cCRrrrqgqrrrRCc.....", "..WcCRRrrrqgqrrrRRCc.....", "..ssSsRBBBBGBBBBRsCc.....",
    "..WcCSRrrrqqqrrrRSCc.....", "..WcCCRrrrqqqrrrRCCc.....", "..WcCRRrrrqqqrrrRRCCc....",
    "..WcCRrrrrqqqrrrrRCCc....", "..WcCRrrrrqqqrrrrRRCCc...", "..W.CRRRRRRRRRRRRRRRCCc..",
    "..W......bbb..bbb........", "..W......bbb..bbb........", "..W......bbb..bbb........",
    "..W......bbb..bbbb.......", "..............bbbb.......", ".........................",
    ".........................",
};
// From behind: hair (n) where the face was, the cape over the robe, and the staff and orb on the
// picture's right.
constexpr Rows kUp1 = {
    ".........................", "............j............", "............jh...........",
    "...........jhh...........", "...........jhhh..........", "..........jhhhh..........",
    "..........jhhhhH.........", ".........jhhhhhH.........", ".........jhhhhhHH.....o..",
    "........gggggggGG....oOo.", ".....HHhhhhhhhhhhhHH..o..", "......HHHnnnnnnnHHH...W..",
    ".........nnnnnnn......W..", ".........nnnnnnn......W..", "..........nnnnn.......W..",
    ".......ccccccccccc....W..", "......ccccccccccccc...W..", ".....RccccCcccCccccR..W..",
    ".....RccccCcccCccccR..W..", ".....RcccCcccccCcccRR.W..", ".....ScccCcccccCcccRsss..",
    "....cccccCcccccCccccc.W..", "....ccccCccccccCCcccc.W..", "...cccccCccccccCccccc.W..",
    "...ccccCccccccCcccccc.W..", "...cccCccccccccCccccc.W..", "...CCCCCCCCCCCCCCCCCC.W..",
    ".........bbb..bbb.....W..", ".........bbb..bbb.....W..", ".........bbb..bbb.....W..",
    "........bbbb..bbb.....W..", "........bbbb.............", ".........................",
    ".........................",
};
// The second step from behind: the cape's folds shift, its hem swings left, and the other foot is
// lowered.
constexpr Rows kUp2 = {
    ".........................", "............j............", "............jh...........",
    "...........jhh...........", "...........jhhh..........", "..........jhhhh..........",
    "..........jhhhhH.........", ".........jhhhhhH.........", ".........jhhhhhHH.....o..",
    "........gggggggGG....oOo.", ".....HHhhhhhhhhhhhHH..o..", "......HHHnnnnnnnHHH...W..",
    ".........nnnnnnn......W..", ".........nnnnnnn......W..", "..........nnnnn.......W..",
    ".......ccccccccccc....W..", "......ccccccccccccc...W..", ".....RcccCcccccCcccR..W..",
    ".....RcccCcccccCcccR..W..", ".....RccCcccccccCccRR.W..", ".....SccCcccccccCccRsss..",
    "....ccccCcccccccCcccc.W..", "....cccCcccccccccCccc.W..", "...ccccCccccccccCcccc.W..",
    "..cccccCcccccccCccccc.W..", "..ccccCcccccccccCcccc.W..", "..CCCCCCCCCCCCCCCCCC..W..",
    ".........bbb..bbb.....W..", ".........bbb..bbb.....W..", ".........bbb..bbb.....W..",
    ".........bbb..bbbb....W..", "..............bbbb.......", ".........................",
    ".........................",
};
// In profile facing right, with one eye (e) and the legs spread in stride.
constexpr Rows kRight1 = {
    ".........................", ".......j.................", ".......hj................",
    "........hj...............", "........hhj..............", ".........hhj.............",
    ".........hhhj............", "........Hhhyhj...........", "........Hhyyyhj......o...",
    "........GGgggggg....oOo..", "......HHhhhhhhhhhhH..o...", ".......HHnnnssssHH...W...",
    ".........nnnssess....W...", ".........nnnsssssS...W...", "..........nnSsss.....W...",
    "........ccrrgrrr.....W...", ".......cCrrrgqrr.....W...", "......ccCRrrgqrrR....W...",
    ".....cccCRrrgqrRR....W...", ".....cccCRrrgqrRRRR..W...", "....ccccCRBBGBBRRRRsss...",
    "....ccccCRrrqqrrr...sW...", "...cccccCRrrqqrrr....W...", "...ccccCRRrrqqrrrr...W...",
    "..ccccCCRrrrqqrrrr...W...", "..cccCCRRrrrqqrrrrR..W...", "..CCCC.RRRRRRRRRRRR..W...",
    ".........bbb..bbb....W...", "........bbb....bbb...W...", ".......bbb......bbb..W...",
    "......bbbb......bbbb.W...", "......bbb........bbb.....", ".........................",
    ".........................",
};
// The legs are together under the body, and the cape streams back to the left.
constexpr Rows kRight2 = {
    ".........................", ".......j.................", ".......hj................",
    "........hj...............", "........hhj..............", ".........hhj.............",
    ".........hhhj............", "........Hhhyhj...........", "........Hhyyyhj......o...",
    "........GGgggggg....oOo..", "......HHhhhhhhhhhhH..o...", ".......HHnnnssssHH...W...",
    ".........nnnssess....W...", ".........nnnsssssS...W...", "..........nnSsss.....W...",
    "........ccrrgrrr.....W...", ".......cCrrrgqrr.....W...", "......ccCRrrgqrrR....W...",
    ".....cccCRrrgqrRR....W...", "....ccccCRrrgqrRRRR..W...", "...cccccCRBBGBBRRRRsss...",
    "..ccccccCRrrqqrrr...sW...", ".cccccc.CRrrqqrrr....W...", ".ccccc..RRrrqqrrrr...W...",
    ".CCcc...RrrrqqrrrR...W...", "........RrrrqqrrrR...W...", ".......RRRRRRRRRRR...W...",
    "..........bbb.bbb....W...", "..........bbb.bbb....W...", "..........bbb.bbb....W...",
    ".........bbbb.bbbb...W...", ".........bbbb.bbbb.......", ".........................",
    ".........................",
};

// Every row of all six figures must be HeroWidth characters; the array type already fixes the
// number of rows at HeroHeight.
static_assert(rowsHaveWidth(kDown1, HeroWidth) && rowsHaveWidth(kDown2, HeroWidth) && rowsHaveWidth(kUp1, HeroWidth) &&
              rowsHaveWidth(kUp2, HeroWidth) && rowsHaveWidth(kRight1, HeroWidth) && rowsHaveWidth(kRight2, HeroWidth));

Image paintFigure(const Rows& rows, bool mirror) {
    // A Clear canvas lets outline find the figure's edge and lets the sprite's ground show round
    // it.
    Image figure(HeroWidth, HeroHeight, Clear);
    drawRows(figure, 0, 0, rows, Key{kChars, kColours});
    outline(figure, pal::Ink);
    // Mirroring comes after the outline, so the left-facing figure keeps the same inked edge,
    // flipped.
    return mirror ? mirrored(figure) : figure;
}

// A head-and-shoulders picture of the hero in the light of one of his spells.
Image paintPortrait(int w, int h, Argb glow, std::uint32_t seed) {
    Image back(w, h);
    // The ground runs from night sky at the top to 60% of the way towards the spell's colour at
    // the bottom.
    verticalGradient(back, 0, 0, w, h, pal::SkyNight, mix(pal::SkyNight, glow, 0.6f));
    Rng rng(seed);
    // There is one glow speck per 40 pixels, blended at 0.3 to 0.9; 53 x 47 gives 2491 / 40 = 62
    // specks, and the seed makes each portrait's specks differ while repeating on every call.
    for (int i = 0; i < w * h / 40; ++i) blend(back, rng.range(0, w - 1), rng.range(0, h - 1), glow, rng.range(0.3f, 0.9f));

    const float W = float(w), H = float(h);
    // The figure has its own clear layer, so outline rings only the figure and not the specks.
    Image figure(w, h, Clear);
    // Cape, robe and collar.
    fillPolygon(figure, {{0.08f * W, H}, {0.2f * W, 0.74f * H}, {0.8f * W, 0.74f * H}, {0.92f * W, H}}, pal::Cape);
    fillPolygon(figure, {{0.2f * W, H}, {0.3f * W, 0.78f * H}, {0.7f * W, 0.78f * H}, {0.8f * W, H}}, pal::Robe);
    fillPolygon(figure, {{0.44f * W, 0.78f * H}, {0.5f * W, 0.9f * H}, {0.56f * W, 0.78f * H}}, pal::Gold);
    fillRect(figure, int(0.49f * W), int(0.9f * H), std::max(1, int(0.03f * W)), h, pal::Gold);
    // Hair, face and eyes.
    fillEllipse(figure, 0.5f * W, 0.52f * H, 0.2f * W, 0.22f * H, pal::Wood);
    fillEllipse(figure, 0.5f * W, 0.56f * H, 0.15f * W, 0.2f * H, pal::Skin);
    fillEllipse(figure, 0.56f * W, 0.6f * H, 0.08f * W, 0.13f * H, pal::SkinShade);
    fillEllipse(figure, 0.5f * W, 0.56f * H, 0.13f * W, 0.17f * H, pal::Skin);
    for (float ex : {0.43f, 0.57f}) {
        // Each eye is a 2 x 2 white with its right column inked as the pupil.
        fillRect(figure, int(ex * W) - 1, int(0.52f * H), 2, 2, pal::White);
        fillRect(figure, int(ex * W), int(0.52f * H), 1, 2, pal::Ink);
    }
    // The mouth is a single skin-shade line.
    fillRect(figure, int(0.46f * W), int(0.66f * H), int(0.08f * W) + 1, 1, pal::SkinShade);
    // Hat: cone, band with its star, brim.
    fillPolygon(figure, {{0.3f * W, 0.4f * H}, {0.62f * W, 0.03f * H}, {0.72f * W, 0.4f * H}}, pal::Robe);
    fillPolygon(figure, {{0.56f * W, 0.14f * H}, {0.62f * W, 0.03f * H}, {0.72f * W, 0.4f * H}, {0.63f * W, 0.4f * H}}, pal::RobeLight);
    fillRect(figure, int(0.31f * W), int(0.33f * H), int(0.41f * W), std::max(2, int(0.05f * H)), pal::Gold);
    fillEllipse(figure, 0.5f * W, 0.42f * H, 0.36f * W, 0.06f * H, pal::RobeDark);
    fillEllipse(figure, 0.52f * W, 0.25f * H, 0.04f * W, 0.04f * H, pal::GoldLight);
    // The spell in his hand.
    fillEllipse(figure, 0.82f * W, 0.78f * H, 0.1f * W, 0.1f * W, glow);
    fillEllipse(figure, 0.8f * W, 0.76f * H, 0.04f * W, 0.04f * W, pal::White);
    outline(figure, pal::Ink);

    blit(back, figure, 0, 0);
    return back;
}

}  // namespace

Image paintHeroFigure(Facing facing, int frame) {
    // Only frames 1 and 2 exist; anything else throws before a figure is chosen.
    if (frame != 1 && frame != 2) throw std::invalid_argument("hero frame must be 1 or 2");
    const bool second = frame == 2;
    switch (facing) {
        case Facing::Up: return paintFigure(second ? kUp2 : kUp1, false);
        case Facing::Down: return paintFigure(second ? kDown2 : kDown1, false);
        // Left has no rows of its own: it uses the right-facing rows, mirrored.
        case Facing::Left: return paintFigure(second ? kRight2 : kRight1, true);
        case Facing::Right: return paintFigure(second ? kRight2 : kRight1, false);
    }
    // This is reached only with a Facing value outside the four cases.
    throw std::invalid_argument("unknown facing");
}

Image paintHeroSprite(Facing facing, int frame, Argb ground) {
    const Image figure = paintHeroFigure(facing, frame);
    // The ground he stands on, with his shadow at his feet.
    Image sprite(HeroWidth, HeroHeight, ground);
    // The 8 x 2 shadow is centred across the 25 px width at y 31.5, under the boots, in the ground
    // colour darkened by 0.25.
    fillEllipse(sprite, 12.5f, 31.5f, 8.0f, 2.0f, darker(ground, 0.25f));
    blit(sprite, figure, 0, 0);
    return sprite;
}

Image paintHeroPortrait(int n) {
    switch (n) {
        // Each portrait has its own size and glow colour, and its seed n keeps its specks apart
        // from the others'.
        case 1: return paintPortrait(53, 47, pal::Heal, 1);
        case 2: return paintPortrait(50, 44, pal::Spark, 2);
        case 3: return paintPortrait(53, 47, pal::Ember, 3);
        case 4: return paintPortrait(52, 43, pal::WaterLight, 4);
        case 5: return paintPortrait(52, 43, pal::MonsterLight, 5);
    }
    throw std::invalid_argument("hero portrait must be 1 to 5");
}

forms::Picture heroSprite(Facing facing, int frame) {
    // The lambda runs once, on the first call, and C++ makes that initialization thread-safe. Slot
    // i holds Facing(i / 2) in frame i % 2 + 1, so facing value f in frame k is found at f * 2 + k
    // - 1; for example, facing value 1 in frame 2 is slot 3, built with i = 3.
    static const auto sprites = [] {
        std::array<forms::Picture, 8> all;
        for (int i = 0; i < 8; ++i) all[std::size_t(i)] = forms::Picture(paintHeroSprite(Facing(i / 2), i % 2 + 1));
        return all;
    }();
    // The frame is checked before it is used as an index.
    if (frame != 1 && frame != 2) throw std::invalid_argument("hero frame must be 1 or 2");
    return sprites[std::size_t(facing) * 2 + std::size_t(frame - 1)];
}

forms::Picture heroPortrait(int n) {
    // Slot i holds portrait i + 1, so portrait n is read from slot n - 1.
    static const auto portraits = [] {
        std::array<forms::Picture, 5> all;
        for (int i = 0; i < 5; ++i) all[std::size_t(i)] = forms::Picture(paintHeroPortrait(i + 1));
        return all;
    }();
    if (n < 1 || n > 5) throw std::invalid_argument("hero portrait must be 1 to 5");
    return portraits[std::size_t(n - 1)];
}

}  // namespace torvask::art
