#pragma once
// Pixel images and the shared, immutable pictures that controls hold.
#include <atomic>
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
// Each picture made has an identity of its own, which its copies share: the
// painter knows by it whether a control shows another picture.
class Picture {
public:
    Picture() = default;
    explicit Picture(Image image) : Picture(std::make_shared<const Image>(std::move(image))) {}
    // A picture of pixels that their owner updates in place, such as a
    // movie's one frame buffer: each call gives a new picture, so a frame
    // drawn into the buffer shows as a change.
    explicit Picture(std::shared_ptr<const Image> pixels) : image_(std::move(pixels)), id_(image_ ? nextId() : 0) {}

    bool empty() const { return image_ == nullptr; }
    explicit operator bool() const { return !empty(); }
    const Image* get() const { return image_.get(); }
    const Image& image() const { return *image_; }
    const std::shared_ptr<const Image>& shared() const { return image_; }
    std::uint64_t id() const { return id_; }
    int width() const { return image_ ? image_->width : 0; }
    int height() const { return image_ ? image_->height : 0; }
    bool operator==(const Picture& other) const { return id_ == other.id_; }

    // Holds on to the picture without keeping its pixels: lock() gives the
    // very picture back while some control still holds it, else none.
    class Weak {
    public:
        Weak() = default;
        explicit Weak(const Picture& picture) : image_(picture.image_), id_(picture.id_) {}
        Picture lock() const {
            Picture picture;
            picture.image_ = image_.lock();
            picture.id_ = picture.image_ ? id_ : 0;
            return picture;
        }

    private:
        std::weak_ptr<const Image> image_;
        std::uint64_t id_ = 0;
    };

private:
    static std::uint64_t nextId() {
        static std::atomic<std::uint64_t> last{0};
        return ++last;
    }
    std::shared_ptr<const Image> image_;
    std::uint64_t id_ = 0;
};

// Loads a BMP file; a missing file raises error 53 and an unreadable one
// error 481, each with a text naming the file.
Picture LoadPicture(const std::string& path);

// Writes an image as a 24-bit BMP file (alpha dropped). An empty image
// raises error 481; a file that cannot be written, error 75.
void SaveBmp(const Image& image, const std::string& path);

}  // namespace forms
