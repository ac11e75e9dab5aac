// The game's window torn down on a real X server: run under Xvfb by
// tests/e2e/under_xvfb.bash, as the end-to-end scripts beside it are.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_syswm.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "platform/sdl/sdl_backend.h"

using namespace forms;

namespace {

// SDL's event wait wakes itself by an event sent to the window over a second
// connection. While the window's own connection holds the server, that
// request waits there; it is served once the program has destroyed the
// window and closed that connection, and SDL reads the server's BadWindow
// as it closes the second one.
void endAfterAWakeUpHeldPastTheWindow() {
    SdlOptions options;
    options.windowed = true;
    auto backend = std::make_unique<SdlBackend>(options);
    SDL_Window* window = SDL_GetWindowFromID(1);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) std::exit(2);
    std::vector<InputEvent> events;
    backend->pollEvents(events);
    XGrabServer(info.info.x11.display);
    XSync(info.info.x11.display, False);
    std::thread waker([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        SDL_Event event{};
        event.type = SDL_USEREVENT;
        SDL_PushEvent(&event);
    });
    SDL_Event event{};
    while (event.type != SDL_USEREVENT) SDL_WaitEventTimeout(&event, 1000);
    waker.join();
    backend.reset();
    std::exit(0);
}

TEST(SdlBackendOnX, AWakeUpThatOutlivesTheWindowDoesNotEndTheProgramWithAnError) {
    // Now and then the wait wakes early and sends nothing: a few rounds.
    for (int round = 0; round < 5; ++round)
        EXPECT_EXIT(endAfterAWakeUpHeldPastTheWindow(), testing::ExitedWithCode(0), "") << "round " << round;
}

}  // namespace
