#pragma once
// Whether a window manager looks after the display's windows. Without one
// (a bare X server such as Xvfb) a full-screen request is never answered and
// SDL waits a tenth of a second for the answer; a borderless window as large
// as the desktop then is the full screen already.
struct SDL_Window;

namespace forms {

bool windowManagerRuns(SDL_Window* window);

}  // namespace forms
