// Torvask: the forms runtime on the real window, starting with the start-up
// window, whose load handler shows it and whose first tick plays the intro.
//
// TORVASK_HEADLESS_TICKS=N runs the same program with no video for N ticks
// of 1/64 s and exits with its status: a cheap whole-game run for tests. An
// error that ends such a run is written to standard error in one line.
// TORVASK_WINDOWED=1 shows the game in a plain window, not full screen.
// TORVASK_PRESENT=texture or =surface forces the way the screen is shown
// (scaled by the graphics hardware, or drawn onto the window by rectangles);
// unset or anything else, the game picks the one that costs least here.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>

#include "platform/headless/headless_backend.h"
#include "platform/runtime.h"
#include "platform/sdl/sdl_backend.h"
#include "startup/start.h"
#include "state/program.h"

namespace {

bool switchedOn(const char* name) {
    const char* value = std::getenv(name);
    return value && *value && std::strcmp(value, "0") != 0;
}

forms::SdlOptions::Presenting presentingAsked() {
    const char* value = std::getenv("TORVASK_PRESENT");
    if (value && std::strcmp(value, "texture") == 0) return forms::SdlOptions::Presenting::Texture;
    if (value && std::strcmp(value, "surface") == 0) return forms::SdlOptions::Presenting::Surface;
    return forms::SdlOptions::Presenting::Automatic;
}

int play(std::unique_ptr<forms::Backend> backend, int headlessTicks) {
    forms::Runtime runtime(std::move(backend));
    runtime.title = torvask::kProgramTitle;
    runtime.dispatch(nullptr, [] { forms::window<torvask::Start>(); });
    if (headlessTicks < 0) return runtime.run();
    runtime.advance(headlessTicks);
    return runtime.exitCode();
}

}  // namespace

int main() {
    try {
        if (const char* ticks = std::getenv("TORVASK_HEADLESS_TICKS")) {
            // With no window to show it, the error that ends the game goes to standard error.
            auto headless = std::make_unique<forms::HeadlessBackend>();
            headless->failures = stderr;
            return play(std::move(headless), std::max(0, std::atoi(ticks)));
        }
        forms::SdlOptions options;
        options.title = torvask::kProgramTitle;
        options.windowed = switchedOn("TORVASK_WINDOWED");
        options.presenting = presentingAsked();
        // The game's own display mode, whatever sizes the real display offers.
        options.screenSizes = {{1024, 768}};
        std::unique_ptr<forms::SdlBackend> backend;
        try {
            backend = std::make_unique<forms::SdlBackend>(std::move(options));
        } catch (const std::exception& error) {
            std::fprintf(stderr, "torvask: %s\n", error.what());
            return 1;
        }
        return play(std::move(backend), -1);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "torvask: %s\n", error.what());
        return 1;
    }
}
