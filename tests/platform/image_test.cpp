#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/errors.h"
#include "platform/image.h"

namespace fs = std::filesystem;

namespace {

// Little-endian fields of a BMP header.
std::string le(std::uint64_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += char((value >> (8 * i)) & 0xFF);
    return out;
}

// A BMP file with a 40-byte info header: what the header says, then the
// palette (4 bytes a colour) and the pixel data as given.
std::string bmpFile(std::int32_t width, std::int32_t height, int bpp, int compression, const std::string& palette,
                    const std::string& data) {
    const std::string info = le(40, 4) + le(std::uint32_t(width), 4) + le(std::uint32_t(height), 4) + le(1, 2) +
                             le(std::uint64_t(bpp), 2) + le(std::uint64_t(compression), 4) + le(data.size(), 4) +
                             le(2835, 4) + le(2835, 4) + le(palette.size() / 4, 4) + le(0, 4);
    const std::size_t offset = 14 + info.size() + palette.size();
    return "BM" + le(offset + data.size(), 4) + le(0, 4) + le(offset, 4) + info + palette + data;
}

// The 12-byte header of the oldest BMPs, with 16-bit sizes.
std::string coreBmpFile(std::uint16_t width, std::uint16_t height, int bpp, const std::string& data) {
    const std::string info = le(12, 4) + le(width, 2) + le(height, 2) + le(1, 2) + le(std::uint64_t(bpp), 2);
    const std::string palette = bpp <= 8 ? std::string(3u << bpp, '\0') : std::string();
    const std::size_t offset = 14 + info.size() + palette.size();
    return "BM" + le(offset + data.size(), 4) + le(0, 4) + le(offset, 4) + info + palette + data;
}

constexpr int kRgb = 0, kRle8 = 1, kRle4 = 2;
const std::string kTwoColours = le(0x000000, 4) + le(0xFF8000, 4);

class ImageFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(TORVASK_TEST_OUTPUT_DIR) / "image" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    std::string file(const char* name) const { return (dir / name).string(); }
    void writeBytes(const std::string& path, const std::string& bytes) const {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::string readBytes(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static forms::Image sample() {
        forms::Image image(7, 5);  // odd width: BMP rows are padded to 4 bytes
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                image.set(x, y, 0xFF000000u | forms::rgb(x * 37, y * 51, (x * y * 13) & 0xFF));
        return image;
    }
    // Runs LoadPicture and returns the error it raised (number and text).
    static std::pair<int, std::string> loadError(const std::string& path) {
        try {
            forms::LoadPicture(path);
        } catch (const forms::RuntimeError& e) {
            return {e.number(), e.text()};
        }
        return {0, ""};
    }
    fs::path dir;
};

TEST_F(ImageFiles, SavedPictureLoadsBackPixelForPixelAs24BitBmp) {
    forms::Image image = sample();
    image.set(0, 0, 0x00123456u);  // alpha is dropped: pictures are opaque
    forms::SaveBmp(image, file("round.bmp"));

    const std::string bytes = readBytes(file("round.bmp"));
    ASSERT_GT(bytes.size(), 30u);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(static_cast<unsigned char>(bytes[28]), 24);  // bits per pixel

    const forms::Picture loaded = forms::LoadPicture(file("round.bmp"));
    ASSERT_EQ(loaded.width(), 7);
    ASSERT_EQ(loaded.height(), 5);
    image.set(0, 0, 0xFF123456u);
    EXPECT_EQ(loaded.image().pixels, image.pixels);
}

TEST_F(ImageFiles, MissingFileIsError53NamingTheFile) {
    const std::string path = file("nowhere.bmp");
    EXPECT_EQ(loadError(path), std::make_pair(53, "File not found: '" + path + "'"));
}

TEST_F(ImageFiles, UnreadableFilesAreError481NamingTheFile) {
    forms::SaveBmp(sample(), file("whole.bmp"));
    const std::string whole = readBytes(file("whole.bmp"));
    writeBytes(file("truncated.bmp"), whole.substr(0, whole.size() - 20));
    writeBytes(file("header-only.bmp"), whole.substr(0, 14));
    writeBytes(file("garbage.bmp"), "this is not a picture at all, only some words");
    writeBytes(file("empty.bmp"), "");

    for (const char* name : {"truncated.bmp", "header-only.bmp", "garbage.bmp", "empty.bmp"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(loadError(file(name)), std::make_pair(481, "Invalid picture: '" + file(name) + "'"));
    }
}

// Nothing may be allocated for pixels the file cannot hold: each of these
// headers claims far more than its few bytes.
TEST_F(ImageFiles, AHeaderThatLiesAboutThePicturesSizeIsError481) {
    const std::string endOfPicture = le(0x0100, 2);
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"rle8-20000-square.bmp", bmpFile(20000, 20000, 8, kRle8, kTwoColours, endOfPicture)},
        {"rle8-16384-square.bmp", bmpFile(16384, 16384, 8, kRle8, kTwoColours, endOfPicture)},
        {"rle4-wide.bmp", bmpFile(16384, 4000, 4, kRle4, kTwoColours, std::string(64, '\x10') + endOfPicture)},
        {"rle8-too-wide.bmp", bmpFile(600000000, 1, 8, kRle8, kTwoColours, endOfPicture)},
        {"rgb24-16000-square.bmp", bmpFile(16000, 16000, 24, kRgb, "", std::string(60, 'x'))},
        {"rgb24-tall.bmp", bmpFile(4, 1 << 30, 24, kRgb, "", std::string(48, 'x'))},
        {"rgb32-wider-than-any.bmp", bmpFile(16385, 1, 32, kRgb, "", std::string(16385 * 4, 'x'))},
        {"rgb24-top-down-most-negative.bmp", bmpFile(1, INT32_MIN, 24, kRgb, "", std::string(4, 'x'))},
        {"rgb1-last-row-short.bmp", bmpFile(64, 3, 1, kRgb, kTwoColours, std::string(8 * 3 - 1, 'x'))},
        {"core-65535-square.bmp", coreBmpFile(65535, 65535, 1, std::string(16, 'x'))},
        {"offset-past-the-end.bmp", [] {
             std::string b = bmpFile(2, 2, 24, kRgb, "", std::string(16, 'x'));
             b.replace(10, 4, le(0xFFFFFF00u, 4));
             return b;
         }()},
        {"rle8-on-24-bits.bmp", bmpFile(4, 1, 24, kRle8, "", le(0x0004, 2) + endOfPicture)},
        {"jpeg-inside.bmp", bmpFile(4, 4, 24, 4, "", std::string(64, 'x'))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(file(c.name), c.bytes);
        EXPECT_EQ(loadError(file(c.name)), std::make_pair(481, "Invalid picture: '" + file(c.name) + "'"));
    }
}

// Watches what SDL is asked to allocate while it lives, and refuses any
// request of 16 MB or more: a loader that allocates a picture's pixels
// before it checks the picture is seen at once, not after gigabytes.
class SdlAllocationWatch {
public:
    SdlAllocationWatch() {
        SDL_GetMemoryFunctions(&malloc_, &calloc_, &realloc_, &free_);
        largest = 0;
        SDL_SetMemoryFunctions(watchMalloc, watchCalloc, watchRealloc, free_);
    }
    ~SdlAllocationWatch() { SDL_SetMemoryFunctions(malloc_, calloc_, realloc_, free_); }
    SdlAllocationWatch(const SdlAllocationWatch&) = delete;
    SdlAllocationWatch& operator=(const SdlAllocationWatch&) = delete;

    static inline std::size_t largest = 0;  // bytes, the largest request seen

private:
    static bool granted(std::size_t bytes) {
        largest = std::max(largest, bytes);
        return bytes < (std::size_t(16) << 20);
    }
    static void* watchMalloc(std::size_t bytes) { return granted(bytes) ? malloc_(bytes) : nullptr; }
    static void* watchCalloc(std::size_t count, std::size_t size) {
        std::size_t bytes = 0;
        return !__builtin_mul_overflow(count, size, &bytes) && granted(bytes) ? calloc_(count, size) : nullptr;
    }
    static void* watchRealloc(void* memory, std::size_t bytes) { return granted(bytes) ? realloc_(memory, bytes) : nullptr; }

    static inline SDL_malloc_func malloc_ = nullptr;
    static inline SDL_calloc_func calloc_ = nullptr;
    static inline SDL_realloc_func realloc_ = nullptr;
    static inline SDL_free_func free_ = nullptr;
};

// No picture may hold more than 33,554,432 pixels (8192 x 4096), whatever
// its file holds: the header decides, before any pixel is allocated. The
// files hold all their headers promise (the pixel data are left as zeros).
TEST_F(ImageFiles, APictureOfMoreThan8192By4096PixelsIsError481BeforeAnyPixelIsAllocated) {
    const struct {
        const char* name;
        std::string header;     // with whatever data starts the file
        std::uintmax_t size;    // of the whole file
    } cases[] = {
        // 128 pixels a byte: two megabytes of runs are enough for 16384 x 16384.
        {"rle8-16384-square.bmp", bmpFile(16384, 16384, 8, kRle8, kTwoColours, ""), 62 + (std::uintmax_t(2) << 20)},
        {"rgb1-16384-square.bmp", bmpFile(16384, 16384, 1, kRgb, kTwoColours, ""), 62 + 2048 * 16384},
        {"rgb24-8192x4097.bmp", bmpFile(8192, 4097, 24, kRgb, "", ""), 54 + std::uintmax_t(8192) * 3 * 4097},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(file(c.name), c.header);
        fs::resize_file(file(c.name), c.size);
        SdlAllocationWatch sdl;
        EXPECT_EQ(loadError(file(c.name)), std::make_pair(481, "Invalid picture: '" + file(c.name) + "'"));
        EXPECT_LT(SdlAllocationWatch::largest, std::size_t(1) << 20) << "bytes asked of SDL";
    }
}

TEST_F(ImageFiles, APictureOfExactly8192By4096PixelsLoads) {
    // Its bottom row (the first in the file) orange, the rest black.
    std::string row;
    for (int x = 0; x < 8192; ++x) row += std::string("\x00\x80\xFF", 3);
    writeBytes(file("rgb24-8192x4096.bmp"), bmpFile(8192, 4096, 24, kRgb, "", row));
    fs::resize_file(file("rgb24-8192x4096.bmp"), 54 + std::uintmax_t(8192) * 3 * 4096);
    const forms::Picture picture = forms::LoadPicture(file("rgb24-8192x4096.bmp"));
    ASSERT_EQ(picture.width(), 8192);
    ASSERT_EQ(picture.height(), 4096);
    EXPECT_EQ(picture.image().at(8191, 4095), 0xFFFF8000u);
    EXPECT_EQ(picture.image().at(0, 4094), 0xFF000000u);
}

// Within those rules every form of the format still loads: compressed,
// top-down and palette pictures.
TEST_F(ImageFiles, CompressedTopDownAndPalettePicturesLoad) {
    // Two rows of four: a run of colour 1 under a run of colour 0, then the end.
    const std::string rle8 = le(0x0104, 2) + le(0x0000, 2) + le(0x0004, 2) + le(0x0000, 2) + le(0x0100, 2);
    writeBytes(file("rle8.bmp"), bmpFile(4, 2, 8, kRle8, kTwoColours, rle8));
    // The same picture top-down, uncompressed, one byte a pixel (rows padded to 4).
    writeBytes(file("top-down.bmp"), bmpFile(4, -2, 8, kRgb, kTwoColours, std::string(4, '\0') + std::string(4, '\1')));
    // And three bytes a pixel (blue, green, red; rows of 12 bytes), both ways up.
    const std::string black(12, '\0'), orange = [] {
        std::string row;
        for (int x = 0; x < 4; ++x) row += std::string("\x00\x80\xFF", 3);
        return row;
    }();
    writeBytes(file("24-bit.bmp"), bmpFile(4, 2, 24, kRgb, "", orange + black));
    writeBytes(file("24-bit-top-down.bmp"), bmpFile(4, -2, 24, kRgb, "", black + orange));
    for (const char* name : {"rle8.bmp", "top-down.bmp", "24-bit.bmp", "24-bit-top-down.bmp"}) {
        SCOPED_TRACE(name);
        const forms::Picture picture = forms::LoadPicture(file(name));
        ASSERT_EQ(picture.width(), 4);
        ASSERT_EQ(picture.height(), 2);
        EXPECT_EQ(picture.image().at(3, 0), 0xFF000000u);
        EXPECT_EQ(picture.image().at(0, 1), 0xFFFF8000u);
    }
}

TEST_F(ImageFiles, SavingFailsWithAnErrorInsteadOfWritingNothing) {
    try {
        forms::SaveBmp(sample(), file("no-such-folder/x.bmp"));
        ADD_FAILURE() << "saving into a missing folder succeeded";
    } catch (const forms::RuntimeError& e) {
        EXPECT_EQ(e.number(), 75);
    }
    try {
        forms::SaveBmp(forms::Image(), file("empty.bmp"));
        ADD_FAILURE() << "saving an empty image succeeded";
    } catch (const forms::RuntimeError& e) {
        EXPECT_EQ(e.number(), 481);
    }
    EXPECT_FALSE(fs::exists(file("empty.bmp")));
}

// A picture painted on demand tells its size at once and is painted by the
// first copy asked for its pixels, once for all of them; like any picture it
// is let go with the last copy.
TEST(DeferredPicture, IsPaintedOnceWhenAnyCopyIsFirstAskedForItsPixels) {
    int paintings = 0;
    auto picture = std::make_unique<forms::Picture>(3, 2, [&] {
        ++paintings;
        return forms::Image(3, 2, 0xFF112233u);
    });
    const forms::Picture::Weak weak(*picture);
    {
        const forms::Picture copy = *picture;
        EXPECT_EQ(copy.width(), 3);
        EXPECT_EQ(copy.height(), 2);
        EXPECT_FALSE(picture->painted());
        EXPECT_EQ(paintings, 0);

        EXPECT_EQ(copy.image().at(2, 1), 0xFF112233u);
        EXPECT_TRUE(picture->painted());
        EXPECT_EQ(picture->get(), copy.get());
        EXPECT_EQ(weak.lock().get(), copy.get());
        EXPECT_TRUE(weak.lock() == copy);
        EXPECT_EQ(paintings, 1);
    }
    picture.reset();
    EXPECT_TRUE(weak.lock().empty());
}

}  // namespace
