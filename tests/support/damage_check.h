#pragma once
// Frames painted as the game paints them, only where something changed,
// checked against a full repaint of the same moment, pixel for pixel.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/damage.h"
#include "platform/painter.h"
#include "platform/runtime.h"

class DamagePainting {
public:
    explicit DamagePainting(forms::Runtime& runtime) : runtime_(runtime) {}

    // Paints the next frame where it changed and compares the whole screen
    // with a full repaint; counts the pixels it painted.
    ::testing::AssertionResult frame() {
        const std::vector<forms::PixelRect> areas = screen_.paint(runtime_);
        lastPainted = 0;
        for (const forms::PixelRect& area : areas) lastPainted += std::uint64_t(area.w) * std::uint64_t(area.h);
        ++frames;
        const forms::Image painted = screen_.screen().pixels(), full = forms::renderScreen(runtime_);
        const int width = painted.width;
        std::size_t differing = 0, first = 0;
        for (std::size_t i = 0; i < painted.pixels.size(); ++i)
            if (painted.pixels[i] != full.pixels[i] && differing++ == 0) first = i;
        if (differing == 0) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "frame " << frames << ": " << differing << " pixels differ, the first at ("
                                             << first % std::size_t(width) << ", " << first / std::size_t(width) << ")";
    }
    // Moves the clock on tick by tick, each tick followed by a frame that
    // must match a full repaint; stops at the first that does not.
    ::testing::AssertionResult play(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            runtime_.advance(1);
            if (::testing::AssertionResult checked = frame(); !checked) return checked;
        }
        return ::testing::AssertionSuccess();
    }
    // The share of the screen the last frame painted.
    double lastShare() const {
        const forms::DisplayMode& mode = runtime_.displayMode();
        return double(lastPainted) / (double(mode.width) * double(mode.height));
    }

    std::uint64_t lastPainted = 0;
    int frames = 0;

private:
    forms::Runtime& runtime_;
    forms::DamagePaintedScreen screen_;
};
