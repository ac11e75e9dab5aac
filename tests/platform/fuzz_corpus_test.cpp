// Every input the fuzz targets keep, their seeds and each input that once
// broke a promise, goes through the same check here, so a mended fault
// stays mended.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/contracts.h"

namespace fs = std::filesystem;

namespace {

struct Target {
    const char* folder;
    std::string (*check)(const std::uint8_t*, std::size_t);
    friend void PrintTo(const Target& target, std::ostream* out) { *out << target.folder; }
};

class FuzzCorpus : public ::testing::TestWithParam<Target> {};

TEST_P(FuzzCorpus, EveryKeptInputKeepsThePromise) {
    const fs::path folder = fs::path(TORVASK_SOURCE_DIR) / "fuzz" / "corpus" / GetParam().folder;
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    std::vector<fs::path> inputs;
    for (const auto& entry : fs::directory_iterator(folder)) inputs.push_back(entry.path());
    ASSERT_FALSE(inputs.empty()) << folder;
    for (const fs::path& input : inputs) {
        std::ifstream in(input, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        EXPECT_EQ(GetParam().check(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), "")
            << input.filename();
    }
}

INSTANTIATE_TEST_SUITE_P(Loaders, FuzzCorpus,
                         ::testing::Values(Target{"picture", fuzz::checkPicture}, Target{"command", fuzz::checkCommands},
                                           Target{"clip", fuzz::checkClip}),
                         ::testing::PrintToStringParamName());

}  // namespace
