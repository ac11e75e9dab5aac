/*
 * Checks the hero's pictures. For each facing, both walking frames must be 25 by 34 and differ, a
 * second call must return the same shared picture, and that picture must match a fresh paint. Left
 * must mirror right, up and down must differ, and out-of-range frames and portrait numbers must
 * throw. The sprites are opaque, outlined in ink and stand on grass, and the five portraits have
 * their own sizes. Each picture is saved for preview.
 */
#include <gtest/gtest.h>

#include "art/hero.h"
#include "art/paint.h"
#include "preview.h"

using namespace torvask::art;

namespace {

const Facing kFacings[] = {Facing::Up, Facing::Down, Facing::Left, Facing::Right};
// Matched to kFacings by index, for the trace and the saved names such as "hero-u1".
const char* kNames[] = {"u", "d", "l", "r"};

TEST(HeroPictures, WalkingFramesAreDistinctSizedAndRepeatable) {
    for (int f = 0; f < 4; ++f) {
        SCOPED_TRACE(kNames[f]);
        const forms::Picture one = heroSprite(kFacings[f], 1), two = heroSprite(kFacings[f], 2);
        ASSERT_EQ(one.width(), 25);
        ASSERT_EQ(one.height(), 34);
        ASSERT_EQ(two.width(), 25);
        ASSERT_EQ(two.height(), 34);
        EXPECT_NE(one.image().pixels, two.image().pixels) << "a step must change the picture";
        EXPECT_EQ(heroSprite(kFacings[f], 1), one) << "painted once and shared";
        EXPECT_EQ(paintHeroSprite(kFacings[f], 2).pixels, two.image().pixels);
        artpreview::save(one.image(), std::string("hero-") + kNames[f] + "1");
        artpreview::save(two.image(), std::string("hero-") + kNames[f] + "2");
    }
    for (int frame : {1, 2}) {
        EXPECT_EQ(heroSprite(Facing::Left, frame).image().pixels, mirrored(heroSprite(Facing::Right, frame).image()).pixels);
        EXPECT_NE(heroSprite(Facing::Up, frame).image().pixels, heroSprite(Facing::Down, frame).image().pixels);
    }
    EXPECT_THROW(heroSprite(Facing::Up, 0), std::invalid_argument);
    EXPECT_THROW(heroSprite(Facing::Up, 3), std::invalid_argument);
}

TEST(HeroPictures, FiguresStandOnOpaqueGrassWithAnInkOutline) {
    const forms::Image& down = heroSprite(Facing::Down, 1).image();
    int ink = 0;
    for (auto p : down.pixels) {
        // The top byte is the alpha, so every pixel must be fully opaque.
        EXPECT_EQ(p >> 24, 0xFFu);
        ink += p == pal::Ink;
    }
    EXPECT_GT(ink, 60);
    EXPECT_EQ(down.at(0, 0), pal::Grass);
    EXPECT_EQ(down.at(24, 0), pal::Grass);
}

TEST(HeroPictures, PortraitsHaveTheirSizes) {
    // Row n - 1 holds portrait n's width and height; portraits 1 and 3 share 53 by 47, and 4 and 5
    // share 52 by 43.
    const int sizes[5][2] = {{53, 47}, {50, 44}, {53, 47}, {52, 43}, {52, 43}};
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        const forms::Picture p = heroPortrait(n);
        EXPECT_EQ(p.width(), sizes[n - 1][0]);
        EXPECT_EQ(p.height(), sizes[n - 1][1]);
        EXPECT_EQ(paintHeroPortrait(n).pixels, p.image().pixels);
        artpreview::save(p.image(), "md" + std::to_string(n));
    }
    EXPECT_THROW(heroPortrait(0), std::invalid_argument);
    EXPECT_THROW(heroPortrait(6), std::invalid_argument);
}

}  // namespace
