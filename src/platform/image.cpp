#include "platform/image.h"

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/errors.h"

namespace forms {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

[[noreturn]] void invalidPicture(const std::string& path) {
    throw RuntimeError(err::InvalidPicture, "Invalid picture: '" + path + "'");
}

}  // namespace

Picture LoadPicture(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        throw RuntimeError(err::FileNotFound, "File not found: '" + path + "'");

    SurfacePtr loaded(SDL_LoadBMP(path.c_str()));
    if (!loaded || loaded->w <= 0 || loaded->h <= 0) invalidPicture(path);
    // Palette pictures go through a converted copy; the others convert
    // straight into the image (the map is 34 MB: one copy less counts).
    SurfacePtr converted;
    const SDL_Surface* source = loaded.get();
    if (SDL_ISPIXELFORMAT_INDEXED(loaded->format->format)) {
        converted.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (!converted) invalidPicture(path);
        source = converted.get();
    }
    Image image(source->w, source->h);
    if (SDL_ConvertPixels(source->w, source->h, source->format->format, source->pixels, source->pitch,
                          SDL_PIXELFORMAT_ARGB8888, image.pixels.data(), image.width * 4) != 0)
        invalidPicture(path);
    // A BMP picture is opaque, whatever its alpha bytes say.
    for (auto& p : image.pixels) p |= 0xFF000000u;
    return Picture(std::move(image));
}

void SaveBmp(const Image& image, const std::string& path) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != std::size_t(image.width) * std::size_t(image.height))
        invalidPicture(path);
    SurfacePtr source(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.pixels.data()), image.width,
                                                         image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGB888));
    SurfacePtr bgr(source ? SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_BGR24, 0) : nullptr);
    if (!bgr || SDL_SaveBMP(bgr.get(), path.c_str()) != 0)
        throw RuntimeError(err::PathFileAccess, "Path/File access error: '" + path + "'");
}

}  // namespace forms
