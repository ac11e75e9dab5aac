#include "platform/image.h"

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <new>
#include <stdexcept>
#include <system_error>
#include <vector>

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

struct FileDeleter {
    void operator()(SDL_RWops* file) const { SDL_RWclose(file); }
};
using FilePtr = std::unique_ptr<SDL_RWops, FileDeleter>;

// No picture is wider or taller; the game's largest, the world map, is 2734 x 3100.
constexpr std::uint64_t kMaxSide = 16384;
// Nor holds more pixels (8192 x 4096, 128 MB of them): four times the map,
// whatever its file can hold.
constexpr std::uint64_t kMaxPixels = 33554432;
// A run of an RLE picture, two bytes, paints at most 255 pixels.
constexpr std::uint64_t kMaxPixelsPerRleByte = 255 / 2 + 1;

std::uint64_t le(const unsigned char* bytes, int count) {
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[i];
    return value;
}

// Reads a BMP's headers and tells whether the file can hold the picture they
// describe, before anything is allocated for its pixels: sides of at most
// kMaxSide and at most kMaxPixels, uncompressed rows (each padded to 4
// bytes) that all lie in the file, or compressed data that can expand to
// that many pixels. Leaves the
// file where it was.
bool plausibleBmp(SDL_RWops* file) {
    const Sint64 size = SDL_RWsize(file);
    unsigned char head[14 + 40] = {};
    const std::size_t got = SDL_RWread(file, head, 1, sizeof head);
    if (SDL_RWseek(file, 0, RW_SEEK_SET) != 0 || size < 0 || got < 14 + 12) return false;
    if (head[0] != 'B' || head[1] != 'M') return false;
    const std::uint64_t fileSize = std::uint64_t(size);
    const std::uint64_t dataOffset = le(head + 10, 4);
    const std::uint64_t headerSize = le(head + 14, 4);

    std::uint64_t width = 0, height = 0, bitsPerPixel = 0, compression = 0;
    if (headerSize == 12) {  // the oldest header: 16-bit sizes, never compressed
        width = le(head + 18, 2);
        height = le(head + 20, 2);
        bitsPerPixel = le(head + 24, 2);
    } else if (headerSize >= 40 && got == sizeof head) {
        const auto signedWidth = std::int32_t(std::uint32_t(le(head + 18, 4)));
        const auto signedHeight = std::int32_t(std::uint32_t(le(head + 22, 4)));  // negative: rows top-down
        if (signedWidth <= 0 || signedHeight == 0) return false;
        width = std::uint64_t(signedWidth);
        height = signedHeight < 0 ? std::uint64_t(-std::int64_t(signedHeight)) : std::uint64_t(signedHeight);
        bitsPerPixel = le(head + 28, 2);
        compression = le(head + 30, 4);
    } else {
        return false;
    }
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide || width * height > kMaxPixels) return false;
    if (dataOffset > fileSize) return false;
    const std::uint64_t dataBytes = fileSize - dataOffset;

    enum : std::uint64_t { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3 };
    switch (compression) {
        case Rgb:
        case BitFields: {
            if (bitsPerPixel == 0 || bitsPerPixel > 32) return false;
            const std::uint64_t rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
            return rowBytes * height <= dataBytes;
        }
        case Rle8:
        case Rle4:
            if (bitsPerPixel != (compression == Rle8 ? 8u : 4u)) return false;
            return width * height <= dataBytes * kMaxPixelsPerRleByte;
        default:
            return false;  // JPEG or PNG inside, or no BMP compression at all
    }
}

// A plain 24-bit picture, the kind the game's files are, read row by row
// straight into the image: a picture held once while it loads, not twice.
// False, having read nothing, for any other kind.
bool readPlainBmp(SDL_RWops* file, Image& image) {
    unsigned char head[14 + 40] = {};
    if (SDL_RWread(file, head, 1, sizeof head) != sizeof head || SDL_RWseek(file, 0, RW_SEEK_SET) != 0) return false;
    const std::uint64_t headerSize = le(head + 14, 4);
    const auto width = std::int32_t(std::uint32_t(le(head + 18, 4)));
    const auto height = std::int32_t(std::uint32_t(le(head + 22, 4)));
    if (headerSize < 40 || le(head + 26, 2) != 1 || le(head + 28, 2) != 24 || le(head + 30, 4) != 0 || width <= 0 ||
        height == 0)
        return false;
    const int rows = height < 0 ? -height : height;
    const std::size_t rowBytes = (std::size_t(width) * 24 + 31) / 32 * 4;
    if (SDL_RWseek(file, Sint64(le(head + 10, 4)), RW_SEEK_SET) < 0) return false;
    image = Image(width, rows);
    std::vector<unsigned char> row(rowBytes);
    for (int i = 0; i < rows; ++i) {
        if (SDL_RWread(file, row.data(), 1, rowBytes) != rowBytes) return false;
        // Rows come bottom-up unless the height is negative.
        std::uint32_t* to = &image.pixels[std::size_t(height < 0 ? i : rows - 1 - i) * std::size_t(width)];
        for (int x = 0; x < width; ++x) {
            const unsigned char* bgr = &row[std::size_t(x) * 3];
            to[x] = 0xFF000000u | std::uint32_t(bgr[2]) << 16 | std::uint32_t(bgr[1]) << 8 | bgr[0];
        }
    }
    return true;
}

}  // namespace

Picture LoadPicture(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        throw RuntimeError(err::FileNotFound, "File not found: '" + path + "'");

    FilePtr file(SDL_RWFromFile(path.c_str(), "rb"));
    if (!file || !plausibleBmp(file.get())) invalidPicture(path);
    try {
        Image plain;
        if (readPlainBmp(file.get(), plain)) return Picture(std::move(plain));
        if (SDL_RWseek(file.get(), 0, RW_SEEK_SET) != 0) invalidPicture(path);
        SurfacePtr loaded(SDL_LoadBMP_RW(file.get(), 0));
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
    } catch (const std::bad_alloc&) {
        invalidPicture(path);
    } catch (const std::length_error&) {
        invalidPicture(path);
    }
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
