#pragma once
// The hero: eight walking pictures (two frames for each way he faces) and
// five portraits, painted once and shared.
#include "art/paint.h"

namespace torvask::art {

enum class Facing { Up, Down, Left, Right };

constexpr int HeroWidth = 25, HeroHeight = 34;

// Walking picture, 25 x 34; frame is 1 or 2.
forms::Picture heroSprite(Facing facing, int frame);

// Portraits md1 to md5 (n = 1..5): 53 x 47, 50 x 44, 53 x 47, 52 x 43, 52 x 43.
forms::Picture heroPortrait(int n);

// The hero alone on a clear image (alpha 0 round him).
forms::Image paintHeroFigure(Facing facing, int frame);
// The walking pictures painted afresh on every call, standing on `ground`.
forms::Image paintHeroSprite(Facing facing, int frame, Argb ground = pal::Grass);
forms::Image paintHeroPortrait(int n);

}  // namespace torvask::art
