#pragma once
// Модуль3: saves the desktop's size into the hero record, switches the display
// to the game's 1024 x 768 and back to the saved size when the player quits.
#include <cstdint>

#include "platform/form.h"

namespace torvask {

// Switches the display to width x height pixels; a refusal is ignored.
void SetDisplayMode(float width, float height);
// Stores the desktop size into pic.ras1 and pic.ras2, once a run.
void SaveScreenMode();
void SetGameScreenMode();
// Puts the saved size back; does nothing if the saved captions do not read.
void RestoreScreenMode();
// Every load handler calls it with its window's handle and True; it does nothing.
void FormWindowHook(std::uintptr_t& hWnd, bool& flag);
// The same for a window, as the load handlers call it.
void FormWindowHook(const forms::Form& form);

}  // namespace torvask
