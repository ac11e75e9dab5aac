#pragma once
// Render tests: draw windows with the software renderer and keep the result
// as a PNG under test-output/ for people to look at.
#include <SDL_image.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/fonts.h"
#include "platform/painter.h"
#include "platform/runtime.h"

namespace render {

// Writes an image as a PNG file, making its folder.
inline void savePng(const forms::Image& image, const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.pixels.data()), image.width,
                                                              image.height, 32, image.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) throw std::runtime_error(SDL_GetError());
    int status = IMG_SavePNG(surface, path.string().c_str());
    SDL_FreeSurface(surface);
    if (status != 0) throw std::runtime_error(IMG_GetError());
}

// test-output/<name>.png
inline std::filesystem::path outputPath(const std::string& name) {
    return std::filesystem::path(TORVASK_TEST_OUTPUT_DIR) / (name + ".png");
}

// The whole screen, painted with the painter's shortcuts on or off.
inline forms::Image paintedScreen(forms::Runtime& runtime, bool shortcuts) {
    forms::SoftwareScreen screen(runtime.displayMode().width, runtime.displayMode().height);
    screen.painter().shortcuts = shortcuts;
    screen.painter().paintScreen(runtime);
    return screen.pixels();
}

// A pixel's colour without its alpha, as 0xRRGGBB.
inline forms::Color rgbAt(const forms::Image& image, int x, int y) { return image.at(x, y) & 0xFFFFFFu; }

// How many pixels of a rectangle have a colour.
inline int countColor(const forms::Image& image, const forms::PixelRect& r, forms::Color color) {
    int count = 0;
    for (int y = std::max(0, r.y); y < std::min(image.height, r.y + r.h); ++y)
        for (int x = std::max(0, r.x); x < std::min(image.width, r.x + r.w); ++x)
            if (rgbAt(image, x, y) == color) ++count;
    return count;
}

// How many pixels of a rectangle have any other colour (text is smoothed, so
// its pixels are counted against the background behind it).
inline int countOther(const forms::Image& image, const forms::PixelRect& r, forms::Color background) {
    int inside = std::max(0, std::min(image.width, r.x + r.w) - std::max(0, r.x)) *
                 std::max(0, std::min(image.height, r.y + r.h) - std::max(0, r.y));
    return inside - countColor(image, r, background);
}

}  // namespace render
