/*
 * Shared geometry and behaviour of controls: twips-to-pixel rounding, paint order, tab-page
 * visibility, and placement in the window, worked out by walking up the container chain and adding
 * each container's border offset. clientRectAt keeps the last pixel rectangle together with the
 * twips it came from, so asking again with the same values skips the rounding. The constructors
 * wire property callbacks: an image box takes its picture's size, a timer registers with the
 * current runtime and asks it to restart the timer when Enabled or Interval changes, and list and
 * progress values are checked and raise error 380.
 */
#include "platform/control.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/errors.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/runtime.h"

namespace forms {

// Example: 22 twips gives (44 + 15) / 30 = 1 (22 / 15 is 1.47), and 23 gives 61 / 30 = 2 (1.53);
// -23 gives -(61 / 30) = -2, so halves and negatives round away from zero.
int toPixels(float twips) {
    // To the nearest pixel, halves away from zero (std::lround's rule, and
    // exactly its result: a float over 15 plus a half is exact in a double).
    // Whole twips, nearly all of them, in integers: t / 15 + 1/2 is
    // (2t + 15) / 30, never a whole number, so its floor is the same.
    if (twips > -(1 << 24) && twips < (1 << 24) && twips == float(std::int32_t(twips))) {
        const std::int32_t t = std::int32_t(twips);
        return t >= 0 ? (2 * t + 15) / 30 : -((15 - 2 * t) / 30);
    }
    // Fractional or very large values take the double path; truncating after adding ±0.5 rounds
    // half away from zero.
    const double pixels = double(twips) / kTwipsPerPixel;
    return int(std::int64_t(pixels + (pixels < 0 ? -0.5 : 0.5)));
}

std::vector<Control*> paintOrder(const Control& container) {
    std::vector<Control*> order;
    order.reserve(container.children().size());
    // Two passes keep creation order within each group, so a later sibling still paints above an
    // earlier one of the same kind.
    for (Control* child : container.children())
        if (!child->isWindowed()) order.push_back(child);
    for (Control* child : container.children())
        if (child->isWindowed()) order.push_back(child);
    return order;
}

bool onShownPage(const Control& control) {
    const Control* container = control.container();
    // A control off every page, or whose container is not a tab strip, is always shown.
    if (control.TabPage < 0 || !container || container->kind() != ControlKind::TabStrip) return true;
    return static_cast<const TabStrip*>(container)->Tab == control.TabPage;
}

Label& styleLabel(Label& label, std::string caption, const LabelStyle& style) {
    label.Caption = std::move(caption);
    // Assigning through the base-class reference replaces all five style fields at once, so any
    // style set earlier is lost.
    static_cast<LabelStyle&>(label) = style;
    return label;
}

Control::~Control() = default;

bool Control::isWindowed() const {
    switch (kind_) {
        case ControlKind::Form:
        case ControlKind::CommandButton:
        case ControlKind::PictureBox:
        case ControlKind::Frame:
        case ControlKind::ListBox:
        case ControlKind::TabStrip:
        case ControlKind::ProgressBar:
        case ControlKind::CaptionBar:
            return true;
        default:
            return false;
    }
}

bool Control::takesClicks() const {
    switch (kind_) {
        case ControlKind::Label:
        case ControlKind::CommandButton:
        case ControlKind::ImageBox:
        case ControlKind::PictureBox:
        case ControlKind::ListBox:
        case ControlKind::TabStrip:
            return true;
        default:
            return false;
    }
}

bool Control::takesFocus() const {
    return kind_ == ControlKind::CommandButton || kind_ == ControlKind::ListBox ||
           kind_ == ControlKind::TabStrip || kind_ == ControlKind::PictureBox;
}

float Control::innerOffset() const {
    // Only a bordered picture box shifts its children: 2 pixels, 30 twips.
    if (kind_ == ControlKind::PictureBox && static_cast<const PictureBox*>(this)->BorderStyle == 1)
        return 2 * kTwipsPerPixel;
    return 0;
}

float Control::windowLeft() const {
    if (!container_ || kind_ == ControlKind::Form) return 0;
    // Sums every ancestor's Left plus its inner offset, with the form as origin. Example: a label
    // at Left 100 in a bordered picture box at Left 200 on the form sits at 200 + 30 + 100 = 330.
    return container_->windowLeft() + container_->innerOffset() + Left;
}

float Control::windowTop() const {
    if (!container_ || kind_ == ControlKind::Form) return 0;
    return container_->windowTop() + container_->innerOffset() + Top;
}

PixelRect Control::clientRect() const {
    if (kind_ == ControlKind::Form) {
        const auto& form = static_cast<const Form&>(*this);
        return {0, 0, toPixels(form.ScaleWidth), toPixels(form.ScaleHeight)};
    }
    return clientRectAt(windowLeft(), windowTop());
}

PixelRect Control::clientRectAt(float left, float top) const {
    // All four twips values must match; the NaN left in a fresh cache never compares equal, so the
    // first call always computes.
    if (left == placed_.left && top == placed_.top && Width == placed_.width && Height == placed_.height)
        return placed_.rect;
    int x = toPixels(left), y = toPixels(top);
    // Width comes from the rounded right edge minus the rounded left edge, so neighbours share an
    // edge. Example: left 22, width 23 gives x 1, right toPixels(45) = 3, w 2.
    placed_ = {left, top, Width, Height, {x, y, toPixels(left + Width) - x, toPixels(top + Height) - y}};
    return placed_.rect;
}

PixelRect Control::innerRect() const {
    PixelRect rect = clientRect();
    int inset = toPixels(innerOffset());
    // Clamped at zero, so a box smaller than its border has an empty inner area.
    return {rect.x + inset, rect.y + inset, std::max(0, rect.w - 2 * inset), std::max(0, rect.h - 2 * inset)};
}

ImageBox::ImageBox() : Control(ControlKind::ImageBox) {
    Picture.onChanged([this](const forms::Picture& picture) {
        // An empty picture, or a stretched image, leaves the size as it was.
        if (!Stretch && !picture.empty()) {
            Width = float(picture.width()) * kTwipsPerPixel;
            Height = float(picture.height()) * kTwipsPerPixel;
        }
    });
}

// The handle comes from the current runtime, so one must exist before any picture box is built.
PictureBox::PictureBox() : Control(ControlKind::PictureBox), hwnd_(Runtime::current().nextHandle()) {}

float PictureBox::ScaleWidth() const { return Width - 2 * innerOffset(); }
float PictureBox::ScaleHeight() const { return Height - 2 * innerOffset(); }

Timer::Timer() : Control(ControlKind::Timer) {
    Visible.init(false);
    Runtime::current().registerTimer(*this);
    Enabled.onChanged([this](bool) { restart(); });
    Interval.onChanged([this](int) { restart(); });
}

Timer::~Timer() {
    // The runtime may be gone before its last timers are destroyed.
    if (Runtime::exists()) Runtime::current().unregisterTimer(*this);
}

bool Timer::ticking() const { return Enabled && Interval > 0 && form() && form()->loaded(); }

void Timer::restart() { Runtime::current().restartTimer(*this); }

namespace {
[[noreturn]] void invalidPropertyValue() { throw RuntimeError(380, "Invalid property value"); }
}  // namespace

ListBox::ListBox() : Control(ControlKind::ListBox) {
    ListIndex.onCheck([this](int index) {
        // -1 means no selection; the upper bound is exclusive.
        if (index < -1 || index >= ListCount()) invalidPropertyValue();
    });
}

void ListBox::AddItem(const std::string& item) {
    if (ListCount() == kMaxLines) {
        items_.pop_front();
        if (ListIndex >= 0) ListIndex = ListIndex - 1;
    }
    items_.push_back(item);
}

int ListBox::lineHeight() const { return std::max(1, fonts::lineHeight(Font)); }

// At least one line, even when the list is shorter than a line.
int ListBox::linesShown() const { return std::max(1, (clientRect().h - 2 * kEdge) / lineHeight()); }

int ListBox::TopIndex() const {
    const int shown = linesShown();
    return ListIndex >= shown ? ListIndex - shown + 1 : 0;
}

int ListBox::lineAt(int x, int y) const {
    const PixelRect r = clientRect();
    const PixelRect inner{r.x + kEdge, r.y + kEdge, r.w - 2 * kEdge, r.h - 2 * kEdge};
    if (!inner.contains(x, y)) return -1;
    const int line = TopIndex() + (y - inner.y) / lineHeight();
    // A click below the last line hits nothing.
    return line < ListCount() ? line : -1;
}

ProgressBar::ProgressBar() : Control(ControlKind::ProgressBar) {
    Value.onCheck([this](float value) {
        // Written negated so that NaN fails too.
        if (!(value >= Min && value <= Max)) invalidPropertyValue();
    });
}

}  // namespace forms
