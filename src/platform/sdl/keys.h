#pragma once
// SDL's keys as the toolkit's virtual-key codes.
#include <SDL_scancode.h>

namespace forms {

// The virtual-key code of a key, by its place on the keyboard (so the
// Russian layout gives the same letters); the numeric keypad gives digits
// with Num Lock on and the cursor keys without. 0 for a key with no code.
int virtualKey(SDL_Scancode scancode, bool numLock);

}  // namespace forms
