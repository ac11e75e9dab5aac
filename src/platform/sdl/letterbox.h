#pragma once
// The one rule between the real window and the virtual screen: the screen is
// scaled to fit the window with its aspect kept, centred between black bars.
#include <algorithm>
#include <cmath>

#include "platform/control.h"

namespace forms {

struct Letterbox {
    int screenWidth = 1, screenHeight = 1;  // the virtual screen
    PixelRect area;                         // where it shows in the window

    static Letterbox fit(int windowWidth, int windowHeight, int screenWidth, int screenHeight) {
        Letterbox box;
        box.screenWidth = std::max(1, screenWidth);
        box.screenHeight = std::max(1, screenHeight);
        double scale = std::min(double(windowWidth) / box.screenWidth, double(windowHeight) / box.screenHeight);
        int w = std::max(1, int(std::lround(box.screenWidth * scale)));
        int h = std::max(1, int(std::lround(box.screenHeight * scale)));
        box.area = {(windowWidth - w) / 2, (windowHeight - h) / 2, w, h};
        return box;
    }

    // A point of the window as a pixel of the virtual screen. A point on the
    // bars counts as the nearest edge of the screen, so the pointer pushed
    // against the side of the monitor stands at the screen's edge.
    void toScreen(int windowX, int windowY, int& x, int& y) const {
        x = std::clamp(int(std::floor(double(windowX - area.x) * screenWidth / area.w)), 0, screenWidth - 1);
        y = std::clamp(int(std::floor(double(windowY - area.y) * screenHeight / area.h)), 0, screenHeight - 1);
    }
};

}  // namespace forms
