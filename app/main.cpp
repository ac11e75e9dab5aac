// Torvask: the runtime on the real window; the start-up window opens the game.
#include <cstdio>
#include <exception>
#include <memory>

#include "platform/runtime.h"
#include "platform/sdl/sdl_backend.h"
#include "startup/start.h"

int main() {
    std::unique_ptr<forms::SdlBackend> backend;
    try {
        backend = std::make_unique<forms::SdlBackend>();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "torvask: %s\n", error.what());
        return 1;
    }
    try {
        forms::Runtime runtime(std::move(backend));
        // The start-up window shows itself from its load handler.
        forms::window<torvask::Start>();
        return runtime.run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "torvask: %s\n", error.what());
        return 1;
    }
}
