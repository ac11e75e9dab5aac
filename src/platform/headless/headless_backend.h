#pragma once
// No video: a clock that only moves when told, input that tests queue or a
// device delivers, and a display whose modes and cursor tests set.
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/backend.h"

namespace forms {

class HeadlessBackend : public Backend {
public:
    double clock = 0;
    std::vector<InputEvent> queued;
    // Input as a device delivers it while the game runs: asked at every poll,
    // inside modal waits too, with the clock's time.
    std::function<void(double nowMs, std::vector<InputEvent>& out)> device;
    // Whether a person answers message boxes (then they are modal waits that
    // only input closes).
    bool person = false;
    std::vector<DisplayMode> modes{{1280, 1024, 32, 60}, {1024, 768, 32, 60}, {800, 600, 32, 60}};
    DisplayMode desktop{1280, 1024, 32, 60};
    int cursorX = 0, cursorY = 0;
    bool cursorReadable = true;
    int presents = 0;

    double nowMs() override { return clock; }
    void waitUntil(double ms) override {
        if (ms > clock) clock = ms;
    }
    void pollEvents(std::vector<InputEvent>& out) override {
        out.insert(out.end(), queued.begin(), queued.end());
        queued.clear();
        if (device) device(clock, out);
    }
    void present(Runtime&) override { ++presents; }
    std::vector<DisplayMode> displayModes() override { return modes; }
    DisplayMode desktopMode() override { return desktop; }
    bool cursorPos(int& x, int& y) override {
        if (!cursorReadable) return false;
        x = cursorX;
        y = cursorY;
        return true;
    }
    bool interactive() const override { return person; }
    // Where the error box that ends the program is written, as one line of
    // UTF-8: its title and its text, line breaks as blanks. None: nowhere.
    std::FILE* failures = nullptr;
    void programFailed(const std::string& title, const std::string& text) override {
        if (!failures) return;
        std::string line = title + ":";
        std::istringstream lines(text);
        for (std::string part; std::getline(lines, part);)
            if (!part.empty()) line += " " + part;
        std::fprintf(failures, "%s\n", line.c_str());
        std::fflush(failures);
    }
};

}  // namespace forms
