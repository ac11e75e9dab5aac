#pragma once
// The monster that stands on the map: the picture file "Images\mob1.bmp",
// which every one of the ten map monsters shows.
#include "platform/image.h"

namespace torvask::art {

// A horned imp on the map's grass, 25 x 41.
forms::Image paintMapMonster();

}  // namespace torvask::art
