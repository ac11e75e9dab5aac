/*
 * Tells whether the display has graphics hardware in two steps: first it looks for a render node
 * under /dev/dri that this process can open, then, only on X11, it asks the server for DRI3 or
 * DRI2.
 */
#include "platform/sdl/graphics_hardware.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace forms {

bool graphicsHardware(SDL_Window* window) {
    bool node = false;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        // Only files whose names start with "renderD" count.
        if (entry.path().filename().string().rfind("renderD", 0) != 0) continue;
        const int fd = ::open(entry.path().c_str(), O_RDWR | O_CLOEXEC);
        if (fd >= 0) {
            ::close(fd);
            node = true;
            break;
        }
    }
    if (!node) return false;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    // If SDL cannot describe the window, or the window is not on X, the render node alone decides.
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    int opcode = 0, event = 0, errorBase = 0;
    Display* display = info.info.x11.display;
    return XQueryExtension(display, "DRI3", &opcode, &event, &errorBase) ||
           XQueryExtension(display, "DRI2", &opcode, &event, &errorBase);
}

}  // namespace forms
