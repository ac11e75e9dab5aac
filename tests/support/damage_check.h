#pragma once
// Frames painted as the game paints them, only where something changed,
// checked against a full repaint of the same moment, pixel for pixel.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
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
        const forms::DisplayMode& mode = runtime_.displayMode();
        if (!screen_ || width_ != mode.width || height_ != mode.height) {
            width_ = mode.width;
            height_ = mode.height;
            screen_ = std::make_unique<forms::SoftwareScreen>(width_, height_);
        }
        const std::vector<forms::PixelRect> areas = damage_.collect(runtime_);
        screen_->painter().paintScreen(runtime_, areas);
        lastPainted = 0;
        for (const forms::PixelRect& area : areas) lastPainted += std::uint64_t(area.w) * std::uint64_t(area.h);
        ++frames;
        const forms::Image painted = screen_->pixels(), full = forms::renderScreen(runtime_);
        std::size_t differing = 0, first = 0;
        for (std::size_t i = 0; i < painted.pixels.size(); ++i)
            if (painted.pixels[i] != full.pixels[i] && differing++ == 0) first = i;
        if (differing == 0) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "frame " << frames << ": " << differing << " pixels differ, the first at ("
                                             << first % std::size_t(width_) << ", " << first / std::size_t(width_) << ")";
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
    double lastShare() const { return double(lastPainted) / (double(width_) * double(height_)); }

    std::uint64_t lastPainted = 0;
    int frames = 0;

private:
    forms::Runtime& runtime_;
    forms::ScreenDamage damage_;
    std::unique_ptr<forms::SoftwareScreen> screen_;
    int width_ = 0, height_ = 0;
};
