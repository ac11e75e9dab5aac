/*
 * Checks the SDL platform layer in three ways: how a window is letterboxed around a fixed screen
 * size and pointer positions are mapped into it, how SDL scancodes become key codes depending on
 * Num Lock, and how a backend on SDL's dummy display repaints only changed pixels. The last test
 * drives a small form through the Runtime, which owns the backend, and reads the backend's paint
 * counters between present calls.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/runtime.h"
#include "platform/sdl/keys.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/sdl_backend.h"

using namespace forms;

namespace {

// For 1920 x 1080 and a 1024 x 768 screen, the height sets the scale, so the width is 1080 * 4 / 3
// = 1440 and the bars are (1920 - 1440) / 2 = 240 wide. For 1280 x 1024, the width sets it, so the
// height is 960 with 32-pixel bars above and below.
TEST(Letterbox, TheScreenKeepsItsAspectBetweenBarsAndThePointerStopsAtItsEdges) {
    struct Case {
        int windowW, windowH;
        PixelRect area;
    };
    const Case cases[] = {
        {1920, 1080, {240, 0, 1440, 1080}},
        {1280, 1024, {0, 32, 1280, 960}},
        {1024, 768, {0, 0, 1024, 768}},
        {800, 600, {0, 0, 800, 600}},
    };
    for (const Case& c : cases) {
        Letterbox box = Letterbox::fit(c.windowW, c.windowH, 1024, 768);
        EXPECT_EQ(box.area, c.area) << c.windowW << " x " << c.windowH;
    }
    Letterbox wide = Letterbox::fit(1920, 1080, 1024, 768);
    struct Point {
        int wx, wy, x, y;
    };
    // Window points scale by 1024 / 1440 and truncate, so 960 - 240 = 720 gives 512 and 242 gives
    // 1. Points in the bars, such as 0 or 1919, clamp to 0 or 1023.
    for (const Point& p : {Point{240, 0, 0, 0}, Point{1679, 1079, 1023, 767}, Point{960, 540, 512, 384},
                           Point{0, 540, 0, 384}, Point{1919, 540, 1023, 384}, Point{241, 1, 0, 0}, Point{242, 2, 1, 1}}) {
        int x = -1, y = -1;
        wide.toScreen(p.wx, p.wy, x, y);
        EXPECT_EQ(x, p.x) << p.wx;
        EXPECT_EQ(y, p.y) << p.wy;
    }
}

// Keypad keys depend on Num Lock: with it on they give the digit codes 96 to 105, and with it off
// they give arrows, or 12 for the centre key.
TEST(Keys, TheStandardVirtualKeyCodes) {
    struct Case {
        SDL_Scancode scancode;
        bool numLock;
        int code;
    };
    const Case cases[] = {
        {SDL_SCANCODE_A, false, 65},        {SDL_SCANCODE_Z, false, 90},         {SDL_SCANCODE_1, false, 49},
        {SDL_SCANCODE_0, false, 48},        {SDL_SCANCODE_F1, false, 112},       {SDL_SCANCODE_F5, false, 116},
        {SDL_SCANCODE_F12, false, 123},     {SDL_SCANCODE_LEFT, false, 37},      {SDL_SCANCODE_UP, false, 38},
        {SDL_SCANCODE_RIGHT, false, 39},    {SDL_SCANCODE_DOWN, false, 40},      {SDL_SCANCODE_ESCAPE, false, 27},
        {SDL_SCANCODE_SPACE, false, 32},    {SDL_SCANCODE_RETURN, false, 13},    {SDL_SCANCODE_KP_ENTER, true, 13},
        {SDL_SCANCODE_LSHIFT, false, 16},   {SDL_SCANCODE_RCTRL, false, 17},     {SDL_SCANCODE_LALT, false, 18},
        {SDL_SCANCODE_KP_4, true, 100},     {SDL_SCANCODE_KP_6, true, 102},      {SDL_SCANCODE_KP_8, true, 104},
        {SDL_SCANCODE_KP_2, true, 98},      {SDL_SCANCODE_KP_0, true, 96},       {SDL_SCANCODE_KP_9, true, 105},
        {SDL_SCANCODE_KP_4, false, 37},     {SDL_SCANCODE_KP_8, false, 38},      {SDL_SCANCODE_KP_5, false, 12},
        {SDL_SCANCODE_KP_PERIOD, true, 110}, {SDL_SCANCODE_KP_PERIOD, false, 46}, {SDL_SCANCODE_KP_PLUS, true, 107},
        {SDL_SCANCODE_TAB, false, 9},       {SDL_SCANCODE_DELETE, false, 46},    {SDL_SCANCODE_SEMICOLON, false, 186},
        {SDL_SCANCODE_MUTE, false, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(virtualKey(c.scancode, c.numLock), c.code) << SDL_GetScancodeName(c.scancode) << " " << c.numLock;
}

// The timer is placed disabled with interval 1. Each tick writes the running count into Label1, so
// every tick changes only that label.
struct Quiet : Form {
    Label Label1;
    Timer Timer1;
    int ticks = 0;
    Quiet() {
        StartUpPosition = StartPosition::CenterScreen;
        setClientSize(3000, 1500);
        place(Label1, "Label1", *this, 0, 0, 3000, 300).Caption = "0";
        place(Timer1, "Timer1", 1, false);
        Timer1.Tick = [this] { Label1.Caption = std::to_string(++ticks); };
    }
};

// On SDL's dummy display: a frame paints only what changed, and nothing when
// nothing did.
TEST(SdlBackend, PaintsOnlyWhatChanged) {
    // The Runtime takes ownership of the backend, so a plain reference is kept for reading the
    // paint counters afterwards.
    auto owned = std::make_unique<SdlBackend>(SdlOptions{"Quiet", false, SdlOptions::Presenting::Automatic, {{800, 600}}});
    SdlBackend& backend = *owned;
    Runtime runtime(std::move(owned));
    Quiet& form = window<Quiet>();
    form.Show();
    runtime.backend().present(runtime);
    const auto first = backend.framesPainted();
    const auto pixels = backend.pixelsPainted();
    runtime.advance(3);
    // Time passes with the timer disabled, so no caption changes and none of these presents may
    // paint.
    for (int i = 0; i < 3; ++i) runtime.backend().present(runtime);
    EXPECT_EQ(backend.framesPainted(), first) << "nothing ran, nothing to paint";

    form.Timer1.Enabled = true;
    runtime.advance(1);
    runtime.backend().present(runtime);
    // The second present follows no change, so only one frame is added for the tick.
    runtime.backend().present(runtime);
    EXPECT_EQ(form.ticks, 1);
    EXPECT_EQ(backend.framesPainted(), first + 1) << "the tick wrote a caption";
    const PixelRect label = form.Label1.clientRect();
    EXPECT_LE(backend.pixelsPainted() - pixels, std::uint64_t(label.w * label.h)) << "only the label";

    form.Timer1.Enabled = false;
    form.Label1.Caption = "1";  // as it was
    runtime.backend().present(runtime);
    EXPECT_EQ(backend.framesPainted(), first + 1) << "the same caption again";

    // Whichever mode is current, the other one is chosen so that the change really resizes the
    // screen.
    const DisplayMode other = runtime.displayMode().width == 800 ? DisplayMode{1024, 768} : DisplayMode{800, 600};
    ASSERT_TRUE(runtime.changeDisplayMode(other.width, other.height));
    const auto before = backend.pixelsPainted();
    runtime.backend().present(runtime);
    EXPECT_EQ(backend.framesPainted(), first + 2);
    // After a mode change, the whole new screen is painted in one frame rather than only the
    // label.
    EXPECT_EQ(backend.pixelsPainted() - before, std::uint64_t(other.width * other.height)) << "the whole new screen";
}

}  // namespace
