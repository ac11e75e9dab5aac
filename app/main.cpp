// Torvask: the runtime on the real window, then the game's first window.
#include <cstdio>
#include <exception>
#include <memory>

#include "platform/runtime.h"
#include "platform/sdl/sdl_backend.h"
#include "state/pic.h"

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
        forms::window<torvask::pic>().Show();
        return runtime.run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "torvask: %s\n", error.what());
        return 1;
    }
}
