#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "art/paint.h"

using namespace torvask::art;

namespace {

// The painter's noise keeps rows, columns and cells between calls; whatever
// order the pixels come in, each must get what fractalNoise gives there.
TEST(Noise, GivesWhatFractalNoiseGivesInAnyOrder) {
    struct Case {
        float scale;
        std::uint32_t seed;
        int octaves;
    };
    for (const Case& c : {Case{90, 1, 3}, Case{6, 3, 1}, Case{7, 31, 1}, Case{60, 11, 3}, Case{9, 5, 4}}) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << " octaves " << c.octaves);
        Noise noise(c.scale, c.seed, c.octaves);
        auto expect = [&](float x, float y) {
            EXPECT_EQ(noise(x, y), fractalNoise(x, y, c.scale, c.seed, c.octaves)) << "at " << x << ", " << y;
        };
        for (int y = 0; y < 40; y += 3)
            for (int x = 0; x < 200; ++x) expect(float(x), float(y));  // row by row, across cells
        for (int x = 199; x >= -30; x -= 7) expect(float(x), 17);       // backwards, off the left edge
        for (float y : {4.5f, -12.25f, 4.5f, 1e6f})
            for (float x : {0.5f, 3.0f, 180.75f, -0.5f, 70000.0f, 3.0f}) expect(x, y);
    }
}

TEST(PaintInBands, EveryRowIsPaintedOnce) {
    for (int height : {0, 1, 2, 7, 3100}) {
        SCOPED_TRACE(height);
        std::vector<std::atomic<int>> painted(static_cast<std::size_t>(height));
        paintInBands(height, [&](int top, int bottom) {
            for (int y = top; y < bottom; ++y) ++painted[std::size_t(y)];
        });
        for (int y = 0; y < height; ++y) EXPECT_EQ(painted[std::size_t(y)], 1) << "row " << y;
    }
}

}  // namespace
