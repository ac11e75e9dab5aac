/*
 * Keeps the loaded windows, their stacking order and a stack of modal windows, and turns the
 * backend's input events into window moves, resizes, key and click handlers. Time runs in whole
 * quanta of the backend's clock: run() loops step(), which handles the polled input and then fires
 * the due timers, presents the screen and sleeps until the next timer is due. Every handler goes
 * through dispatch(), which turns a RuntimeError into an error box and the end of the program, and
 * ProgramEnd into end(). Modal message boxes and waits run a nested copy of the same loop. The
 * free functions reach the runtime through one global, set by the constructor and cleared by the
 * destructor.
 */
#include "platform/runtime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <unistd.h>
#include <utility>

#include "platform/message_box.h"
#include "platform/movie_host.h"

namespace forms {

namespace {
// Set by the latest Runtime constructor and cleared by its destructor; current() throws a
// logic_error while it is null.
Runtime* g_runtime = nullptr;

// Reads the /proc/self/exe link; if it cannot be read, the current working directory is used.
std::string programFolder() {
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::filesystem::current_path().string();
    return exe.parent_path().string();
}

}  // namespace

Runtime::Runtime(std::unique_ptr<Backend> backend) : backend_(std::move(backend)) {
    // Counts constructions over the whole process, so each runtime gets a distinct runId_ starting
    // at 1.
    static std::uint64_t runs = 0;
    runId_ = ++runs;
    g_runtime = this;
    appPath = programFolder();
    desktop_ = backend_->desktopMode();
    mode_ = desktop_;
    modes_ = backend_->displayModes();
    // The desktop's own size is always there to go back to.
    bool listed = std::any_of(modes_.begin(), modes_.end(), [&](const DisplayMode& m) {
        return m.width == desktop_.width && m.height == desktop_.height;
    });
    if (!listed) modes_.push_back(desktop_);
    // The quantum index starts at the present clock, so the first step runs timers only once a
    // later boundary is reached.
    quantum_ = std::int64_t(std::floor(backend_->nowMs() / kQuantumMs));
    randomize();
    movieHost_ = makeMovieHost(*this);
    setMovieHost(movieHost_.get());
}

Runtime::~Runtime() {
    // The stacking, modal and own-window lists hold pointers into the windows, so they are emptied
    // before windows_ releases them.
    zOrder_.clear();
    modal_.clear();
    ownWindows_.clear();
    // Windows go in creation order of nothing in particular; their timers
    // unregister themselves.
    windows_.clear();
    setMovieHost(nullptr);
    g_runtime = nullptr;
}

Runtime& Runtime::current() {
    if (!g_runtime) throw std::logic_error("no forms runtime installed");
    return *g_runtime;
}

bool Runtime::exists() { return g_runtime != nullptr; }

// ----- windows

void Runtime::unload(Form& form) {
    // The shared reference keeps the form alive after its windows_ entry is erased, until this
    // function returns; it requires the form to be owned by a shared_ptr.
    std::shared_ptr<Form> keep = form.shared_from_this();
    form.loaded_ = false;
    removeFromScreen(form);
    // Only the first entry that holds this form is erased.
    for (auto it = windows_.begin(); it != windows_.end(); ++it) {
        if (it->second.get() == &form) {
            windows_.erase(it);
            break;
        }
    }
    // Input state that points into the unloaded window is cleared, so a later mouse release or
    // move does not touch it.
    if (pressed_ && pressed_->form() == &form) pressed_ = nullptr;
    if (closing_ == &form) closing_ = nullptr;
    if (hovered_ && hovered_->form() == &form) hovered_ = nullptr;
    if (drag_.form == &form) drag_.form = nullptr;
}

std::vector<Form*> Runtime::loadedWindows() const {
    std::vector<Form*> out;
    for (const auto& [type, form] : windows_) out.push_back(form.get());
    return out;
}

Form* Runtime::activeWindow() const {
    // The newest modal window is active even when another window is in front of it; otherwise the
    // back of zOrder_, the frontmost window.
    if (!modal_.empty()) return modal_.back();
    return zOrder_.empty() ? nullptr : zOrder_.back();
}

void Runtime::bringToFront(Form& form) {
    if (!form.loaded()) return;
    auto it = std::find(zOrder_.begin(), zOrder_.end(), &form);
    if (it != zOrder_.end()) zOrder_.erase(it);
    // A modal window stays above the windows behind it.
    auto insertAt = zOrder_.end();
    // When a modal window is up, another window goes just below the first modal window; with [A,
    // B, M] and M modal, raising A gives [B, A, M].
    if (!modal_.empty() && modal_.back() != &form) {
        insertAt = std::find(zOrder_.begin(), zOrder_.end(), modal_.front());
    }
    insertAt = zOrder_.insert(insertAt, &form) + 1;
    // Windows shown from it, and those shown from them, follow it in the
    // order they had.
    auto ownedBy = [&](const Form* window) {
        for (const Form* owner = window->owner(); owner; owner = owner->owner())
            if (owner == &form) return true;
        return false;
    };
    std::vector<Form*> owned;
    for (Form* window : zOrder_)
        if (ownedBy(window)) owned.push_back(window);
    for (Form* window : owned) {
        auto at = std::find(zOrder_.begin(), zOrder_.end(), window);
        // Erasing a window that lies before insertAt shifts the later elements left by one, so the
        // decrement keeps insertAt on the same neighbour.
        if (at < insertAt) --insertAt;
        zOrder_.erase(at);
        insertAt = zOrder_.insert(insertAt, window) + 1;
    }
}

void Runtime::requestClose(Form& form) {
    // The QueryUnload handler may set cancel to keep the window, or unload it itself, which is why
    // loaded() is checked again.
    dispatch(&form, [&] {
        int cancel = 0;
        form.Form_QueryUnload(cancel, vbFormControlMenu);
        if (cancel == 0 && form.loaded()) unload(form);
    });
}

void Runtime::removeFromScreen(Form& form) {
    auto it = std::find(zOrder_.begin(), zOrder_.end(), &form);
    if (it != zOrder_.end()) zOrder_.erase(it);
}

Control* Runtime::findByHandle(std::uintptr_t handle) const {
    for (const auto& [type, form] : windows_) {
        if (form->hWnd() == handle) return form.get();
        // Besides the forms themselves, only PictureBox controls are matched by handle.
        for (Control* control : form->allControls()) {
            if (control->kind() == ControlKind::PictureBox &&
                static_cast<PictureBox*>(control)->hWnd() == handle)
                return control;
        }
    }
    return nullptr;
}

// ----- timers

void Runtime::registerTimer(Timer& timer) {
    timer.sequence = nextSequence();
    timers_.push_back(&timer);
}

// The slot is nulled rather than erased, so a runTimers pass indexing timers_ stays valid while a
// Tick unregisters timers; the slots are compacted afterwards.
void Runtime::unregisterTimer(Timer& timer) {
    auto it = std::find(timers_.begin(), timers_.end(), &timer);
    if (it != timers_.end()) {
        *it = nullptr;
        timersDirty_ = true;
    }
}

// A negative Interval counts as 0. An interval of 0, or one shorter than a quantum, is due one
// quantum on; exactly two quanta is due two on, and two and a half is due three on.
void Runtime::restartTimer(Timer& timer) {
    // A timer is due on the first quantum boundary at or after its interval
    // has passed; anything shorter than a quantum waits for the next one.
    int interval = std::max(0, timer.Interval.get());
    auto quanta = std::max<std::int64_t>(1, std::int64_t(std::ceil(double(interval) / kQuantumMs)));
    timer.dueQuantum = quantum_ + quanta;
}

void Runtime::runTimers() {
    // Timers created during this pass are not due yet; index access survives
    // appends, and removed ones are null.
    std::size_t count = timers_.size();
    // A Tick that waits modally steps the runtime again and re-enters this function; the running
    // flag keeps that nested pass from firing the same timer a second time.
    for (std::size_t i = 0; i < count && !ended_; ++i) {
        Timer* timer = timers_[i];
        if (!timer || timer->running || !timer->ticking() || timer->dueQuantum > quantum_) continue;
        // A late timer fires once; its next countdown starts now.
        restartTimer(*timer);
        if (!timer->Tick) continue;
        // The owning form is held for the whole Tick, so the handler may unload it; the timer must
        // have a form.
        std::shared_ptr<Form> keep = timer->form()->shared_from_this();
        timer->running = true;
        dispatch(keep.get(), timer->Tick);
        timer->running = false;
    }
    // Compaction waits until no Tick is running, because an outer pass still indexes timers_ and
    // erasing would shift slots under it.
    if (timersDirty_ && std::none_of(timers_.begin(), timers_.end(), [](Timer* t) { return t && t->running; })) {
        timers_.erase(std::remove(timers_.begin(), timers_.end(), nullptr), timers_.end());
        timersDirty_ = false;
    }
}

void Runtime::pollInput() {
    std::vector<InputEvent> events;
    // All pending events are collected first, then handled in order until the program ends.
    backend_->pollEvents(events);
    for (const InputEvent& event : events) {
        if (ended_) break;
        handle(event);
    }
}

void Runtime::step() {
    pollInput();
    if (ended_) return;
    auto now = std::int64_t(std::floor(backend_->nowMs() / kQuantumMs));
    // Timers run once per advance of the quantum count; if several quanta were skipped, one pass
    // still runs and each late timer fires only once.
    if (now > quantum_) {
        quantum_ = now;
        runTimers();
    }
}

void Runtime::advance(int quanta) {
    auto* clockOwner = backend_.get();
    for (int i = 0; i < quanta && !ended_; ++i) {
        // Waits for each following boundary in turn, so every quantum is stepped with its own pass
        // over the timers.
        clockOwner->waitUntil(double(quantum_ + 1) * kQuantumMs);
        step();
    }
}

int Runtime::run() {
    // What the start has shown is on the screen before the first tick.
    backend_->present(*this);
    while (!ended_) {
        step();
        if (ended_) break;
        backend_->present(*this);
        backend_->waitUntil(nextTimerMs());
    }
    return exitCode_;
}

double Runtime::nextTimerMs() const {
    // With no timer due sooner only input changes anything, and input wakes the wait.
    constexpr std::int64_t idleQuanta = 64;
    // With no timer sooner, the wait lasts at most 64 quanta, and always at least to the next
    // boundary.
    std::int64_t due = quantum_ + idleQuanta;
    for (const Timer* timer : timers_)
        if (timer && !timer->running && timer->ticking()) due = std::min(due, timer->dueQuantum);
    return double(std::max(due, quantum_ + 1)) * kQuantumMs;
}

void Runtime::modalWait(const std::function<bool()>& done) {
    while (!ended_ && !done()) {
        step();
        if (ended_ || done()) break;
        backend_->present(*this);
        backend_->waitUntil(double(quantum_ + 1) * kQuantumMs);
    }
    // Ending inside the wait unwinds the handler that waited, up to dispatch(), where end() finds
    // the program already ended.
    if (ended_) throw ProgramEnd{exitCode_};
}

void Runtime::modalWaitUntil(double ms) {
    modalWait([&] { return backend_->nowMs() >= ms; });
}

// ----- input

Form* Runtime::windowAt(int x, int y) const {
    // Searches from the frontmost window back.
    for (auto it = zOrder_.rbegin(); it != zOrder_.rend(); ++it) {
        if (screenRect(**it).contains(x, y)) return *it;
    }
    return nullptr;
}

Control* Runtime::hitTest(const Control& container, int x, int y) const {
    // Children show only inside their container's inner area.
    if (!container.innerRect().contains(x, y)) return nullptr;
    std::vector<Control*> order = paintOrder(container);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Control* child = *it;
        if (!child->Visible || child->kind() == ControlKind::Timer || child->kind() == ControlKind::Line ||
            child->kind() == ControlKind::Shape || !onShownPage(*child) || !child->clientRect().contains(x, y))
            continue;
        if (!child->children().empty()) {
            // A hit inside a container goes to its deepest child that takes it; otherwise the
            // container itself answers if it takes clicks or is windowed.
            if (Control* inside = hitTest(*child, x, y)) return inside;
        }
        if (child->takesClicks() || child->isWindowed()) return child;
    }
    return nullptr;
}

Control* Runtime::controlAt(Form& form, int x, int y) const {
    // Converts screen pixels to client pixels; a point on the frame gives null, and a point on no
    // control gives the form itself.
    int cx = x - form.clientScreenX(), cy = y - form.clientScreenY();
    if (!form.clientRect().contains(cx, cy)) return nullptr;
    Control* hit = hitTest(form, cx, cy);
    return hit ? hit : &form;
}

PixelRect Runtime::screenRect(const Form& form) {
    return {toPixels(form.Left), toPixels(form.Top), toPixels(form.Width), toPixels(form.Height)};
}

int Runtime::sizingEdgesAt(int x, int y) const {
    Form* form = windowAt(x, y);
    // Gives no edges for a window that is not sizable, for any window while a different modal
    // window is on top, or inside the border.
    if (!form || form->BorderStyle != WindowBorder::Sizable || (!modal_.empty() && form != modal_.back())) return 0;
    PixelRect outer = screenRect(*form);
    int border = frameMetrics(form->BorderStyle).border;
    PixelRect inside{outer.x + border, outer.y + border, outer.w - 2 * border, outer.h - 2 * border};
    if (inside.contains(x, y)) return 0;
    // Near a corner the border takes both of its edges.
    constexpr int corner = 16;
    // A point on the top border 10 pixels from the left gives EdgeLeft|EdgeTop.
    int edges = 0;
    if (x < outer.x + corner) edges |= EdgeLeft;
    if (x >= outer.x + outer.w - corner) edges |= EdgeRight;
    if (y < outer.y + corner) edges |= EdgeTop;
    if (y >= outer.y + outer.h - corner) edges |= EdgeBottom;
    return edges;
}

void Runtime::dragWindow(int x, int y) {
    Form& form = *drag_.form;
    // Each move works from the rectangle at the press and the total offset, so rounding does not
    // build up over many moves.
    int dx = x - drag_.startX, dy = y - drag_.startY;
    PixelRect r = drag_.start;
    if (drag_.edges == 0) {
        r.x += dx;
        r.y += dy;
    } else {
        // The border follows the mouse; the window keeps room for its frame and a sliver of client area.
        FrameMetrics frame = frameMetrics(form.BorderStyle);
        const int minWidth = 2 * frame.border + 100, minHeight = 2 * frame.border + frame.title + 1;
        if (drag_.edges & EdgeRight) r.w = std::max(minWidth, r.w + dx);
        if (drag_.edges & EdgeBottom) r.h = std::max(minHeight, r.h + dy);
        if (drag_.edges & EdgeLeft) {
            // Dragging the left edge keeps the right edge fixed: from {100,50,300,200} with dx =
            // -20, w becomes 320 and x becomes 80; the width never drops below minWidth.
            r.w = std::max(minWidth, r.w - dx);
            r.x = drag_.start.x + drag_.start.w - r.w;
        }
        if (drag_.edges & EdgeTop) {
            r.h = std::max(minHeight, r.h - dy);
            r.y = drag_.start.y + drag_.start.h - r.h;
        }
        // The client size is the new outer size less the frame, converted to twips.
        form.setClientSize(float(r.w - 2 * frame.border) * kTwipsPerPixel,
                           float(r.h - 2 * frame.border - frame.title) * kTwipsPerPixel);
    }
    form.Left = float(r.x) * kTwipsPerPixel;
    form.Top = float(r.y) * kTwipsPerPixel;
}

void Runtime::keyDown(int keyCode, int shift) {
    Form* form = activeWindow();
    if (!form) return;
    // Alt+F4 asks a window in a system frame, titled or thin, to close; a
    // borderless window takes it as a key like any other.
    constexpr int F4 = 115, Alt = 4;
    // The key test reads bit 4 of the shift mask for Alt; a window whose frame has no border gets
    // F4 as a normal key.
    if (keyCode == F4 && (shift & Alt) && frameMetrics(form->BorderStyle).border > 0) {
        requestClose(*form);
        return;
    }
    dispatch(form, [&] {
        int code = keyCode;
        // With KeyPreview on, the form's handler sees the key first and may zero it to swallow it,
        // or unload the form.
        if (form->KeyPreview) form->Form_KeyDown(code, shift);
        if (code == 0 || !form->loaded()) return;
        Control* focused = form->ActiveControl;
        // Space on an enabled focused button only presses it; the click comes when the key is
        // released.
        if (focused && focused->kind() == ControlKind::CommandButton && code == 32 && focused->Enabled) {
            static_cast<CommandButton*>(focused)->pressed = true;
        }
    });
}

void Runtime::keyUp(int keyCode, int shift) {
    Form* form = activeWindow();
    if (!form) return;
    dispatch(form, [&] {
        int code = keyCode;
        if (form->KeyPreview) form->Form_KeyUp(code, shift);
        if (code == 0 || !form->loaded()) return;
        Control* focused = form->ActiveControl;
        // Only a button pressed by the space key clicks; Click runs directly, since dispatch() is
        // already around it.
        if (focused && focused->kind() == ControlKind::CommandButton && code == 32) {
            auto* button = static_cast<CommandButton*>(focused);
            if (button->pressed) {
                button->pressed = false;
                if (button->Click) button->Click();
            }
        }
    });
}

void Runtime::mouseDown(int x, int y) {
    // The move comes first, so the hover and any drag in progress see the press position.
    mouseMove(x, y);
    Form* form = windowAt(x, y);
    if (!form) return;
    // While a modal window is up, presses on any other window are ignored.
    if (!modal_.empty() && form != modal_.back()) return;
    if (form != activeWindow()) bringToFront(*form);
    // The title bar moves the window, a sizable window's border resizes it.
    FrameMetrics frame = frameMetrics(form->BorderStyle);
    int clientTop = form->clientScreenY();
    // A press on the close box only marks the window; mouseUp decides whether it closes.
    if (closeBox(screenRect(*form), form->BorderStyle).contains(x, y)) {
        closing_ = form;
        return;
    }
    int edges = sizingEdgesAt(x, y);
    // The title bar is the frame.title rows of pixels just above the client area.
    if (edges || (frame.title > 0 && y < clientTop && y >= clientTop - frame.title)) {
        drag_ = {form, edges, x, y, screenRect(*form)};
        return;
    }
    Control* target = controlAt(*form, x, y);
    if (!target || target == form || !target->Enabled) return;
    pressed_ = target;
    if (target->takesFocus()) form->ActiveControl = target;
    if (target->kind() == ControlKind::ListBox) {
        // A click on a line selects it.
        auto& list = static_cast<ListBox&>(*target);
        // The list takes client-pixel coordinates; a negative line means no line is under the
        // mouse.
        int line = list.lineAt(x - form->clientScreenX(), y - form->clientScreenY());
        if (line >= 0) list.ListIndex = line;
    }
    if (target->kind() == ControlKind::CommandButton) static_cast<CommandButton*>(target)->pressed = true;
}

void Runtime::mouseUp(int x, int y) {
    mouseMove(x, y);
    drag_.form = nullptr;
    // The window closes only if the release is still on the close box of the same window, at the
    // front at that point.
    if (Form* closing = std::exchange(closing_, nullptr)) {
        if (windowAt(x, y) == closing && closeBox(screenRect(*closing), closing->BorderStyle).contains(x, y))
            requestClose(*closing);
        return;
    }
    Control* target = pressed_;
    pressed_ = nullptr;
    if (!target) return;
    if (target->kind() == ControlKind::CommandButton) static_cast<CommandButton*>(target)->pressed = false;
    Form* form = target->form();
    // The click happens only if the release is over the same control of the same loaded window, so
    // moving off a pressed control cancels it.
    if (!form || !form->loaded() || windowAt(x, y) != form || controlAt(*form, x, y) != target) return;
    clickControl(*target);
}

void Runtime::clickControl(Control& control) {
    Form* form = control.form();
    if (control.kind() == ControlKind::TabStrip) {
        // The tab control switches its pages by itself.
        auto& tabs = static_cast<TabStrip&>(control);
        // The mouse position converted to twips relative to the control; the tabs share the
        // control's width equally.
        float localX = float(mouseX_ - form->clientScreenX()) * kTwipsPerPixel - control.windowLeft();
        float localY = float(mouseY_ - form->clientScreenY()) * kTwipsPerPixel - control.windowTop();
        if (!tabs.TabCaptions.empty() && localY < tabs.TabHeight) {
            // With Width 3000 twips and three captions, each tab is 1000 wide, so localX 1500
            // selects tab 1; the clamp keeps the index in range at the edges.
            int tab = int(localX / (control.Width / float(tabs.TabCaptions.size())));
            tabs.Tab = std::clamp(tab, 0, int(tabs.TabCaptions.size()) - 1);
        }
    }
    if (control.Click) dispatch(form, control.Click);
}

void Runtime::mouseMove(int x, int y) {
    // The drag follows only real changes of position.
    if (x != mouseX_ || y != mouseY_) {
        mouseX_ = x;
        mouseY_ = y;
        if (drag_.form) dragWindow(x, y);
    }
    Form* form = windowAt(x, y);
    Control* over = form ? controlAt(*form, x, y) : nullptr;
    // The control under the mouse shows its tooltip after a while; a
    // caption-less transparent label that only names a region is found like
    // any label.
    if (over != hovered_) {
        hovered_ = over;
        hoverSince_ = backend_->nowMs();
    }
}

void Runtime::click(int x, int y) {
    // A click at one point: a press and a release there.
    mouseDown(x, y);
    mouseUp(x, y);
}

void Runtime::handle(const InputEvent& event) {
    switch (event.type) {
        case InputEvent::KeyDown: keyDown(event.key, event.shift); break;
        case InputEvent::KeyUp: keyUp(event.key, event.shift); break;
        case InputEvent::MouseDown: mouseDown(event.x, event.y); break;
        case InputEvent::MouseUp: mouseUp(event.x, event.y); break;
        case InputEvent::MouseMove: mouseMove(event.x, event.y); break;
        case InputEvent::Quit:
            // Closing the real window ends the program as an orderly exit does.
            restoreDesktopMode();
            end(0);
            break;
    }
}

// ----- handlers and errors

void Runtime::dispatch(Form* form, const std::function<void()>& handler) {
    // Does nothing after the end or for an empty handler; the form is held alive while the handler
    // runs, and other exceptions pass through.
    if (ended_ || !handler) return;
    std::shared_ptr<Form> keep = form ? form->shared_from_this() : nullptr;
    try {
        handler();
    } catch (const RuntimeError& error) {
        unhandledError(error);
    } catch (const ProgramEnd& programEnd) {
        end(programEnd.exitCode);
    }
}

void Runtime::unhandledError(const RuntimeError& error) {
    if (ended_) return;
    std::string text = "Run-time error '" + std::to_string(error.number()) + "':\n\n" + error.text();
    // The box may throw ProgramEnd if the program ends while it waits; that is swallowed so the
    // failure is still reported.
    try {
        messageBox(text, vbCritical, title);
    } catch (const ProgramEnd&) {
    }
    backend_->programFailed(title, text);
    // The display goes back to the desktop's mode before the program ends,
    // so an error never leaves the player's screen switched.
    restoreDesktopMode();
    end(1);
}

void Runtime::end(int exitCode) {
    // Only the first call counts, so its exit code is the one run() returns; clearing zOrder_
    // leaves no window to show.
    if (ended_) return;
    ended_ = true;
    exitCode_ = exitCode;
    zOrder_.clear();
}

// ----- message boxes

void Runtime::setMessageResponder(std::function<void(const MessageRecord&)> responder) {
    responder_ = std::move(responder);
}

void Runtime::messageBox(const std::string& text, int style, const std::string& boxTitle) {
    MessageRecord record{text, style, boxTitle.empty() ? title : boxTitle};
    // With a responder set, or a backend that is not interactive, the box is recorded and the call
    // returns at once.
    if (responder_ || !backend_->interactive()) {
        messages_.push_back(record);
        if (responder_) responder_(record);
        return;
    }
    auto box = std::make_shared<MessageBoxForm>(record, mode_.width, mode_.height);
    ownWindows_.push_back(box);
    modal_.push_back(box.get());
    box->Show();
    // The cleanup runs on both the normal return and a ProgramEnd thrown out of modalWait, taking
    // the box off the modal stack, the screen and the own-window list.
    struct Cleanup {
        Runtime& runtime;
        std::shared_ptr<MessageBoxForm> box;
        ~Cleanup() {
            runtime.modal_.erase(std::remove(runtime.modal_.begin(), runtime.modal_.end(), box.get()),
                                 runtime.modal_.end());
            runtime.removeFromScreen(*box);
            runtime.ownWindows_.erase(
                std::remove(runtime.ownWindows_.begin(), runtime.ownWindows_.end(), box), runtime.ownWindows_.end());
        }
    } cleanup{*this, box};
    modalWait([&] { return box->closed; });
}

// ----- random numbers

void Runtime::randomize() {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    auto micros = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
    // The clock's microseconds, folded and masked to 24 bits, seed the generator.
    randomState_ = std::uint32_t(micros ^ (micros >> 32)) & 0xFFFFFFu;
}

float Runtime::rnd() {
    if (randomSource_) return randomSource_();
    // A 24-bit linear congruential generator: every value is exact in single precision.
    randomState_ = (randomState_ * 1140671485u + 12820163u) & 0xFFFFFFu;
    // The state stays below 2^24, so the result lies in [0, 1) and is exact as a float.
    return float(randomState_) / 16777216.0f;
}

// ----- display modes

bool Runtime::changeDisplayMode(int width, int height) {
    DisplayMode wanted{width, height, mode_.bitsPerPixel, mode_.frequency};
    // Every request is recorded, including sizes that are refused; a size the backend does not
    // list returns false and changes nothing.
    displayRequests_.push_back(wanted);
    bool offered = std::any_of(modes_.begin(), modes_.end(),
                               [&](const DisplayMode& m) { return m.width == width && m.height == height; });
    if (!offered) return false;
    // Windows already on the screen keep their place relative to its centre,
    // so a window centred on a large desktop is still centred on the game's
    // smaller screen (and not half off it).
    float dx = float(width - mode_.width) / 2 * kTwipsPerPixel;
    float dy = float(height - mode_.height) / 2 * kTwipsPerPixel;
    for (const auto& [type, form] : windows_) {
        if (!form->everShown_) continue;
        form->Left = std::floor(form->Left + dx);
        form->Top = std::floor(form->Top + dy);
    }
    mode_ = wanted;
    backend_->displayModeChanged(mode_);
    return true;
}

void Runtime::restoreDesktopMode() {
    // Switches only when the size differs from the desktop's.
    if (mode_.width != desktop_.width || mode_.height != desktop_.height)
        changeDisplayMode(desktop_.width, desktop_.height);
}

// ----- free functions

void Unload(Form& form) { Runtime::current().unload(form); }

void MsgBox(const std::string& text, int style, const std::string& title) {
    Runtime::current().messageBox(text, style, title);
}

void Randomize() { Runtime::current().randomize(); }
float Rnd() { return Runtime::current().rnd(); }

// The ProgramEnd thrown here is caught by dispatch(), or passes through a modal wait to it.
void End() { throw ProgramEnd{0}; }

std::string AppPath() { return Runtime::current().appPath; }

float Screen::Width() { return float(Runtime::current().displayMode().width) * kTwipsPerPixel; }
float Screen::Height() { return float(Runtime::current().displayMode().height) * kTwipsPerPixel; }

int GetCursorPos(PointApi& point) {
    int x = 0, y = 0;
    // Returns 0 and leaves the point as it was when the backend cannot tell the position.
    if (!Runtime::current().backend().cursorPos(x, y)) return 0;
    point.x = x;
    point.y = y;
    return 1;
}

}  // namespace forms
