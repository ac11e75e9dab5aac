#pragma once
// The painter: draws the runtime's windows in the classic look of the old
// desktop. The screen is painted in memory with SDL's surface blits, for the
// real window and for tests alike, the same pixels every run; the real window
// only shows the result, scaled to fit. It paints the whole screen or only
// some areas of it, the same pixels there either way.
#include <memory>
#include <optional>
#include <vector>

#include "platform/image.h"
#include "platform/texture_cache.h"

struct SDL_Surface;

namespace forms {

class Form;
class Runtime;

// How long the mouse rests on a control before its tooltip shows.
constexpr double kTooltipDelayMs = 500;
// The control whose tooltip shows now, if any.
const Control* shownTooltip(Runtime& runtime);
// Where a tooltip shows on the screen.
PixelRect tooltipRect(const Control& control, Runtime& runtime);
// What a visible window paints on the screen: its frame and client area.
PixelRect windowArea(const Form& form);
// Where a control may paint, in its window's client area: its rectangle, or
// more for the few that reach beyond it (a line, the current tab).
PixelRect paintExtent(const Control& control);
// The same, given the control's rectangle.
PixelRect paintExtent(const Control& control, const PixelRect& clientRect);

class Painter {
public:
    explicit Painter(SDL_Surface* target);
    ~Painter();

    // The whole virtual screen: black, the visible windows from the bottom
    // up, then the tooltip.
    void paintScreen(Runtime& runtime);
    // Only these areas of it, each clipped as if the whole were painted.
    void paintScreen(Runtime& runtime, const std::vector<PixelRect>& areas);
    // One window with its frame, its outer top-left corner at (x, y).
    void paintWindow(const Form& form, bool active, int x, int y);

    TextureCache& textures() { return textures_; }

    // Shortcuts that leave the pixels as they are: a window or control paints
    // nothing of itself where its opaque children will cover it (nor a picture
    // box's background under its opaque picture), opaque pictures are
    // stretched once for the size they are drawn at, text on one known
    // colour comes blended onto it beforehand. Off, everything is drawn in
    // full, to check them by.
    bool shortcuts = true;

private:
    class Canvas;
    void drawWindow(const Form& form, bool active, int x, int y);
    void paintControl(const Control& control);
    // What a control paints of itself, under its children.
    void paintOwn(const Control& control, const PixelRect& r);
    void paintChildren(const Control& container);
    // Text clipped to its box; under, the one colour the whole box shows
    // beneath it, if known.
    void paintText(const std::string& text, const FontSpec& font, Color color, const PixelRect& box, TextAlign align,
                   bool wrap = true, bool middle = false, std::optional<Color> under = {});
    void paintPicture(const Picture& picture, const PixelRect& at, bool stretch);
    void paintFrame(const Form& form, bool active, const PixelRect& outer);
    void paintTooltip(const Control& control, Runtime& runtime);
    // Where a control paints every pixel of itself over what lies below it,
    // on the screen and within an area; empty if anything below may show through.
    PixelRect opaqueArea(const Control& control, const PixelRect& within);
    // The one colour a control's container shows under the box when the
    // control paints: its plain background, with nothing painted before the
    // control reaching into the box. Empty if not known.
    std::optional<Color> plainBehind(const Control& control, const PixelRect& box);
    // Where a container's opaque children will paint every pixel, within an
    // area; none with the shortcuts off. The children start at the origin.
    std::vector<PixelRect> coveredByChildren(const Control& container, const PixelRect& area);

    void label(const Label& label, const PixelRect& r);
    void button(const CommandButton& button, const PixelRect& r);
    void pictureBox(const PictureBox& box, const PixelRect& r);
    void shape(const Shape& shape, const PixelRect& r);
    void line(const Line& line);
    void frame(const Frame& frame, const PixelRect& r);
    void listBox(const ListBox& list, const PixelRect& r);
    void tabStrip(const TabStrip& tabs, const PixelRect& r);
    void progressBar(const ProgressBar& bar, const PixelRect& r);
    void captionBar(const CaptionBar& bar, const PixelRect& r);
    void scrollBar(const PixelRect& r, int first, int shown, int count);

    std::unique_ptr<Canvas> canvas_;
    TextureCache textures_;
    // The window being painted, and where its client area lies.
    const Form* form_ = nullptr;
    bool activeForm_ = false;
    int clientX_ = 0, clientY_ = 0;
    // Where the coordinates of the children being painted start, in twips in
    // the window: their windowLeft() and windowTop() less their own Left and Top.
    float originLeft_ = 0, originTop_ = 0;
};

// A screen in memory.
class SoftwareScreen {
public:
    SoftwareScreen(int width, int height);
    ~SoftwareScreen();
    SoftwareScreen(const SoftwareScreen&) = delete;
    SoftwareScreen& operator=(const SoftwareScreen&) = delete;

    Painter& painter() { return *painter_; }
    // What has been painted so far, pixel by pixel.
    const SDL_Surface& surface() const;
    Image pixels() const;

private:
    SDL_Surface* surface_;
    std::unique_ptr<Painter> painter_;
};

// The runtime's whole virtual screen, as the player sees it.
Image renderScreen(Runtime& runtime);
// One window alone with its frame, on black.
Image renderWindow(const Form& form);

}  // namespace forms
