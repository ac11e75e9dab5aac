#pragma once
// The real window: one OS window showing the runtime's virtual screen, full
// screen and scaled to fit (or a plain window of the screen's size), with the
// keyboard, the mouse and the display's modes. The screen is painted in
// memory, only where something changed, and shown in the way that costs
// least where the game runs: on graphics hardware by one texture the
// hardware scales; without it (a virtual display such as Xvfb, a machine with
// no render node) on the window's own surface, updated by rectangles. The
// way is chosen before any OpenGL is loaded: a driver that emulates graphics
// hardware on the processor, once loaded, stays in memory.
#include <chrono>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/backend.h"
#include "platform/damage.h"
#include "platform/image.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/teardown_errors.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Cursor;

namespace forms {

class Control;
class SoftwareScreen;

// What the program asks of its window.
struct SdlOptions {
    std::string title;
    bool windowed = false;  // a plain window of the screen's size, not full screen
    enum class Presenting { Automatic, Texture, Surface };
    Presenting presenting = Presenting::Automatic;
    // Sizes the virtual screen may take besides the display's own modes: it
    // is scaled onto the real screen, so any size can be shown.
    std::vector<DisplayMode> screenSizes;
};

class SdlBackend : public Backend {
public:
    // Opens the window; throws std::runtime_error naming the problem when
    // there is no display to open it on.
    explicit SdlBackend(SdlOptions options = {});
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    double nowMs() override;
    void waitUntil(double ms) override;
    void pollEvents(std::vector<InputEvent>& out) override;
    void present(Runtime& runtime) override;
    std::vector<DisplayMode> displayModes() override;
    DisplayMode desktopMode() override;
    void displayModeChanged(const DisplayMode& mode) override;
    bool cursorPos(int& x, int& y) override;
    bool interactive() const override { return true; }

    // Frames in which anything was painted, and the screen pixels painted so far.
    std::uint64_t framesPainted() const { return framesPainted_; }
    std::uint64_t pixelsPainted() const { return pixelsPainted_; }
    // Whether the screen is shown by a texture (else on the window's surface).
    bool byTexture() const { return renderer_ != nullptr; }

private:
    void makeScreen(int width, int height);
    void showByTexture(const std::vector<PixelRect>& areas);
    void showOnSurface(const std::vector<PixelRect>& areas);
    void updateCursor(Runtime& runtime);
    void updateIcon(Runtime& runtime);
    Letterbox letterbox() const;

    // In place from before SDL starts to after it quits.
    TeardownErrors teardownErrors_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    // The virtual screen, painted in memory only when it changed, and the
    // texture that shows it.
    std::unique_ptr<SoftwareScreen> canvas_;
    SDL_Texture* screen_ = nullptr;
    SdlOptions options_;
    bool accelerated_ = false;  // the window's renderer has graphics hardware
    int screenWidth_ = 0, screenHeight_ = 0;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();

    // What changed since the last frame.
    ScreenDamage damage_;
    double tooltipDueMs_ = 0;  // when the hovered control's tooltip will show
    bool exposed_ = true;  // the window must be shown again whole
    std::uint64_t framesPainted_ = 0;
    std::uint64_t pixelsPainted_ = 0;

    // The pointer, from the latest mouse event.
    int cursorX_ = 0, cursorY_ = 0;
    std::unordered_map<const Image*, std::pair<Picture, SDL_Cursor*>> cursors_;
    std::unordered_map<int, SDL_Cursor*> systemCursors_;
    SDL_Cursor* shownCursor_ = nullptr;
    const Image* shownIcon_ = nullptr;
};

}  // namespace forms
