#pragma once
// Writes painted pictures as PNG files under test-output/art/ for people to
// look at.
#include <SDL_image.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/image.h"

namespace artpreview {

inline void save(const forms::Image& image, const std::string& name) {
    const auto dir = std::filesystem::path(TORVASK_TEST_OUTPUT_DIR) / "art";
    std::filesystem::create_directories(dir);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.pixels.data()), image.width,
                                                              image.height, 32, image.width * 4, SDL_PIXELFORMAT_ARGB8888);
    const int result = surface ? IMG_SavePNG(surface, (dir / (name + ".png")).string().c_str()) : -1;
    SDL_FreeSurface(surface);
    if (result != 0) throw std::runtime_error("cannot write " + name + ".png: " + SDL_GetError());
}

}  // namespace artpreview
