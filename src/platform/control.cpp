#include "platform/control.h"

#include <cmath>

#include "platform/errors.h"
#include "platform/form.h"
#include "platform/runtime.h"

namespace forms {

int toPixels(float twips) { return int(std::lround(double(twips) / kTwipsPerPixel)); }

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
           kind_ == ControlKind::TabStrip;
}

float Control::innerOffset() const {
    if (kind_ == ControlKind::PictureBox && static_cast<const PictureBox*>(this)->BorderStyle == 1)
        return 2 * kTwipsPerPixel;
    return 0;
}

float Control::windowLeft() const {
    if (!container_ || kind_ == ControlKind::Form) return 0;
    return container_->windowLeft() + container_->innerOffset() + Left;
}

float Control::windowTop() const {
    if (!container_ || kind_ == ControlKind::Form) return 0;
    return container_->windowTop() + container_->innerOffset() + Top;
}

ImageBox::ImageBox() : Control(ControlKind::ImageBox) {
    Picture.onChanged([this](const forms::Picture& picture) {
        if (!Stretch && !picture.empty()) {
            Width = float(picture.width()) * kTwipsPerPixel;
            Height = float(picture.height()) * kTwipsPerPixel;
        }
    });
}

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
    if (Runtime::exists()) Runtime::current().unregisterTimer(*this);
}

bool Timer::ticking() const { return Enabled && Interval > 0 && form() && form()->loaded(); }

void Timer::restart() { Runtime::current().restartTimer(*this); }

namespace {
[[noreturn]] void invalidPropertyValue() { throw RuntimeError(380, "Invalid property value"); }
}  // namespace

ListBox::ListBox() : Control(ControlKind::ListBox) {
    ListIndex.onCheck([this](int index) {
        if (index < -1 || index >= ListCount()) invalidPropertyValue();
    });
}

ProgressBar::ProgressBar() : Control(ControlKind::ProgressBar) {
    Value.onCheck([this](float value) {
        if (!(value >= Min && value <= Max)) invalidPropertyValue();
    });
}

}  // namespace forms
