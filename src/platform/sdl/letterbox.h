#pragma once
// The one rule between the real window and the virtual screen: the screen is
// scaled to fit the window with its aspect kept, centred between black bars;
// each pixel of the window shows the screen's pixel its place falls on.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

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

    // The pixels of the window that show a rectangle of the screen.
    PixelRect toWindow(const PixelRect& r) const {
        const PixelRect s = r.intersect({0, 0, screenWidth, screenHeight});
        if (s.empty()) return {};
        auto first = [](int at, int windowSize, int screenSize) {
            // The first window pixel whose place falls on screen pixel `at` or beyond.
            return int((std::int64_t(at) * windowSize + screenSize - 1) / screenSize);
        };
        const int left = first(s.x, area.w, screenWidth), right = first(s.x + s.w, area.w, screenWidth);
        const int top = first(s.y, area.h, screenHeight), bottom = first(s.y + s.h, area.h, screenHeight);
        return {area.x + left, area.y + top, right - left, bottom - top};
    }

    // Copies a rectangle of the screen's 32-bit pixels onto the window's,
    // scaled as the rule says; returns the window pixels it wrote.
    PixelRect copy(const std::uint32_t* screen, int screenPitch, std::uint32_t* window, int windowPitch,
                   const PixelRect& r) const {
        const PixelRect to = toWindow(r);
        if (to.empty()) return {};
        const auto* from = reinterpret_cast<const unsigned char*>(screen);
        auto* onto = reinterpret_cast<unsigned char*>(window);
        std::vector<int> columns(std::size_t(to.w));
        for (int x = 0; x < to.w; ++x)
            columns[std::size_t(x)] = int(std::int64_t(to.x + x - area.x) * screenWidth / area.w);
        const bool sameWidth = area.w == screenWidth;
        int lastRow = -1;
        const std::uint32_t* lastLine = nullptr;
        for (int y = to.y; y < to.y + to.h; ++y) {
            auto* line = reinterpret_cast<std::uint32_t*>(onto + std::size_t(y) * std::size_t(windowPitch)) + to.x;
            const int row = int(std::int64_t(y - area.y) * screenHeight / area.h);
            if (row == lastRow) {
                std::memcpy(line, lastLine, std::size_t(to.w) * 4);
                continue;
            }
            const auto* source = reinterpret_cast<const std::uint32_t*>(from + std::size_t(row) * std::size_t(screenPitch));
            if (sameWidth) {
                std::memcpy(line, source + columns[0], std::size_t(to.w) * 4);
            } else {
                for (int x = 0; x < to.w; ++x) line[x] = source[columns[std::size_t(x)]];
            }
            lastRow = row;
            lastLine = line;
        }
        return to;
    }
};

}  // namespace forms
