#pragma once
// Controls: the toolkit's building blocks, with the toolkit's property names.
// Positions and sizes are twips (15 to the pixel), single precision, relative
// to the container. Each window holds its controls as members and places them
// in its constructor, in the order of its layout table: within one container a
// later control lies above an earlier one, and windowed controls (picture
// boxes, buttons, frames, lists, tabs, bars) always lie above graphical ones
// (labels, images, shapes, lines).
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/image.h"
#include "platform/pixel_rect.h"
#include "platform/property.h"

namespace forms {

class Form;

constexpr float kTwipsPerPixel = 15.0f;
// Twips to whole pixels, the one rounding rule the painter and hit tests share.
int toPixels(float twips);

// A control's place in its container as a layout table gives it, in twips.
struct TwipsRect {
    float left = 0, top = 0, width = 0, height = 0;
    constexpr float right() const { return left + width; }
    constexpr float bottom() const { return top + height; }
};

enum class ControlKind {
    Form, Label, CommandButton, ImageBox, PictureBox, Shape, Line, Frame,
    Timer, ListBox, TabStrip, ProgressBar, CaptionBar
};

// The classic desktop colours the windows ask for by role.
namespace sys {
constexpr Color ButtonFace = rgb(212, 208, 200);
constexpr Color ButtonText = rgb(0, 0, 0);
constexpr Color ButtonHighlight = rgb(255, 255, 255);
constexpr Color ButtonShadow = rgb(128, 128, 128);
constexpr Color ButtonDarkShadow = rgb(64, 64, 64);
constexpr Color WindowBackground = rgb(255, 255, 255);
constexpr Color WindowText = rgb(0, 0, 0);
constexpr Color MenuText = rgb(0, 0, 0);
constexpr Color Highlight = rgb(10, 36, 106);
constexpr Color HighlightText = rgb(255, 255, 255);
constexpr Color ActiveCaption = rgb(10, 36, 106);
constexpr Color ActiveCaptionGradient = rgb(166, 202, 240);
constexpr Color InactiveCaption = rgb(128, 128, 128);
constexpr Color InactiveCaptionGradient = rgb(192, 192, 192);
constexpr Color CaptionText = rgb(255, 255, 255);
constexpr Color InactiveCaptionText = rgb(212, 208, 200);
constexpr Color WindowFrame = rgb(0, 0, 0);
constexpr Color InfoBackground = rgb(255, 255, 225);
constexpr Color InfoText = rgb(0, 0, 0);
}  // namespace sys

struct FontSpec {
    std::string Name = "MS Sans Serif";
    float Size = 8.25f;  // points
    bool Bold = false;
    bool Italic = false;
    int Charset = 204;   // Cyrillic
    bool operator==(const FontSpec&) const = default;
};

enum class TextAlign { LeftJustify = 0, RightJustify = 1, Center = 2 };
enum class BackMode { Transparent = 0, Opaque = 1 };

class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    ControlKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    Control* container() const { return container_; }
    Form* form() const { return form_; }
    const std::vector<Control*>& children() const { return children_; }

    // Windowed controls lie above graphical ones and can hold the focus.
    bool isWindowed() const;
    bool takesClicks() const;
    bool takesFocus() const;

    // Offset in twips from the control's top-left corner to where its
    // children's coordinates start (inside a picture box's border).
    float innerOffset() const;
    // Top-left corner of the control in the window's client area, in twips.
    float windowLeft() const;
    float windowTop() const;
    // Where the control lies in its window's client area, in pixels: both
    // edges are rounded from the window's twips, so neighbours meet exactly.
    PixelRect clientRect() const;
    // The same, given where windowLeft() and windowTop() put it.
    PixelRect clientRectAt(float left, float top) const;
    // The part of it where its children's coordinates start and are shown.
    PixelRect innerRect() const;

    float Left = 0, Top = 0, Width = 0, Height = 0;
    Property<bool> Visible{true};
    bool Enabled = true;
    std::string ToolTipText;
    // The tab of the tab control that holds it (-1: not on a tab page).
    int TabPage = -1;

    // Event handler wired by the window: Click for labels, buttons, images and
    // picture boxes.
    std::function<void()> Click;

protected:
    explicit Control(ControlKind kind) : kind_(kind) {}

private:
    friend class Form;
    ControlKind kind_;
    std::string name_;
    Control* container_ = nullptr;
    Form* form_ = nullptr;
    std::vector<Control*> children_;
    // The place last worked out, and the twips it was worked out from: a
    // frame asks for each control's place several times over.
    struct Placed {
        float left = std::numeric_limits<float>::quiet_NaN(), top = 0, width = 0, height = 0;
        PixelRect rect;
    };
    mutable Placed placed_;
};

// The order a container's children are painted in, bottom to top: graphical
// controls first, then windowed ones, each group in creation order. Hit tests
// walk it backwards.
std::vector<Control*> paintOrder(const Control& container);
// False for a control on a page of a tab control that is not the current one.
bool onShownPage(const Control& control);

// How a label shows its caption. A layout table gives it whole, naming what
// differs from the toolkit's defaults:
//   styleLabel(place(Label1, ...), "Выход", {.Alignment = TextAlign::Center,
//              .BackStyle = BackMode::Transparent, .Font = kBold});
struct LabelStyle {
    TextAlign Alignment = TextAlign::LeftJustify;
    BackMode BackStyle = BackMode::Opaque;
    Color ForeColor = sys::ButtonText;
    Color BackColor = sys::ButtonFace;
    FontSpec Font{};
};

class Label : public Control, public LabelStyle {
public:
    Label() : Control(ControlKind::Label) {}
    std::string Caption;
    bool WordWrap = false;
};

// Gives a label its caption and its whole style; returns it for what else
// the layout sets.
Label& styleLabel(Label& label, std::string caption, const LabelStyle& style);

class CommandButton : public Control {
public:
    CommandButton() : Control(ControlKind::CommandButton) {}
    std::string Caption;
    FontSpec Font;
    Color BackColor = sys::ButtonFace;
    forms::Picture Picture;  // shown when Graphical
    bool Graphical = false;
    bool pressed = false;  // drawn pushed in while the mouse or Space holds it
};

// The toolkit's "Image" control. Without stretching it takes its picture's size.
class ImageBox : public Control {
public:
    ImageBox();
    Property<forms::Picture> Picture;
    bool Stretch = false;
};

class PictureBox : public Control {
public:
    PictureBox();
    Property<forms::Picture> Picture;  // drawn at its natural size at the top-left
    Color BackColor = sys::ButtonFace;
    int BorderStyle = 1;  // 0 none, 1 fixed single (a sunken 2-pixel edge)
    std::uintptr_t hWnd() const { return hwnd_; }
    // Inner size in twips (inside the border).
    float ScaleWidth() const;
    float ScaleHeight() const;

    // What the movie layer shows inside it: a frame at a place in pixels of the inner area.
    struct MovieFrame {
        forms::Picture frame;
        int x = 0, y = 0, w = 0, h = 0;
    };
    MovieFrame movie;

private:
    std::uintptr_t hwnd_;
};

class Shape : public Control {
public:
    Shape() : Control(ControlKind::Shape) {}
    enum ShapeKind { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5 };
    ShapeKind ShapeType = Rectangle;
    // 0 transparent, 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot, 6 inside solid
    int BorderStyle = 1;
    Color BorderColor = rgb(0, 0, 0);
    int BorderWidth = 1;
    BackMode BackStyle = BackMode::Transparent;
    Color BackColor = rgb(255, 255, 255);
    int FillStyle = 1;  // 0 solid, 1 transparent
    Color FillColor = rgb(0, 0, 0);
};

class Line : public Control {
public:
    Line() : Control(ControlKind::Line) {}
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    Color BorderColor = rgb(0, 0, 0);
    int BorderWidth = 1;
    int BorderStyle = 1;
};

class Frame : public Control {
public:
    Frame() : Control(ControlKind::Frame) {}
    std::string Caption;
    FontSpec Font;
    Color ForeColor = sys::ButtonText;
    Color BackColor = sys::ButtonFace;
};

class Timer : public Control {
public:
    Timer();
    ~Timer() override;
    Property<bool> Enabled{true};
    Property<int> Interval{0};  // milliseconds; 0 never ticks
    std::function<void()> Tick;

    // Scheduler state.
    std::int64_t dueQuantum = 0;
    bool running = false;
    std::uint64_t sequence = 0;
    bool ticking() const;  // enabled, with an interval, on a loaded window
    void restart();
};

class ListBox : public Control {
public:
    ListBox();
    Color ForeColor = sys::WindowText;
    Color BackColor = sys::WindowBackground;
    FontSpec Font;
    // A list holds at most as many lines as its 16-bit index reaches. Adding
    // to a full list drops its oldest line; the selection stays on the line
    // it was on (none, if that was the line dropped).
    static constexpr int kMaxLines = 32767;
    void AddItem(const std::string& item);
    int ListCount() const { return int(items_.size()); }
    const std::string& List(int index) const { return items_.at(std::size_t(index)); }
    void Clear() { items_.clear(); ListIndex.init(-1); }
    // The selected line, -1 for none; out of range raises error 380.
    Property<int> ListIndex{-1};

    // Where the lines show: inside the sunken edge, each a line of the font
    // high, scrolled just far enough that the selected line shows at the bottom.
    static constexpr int kEdge = 2;  // pixels
    int lineHeight() const;
    int linesShown() const;
    int TopIndex() const;
    // The line at a point of the window's client area in pixels; -1 for none.
    int lineAt(int x, int y) const;

private:
    std::deque<std::string> items_;
};

// The tab control: one row of captioned tabs; the controls of each page are
// its children with TabPage set; only the current page's are shown.
class TabStrip : public Control {
public:
    TabStrip() : Control(ControlKind::TabStrip) {}
    std::vector<std::string> TabCaptions;
    int Tab = 0;
    FontSpec Font;
    float TabHeight = 300;  // twips
};

class ProgressBar : public Control {
public:
    ProgressBar();
    float Min = 0, Max = 100;
    bool Vertical = false;
    // Outside Min..Max raises error 380 "Invalid property value".
    Property<float> Value{0};
};

// The battle's bar: a value with a caption text and a bar colour; nothing is
// clamped, the painter shows what fits.
class CaptionBar : public Control {
public:
    CaptionBar() : Control(ControlKind::CaptionBar) {}
    float value = 0;
    std::string Text;
    Color BarColor = rgb(255, 0, 0);
    FontSpec Font;
};

}  // namespace forms
