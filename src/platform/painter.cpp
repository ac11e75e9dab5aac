/*
 * Paints the game's windows and controls in software into an SDL surface of 32-bit pixels.
 * paintScreen takes each area to repaint, blacks out what no window covers, and draws every window
 * touching the area in z-order, so later windows paint over earlier ones. drawWindow paints the
 * frame, then the client background, then each child, and paintControl recurses through the
 * children and hands each kind to its own painter. Canvas keeps a stack of clip rectangles that
 * every push and pop must balance. Painter keeps per-window state (form_, activeForm_,
 * clientX_/clientY_ and the origins in game units), which drawWindow sets and paintControl saves
 * and restores for each control.
 */
#include "platform/painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/numtext.h"
#include "platform/pixel_rect.h"
#include "platform/runtime.h"

namespace forms {

namespace {

// On and off runs of the dashed border styles, in pixels.
struct Dashes {
    // The runs alternate on, off, on, off, starting with an "on" run; count says how many entries
    // of runs are in use, at most six.
    int runs[6];
    int count;
};
// Maps a border style to its dash pattern. Only styles 2 to 5 have one; any other style gets null,
// and the callers then draw a solid border.
const Dashes* dashesOf(int borderStyle) {
    static const Dashes dash{{18, 6}, 2};
    static const Dashes dot{{3, 3}, 2};
    static const Dashes dashDot{{9, 6, 3, 6}, 4};
    static const Dashes dashDotDot{{9, 3, 3, 3, 3, 3}, 6};
    switch (borderStyle) {
        case 2: return &dash;
        case 3: return &dot;
        case 4: return &dashDot;
        case 5: return &dashDotDot;
        default: return nullptr;
    }
}
// The focus rectangle's pattern: one pixel on, one off, starting on.
const Dashes kFocusDots{{1, 1}, 2};

// Walks a pattern along a path of pixels and keeps those on an "on" run.
class DashWalk {
public:
    // Holds the pattern by reference, so the Dashes must outlive the walk; every pattern used here
    // is static.
    explicit DashWalk(const Dashes& dashes) : dashes_(dashes) {}
    // Even run indices are "on". With the dash pattern {18, 6}, steps 0–17 are kept, 18–23
    // dropped, and the cycle restarts at step 24. The position carries over between calls, so the
    // pattern runs on unbroken round corners and along a whole path.
    void step(int x, int y) {
        if (run_ % 2 == 0) points.push_back({x, y});
        if (++at_ == dashes_.runs[run_]) {
            at_ = 0;
            run_ = (run_ + 1) % dashes_.count;
        }
    }
    std::vector<SDL_Point> points;

private:
    const Dashes& dashes_;
    // run_ is the index of the current run in dashes_.runs; at_ counts the pixels already taken
    // from it.
    int run_ = 0, at_ = 0;
};

// Clockwise round a rectangle's outline from its top-left corner, each pixel once.
void walkOutline(const PixelRect& r, DashWalk& walk) {
    // An empty rectangle yields no pixels and leaves the walk's position untouched.
    if (r.empty()) return;
    // The outline has at most 2·(w+h) pixels, so one reservation covers it.
    walk.points.reserve(walk.points.size() + std::size_t(r.w + r.h) * 2);
    // Inclusive last column and last row.
    const int right = r.x + r.w - 1, bottom = r.y + r.h - 1;
    for (int x = r.x; x <= right; ++x) walk.step(x, r.y);
    for (int y = r.y + 1; y <= bottom; ++y) walk.step(right, y);
    // The guards keep a rectangle one row or one column thick from walking the same pixels twice,
    // and the left column stops short of both corners. A 3×2 rectangle at (0,0) gives
    // (0,0),(1,0),(2,0), then (2,1), then (1,1),(0,1), and the left loop adds nothing: six pixels,
    // each once.
    if (bottom > r.y)
        for (int x = right - 1; x >= r.x; --x) walk.step(x, bottom);
    if (right > r.x)
        for (int y = bottom - 1; y > r.y; --y) walk.step(r.x, y);
}

// The pixels of a line from one end to the other, the last one left out as
// the desktop draws lines.
template <class Plot>
void walkLine(int x0, int y0, int x1, int y1, Plot plot) {
    // Bresenham's integer line. dy is kept negative, so a single error term tracks the distance on
    // both axes.
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    // The loop ends on reaching (x1, y1) without plotting it, so a line of zero length plots
    // nothing. From (0,0) to (3,1): dx=3, dy=-1, error=2. It plots (0,0) and steps x (error 1),
    // plots (1,0) and steps both (error 3), plots (2,1), steps x to (3,1) and stops.
    while (x0 != x1 || y0 != y1) {
        plot(x0, y0);
        int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}

// Interpolates the channels at bits 16, 8 and 0 separately, with integer division. step == steps
// gives b exactly. steps is held at least 1, so a title one pixel wide (steps 0) does not divide
// by zero. A channel going from 0 to 255 at step 1 of 2 gives 127.
Color mix(Color a, Color b, int step, int steps) {
    auto channel = [&](int shift) {
        int from = int((a >> shift) & 0xFF), to = int((b >> shift) & 0xFF);
        return from + (to - from) * step / std::max(1, steps);
    };
    return rgb(channel(16), channel(8), channel(0));
}

// Function statics, so every call returns the same FontSpec object, which the text cache can be
// fed again and again.
const FontSpec& captionFont() {
    static const FontSpec font{"Tahoma", 8.25f, true};
    return font;
}
const FontSpec& tooltipFont() {
    static const FontSpec font{"Tahoma", 8.25f};
    return font;
}

// Width of a list box's scroll bar; it also caps the height of its arrow buttons.
constexpr int kScrollBarWidth = 16;

}  // namespace

// Draws on the screen's surface through a stack of clip rectangles, each
// inside the last. Fills and opaque copies write the rows themselves with
// plain stores: SDL's blits stream past the cache, and most of the screen is
// drawn over again (text, borders, sprites) soon after.
class Painter::Canvas {
public:
    // The surface is not owned. begin must come before any other call, since the others read the
    // top of the clip stack.
    explicit Canvas(SDL_Surface* target) : target_(target) {}

    void begin(const PixelRect& area) {
        // Resets the stack to one entry, cut to the surface's bounds so that row() and the direct
        // stores never address outside its pixels.
        clips_.assign(1, area.intersect({0, 0, target_->w, target_->h}));
        apply();
    }
    // Each new clip is the intersection with the one below it, so nesting can only shrink the
    // drawable area; every push needs a matching pop.
    void push(const PixelRect& rect) {
        clips_.push_back(clips_.back().intersect(rect));
        apply();
    }
    void pop() {
        // Restores the previous clip, both here and as SDL's clip rectangle.
        clips_.pop_back();
        apply();
    }
    bool hidden() const { return clips_.back().empty(); }
    const PixelRect& clip() const { return clips_.back(); }

    // Writes straight into pixel memory with the alpha byte forced to 0xFF, on the assumption of
    // 4-byte pixels such as the ARGB8888 surface SoftwareScreen makes. A fill that misses the
    // current clip writes nothing.
    void fill(const PixelRect& r, Color color) {
        if (r.empty() || hidden()) return;
        const PixelRect c = r.intersect(clip());
        if (c.empty()) return;
        // The first row pixel by pixel, the others copied from it.
        std::uint32_t* first = row(c.y) + c.x;
        std::fill_n(first, c.w, 0xFF000000u | color);
        // Rows after the first are byte copies of it; the pitch may exceed w·4, so each row is
        // addressed through row().
        for (int y = c.y + 1; y < c.y + c.h; ++y) std::memcpy(row(y) + c.x, first, std::size_t(c.w) * 4);
    }
    // Fills r except where the covers lie, as the rectangles left round them.
    void fillExcept(const PixelRect& r, Color color, const std::vector<PixelRect>& covers) {
        const PixelRect shown = r.intersect(clip());
        if (shown.empty()) return;
        bool covered = false;
        for (const PixelRect& cover : covers) {
            const PixelRect hit = cover.intersect(shown);
            if (hit == shown) return;
            covered = covered || !hit.empty();
        }
        if (!covered) return fill(shown, color);
        for (const PixelRect& part : subtract(shown, covers)) fill(part, color);
    }
    void outline(const PixelRect& r, Color color) { edge(r, color, color); }
    // A one-pixel edge: top and left in one colour, bottom and right (with
    // their corners) in the other.
    void edge(const PixelRect& r, Color topLeft, Color bottomRight) {
        if (r.empty()) return;
        fill({r.x, r.y, r.w - 1, 1}, topLeft);
        fill({r.x, r.y, 1, r.h - 1}, topLeft);
        fill({r.x, r.y + r.h - 1, r.w, 1}, bottomRight);
        fill({r.x + r.w - 1, r.y, 1, r.h}, bottomRight);
    }
    // Two one-pixel rings: the outer one on r, the inner one inset by a pixel.
    void edges(const PixelRect& r, Color outerTL, Color outerBR, Color innerTL, Color innerBR) {
        edge(r, outerTL, outerBR);
        edge(inset(r, 1), innerTL, innerBR);
    }
    // A window's raised edge, and a button's, softer at its top and left.
    void raised(const PixelRect& r) {
        edges(r, sys::ButtonFace, sys::ButtonDarkShadow, sys::ButtonHighlight, sys::ButtonShadow);
    }
    void buttonEdge(const PixelRect& r) {
        edges(r, sys::ButtonHighlight, sys::ButtonDarkShadow, sys::ButtonFace, sys::ButtonShadow);
    }
    // The reverse of raised: dark at the top and left, light at the bottom and right.
    void sunken(const PixelRect& r) {
        edges(r, sys::ButtonShadow, sys::ButtonHighlight, sys::ButtonDarkShadow, sys::ButtonFace);
    }
    // Each point is tested against the clip here, because direct stores do not see SDL's clip
    // rectangle.
    void points(const std::vector<SDL_Point>& points, Color color) {
        if (points.empty() || hidden()) return;
        const PixelRect& inside = clip();
        for (const SDL_Point& p : points)
            if (inside.contains(p.x, p.y)) row(p.y)[p.x] = 0xFF000000u | color;
    }
    // A one-pixel dotted outline, walked clockwise from the top-left corner and starting with a
    // dot.
    void dotted(const PixelRect& r, Color color) {
        DashWalk walk(kFocusDots);
        walkOutline(r, walk);
        points(walk.points, color);
    }
    // A texture drawn at a place, stretched to its size if need be. A
    // stretched texture is stretched whole first and then drawn clipped, so
    // that every pixel is the same however much of it is drawn.
    // An opaque texture at its own size is copied row by row.
    void copy(const TextureCache::Texture& texture, const PixelRect& to) {
        if (!texture.surface || to.empty() || hidden()) return;
        const PixelRect c = to.intersect(clip());
        if (c.empty()) return;
        const bool natural = to.w == texture.width && to.h == texture.height;
        if (natural && texture.opaque) {
            // Starts as far into the texture as the clip cuts into the destination. With to.x = 10
            // and c.x = 14, the copy starts 4 pixels (16 bytes) into each texture row.
            const auto* from = static_cast<const unsigned char*>(texture.surface->pixels) +
                               std::size_t(c.y - to.y) * std::size_t(texture.surface->pitch) + std::size_t(c.x - to.x) * 4;
            for (int y = c.y; y < c.y + c.h; ++y, from += texture.surface->pitch)
                std::memcpy(row(y) + c.x, from, std::size_t(c.w) * 4);
            return;
        }
        SDL_Rect rect{to.x, to.y, to.w, to.h};
        if (natural) {
            SDL_BlitSurface(texture.surface, nullptr, target_, &rect);
            return;
        }
        SDL_Surface* stretched = SDL_CreateRGBSurfaceWithFormat(0, to.w, to.h, 32, SDL_PIXELFORMAT_ARGB8888);
        // If the temporary surface cannot be made, nothing is drawn.
        if (!stretched) return;
        SDL_SetSurfaceBlendMode(texture.surface, SDL_BLENDMODE_NONE);
        if (SDL_BlitScaled(texture.surface, nullptr, stretched, nullptr) == 0) {
            SDL_SetSurfaceBlendMode(stretched, texture.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(stretched, nullptr, target_, &rect);
        }
        SDL_SetSurfaceBlendMode(texture.surface, texture.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_FreeSurface(stretched);
    }

private:
    // Start of pixel row y; rows lie pitch bytes apart, which may be more than w·4.
    std::uint32_t* row(int y) {
        return reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(target_->pixels) +
                                                std::size_t(y) * std::size_t(target_->pitch));
    }
    // Mirrors the top of the stack into SDL so that SDL's blits are clipped the same way, with
    // width and height held at zero or more for SDL.
    void apply() {
        const PixelRect& clip = clips_.back();
        SDL_Rect rect{clip.x, clip.y, std::max(0, clip.w), std::max(0, clip.h)};
        SDL_SetClipRect(target_, &rect);
    }

    SDL_Surface* target_;
    std::vector<PixelRect> clips_;
};

// Returns the hovered control only when it has tooltip text, it and its form are visible, and the
// pointer has rested on it for kTooltipDelayMs; otherwise null.
const Control* shownTooltip(Runtime& runtime) {
    const Control* control = runtime.hoveredControl();
    if (!control || control->ToolTipText.empty() || !control->Visible || !control->form() ||
        !control->form()->Visible)
        return nullptr;
    if (runtime.backend().nowMs() - runtime.hoverSinceMs() < kTooltipDelayMs) return nullptr;
    return control;
}

// The Canvas is owned through a unique_ptr and is a complete type only in this file.
Painter::Painter(SDL_Surface* target) : canvas_(std::make_unique<Canvas>(target)) {}

// Defined here rather than in the header, so that unique_ptr<Canvas> can be destroyed where Canvas
// is complete.
Painter::~Painter() = default;

namespace {

// A window's outer rectangle with its top-left corner at (x, y), and its client area.
struct WindowRects {
    PixelRect bounds, client;
};
// bounds is the window's size in pixels placed at (x, y). The client area keeps the same offset
// from the window's corner that it has on screen, so a window drawn at (0,0) is laid out the same
// as at its real Left and Top.
WindowRects windowRects(const Form& form, int x, int y) {
    return {{x, y, toPixels(form.Width), toPixels(form.Height)},
            moved(form.clientRect(), x + form.clientScreenX() - toPixels(form.Left),
                  y + form.clientScreenY() - toPixels(form.Top))};
}

}  // namespace

// A window with a border paints its whole outer rectangle; a borderless one paints only where that
// rectangle meets its client area.
PixelRect windowArea(const Form& form) {
    const WindowRects rects = windowRects(form, toPixels(form.Left), toPixels(form.Top));
    return frameMetrics(form.BorderStyle).border > 0 ? rects.bounds : rects.bounds.intersect(rects.client);
}

PixelRect paintExtent(const Control& control) { return paintExtent(control, control.clientRect()); }

// The pixels a control may paint, which can be more than its rectangle. For a Line, r is ignored
// and the box is built from the end points plus the line's width: from (10,5) to (3,5) with
// BorderWidth 2 gives {3, 5, 9, 2}.
PixelRect paintExtent(const Control& control, const PixelRect& r) {
    switch (control.kind()) {
        case ControlKind::TabStrip:
            // The current tab stands two pixels wider on each side.
            return {r.x - 2, r.y, r.w + 4, r.h};
        case ControlKind::Line: {
            const auto& line = static_cast<const Line&>(control);
            const Control& container = *line.container();
            const float left = container.windowLeft() + container.innerOffset();
            const float top = container.windowTop() + container.innerOffset();
            const int x0 = toPixels(left + line.X1), y0 = toPixels(top + line.Y1);
            const int x1 = toPixels(left + line.X2), y1 = toPixels(top + line.Y2);
            const int width = std::max(1, line.BorderWidth);
            return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0) + width, std::abs(y1 - y0) + width};
        }
        default: return r;
    }
}

// Sized from the text plus 8 pixels across and 4 down. The tooltip sits 20 pixels below the
// pointer, with x clamped so it fits across the screen: on an 800-wide screen with width 100 and
// the pointer at 750, x is 700. If it would run off the bottom it moves above the pointer, 2
// pixels clear.
PixelRect tooltipRect(const Control& control, Runtime& runtime) {
    const FontSpec& font = tooltipFont();
    const int width = fonts::textWidth(control.ToolTipText, font) + 8;
    const int height = fonts::lineHeight(font) + 4;
    const DisplayMode& screen = runtime.displayMode();
    // Below the pointer, kept on the screen.
    int x = std::clamp(runtime.mouseX(), 0, std::max(0, screen.width - width));
    int y = runtime.mouseY() + 20;
    if (y + height > screen.height) y = std::max(0, runtime.mouseY() - height - 2);
    return {x, y, width, height};
}

// The whole screen as a single area.
void Painter::paintScreen(Runtime& runtime) {
    const DisplayMode& mode = runtime.displayMode();
    paintScreen(runtime, {{0, 0, mode.width, mode.height}});
}

// The tooltip is looked up once and used for every area. Each area restarts the clip stack, and an
// area entirely off the screen is skipped.
void Painter::paintScreen(Runtime& runtime, const std::vector<PixelRect>& areas) {
    const DisplayMode& mode = runtime.displayMode();
    const PixelRect screen{0, 0, mode.width, mode.height};
    Form* active = runtime.activeWindow();
    const Control* tip = shownTooltip(runtime);
    for (const PixelRect& area : areas) {
        canvas_->begin(area.intersect(screen));
        if (canvas_->hidden()) continue;
        // Black where no window lies: a window paints all of its frame and client area.
        std::vector<PixelRect> windows;
        // With shortcuts off, no window is excluded: the whole area goes black first and the
        // windows then paint over it.
        if (shortcuts)
            for (Form* form : runtime.zOrder()) windows.push_back(windowArea(*form));
        canvas_->fillExcept(canvas_->clip(), rgb(0, 0, 0), windows);
        // Windows that do not touch the area are skipped.
        for (Form* form : runtime.zOrder())
            if (!windowArea(*form).intersect(canvas_->clip()).empty())
                drawWindow(*form, form == active, toPixels(form->Left), toPixels(form->Top));
        if (tip && !tooltipRect(*tip, runtime).intersect(canvas_->clip()).empty()) paintTooltip(*tip, runtime);
    }
    // Called once per call, after every area.
    textures_.endFrame();
}

// begin cuts this huge rectangle down to the target surface, so the form is drawn at (x, y)
// whatever its Left and Top.
void Painter::paintWindow(const Form& form, bool active, int x, int y) {
    // Painted alone: the whole target is open to it.
    canvas_->begin({-(1 << 20), -(1 << 20), 1 << 21, 1 << 21});
    drawWindow(form, active, x, y);
    textures_.endFrame();
}

// Sets the state the control painters read: form_ and activeForm_ for focus, clientX_/clientY_ as
// the client area's pixel corner, and origins at 0 so that children's Left and Top count from the
// client area. Children are clipped first to the window's bounds and then to its client area. The
// background is filled only where no opaque child will paint.
void Painter::drawWindow(const Form& form, bool active, int x, int y) {
    form_ = &form;
    activeForm_ = active;
    const auto [bounds, client] = windowRects(form, x, y);
    canvas_->push(bounds);
    paintFrame(form, active, bounds);
    clientX_ = client.x;
    clientY_ = client.y;
    canvas_->push(client);
    originLeft_ = originTop_ = 0;
    canvas_->fillExcept(canvas_->clip(), form.BackColor, coveredByChildren(form, canvas_->clip()));
    paintChildren(form);
    canvas_->pop();
    canvas_->pop();
    form_ = nullptr;
}

// Border 0 draws no frame; Thin draws a one-pixel outline. Any other style gets a ButtonFace fill
// with a raised edge, and, when the metrics give a title, a title bar one row shorter than
// metrics.title.
void Painter::paintFrame(const Form& form, bool active, const PixelRect& outer) {
    const FrameMetrics metrics = frameMetrics(form.BorderStyle);
    if (metrics.border == 0) return;
    if (form.BorderStyle == WindowBorder::Thin) {
        canvas_->outline(outer, sys::WindowFrame);
        return;
    }
    canvas_->fill(outer, sys::ButtonFace);
    canvas_->raised(outer);
    if (metrics.title == 0) return;
    // The title bar: a gradient from the caption colour, the icon, the caption.
    const PixelRect title{outer.x + metrics.border, outer.y + metrics.border, outer.w - 2 * metrics.border,
                          metrics.title - 1};
    const Color from = active ? sys::ActiveCaption : sys::InactiveCaption;
    const Color to = active ? sys::ActiveCaptionGradient : sys::InactiveCaptionGradient;
    // Columns of equal mixed colour are gathered into one fill. The last column gets exactly the
    // gradient's end colour, since step equals steps there.
    for (int x = 0; x < title.w;) {
        Color color = mix(from, to, x, title.w - 1);
        int run = 1;
        while (x + run < title.w && mix(from, to, x + run, title.w - 1) == color) ++run;
        canvas_->fill({title.x + x, title.y, run, title.h}, color);
        x += run;
    }
    // The caption starts 3 pixels in, or 20 with a 16×16 icon, which is clipped to the title and
    // centred in its height.
    int textX = title.x + 3;
    if (!form.Icon.empty()) {
        canvas_->push(title);
        canvas_->copy(textures_.picture(form.Icon), {title.x + 1, title.y + (title.h - 16) / 2, 16, 16});
        canvas_->pop();
        textX = title.x + 20;
    }
    // The caption's box ends 2 pixels before the close box, so a long caption is cut off there.
    const PixelRect close = closeBox(outer, form.BorderStyle);
    paintText(form.Caption, captionFont(), active ? sys::CaptionText : sys::InactiveCaptionText,
              {textX, title.y, close.x - 2 - textX, title.h}, TextAlign::LeftJustify, false, true);
    // The close button: a raised square with a cross.
    canvas_->fill(close, sys::ButtonFace);
    canvas_->raised(close);
    // Two diagonals of seven 2-pixel-wide dashes about (cx, cy) form the cross.
    const int cx = close.x + close.w / 2 - 1, cy = close.y + close.h / 2 - 1;
    for (int k = -3; k <= 3; ++k) {
        canvas_->fill({cx + k, cy + k, 2, 1}, sys::ButtonText);
        canvas_->fill({cx + k, cy - k, 2, 1}, sys::ButtonText);
    }
}

// An empty clip skips the whole subtree. Two passes over the children: graphical ones first, then
// windowed ones.
void Painter::paintChildren(const Control& container) {
    if (canvas_->hidden()) return;
    // In paint order: graphical controls first, then windowed ones.
    for (bool windowed : {false, true})
        for (const Control* child : container.children())
            if (child->isWindowed() == windowed) paintControl(*child);
}

// Origins are in the game's units and are summed before converting to pixels; clientX_/clientY_
// then place the result on the surface. The early return below comes before the origins change.
// Every later path restores them at the end, so each sibling sees the container's origin.
void Painter::paintControl(const Control& control) {
    if (!control.Visible || control.kind() == ControlKind::Timer || !onShownPage(control)) return;
    // What lies wholly outside the area being painted is left alone, with
    // its children, which show only inside it.
    const float left = originLeft_ + control.Left, top = originTop_ + control.Top;
    const PixelRect client = control.clientRectAt(left, top);
    const PixelRect shown = moved(paintExtent(control, client), clientX_, clientY_).intersect(canvas_->clip());
    if (shown.empty()) return;
    const PixelRect r = moved(client, clientX_, clientY_);
    // Its children's coordinates start inside it.
    const float outerLeft = originLeft_, outerTop = originTop_;
    // The origins are set to this control's inner corner before coveredByChildren runs, because
    // opaqueArea places each child from the current origins.
    originLeft_ = left + control.innerOffset();
    originTop_ = top + control.innerOffset();
    // Where its opaque children will paint over it, it paints nothing itself.
    const std::vector<PixelRect> covers = coveredByChildren(control, shown);
    if (covers.empty()) {
        paintOwn(control, r);
    } else {
        // Each uncovered piece becomes a clip, and the control is painted with its full rectangle
        // r, so its drawing lines up across pieces.
        for (const PixelRect& part : subtract(shown, covers)) {
            canvas_->push(part);
            paintOwn(control, r);
            canvas_->pop();
        }
    }
    if (!control.children().empty()) {
        canvas_->push(moved(control.innerRect(), clientX_, clientY_));
        paintChildren(control);
        canvas_->pop();
    }
    // The movie frame is drawn after the children, clipped to the box's inner area and placed
    // relative to its corner.
    if (control.kind() == ControlKind::PictureBox) {
        // The movie plays in a window of its own, above the box's controls.
        const PictureBox::MovieFrame& movie = static_cast<const PictureBox&>(control).movie;
        if (!movie.frame.empty()) {
            const PixelRect inner = moved(control.innerRect(), clientX_, clientY_);
            canvas_->push(inner);
            canvas_->copy(textures_.picture(movie.frame), {inner.x + movie.x, inner.y + movie.y, movie.w, movie.h});
            canvas_->pop();
        }
    }
    originLeft_ = outerLeft;
    originTop_ = outerTop;
}

// ImageBox is clipped to its own rectangle, so an unstretched picture larger than the box stays
// inside it. Line ignores r and draws from its end points.
void Painter::paintOwn(const Control& control, const PixelRect& r) {
    switch (control.kind()) {
        case ControlKind::Label: label(static_cast<const Label&>(control), r); break;
        case ControlKind::CommandButton: button(static_cast<const CommandButton&>(control), r); break;
        case ControlKind::ImageBox: {
            const auto& image = static_cast<const ImageBox&>(control);
            canvas_->push(r);
            paintPicture(image.Picture, r, image.Stretch);
            canvas_->pop();
            break;
        }
        case ControlKind::PictureBox: pictureBox(static_cast<const PictureBox&>(control), r); break;
        case ControlKind::Shape: shape(static_cast<const Shape&>(control), r); break;
        case ControlKind::Line: line(static_cast<const Line&>(control)); break;
        case ControlKind::Frame: frame(static_cast<const Frame&>(control), r); break;
        case ControlKind::ListBox: listBox(static_cast<const ListBox&>(control), r); break;
        case ControlKind::TabStrip: tabStrip(static_cast<const TabStrip&>(control), r); break;
        case ControlKind::ProgressBar: progressBar(static_cast<const ProgressBar&>(control), r); break;
        case ControlKind::CaptionBar: captionBar(static_cast<const CaptionBar&>(control), r); break;
        case ControlKind::Form:
        case ControlKind::Timer: break;
    }
}

// With wrap, the text is wrapped at the box's width (at least 1); without it, the width passed is
// 0. under, the colour behind the text, is passed only with shortcuts on. The box clips the text:
// a 70-pixel text centred in a 50-pixel box starts 10 pixels left of it and is cut at both sides.
// With middle, the text is centred in the box's height; otherwise it starts at the top.
void Painter::paintText(const std::string& text, const FontSpec& font, Color color, const PixelRect& box,
                        TextAlign align, bool wrap, bool middle, std::optional<Color> under) {
    if (text.empty() || canvas_->hidden()) return;
    const TextureCache::Texture& texture =
        textures_.text(text, font, color, wrap ? std::max(1, box.w) : 0, align, shortcuts ? under : std::nullopt);
    int x = box.x;
    if (align == TextAlign::Center) x += (box.w - texture.width) / 2;
    if (align == TextAlign::RightJustify) x += box.w - texture.width;
    int y = middle ? box.y + (box.h - texture.height) / 2 : box.y;
    canvas_->push(box);
    canvas_->copy(texture, {x, y, texture.width, texture.height});
    canvas_->pop();
}

// A stretched picture uses a cached texture at the target size with shortcuts on; otherwise copy
// scales the natural texture on every call. An unstretched picture is drawn at its own size from
// at's corner, and the caller's clip cuts it.
void Painter::paintPicture(const Picture& picture, const PixelRect& at, bool stretch) {
    if (picture.empty()) return;
    if (stretch) {
        canvas_->copy(shortcuts ? textures_.stretched(picture, at.w, at.h) : textures_.picture(picture), at);
        return;
    }
    const TextureCache::Texture& texture = textures_.picture(picture);
    canvas_->copy(texture, {at.x, at.y, texture.width, texture.height});
}

// The part of a control, within 'within', that hides everything behind it, in surface pixels. It
// reads the current origins, so they must be those of the control's container. Kinds not listed,
// such as Shape, Line and TabStrip, never cover anything. An ImageBox covers only once its texture
// has loaded as opaque, and when unstretched only over the texture's own size.
PixelRect Painter::opaqueArea(const Control& control, const PixelRect& within) {
    if (!control.Visible || !onShownPage(control)) return {};
    const PixelRect at =
        moved(control.clientRectAt(originLeft_ + control.Left, originTop_ + control.Top), clientX_, clientY_);
    const PixelRect r = at.intersect(within);
    if (r.empty()) return {};
    switch (control.kind()) {
        case ControlKind::PictureBox:
        case ControlKind::CommandButton:
        case ControlKind::Frame:
        case ControlKind::ListBox:
        case ControlKind::ProgressBar:
        case ControlKind::CaptionBar: return r;
        case ControlKind::Label: return static_cast<const Label&>(control).BackStyle == BackMode::Opaque ? r : PixelRect{};
        case ControlKind::ImageBox: {
            const auto& image = static_cast<const ImageBox&>(control);
            if (image.Picture.get().empty()) return {};
            const TextureCache::Texture& texture = textures_.picture(image.Picture);
            if (!texture.surface || !texture.opaque) return {};
            return image.Stretch ? r : r.intersect({at.x, at.y, texture.width, texture.height});
        }
        default: return {};
    }
}

// Empty with shortcuts off or no children, so callers then paint everything. Covers are cut to the
// container's inner area within the given area.
std::vector<PixelRect> Painter::coveredByChildren(const Control& container, const PixelRect& area) {
    std::vector<PixelRect> covers;
    if (!shortcuts || container.children().empty()) return covers;
    // Children show only inside the container's inner area.
    const PixelRect inner = moved(container.innerRect(), clientX_, clientY_).intersect(area);
    for (const Control* child : container.children())
        if (PixelRect cover = opaqueArea(*child, inner); !cover.empty()) covers.push_back(cover);
    return covers;
}

// The single colour a transparent label sits on, if it is known: the form's BackColor, or a
// picture box's when it has no picture. Siblings are scanned in paint order up to the control. Any
// visible earlier sibling whose rectangle meets the box, or any visible earlier line, makes the
// colour unknown. If the control is never reached, the colour is unknown too.
std::optional<Color> Painter::plainBehind(const Control& control, const PixelRect& box) {
    const Control* container = control.container();
    if (!container) return {};
    Color color;
    if (container->kind() == ControlKind::Form) {
        color = static_cast<const Form&>(*container).BackColor;
    } else if (container->kind() == ControlKind::PictureBox &&
               static_cast<const PictureBox&>(*container).Picture.get().empty()) {
        // Its children show only inside its border.
        color = static_cast<const PictureBox&>(*container).BackColor;
    } else {
        return {};
    }
    // Controls painted later cover the box or blend over the same pixels
    // either way; those painted before may lie under it. A line's place is
    // not its rectangle, so any line before stops it.
    for (const Control* sibling : paintOrder(*container)) {
        if (sibling == &control) return color;
        if (!sibling->Visible || sibling->kind() == ControlKind::Timer || !onShownPage(*sibling)) continue;
        if (sibling->kind() == ControlKind::Line ||
            !moved(sibling->clientRect(), clientX_, clientY_).intersect(box).empty())
            return {};
    }
    return {};
}

// An opaque label fills its rectangle and gives that colour as the background of its text. A
// transparent label with an empty caption draws nothing.
void Painter::label(const Label& label, const PixelRect& r) {
    std::optional<Color> under;
    if (label.BackStyle == BackMode::Opaque) {
        canvas_->fill(r, label.BackColor);
        under = label.BackColor;
    } else if (!label.Caption.empty()) {
        under = plainBehind(label, r);
    }
    // A label's caption always wraps at its width.
    paintText(label.Caption, label.Font, label.ForeColor, r, label.Alignment, true, false, under);
}

// focused holds only while the window is active and this button is its ActiveControl. While
// pressed, the content area (inset 2) moves one pixel down and right, with its caption and focus
// dots. A picture is centred in it: a 32-wide picture in 60 pixels starts 14 pixels in.
void Painter::button(const CommandButton& button, const PixelRect& r) {
    const bool focused = activeForm_ && form_->ActiveControl == &button;
    canvas_->fill(r, button.BackColor);
    if (button.pressed) {
        canvas_->outline(r, sys::WindowFrame);
        canvas_->outline(inset(r, 1), sys::ButtonShadow);
    } else if (focused) {
        canvas_->outline(r, sys::WindowFrame);
        canvas_->buttonEdge(inset(r, 1));
    } else {
        canvas_->buttonEdge(r);
    }
    const int shift = button.pressed ? 1 : 0;
    const PixelRect content = moved(inset(r, 2), shift, shift);
    canvas_->push(content);
    // Inside its edges a button shows its face, unless pressed or focused
    // (the caption's box reaches onto an edge) or drawn with a picture.
    std::optional<Color> face = button.BackColor;
    if (button.pressed || focused) face.reset();
    if (button.Graphical && !button.Picture.empty()) {
        face.reset();
        const PixelRect at{content.x + (content.w - button.Picture.width()) / 2,
                           content.y + (content.h - button.Picture.height()) / 2, button.Picture.width(),
                           button.Picture.height()};
        paintPicture(button.Picture, at, false);
    }
    // The disabled caption is drawn twice: first in highlight one pixel down and right, with the
    // face as its background, then in shadow on top of it. The second pass gets no background
    // colour, since it lies over the first.
    if (!button.Enabled) {
        // Greyed out: the caption embossed.
        paintText(button.Caption, button.Font, sys::ButtonHighlight, moved(content, 1, 1), TextAlign::Center, true, true,
                  face);
        paintText(button.Caption, button.Font, sys::ButtonShadow, content, TextAlign::Center, true, true);
    } else {
        paintText(button.Caption, button.Font, sys::ButtonText, content, TextAlign::Center, true, true, face);
    }
    canvas_->pop();
    if (focused) canvas_->dotted(moved(inset(r, 3), shift, shift), sys::ButtonText);
}

// With shortcuts on and an opaque picture, the background fill skips the pixels the picture will
// cover. BorderStyle 1 adds a sunken edge. The picture is clipped to the inner area.
void Painter::pictureBox(const PictureBox& box, const PixelRect& r) {
    // The picture lies at the inner top-left corner at its natural size.
    const PixelRect inner = moved(box.innerRect(), clientX_, clientY_);
    PixelRect picture;
    if (!box.Picture.get().empty() && textures_.picture(box.Picture).opaque)
        picture = inner.intersect({inner.x, inner.y, box.Picture.get().width(), box.Picture.get().height()});
    canvas_->fillExcept(r, box.BackColor,
                        shortcuts && !picture.empty() ? std::vector<PixelRect>{picture} : std::vector<PixelRect>{});
    if (box.BorderStyle == 1) canvas_->sunken(r);
    canvas_->push(inner);
    paintPicture(box.Picture, inner, false);
    canvas_->pop();
}

// Square kinds use the largest centred square: for 100×60 the side is 60 and it starts 20 pixels
// in.
void Painter::shape(const Shape& shape, const PixelRect& r) {
    PixelRect s = r;
    const bool square = shape.ShapeType == Shape::Square || shape.ShapeType == Shape::Circle ||
                        shape.ShapeType == Shape::RoundedSquare;
    if (square) {
        int side = std::min(r.w, r.h);
        s = {r.x + (r.w - side) / 2, r.y + (r.h - side) / 2, side, side};
    }
    if (s.empty()) return;
    const bool oval = shape.ShapeType == Shape::Oval || shape.ShapeType == Shape::Circle;
    const bool rounded = shape.ShapeType == Shape::RoundedRectangle || shape.ShapeType == Shape::RoundedSquare;
    if (oval || rounded) {
        // Row by row: the span of the shape, and the pixels of its border.
        const int radius = oval ? 0 : std::min(s.w, s.h) / 6;
        // Returns the first and last pixel of a row inside the shape, or the empty span {1, 0}
        // outside its rows. For an oval 10×10, row 0 has dy = −0.9, inset = 5 − 5·√0.19 ≈ 2.82,
        // which rounds to 3, so the span is 3..6. A rounded corner has radius min(w,h)/6 and
        // insets only the top and bottom radius rows along a circle.
        auto span = [&](int row) -> std::pair<int, int> {
            if (row < 0 || row >= s.h) return {1, 0};
            double inset = 0;
            if (oval) {
                double a = s.w / 2.0, b = s.h / 2.0, dy = (row + 0.5 - b) / b;
                inset = a - a * std::sqrt(std::max(0.0, 1 - dy * dy));
            } else if (radius > 0) {
                int from = row < radius ? radius - row : row >= s.h - radius ? row - (s.h - radius - 1) : 0;
                double dy = double(from) - 0.5;
                inset = dy > 0 ? radius - std::sqrt(std::max(0.0, double(radius) * radius - dy * dy)) : 0;
            }
            int left = int(std::lround(inset));
            return {left, s.w - 1 - left};
        };
        std::vector<SDL_Point> border;
        for (int row = 0; row < s.h; ++row) {
            auto [left, right] = span(row);
            if (left > right) continue;
            if (shape.BackStyle == BackMode::Opaque) canvas_->fill({s.x + left, s.y + row, right - left + 1, 1}, shape.BackColor);
            if (shape.FillStyle == 0) canvas_->fill({s.x + left, s.y + row, right - left + 1, 1}, shape.FillColor);
            auto [aboveLeft, aboveRight] = span(row - 1);
            auto [belowLeft, belowRight] = span(row + 1);
            for (int x = left; x <= right; ++x) {
                // Border pixels are a span's two ends plus any pixel outside the row above or
                // below, which joins the steep parts of the curve without gaps.
                bool edge = x == left || x == right || x < aboveLeft || x > aboveRight || x < belowLeft || x > belowRight;
                if (edge) border.push_back({s.x + x, s.y + row});
            }
        }
        // Curved shapes use the border colour whenever BorderStyle is not 0; dash styles and
        // BorderWidth play no part.
        if (shape.BorderStyle != 0) canvas_->points(border, shape.BorderColor);
        return;
    }
    if (shape.BackStyle == BackMode::Opaque) canvas_->fill(s, shape.BackColor);
    if (shape.FillStyle == 0) canvas_->fill(s, shape.FillColor);
    if (shape.BorderStyle == 0) return;
    // Wider borders are drawn as rings, each inset one more pixel.
    const int width = std::max(1, shape.BorderWidth);
    // Dashed styles draw only one pixel wide; wider borders are solid.
    const Dashes* dashes = width == 1 ? dashesOf(shape.BorderStyle) : nullptr;
    if (dashes) {
        DashWalk walk(*dashes);
        walkOutline(s, walk);
        canvas_->points(walk.points, shape.BorderColor);
        return;
    }
    for (int i = 0; i < width; ++i) canvas_->outline(inset(s, i), shape.BorderColor);
}

// End points are the container's window position plus its inner offset plus X1/Y1 and X2/Y2, in
// game units, converted and moved onto the surface.
void Painter::line(const Line& line) {
    if (line.BorderStyle == 0) return;
    const Control& container = *line.container();
    const float left = container.windowLeft() + container.innerOffset();
    const float top = container.windowTop() + container.innerOffset();
    const int x0 = clientX_ + toPixels(left + line.X1), y0 = clientY_ + toPixels(top + line.Y1);
    const int x1 = clientX_ + toPixels(left + line.X2), y1 = clientY_ + toPixels(top + line.Y2);
    const int width = std::max(1, line.BorderWidth);
    const Dashes* dashes = width == 1 ? dashesOf(line.BorderStyle) : nullptr;
    // A solid horizontal or vertical line becomes a rectangle as long as the difference of its
    // ends (the last pixel left out, as walkLine does) and width thick: (10,5) to (10,20) at width
    // 1 fills {10, 5, 1, 15}. A line of zero length still fills a width-by-width square.
    if (!dashes && (x0 == x1 || y0 == y1)) {
        canvas_->fill({std::min(x0, x1), std::min(y0, y1), std::max(std::abs(x1 - x0), width),
                       std::max(std::abs(y1 - y0), width)},
                      line.BorderColor);
        return;
    }
    std::vector<SDL_Point> points;
    if (dashes) {
        DashWalk walk(*dashes);
        walkLine(x0, y0, x1, y1, [&](int x, int y) { walk.step(x, y); });
        points = std::move(walk.points);
    } else {
        // A thick slanted line stamps a width×width square, growing down and right, at each pixel
        // of the path.
        walkLine(x0, y0, x1, y1, [&](int x, int y) {
            for (int dy = 0; dy < width; ++dy)
                for (int dx = 0; dx < width; ++dx) points.push_back({x + dx, y + dy});
        });
    }
    canvas_->points(points, line.BorderColor);
}

// Etched look: a dark outer top-left with a light inner one, then the reverse at the bottom-right.
void Painter::frame(const Frame& frame, const PixelRect& r) {
    canvas_->fill(r, frame.BackColor);
    // An etched rectangle from the middle of the caption's height down.
    const int textHeight = fonts::lineHeight(frame.Font);
    const int top = r.y + textHeight / 2;
    const PixelRect border{r.x, top, r.w, r.y + r.h - top};
    canvas_->edges(border, sys::ButtonShadow, sys::ButtonHighlight, sys::ButtonHighlight, sys::ButtonShadow);
    if (frame.Caption.empty()) return;
    const int textWidth = fonts::textWidth(frame.Caption, frame.Font);
    // The caption box starts 8 pixels in, 4 pixels wider than the text but no wider than r.w − 10.
    // It is refilled with the back colour to cut a gap in the border, and the text sits 2 pixels
    // inside it.
    const PixelRect caption{r.x + 8, r.y, std::min(textWidth + 4, r.w - 10), textHeight};
    canvas_->fill(caption, frame.BackColor);
    paintText(frame.Caption, frame.Font, frame.ForeColor, moved(caption, 2, 0), TextAlign::LeftJustify, false);
}

void Painter::listBox(const ListBox& list, const PixelRect& r) {
    canvas_->sunken(r);
    PixelRect inner = inset(r, ListBox::kEdge);
    canvas_->fill(inner, list.BackColor);
    const int itemHeight = list.lineHeight();
    const int shown = list.linesShown();
    const int count = list.ListCount();
    const int selected = list.ListIndex;
    const int first = list.TopIndex();
    // The scroll bar appears only when there are more items than lines, and takes its width from
    // the right side.
    if (count > shown) {
        scrollBar({inner.x + inner.w - kScrollBarWidth, inner.y, kScrollBarWidth, inner.h}, first, shown, count);
        inner.w -= kScrollBarWidth;
    }
    canvas_->push(inner);
    // Rows run from TopIndex through first + shown, one more than fit, so a partly shown bottom
    // row is drawn too and cut by the clip.
    for (int i = first; i < count && i <= first + shown; ++i) {
        const PixelRect row{inner.x, inner.y + (i - first) * itemHeight, inner.w, itemHeight};
        Color color = list.ForeColor;
        if (i == selected) {
            canvas_->fill(row, sys::Highlight);
            color = sys::HighlightText;
            if (activeForm_ && form_->ActiveControl == &list) canvas_->dotted(row, sys::HighlightText);
        }
        paintText(list.List(i), list.Font, color, {row.x + 2, row.y, row.w - 2, row.h}, TextAlign::LeftJustify, false);
    }
    canvas_->pop();
}

// Each arrow button is min(width, half the height) tall; its triangle's rows are 7, 5, 3 and 1
// pixels wide.
void Painter::scrollBar(const PixelRect& r, int first, int shown, int count) {
    canvas_->fill(r, sys::ButtonHighlight);
    const int arrow = std::min(r.w, r.h / 2);
    for (int down = 0; down < 2; ++down) {
        const PixelRect button{r.x, down ? r.y + r.h - arrow : r.y, r.w, arrow};
        canvas_->fill(button, sys::ButtonFace);
        canvas_->raised(button);
        // A small black triangle pointing up or down.
        const int cx = button.x + button.w / 2, cy = button.y + button.h / 2;
        for (int k = 0; k < 4; ++k) {
            int y = down ? cy - 2 + k : cy + 1 - k;
            canvas_->fill({cx - 3 + k, y, 7 - 2 * k, 1}, sys::ButtonText);
        }
    }
    const PixelRect track{r.x, r.y + arrow, r.w, r.h - 2 * arrow};
    // No thumb when the track is under 8 pixels or nothing scrolls. The thumb is at least 8
    // pixels, proportional to shown/count, and moves by first/(count − shown): for a 100-pixel
    // track, 5 shown of 20 and first = 15, it is 25 tall and starts 75 down, touching the track's
    // end.
    if (track.h < 8 || count <= shown) return;
    const int thumbHeight = std::max(8, track.h * shown / count);
    const int thumbTop = track.y + (track.h - thumbHeight) * first / (count - shown);
    const PixelRect thumb{track.x, thumbTop, track.w, thumbHeight};
    canvas_->fill(thumb, sys::ButtonFace);
    canvas_->raised(thumb);
}

void Painter::tabStrip(const TabStrip& tabs, const PixelRect& r) {
    const int count = int(tabs.TabCaptions.size());
    const int tabHeight = std::min(r.h, toPixels(tabs.TabHeight));
    const PixelRect page{r.x, r.y + tabHeight, r.w, r.h - tabHeight};
    canvas_->fill(page, sys::ButtonFace);
    canvas_->buttonEdge(page);
    if (count == 0) return;
    auto paintTab = [&](int i) {
        const bool current = i == tabs.Tab;
        // Edges come from r.w·i/count, so the leftover pixels spread out: 100 pixels over 3 tabs
        // gives 0, 33, 66 and 100, widths 33, 33 and 34.
        const int left = r.x + r.w * i / count, right = r.x + r.w * (i + 1) / count;
        // The current tab stands two pixels taller and wider, joined to its page.
        PixelRect tab = current ? PixelRect{left - 2, r.y, right - left + 4, tabHeight + 1}
                                : PixelRect{left, r.y + 2, right - left, tabHeight - 2};
        // A highlight at the left and top, with one corner pixel rounding the top-left; a dark
        // shadow at the right with a shadow just inside it.
        canvas_->fill(tab, sys::ButtonFace);
        canvas_->fill({tab.x, tab.y + 2, 1, tab.h - 2}, sys::ButtonHighlight);
        canvas_->fill({tab.x + 2, tab.y, tab.w - 4, 1}, sys::ButtonHighlight);
        canvas_->fill({tab.x + 1, tab.y + 1, 1, 1}, sys::ButtonHighlight);
        canvas_->fill({tab.x + tab.w - 1, tab.y + 2, 1, tab.h - 2}, sys::ButtonDarkShadow);
        canvas_->fill({tab.x + tab.w - 2, tab.y + 1, 1, tab.h - 1}, sys::ButtonShadow);
        paintText(tabs.TabCaptions[std::size_t(i)], tabs.Font, sys::ButtonText, inset(tab, 2), TextAlign::Center, false,
                  true);
        if (current && activeForm_ && form_->ActiveControl == &tabs) canvas_->dotted(inset(tab, 3), sys::ButtonText);
    };
    // The current tab is painted last so its wider rectangle overlaps its neighbours. If Tab is
    // out of range, every tab is painted unraised.
    for (int i = 0; i < count; ++i)
        if (i != tabs.Tab) paintTab(i);
    if (tabs.Tab >= 0 && tabs.Tab < count) paintTab(tabs.Tab);
}

// part is the value's place between Min and Max clamped to 0..1, and 0 when Max ≤ Min. Vertical
// bars fill from the bottom. For an inner area 100×12 at half value, the blocks are 8 wide and 50
// pixels are due, so blocks start at 0, 10, 20, 30 and 40.
void Painter::progressBar(const ProgressBar& bar, const PixelRect& r) {
    canvas_->edge(r, sys::ButtonShadow, sys::ButtonHighlight);
    canvas_->fill(inset(r, 1), sys::ButtonFace);
    const PixelRect inner = inset(r, 2);
    const float range = bar.Max - bar.Min;
    const float part = range > 0 ? std::clamp((bar.Value.get() - bar.Min) / range, 0.0f, 1.0f) : 0.0f;
    // Blocks two thirds as long as the bar is thick, two pixels apart.
    const int length = bar.Vertical ? inner.h : inner.w;
    const int thickness = bar.Vertical ? inner.w : inner.h;
    const int block = std::max(2, thickness * 2 / 3);
    const int filled = int(std::lround(part * float(length)));
    for (int at = 0; at < filled; at += block + 2) {
        const int size = std::min(block, length - at);
        canvas_->fill(bar.Vertical ? PixelRect{inner.x, inner.y + inner.h - at - size, inner.w, size}
                                   : PixelRect{inner.x + at, inner.y, size, inner.h},
                      sys::Highlight);
    }
}

void Painter::captionBar(const CaptionBar& bar, const PixelRect& r) {
    canvas_->edge(r, sys::ButtonShadow, sys::ButtonHighlight);
    const PixelRect inner = inset(r, 1);
    canvas_->fill(inner, sys::WindowBackground);
    // value is taken as a percentage, clamped to 0..100.
    const float part = std::clamp(bar.value / 100.0f, 0.0f, 1.0f);
    const PixelRect filled{inner.x, inner.y, int(std::lround(part * float(inner.w))), inner.h};
    canvas_->fill(filled, bar.BarColor);
    // The text with the value: white over the bar, black beyond it.
    const std::string text = bar.Text + str(bar.value);
    // The text is centred in the whole inner area both times and only the clip differs, so a
    // letter straddling the bar's end changes colour at that exact pixel.
    canvas_->push(filled);
    paintText(text, bar.Font, sys::HighlightText, inner, TextAlign::Center, false, true);
    canvas_->pop();
    canvas_->push({filled.x + filled.w, inner.y, inner.w - filled.w, inner.h});
    paintText(text, bar.Font, sys::WindowText, inner, TextAlign::Center, false, true);
    canvas_->pop();
}

// Info colours with a one-pixel frame; the text starts 4 pixels in and 2 down.
void Painter::paintTooltip(const Control& control, Runtime& runtime) {
    const PixelRect box = tooltipRect(control, runtime);
    canvas_->fill(box, sys::InfoBackground);
    canvas_->outline(box, sys::WindowFrame);
    paintText(control.ToolTipText, tooltipFont(), sys::InfoText, {box.x + 4, box.y + 2, box.w - 6, box.h - 4},
              TextAlign::LeftJustify, false);
}

// ----- painting in memory

SoftwareScreen::SoftwareScreen(int width, int height)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888)) {
    // Never smaller than 1×1. It throws with SDL's error text if the surface cannot be made,
    // starts opaque black, and the painter is made only once the surface exists.
    if (!surface_) throw std::runtime_error(std::string("cannot make a software screen: ") + SDL_GetError());
    SDL_FillRect(surface_, nullptr, 0xFF000000u);
    painter_ = std::make_unique<Painter>(surface_);
}

// The painter goes first, since its canvas points at the surface about to be freed.
SoftwareScreen::~SoftwareScreen() {
    painter_.reset();
    SDL_FreeSurface(surface_);
}

const SDL_Surface& SoftwareScreen::surface() const { return *surface_; }

// Copied a row at a time, as the surface's pitch may exceed width·4, into a tightly packed image
// of ARGB pixels.
Image SoftwareScreen::pixels() const {
    Image image(surface_->w, surface_->h);
    const auto* bytes = static_cast<const unsigned char*>(surface_->pixels);
    for (int y = 0; y < image.height; ++y)
        std::memcpy(&image.pixels[std::size_t(y) * std::size_t(image.width)], bytes + std::size_t(y) * std::size_t(surface_->pitch),
                    std::size_t(image.width) * 4);
    return image;
}

// A fresh surface the size of the display each call; it is freed on return, after its pixels have
// been copied out.
Image renderScreen(Runtime& runtime) {
    SoftwareScreen screen(runtime.displayMode().width, runtime.displayMode().height);
    screen.painter().paintScreen(runtime);
    return screen.pixels();
}

// A surface exactly the window's size, with the window painted active at its corner.
Image renderWindow(const Form& form) {
    SoftwareScreen screen(toPixels(form.Width), toPixels(form.Height));
    screen.painter().paintWindow(form, true, 0, 0);
    return screen.pixels();
}

}  // namespace forms
