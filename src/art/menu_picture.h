#pragma once
// The main menu's picture: the hero on a cliff at dusk, looking over the
// river valley between the humans' castle and the monsters' castle.
#include "platform/image.h"

namespace torvask::art {

// 950 x 599; the menu's box shows its top-left 937 x 537. Kept while the
// menu holds it.
constexpr int MenuPictureWidth = 950, MenuPictureHeight = 599;
forms::Image paintMenuPicture();
forms::Picture menuPicture();

}  // namespace torvask::art
