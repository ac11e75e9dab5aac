#pragma once
// Pixel images and the shared, immutable pictures that controls hold.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace forms {

// A colour as 0xRRGGBB (the alpha byte of image pixels is 0xFF when opaque).
using Color = std::uint32_t;
constexpr Color rgb(int r, int g, int b) {
    return (Color(r & 0xFF) << 16) | (Color(g & 0xFF) << 8) | Color(b & 0xFF);
}

// A mutable pixel buffer, 32-bit 0xAARRGGBB, row-major, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Image() = default;
    Image(int w, int h, std::uint32_t fill = 0xFF000000u)
        : width(w), height(h), pixels(std::size_t(w) * std::size_t(h), fill) {}

    std::uint32_t at(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
    void set(int x, int y, std::uint32_t argb) {
        if (x >= 0 && y >= 0 && x < width && y < height)
            pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] = argb;
    }
};

// What a control's Picture property holds: an immutable image shared between
// every control it was assigned to. An empty Picture means "no picture".
class Picture {
public:
    Picture() = default;
    explicit Picture(Image image) : image_(std::make_shared<const Image>(std::move(image))) {}

    bool empty() const { return image_ == nullptr; }
    explicit operator bool() const { return !empty(); }
    const Image* get() const { return image_.get(); }
    const Image& image() const { return *image_; }
    int width() const { return image_ ? image_->width : 0; }
    int height() const { return image_ ? image_->height : 0; }
    bool operator==(const Picture& other) const { return image_ == other.image_; }

private:
    std::shared_ptr<const Image> image_;
};

// Loads a BMP file; a missing file raises error 53 and an unreadable one
// error 481, each with a text naming the file.
Picture LoadPicture(const std::string& path);

// Writes an image as a 24-bit BMP file (alpha dropped). An empty image
// raises error 481; a file that cannot be written, error 75.
void SaveBmp(const Image& image, const std::string& path);

}  // namespace forms
