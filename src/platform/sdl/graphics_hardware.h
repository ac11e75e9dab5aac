#pragma once
// Whether the display has graphics hardware to scale a texture with, asked
// without loading OpenGL: a render node this process may open, and on X a
// server that hands one out (a virtual server such as Xvfb does not).
struct SDL_Window;

namespace forms {

bool graphicsHardware(SDL_Window* window);

}  // namespace forms
