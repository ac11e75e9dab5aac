/*
 * Lays out a window's frame and client area, shows it, and attaches its controls. frameMetrics
 * gives the border and title thickness for each style, and closeBox, setClientSize and the
 * client-corner methods add those in. Show and Hide only set Visible. Its change handler places
 * the window and sets the focus on the first show, then brings it to the front or takes it off the
 * screen. attach links each control into its container and into all_, and firstShow scans all_ in
 * that creation order for focus.
 */
#include "platform/form.h"

#include <cmath>

#include "platform/runtime.h"

namespace forms {

FrameMetrics frameMetrics(WindowBorder border) {
    switch (border) {
        case WindowBorder::None: return {0, 0};
        case WindowBorder::FixedSingle: return {3, 18};
        case WindowBorder::Sizable: return {4, 18};
        case WindowBorder::Thin: return {1, 0};
    }
    // Reached only by a value outside the enumerators, which gets no frame.
    return {};
}

PixelRect closeBox(const PixelRect& outer, WindowBorder border) {
    const FrameMetrics frame = frameMetrics(border);
    // None and Thin have no title bar, so the box is empty.
    if (frame.title == 0) return {};
    const int size = frame.title - 5;
    // FixedSingle at x=100, w=200, y=50: size 13, box at (282, 55).
    return {outer.x + outer.w - frame.border - 2 - size, outer.y + frame.border + 2, size, size};
}

Form::Form() : Control(ControlKind::Form), hwnd_(Runtime::current().nextHandle()) {
    form_ = this;
    Visible.init(false);
    // Setting Visible does what Show does: the first time, the window takes
    // its place and its focus.
    Visible.onChanged([this](bool visible) {
        Runtime& runtime = Runtime::current();
        if (visible) {
            if (!everShown_) firstShow();
            runtime.bringToFront(*this);
        } else {
            runtime.removeFromScreen(*this);
        }
    });
}

Form::~Form() = default;

void Form::setClientSize(float widthTwips, float heightTwips) {
    ScaleWidth = widthTwips;
    ScaleHeight = heightTwips;
    FrameMetrics frame = frameMetrics(BorderStyle);
    Width = widthTwips + float(2 * frame.border) * kTwipsPerPixel;
    // Sizable adds 8 pixels across and 4+4+18=26 pixels down, converted to twips.
    Height = heightTwips + float(2 * frame.border + frame.title) * kTwipsPerPixel;
}

int Form::clientScreenX() const {
    return toPixels(Left) + frameMetrics(BorderStyle).border;
}

int Form::clientScreenY() const {
    FrameMetrics frame = frameMetrics(BorderStyle);
    return toPixels(Top) + frame.border + frame.title;
}

void Form::Show() { Visible = true; }

void Form::firstShow() {
    everShown_ = true;
    const DisplayMode& screen = Runtime::current().displayMode();
    if (StartUpPosition == StartPosition::CenterScreen) {
        // Centres in twips, floored; an oversized window gets a negative Left or Top.
        Left = std::floor((float(screen.width) * kTwipsPerPixel - Width) / 2);
        Top = std::floor((float(screen.height) * kTwipsPerPixel - Height) / 2);
    } else if (StartUpPosition == StartPosition::WindowsDefault) {
        // Where the system may choose, a new window starts at the screen's
        // top-left corner, where the game's own windows go.
        Left = 0;
        Top = 0;
    }
    // The focus goes to the first control in the tab order that can take it.
    if (!ActiveControl) {
        // Creation order serves as the tab order here.
        for (Control* control : all_) {
            if (control->takesFocus() && control->Visible && control->Enabled) {
                ActiveControl = control;
                break;
            }
        }
    }
}

void Form::Show(Form& owner) {
    // weak_from_this gives an empty pointer when the owner is not held by a shared_ptr, so owner()
    // then returns null.
    owner_ = owner.weak_from_this();
    Show();
}

Form* Form::owner() const {
    std::shared_ptr<Form> owner = owner_.lock();
    return owner && owner->loaded() ? owner.get() : nullptr;
}

void Form::SetFocus(Control& control) { ActiveControl = &control; }

void Form::attach(Control& control, const char* name, Control& container) {
    control.name_ = name;
    control.container_ = &container;
    control.form_ = this;
    container.children_.push_back(&control);
    all_.push_back(&control);
}

Timer& Form::place(Timer& timer, const char* name, int interval, bool enabled) {
    attach(timer, name, *this);
    timer.Interval.init(interval);
    timer.Enabled.init(enabled);
    // Runs only after Interval and Enabled hold their design values.
    timer.restart();
    return timer;
}

Line& Form::placeLine(Line& line, const char* name, Control& container, float x1, float y1, float x2, float y2) {
    attach(line, name, container);
    line.X1 = x1;
    line.Y1 = y1;
    line.X2 = x2;
    line.Y2 = y2;
    return line;
}

}  // namespace forms
