#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/errors.h"
#include "platform/image.h"

namespace fs = std::filesystem;

namespace {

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

}  // namespace
