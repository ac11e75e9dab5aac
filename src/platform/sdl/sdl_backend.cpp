/*
 * Runs the game on a real display through SDL. The constructor opens one borderless window the
 * size of the desktop and picks how to show frames: either a texture that the renderer scales, or
 * the window surface, which this code letterboxes itself. All painting goes to a software screen
 * the size of the current mode. present() gathers the damaged rectangles from the runtime, paints
 * them there, and sends only those, or the whole window after an expose. Input positions go
 * through the same Letterbox into virtual-screen pixels and are kept, so cursorPos answers without
 * asking SDL.
 */
#include "platform/sdl/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/fonts.h"
#include "platform/painter.h"
#include "platform/runtime.h"
#include "platform/sdl/graphics_hardware.h"
#include "platform/sdl/keys.h"
#include "platform/sdl/window_manager.h"

namespace forms {

namespace {

// Presenting waits for the display's refresh only when the display refreshes
// at least as often as the timers tick; on a slower display the wait would
// swallow timer ticks and slow the whole game down.
constexpr int kTicksPerSecond = 64;

// The toolkit's shift mask: Shift is 1, Ctrl 2, Alt 4, so Ctrl+Shift gives 3.
int shiftState(Uint16 mod) {
    return ((mod & KMOD_SHIFT) ? 1 : 0) | ((mod & KMOD_CTRL) ? 2 : 0) | ((mod & KMOD_ALT) ? 4 : 0);
}

// The surface wraps the image's pixels without copying them, so callers free it straight after
// use. It may be null on failure.
SDL_Surface* surfaceOf(const Image& image) {
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.pixels.data()), image.width, image.height,
                                              32, image.width * 4, SDL_PIXELFORMAT_ARGB8888);
}

}  // namespace

SdlBackend::SdlBackend(SdlOptions options) : options_(std::move(options)) {
    // Only real displays: SDL would otherwise fall back to drawing off screen
    // and run unseen. SDL_VIDEODRIVER in the environment still chooses freely.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland,KMSDRM" : "x11,KMSDRM");
    // Fails when no driver on the hint list can open a display.
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error("no display to show the game on (set DISPLAY, or SDL_VIDEODRIVER to choose one)");
    SDL_DisplayMode desktop{};
    SDL_GetDesktopDisplayMode(0, &desktop);
    // A 60 Hz desktop falls below 64 and gets no vsync; a 75 Hz desktop gets it.
    if (desktop.refresh_rate >= kTicksPerSecond) SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
    // Made hidden and shown once it is full screen and has its pixels.
    Uint32 flags = SDL_WINDOW_HIDDEN | (options_.windowed ? 0u : Uint32(SDL_WINDOW_BORDERLESS));
    // Even a windowed window starts at the desktop's size; makeScreen then sizes it to the virtual
    // screen.
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               std::max(1, desktop.w), std::max(1, desktop.h), flags);
    // A failure after SDL_Init must quit SDL here, because no destructor runs for an object that
    // was never fully built.
    if (!window_) {
        std::string error = SDL_GetError();
        SDL_Quit();
        throw std::runtime_error("cannot open the game's window: " + error);
    }
    // Desktop full screen is asked for only when a window manager runs. Otherwise the borderless
    // window of the desktop's size already covers the display.
    if (!options_.windowed && windowManagerRuns(window_))
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    using Presenting = SdlOptions::Presenting;
    const bool texture = options_.presenting == Presenting::Texture ||
                         (options_.presenting == Presenting::Automatic && graphicsHardware(window_));
    if (texture) {
        // If no accelerated renderer can be made, any renderer is taken. accelerated_ records
        // whether the one obtained really is accelerated, and that decides smoothing in
        // showByTexture.
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
        SDL_RendererInfo info{};
        accelerated_ = renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED);
    } else {
        // The window's own pixels, written by the processor and sent by rectangles.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    // Each way of showing needs its own target: the renderer for the texture, the window surface
    // for direct writing.
    if (texture ? !renderer_ : !SDL_GetWindowSurface(window_)) {
        std::string error = SDL_GetError();
        SDL_DestroyWindow(window_);
        SDL_Quit();
        throw std::runtime_error("cannot show the game's window: " + error);
    }
    SDL_ShowWindow(window_);
    SDL_StopTextInput();
    SDL_RaiseWindow(window_);
    fonts::installTextMeasure();
    // renderer_ already exists at this point, so makeScreen creates the streaming texture along
    // with the canvas.
    makeScreen(desktop.w, desktop.h);
    // Where the pointer stands before it first moves; from then on the mouse
    // events say, as SDL's own idea of it goes stale under X without a window manager.
    int globalX = 0, globalY = 0, windowX = 0, windowY = 0;
    SDL_GetGlobalMouseState(&globalX, &globalY);
    SDL_GetWindowPosition(window_, &windowX, &windowY);
    // Global coordinates become window-relative first. A pointer outside the window clamps to the
    // edge of the screen.
    letterbox().toScreen(globalX - windowX, globalY - windowY, cursorX_, cursorY_);
}

SdlBackend::~SdlBackend() {
    teardownErrors_.tearingDown(window_);
    // The canvas and the cursors go first, the texture before its renderer, the renderer before
    // the window, and SDL last.
    canvas_.reset();
    for (auto& [image, cursor] : cursors_) SDL_FreeCursor(cursor.second);
    for (auto& [id, cursor] : systemCursors_) SDL_FreeCursor(cursor);
    if (screen_) SDL_DestroyTexture(screen_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

// A zero or negative size becomes 1. An unchanged size returns early, so the canvas and the
// texture are kept.
void SdlBackend::makeScreen(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    if (canvas_ && width == screenWidth_ && height == screenHeight_) return;
    canvas_ = std::make_unique<SoftwareScreen>(width, height);
    // The texture is remade with the canvas, so what showByTexture uploads always fits it.
    if (renderer_) {
        if (screen_) SDL_DestroyTexture(screen_);
        screen_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
        if (!screen_) throw std::runtime_error(std::string("cannot make the screen: ") + SDL_GetError());
    }
    screenWidth_ = width;
    screenHeight_ = height;
    if (options_.windowed) SDL_SetWindowSize(window_, width, height);
    // The new canvas is blank, so all of it counts as damaged and the whole window is shown again.
    damage_.everything();
    exposed_ = true;
}

// Measures the output in real pixels, which may differ from window units, and fits the virtual
// screen into that.
Letterbox SdlBackend::letterbox() const {
    int w = 0, h = 0;
    if (renderer_)
        SDL_GetRendererOutputSize(renderer_, &w, &h);
    else
        SDL_GetWindowSizeInPixels(window_, &w, &h);
    return Letterbox::fit(w, h, screenWidth_, screenHeight_);
}

double SdlBackend::nowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
}

// A wake by an event returns at once without taking the event, so pollEvents still sees it. A
// timeout goes round again with the wait rounded up to whole milliseconds: 10.3 ms left waits 11.
void SdlBackend::waitUntil(double ms) {
    // Sleeps in the event queue, so that input wakes it at once; a tooltip
    // that is about to show wakes it too.
    ms = std::min(ms, tooltipDueMs_);
    for (double left = ms - nowMs(); left > 0; left = ms - nowMs()) {
        if (SDL_WaitEventTimeout(nullptr, int(std::ceil(left))) == 1) return;
    }
}

void SdlBackend::pollEvents(std::vector<InputEvent>& out) {
    // The letterbox is worked out once for each poll; a resize in this batch takes effect on the
    // next poll.
    const Letterbox box = letterbox();
    auto pointer = [&](int windowX, int windowY) {
        box.toScreen(windowX, windowY, cursorX_, cursorY_);
    };
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            // Closing the window is passed on as input; the runtime decides what it means.
            case SDL_QUIT: out.push_back({InputEvent::Quit}); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const SDL_Keysym& key = event.key.keysym;
                int code = virtualKey(key.scancode, (key.mod & KMOD_NUM) != 0);
                if (code == 0) break;
                out.push_back({event.type == SDL_KEYDOWN ? InputEvent::KeyDown : InputEvent::KeyUp, code,
                               shiftState(key.mod)});
                break;
            }
            case SDL_MOUSEMOTION:
                // The kept pointer is updated before the event is queued, so the event carries the
                // same point.
                pointer(event.motion.x, event.motion.y);
                out.push_back({InputEvent::MouseMove, 0, 0, cursorX_, cursorY_});
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                pointer(event.button.x, event.button.y);
                // The position is taken before the button is checked, so right and middle clicks
                // still move the kept pointer but give no event.
                if (event.button.button != SDL_BUTTON_LEFT) break;
                out.push_back({event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::MouseDown : InputEvent::MouseUp, 0, 0,
                               cursorX_, cursorY_});
                break;
            case SDL_WINDOWEVENT:
                // The next present then sends the whole frame, even if nothing was damaged.
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    exposed_ = true;
                break;
            // The texture's contents are gone, so everything is repainted and sent again.
            case SDL_RENDER_DEVICE_RESET:  // the texture is lost
                damage_.everything();
                exposed_ = true;
                break;
            default: break;
        }
    }
}

void SdlBackend::present(Runtime& runtime) {
    updateCursor(runtime);
    updateIcon(runtime);
    const Control* tooltip = shownTooltip(runtime);
    const Control* hovered = runtime.hoveredControl();
    // A wake time is set only while a control with tooltip text is hovered and no tooltip shows
    // yet. If hovering began at 1000 ms, waitUntil wakes at 1000 + kTooltipDelayMs. Otherwise it
    // is infinity, which waitUntil ignores.
    tooltipDueMs_ = hovered && !tooltip && !hovered->ToolTipText.empty() ? runtime.hoverSinceMs() + kTooltipDelayMs
                                                                          : std::numeric_limits<double>::infinity();
    const std::vector<PixelRect> areas = damage_.collect(runtime);
    if (!areas.empty()) {
        canvas_->painter().paintScreen(runtime, areas);
        ++framesPainted_;
        for (const PixelRect& area : areas) pixelsPainted_ += std::uint64_t(area.w) * std::uint64_t(area.h);
    }
    // With nothing painted and nothing exposed, the last frame stays as it is.
    if (areas.empty() && !exposed_) return;
    if (renderer_)
        showByTexture(areas);
    else
        showOnSurface(areas);
    exposed_ = false;
}

// Only the damaged rectangles are uploaded, but the whole frame is cleared and copied each time,
// so the black bars are drawn again on every present.
void SdlBackend::showByTexture(const std::vector<PixelRect>& areas) {
    const SDL_Surface& painted = canvas_->surface();
    for (const PixelRect& area : areas) {
        SDL_Rect rect{area.x, area.y, area.w, area.h};
        // Where the area starts in the canvas: y rows of pitch bytes each, plus 4 bytes for each
        // pixel to the left.
        const auto* pixels = static_cast<const unsigned char*>(painted.pixels) +
                             std::size_t(area.y) * std::size_t(painted.pitch) + std::size_t(area.x) * 4;
        SDL_UpdateTexture(screen_, &rect, pixels, painted.pitch);
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const PixelRect area = letterbox().area;
    // Scaled by graphics hardware, the screen is smoothed; at its own size,
    // or scaled by the processor, it is copied pixel for pixel.
    const bool scaled = area.w != screenWidth_ || area.h != screenHeight_;
    // Set on every present, because a resize can change whether the screen is scaled.
    SDL_SetTextureScaleMode(screen_, scaled && accelerated_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    SDL_Rect to{area.x, area.y, area.w, area.h};
    SDL_RenderCopy(renderer_, screen_, nullptr, &to);
    SDL_RenderPresent(renderer_);
}

void SdlBackend::showOnSurface(const std::vector<PixelRect>& areas) {
    SDL_Surface* window = SDL_GetWindowSurface(window_);
    if (!window) return;
    const SDL_Surface& painted = canvas_->surface();
    const Letterbox box = Letterbox::fit(window->w, window->h, screenWidth_, screenHeight_);
    // Direct copying needs a 32-bit window with the canvas's red, green and blue masks; alpha is
    // not checked.
    const bool direct = window->format->BytesPerPixel == 4 && window->format->Rmask == 0x00FF0000u &&
                        window->format->Gmask == 0x0000FF00u && window->format->Bmask == 0x000000FFu;
    std::vector<SDL_Rect> sent;
    auto show = [&](const PixelRect& area) {
        PixelRect to;
        if (direct) {
            to = box.copy(static_cast<const std::uint32_t*>(painted.pixels), painted.pitch,
                          static_cast<std::uint32_t*>(window->pixels), window->pitch, area);
        } else {
            // A window of another pixel format: the same pixels through a converting blit.
            to = box.toWindow(area);
            SDL_Rect from{area.x, area.y, area.w, area.h}, onto{to.x, to.y, to.w, to.h};
            SDL_BlitScaled(const_cast<SDL_Surface*>(&painted), &from, window, &onto);
        }
        // An area that falls wholly off the screen shows nothing and is not sent.
        if (!to.empty()) sent.push_back({to.x, to.y, to.w, to.h});
    };
    // An expose ignores the list of areas and sends the whole screen at once.
    if (exposed_) {
        // The whole window: the bars black, the screen on them.
        SDL_FillRect(window, nullptr, SDL_MapRGB(window->format, 0, 0, 0));
        show({0, 0, screenWidth_, screenHeight_});
        SDL_UpdateWindowSurface(window_);
        return;
    }
    for (const PixelRect& area : areas) show(area);
    // Only the rectangles that were written are sent.
    if (!sent.empty()) SDL_UpdateWindowSurfaceRects(window_, sent.data(), int(sent.size()));
}

// Picks the pointer in order of priority: a sizing edge under the mouse, then the icon of the
// window under it, then the arrow. SDL is told only when the choice changes.
void SdlBackend::updateCursor(Runtime& runtime) {
    SDL_Cursor* wanted = nullptr;
    auto system = [&](SDL_SystemCursor id) {
        // Each system cursor is made once, on first use, and freed in the destructor.
        auto [it, added] = systemCursors_.try_emplace(int(id), nullptr);
        if (added) it->second = SDL_CreateSystemCursor(id);
        return it->second;
    };
    const int edges = runtime.sizingEdgesAt(runtime.mouseX(), runtime.mouseY());
    const bool horizontal = edges & (Runtime::EdgeLeft | Runtime::EdgeRight);
    const bool vertical = edges & (Runtime::EdgeTop | Runtime::EdgeBottom);
    if (horizontal && vertical) {
        // The left-top and right-bottom corners slope from north-west to south-east; the other two
        // corners take the other diagonal.
        const bool mainDiagonal = edges == (Runtime::EdgeLeft | Runtime::EdgeTop) ||
                                  edges == (Runtime::EdgeRight | Runtime::EdgeBottom);
        wanted = system(mainDiagonal ? SDL_SYSTEM_CURSOR_SIZENWSE : SDL_SYSTEM_CURSOR_SIZENESW);
    } else if (horizontal) {
        wanted = system(SDL_SYSTEM_CURSOR_SIZEWE);
    } else if (vertical) {
        wanted = system(SDL_SYSTEM_CURSOR_SIZENS);
    } else if (Form* form = runtime.windowAt(runtime.mouseX(), runtime.mouseY()); form && !form->MouseIcon.empty()) {
        // The window's own pointer, with its hot spot.
        auto [it, added] = cursors_.try_emplace(form->MouseIcon.get());
        if (added) {
            it->second.first = form->MouseIcon;
            SDL_Surface* surface = surfaceOf(form->MouseIcon.image());
            // A cursor that fails to build stays cached as null, so this window falls back to the
            // arrow from then on.
            it->second.second = surface ? SDL_CreateColorCursor(surface, form->MouseHotX, form->MouseHotY) : nullptr;
            if (surface) SDL_FreeSurface(surface);
        }
        wanted = it->second.second;
    }
    if (!wanted) wanted = system(SDL_SYSTEM_CURSOR_ARROW);
    if (wanted != shownCursor_) {
        SDL_SetCursor(wanted);
        shownCursor_ = wanted;
    }
}

void SdlBackend::updateIcon(Runtime& runtime) {
    // The task's icon is that of the frontmost window that has one.
    const auto& windows = runtime.zOrder();
    // Searches from the top of zOrder. Nothing is done when no visible window has an icon, or when
    // the same icon already shows.
    auto it = std::find_if(windows.rbegin(), windows.rend(), [](const Form* form) { return !form->Icon.empty(); });
    if (it == windows.rend() || (*it)->Icon.get() == shownIcon_) return;
    shownIcon_ = (*it)->Icon.get();
    if (SDL_Surface* surface = surfaceOf((*it)->Icon.image())) {
        SDL_SetWindowIcon(window_, surface);
        SDL_FreeSurface(surface);
    }
}

// The first entry for a size keeps its depth and refresh rate.
std::vector<DisplayMode> SdlBackend::displayModes() {
    // One entry a size: the display's list repeats sizes at other depths and rates.
    std::vector<DisplayMode> modes;
    auto add = [&](const DisplayMode& mode) {
        bool listed = std::any_of(modes.begin(), modes.end(), [&](const DisplayMode& m) {
            return m.width == mode.width && m.height == mode.height;
        });
        if (!listed) modes.push_back(mode);
    };
    const int count = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode{};
        if (SDL_GetDisplayMode(0, i, &mode) == 0)
            add({mode.w, mode.h, int(SDL_BYTESPERPIXEL(mode.format)) * 8, mode.refresh_rate});
    }
    const DisplayMode desktop = desktopMode();
    // Sizes set in the options are added with the desktop's depth and rate, unless the display
    // already lists them.
    for (const DisplayMode& size : options_.screenSizes)
        add({size.width, size.height, desktop.bitsPerPixel, desktop.frequency});
    return modes;
}

DisplayMode SdlBackend::desktopMode() {
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(0, &mode);
    return {mode.w, mode.h, int(SDL_BYTESPERPIXEL(mode.format)) * 8, mode.refresh_rate};
}

// Any mode change just rebuilds the screen; makeScreen does nothing when the size is the same.
void SdlBackend::displayModeChanged(const DisplayMode& mode) { makeScreen(mode.width, mode.height); }

// Always succeeds. The position comes from start-up and from mouse events, not from asking SDL.
bool SdlBackend::cursorPos(int& x, int& y) {
    x = cursorX_;
    y = cursorY_;
    return true;
}

}  // namespace forms
