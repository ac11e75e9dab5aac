/*
 * Lets a process-wide Xlib error handler drop a BadWindow that names the window being torn down,
 * and hands every other error to the handler it replaced. The constructor installs it, tearingDown
 * records the window's X id, and the destructor puts the old handler back and clears both.
 */
#include "platform/sdl/teardown_errors.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace forms {

namespace {

// Xlib's handler is one for the whole process and takes no data of ours.
Window tornDown = 0;
XErrorHandler replaced = nullptr;

int ignoreTornDownWindow(Display* display, XErrorEvent* error) {
    if (tornDown != 0 && error->error_code == BadWindow && error->resourceid == tornDown) return 0;
    return replaced(display, error);
}

}  // namespace

TeardownErrors::TeardownErrors() {
    // A second instance made while one is installed changes nothing, and its tearingDown records
    // nothing.
    if (replaced) return;
    replaced = XSetErrorHandler(ignoreTornDownWindow);
    installed_ = true;
}

TeardownErrors::~TeardownErrors() {
    if (!installed_) return;
    XSetErrorHandler(replaced);
    replaced = nullptr;
    tornDown = 0;
}

void TeardownErrors::tearingDown(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    // Nothing is recorded when SDL gives no window info or the window is not on X.
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) tearingDown(info.info.x11.window);
}

void TeardownErrors::tearingDown(unsigned long xWindow) {
    if (installed_) tornDown = xWindow;
}

}  // namespace forms
