#pragma once
// The monster that stands on the map: the picture file "Images\mob1.bmp",
// which every one of the ten map monsters shows.
#include "platform/image.h"

namespace torvask::art {

// A horned imp on the map's grass, 25 x 41.
forms::Image paintMapMonster();
// The imp alone, outlined, on a clear image of 25 x 41: his horns start on
// row 3, his feet end on row 36, his chin on row 16.
forms::Image paintMonsterFigure();

}  // namespace torvask::art
