#pragma once
// Paint only what changed. Each frame the screen's windows and their visible
// controls are looked at as they stand: where each paints, and a fingerprint
// of everything that decides its pixels (caption, colours, font, picture,
// value, list lines, focus, z-order, ...). Set against the last frame's, the
// ones that changed, came or went give the areas to paint again: their old
// and their new place. So any write that changes what shows is seen, however
// the window's code wrote it, and a write of the same value costs nothing.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/backend.h"
#include "platform/control.h"

namespace forms {

class Runtime;
class SoftwareScreen;

class ScreenDamage {
public:
    // The areas of the screen whose pixels may differ from the last call's,
    // few and clipped to the screen; none when nothing changed. The first
    // call, and the first after everything(), gives the whole screen.
    std::vector<PixelRect> collect(Runtime& runtime);
    // The whole screen on the next call (the screen was made anew, or lost).
    void everything() { whole_ = true; }

private:
    struct Look {
        const void* key = nullptr;  // the window or control
        PixelRect rect;             // where it paints on the screen
        std::uint64_t fingerprint = 0;
    };
    void look(Runtime& runtime);
    // The controls inside a container whose children's coordinates start at
    // (left, top) twips in the window.
    void lookInside(const Control& container, float left, float top, const PixelRect& clip, int x, int y,
                    bool active);

    // In the order they were looked at: usually the same from frame to frame.
    std::vector<Look> last_, now_;
    DisplayMode mode_;
    bool whole_ = true;
};

// A screen painted by the processor as the real window paints it: made at
// the display mode's size (anew, and then painted whole, when the mode
// changes) and painted each frame only where something changed.
class DamagePaintedScreen {
public:
    DamagePaintedScreen();
    ~DamagePaintedScreen();
    // Paints the next frame; gives the areas it painted.
    std::vector<PixelRect> paint(Runtime& runtime);
    // The screen, once a frame has been painted.
    const SoftwareScreen& screen() const { return *screen_; }

private:
    ScreenDamage damage_;
    std::unique_ptr<SoftwareScreen> screen_;
    DisplayMode mode_;
};

}  // namespace forms
