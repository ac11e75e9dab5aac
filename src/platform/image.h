#pragma once
// Pixel images and the shared, immutable pictures that controls hold.
#include <sys/mman.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace forms {

// A colour as 0xRRGGBB (the alpha byte of image pixels is 0xFF when opaque).
using Color = std::uint32_t;
constexpr Color rgb(int r, int g, int b) {
    return (Color(r & 0xFF) << 16) | (Color(g & 0xFF) << 8) | Color(b & 0xFF);
}

// Pixels for an image, all of one colour. A large buffer asks the system for
// huge pages before its first touch: the world map's 34 MB touched page by
// page take eight thousand faults (a fifth of a second on a virtual machine),
// in 2 MB pages a few dozen. Only a hint: without huge pages nothing changes.
inline std::vector<std::uint32_t> pixelBuffer(std::size_t count, std::uint32_t fill) {
    std::vector<std::uint32_t> pixels;
    pixels.reserve(count);
    constexpr std::uintptr_t kPage = 4096, kHugePage = std::uintptr_t(2) << 20;
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(pixels.data());
    const std::uintptr_t begin = (start + kPage - 1) & ~(kPage - 1);
    const std::uintptr_t end = (start + count * sizeof(std::uint32_t)) & ~(kPage - 1);
    if (end >= begin + kHugePage) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
    pixels.assign(count, fill);
    return pixels;
}

// A mutable pixel buffer, 32-bit 0xAARRGGBB, row-major, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Image() = default;
    Image(int w, int h, std::uint32_t fill = 0xFF000000u)
        : width(w), height(h), pixels(pixelBuffer(std::size_t(w) * std::size_t(h), fill)) {}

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
    struct Deferred;

public:
    Picture() = default;
    explicit Picture(Image image) : Picture(std::make_shared<const Image>(std::move(image))) {}
    // A picture of pixels that their owner updates in place, such as a
    // movie's one frame buffer: each call gives a new picture, so a frame
    // drawn into the buffer shows as a change.
    explicit Picture(std::shared_ptr<const Image> pixels) : image_(std::move(pixels)), id_(image_ ? nextId() : 0) {}
    // A picture of a known size whose pixels are painted the first time any
    // of its copies is asked for them, as when it is first drawn: one that is
    // replaced before it is ever shown costs no pixels. paint() must give an
    // image of that size.
    Picture(int width, int height, std::function<Image()> paint)
        : deferred_(std::make_shared<Deferred>(width, height, std::move(paint))), id_(nextId()) {}

    bool empty() const { return image_ == nullptr && deferred_ == nullptr; }
    explicit operator bool() const { return !empty(); }
    const Image* get() const { return shared().get(); }
    const Image& image() const { return *shared(); }
    const std::shared_ptr<const Image>& shared() const { return deferred_ ? deferred_->pixels() : image_; }
    // Whether its pixels exist: false for a picture painted on demand that
    // nobody has asked for yet.
    bool painted() const { return image_ != nullptr || (deferred_ && deferred_->painted()); }
    std::uint64_t id() const { return id_; }
    int width() const { return deferred_ ? deferred_->width : image_ ? image_->width : 0; }
    int height() const { return deferred_ ? deferred_->height : image_ ? image_->height : 0; }
    bool operator==(const Picture& other) const { return id_ == other.id_; }

    // Holds on to the picture without keeping its pixels: lock() gives the
    // very picture back while some control still holds it, else none.
    class Weak {
    public:
        Weak() = default;
        explicit Weak(const Picture& picture)
            : image_(picture.image_), deferred_(picture.deferred_), id_(picture.id_) {}
        Picture lock() const {
            Picture picture;
            picture.image_ = image_.lock();
            picture.deferred_ = deferred_.lock();
            picture.id_ = picture.empty() ? 0 : id_;
            return picture;
        }

    private:
        std::weak_ptr<const Image> image_;
        std::weak_ptr<Deferred> deferred_;
        std::uint64_t id_ = 0;
    };

private:
    // The pixels of a picture painted on demand, shared by all its copies.
    struct Deferred {
        Deferred(int w, int h, std::function<Image()> p) : width(w), height(h), paint(std::move(p)) {}
        const std::shared_ptr<const Image>& pixels() {
            std::call_once(once, [this] {
                Image painted = paint();
                if (painted.width != width || painted.height != height)
                    throw std::logic_error("a picture painted on demand came out at another size");
                image = std::make_shared<const Image>(std::move(painted));
                paint = nullptr;
            });
            return image;
        }
        bool painted() const { return image != nullptr; }

        const int width, height;
        std::function<Image()> paint;
        std::shared_ptr<const Image> image;
        std::once_flag once;
    };

    static std::uint64_t nextId() {
        static std::atomic<std::uint64_t> last{0};
        return ++last;
    }
    std::shared_ptr<const Image> image_;
    std::shared_ptr<Deferred> deferred_;
    std::uint64_t id_ = 0;
};

// Loads a BMP file; a missing file raises error 53 and an unreadable one
// error 481, each with a text naming the file.
Picture LoadPicture(const std::string& path);

// Writes an image as a 24-bit BMP file (alpha dropped). An empty image
// raises error 481; a file that cannot be written, error 75.
void SaveBmp(const Image& image, const std::string& path);

}  // namespace forms
