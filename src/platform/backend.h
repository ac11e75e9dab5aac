#pragma once
// What the runtime needs of the machine: a clock, input, a screen to present
// the virtual screen on, the display's modes and the cursor.
#include <string>
#include <vector>

namespace forms {

class Runtime;

struct InputEvent {
    enum Type { KeyDown, KeyUp, MouseDown, MouseUp, MouseMove, Quit };
    Type type = KeyDown;
    int key = 0;    // virtual-key code
    int shift = 0;  // 1 Shift, 2 Ctrl, 4 Alt
    int x = 0, y = 0;  // virtual-screen pixels
};

struct DisplayMode {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 32;
    int frequency = 60;
    bool operator==(const DisplayMode&) const = default;
};

class Backend {
public:
    virtual ~Backend() = default;
    // Milliseconds on a steady clock.
    virtual double nowMs() = 0;
    // Sleeps until the clock reaches ms, or less when input arrives.
    virtual void waitUntil(double ms) = 0;
    virtual void pollEvents(std::vector<InputEvent>& out) = 0;
    // Paints the runtime's windows onto the screen, if anything changed.
    virtual void present(Runtime& runtime) = 0;
    // The modes the real display offers, and the desktop's own.
    virtual std::vector<DisplayMode> displayModes() = 0;
    virtual DisplayMode desktopMode() = 0;
    // The virtual screen has a new size.
    virtual void displayModeChanged(const DisplayMode& mode) {}
    // The cursor in virtual-screen pixels; false when it cannot be read.
    virtual bool cursorPos(int& x, int& y) = 0;
    // Whether a person answers message boxes; when not, they are recorded
    // and answered at once.
    virtual bool interactive() const { return false; }
    // The error box that ends the program has been answered. A backend with
    // no screen may say it where someone will read it.
    virtual void programFailed(const std::string& title, const std::string& text) {}
};

}  // namespace forms
