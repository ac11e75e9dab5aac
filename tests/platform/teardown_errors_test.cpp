#include "platform/sdl/teardown_errors.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

// After the test framework: Xlib's macros (None, Bool) clash with its names.
#include <X11/Xlib.h>
#include <X11/Xproto.h>

using namespace forms;

namespace {

// The errors that reach the handler in place before the teardown's.
std::vector<std::pair<int, unsigned long>> handedOn;

int record(Display*, XErrorEvent* error) {
    handedOn.emplace_back(error->error_code, error->resourceid);
    return 0;
}

// Reports an error as Xlib does: to the handler in place.
void report(unsigned char code, unsigned long resource, unsigned char request) {
    XErrorEvent error{};
    error.error_code = code;
    error.resourceid = resource;
    error.request_code = request;
    const XErrorHandler current = XSetErrorHandler(nullptr);
    XSetErrorHandler(current);
    current(nullptr, &error);
}

TEST(TeardownErrors, OnlyABadWindowNamingTheWindowTornDownIsIgnored) {
    constexpr unsigned long game = 0x2a00007, other = 0x2c00001;
    handedOn.clear();
    const XErrorHandler before = XSetErrorHandler(record);
    {
        TeardownErrors errors;
        report(BadWindow, game, X_SendEvent);  // the window still stands
        errors.tearingDown(game);
        report(BadWindow, game, X_SendEvent);
        report(BadWindow, game, X_ConfigureWindow);
        report(BadWindow, other, X_SendEvent);
        report(BadDrawable, game, X_PutImage);
        report(BadAccess, 0, X_GrabKey);
    }
    report(BadWindow, game, X_SendEvent);
    XSetErrorHandler(before);
    const std::vector<std::pair<int, unsigned long>> expected = {
        {BadWindow, game}, {BadWindow, other}, {BadDrawable, game}, {BadAccess, 0}, {BadWindow, game}};
    EXPECT_EQ(handedOn, expected);
}

}  // namespace
