#pragma once
// The forms runtime: the single instance of every window, the timer scheduler,
// input routing, modal waits, the error box and the display's modes. One user
// interface thread; handlers run one at a time, each to its end.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/backend.h"
#include "platform/errors.h"
#include "platform/form.h"

namespace forms {

class MovieHost;

// Message box styles the game uses.
constexpr int vbOKOnly = 0;
constexpr int vbCritical = 16;
constexpr int vbInformation = 64;

struct MessageRecord {
    std::string text;
    int style = 0;
    std::string title;
};

class Runtime {
public:
    // "1 ms: as often as the toolkit allows" is one tick of the system clock
    // the game was tuned on, 1/64 s.
    static constexpr double kQuantumMs = 15.625;

    explicit Runtime(std::unique_ptr<Backend> backend);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime the program (or the test) installed.
    static Runtime& current();
    static bool exists();

    Backend& backend() { return *backend_; }

    // ----- windows
    template <class F>
    F& window() {
        auto it = windows_.find(typeid(F));
        if (it != windows_.end()) return static_cast<F&>(*it->second);
        auto created = std::make_shared<F>();
        F& form = *created;
        windows_[typeid(F)] = created;
        form.Form_Load();
        return form;
    }
    template <class F>
    bool isLoaded() const { return windows_.count(typeid(F)) != 0; }
    // Every loaded window, shown or hidden, in no particular order.
    std::vector<Form*> loadedWindows() const;
    void unload(Form& form);
    // Visible windows from the bottom to the top of the screen.
    const std::vector<Form*>& zOrder() const { return zOrder_; }
    // The window that receives keys: the modal one, else the frontmost.
    Form* activeWindow() const;
    // Puts a window in front; the visible windows shown from it come along
    // and stay in front of it.
    void bringToFront(Form& form);
    // Asks a window to close as the system does: it may cancel in its
    // Form_QueryUnload, else it unloads.
    void requestClose(Form& form);
    void removeFromScreen(Form& form);

    // ----- clock and timers
    std::int64_t quantum() const { return quantum_; }
    double nowMs() const { return double(quantum_) * kQuantumMs; }
    void registerTimer(Timer& timer);
    void unregisterTimer(Timer& timer);
    // Restarts a timer's countdown from now.
    void restartTimer(Timer& timer);
    // Moves the clock on by whole quanta, handling queued input and running
    // the timers due at each (tests and the headless run).
    void advance(int quanta = 1);
    // The main loop: runs until the program ends; returns the exit status.
    // Between quanta it sleeps until the next timer is due or input comes.
    int run();
    // When the next timer is due, in the backend's milliseconds.
    double nextTimerMs() const;
    // A nested loop for a modal wait: other timers go on, the screen is
    // painted, input goes only to the modal window. Returns when done() is
    // true; unwinds with ProgramEnd if the program ended meanwhile.
    void modalWait(const std::function<bool()>& done);
    void modalWaitUntil(double ms);

    // ----- input (virtual-key codes; positions in virtual-screen pixels)
    void keyDown(int keyCode, int shift = 0);
    void keyUp(int keyCode, int shift = 0);
    void mouseDown(int x, int y);
    void mouseUp(int x, int y);
    void mouseMove(int x, int y);
    // Left click: down and up at one place.
    void click(int x, int y);
    void handle(const InputEvent& event);
    int mouseX() const { return mouseX_; }
    int mouseY() const { return mouseY_; }
    // The control under the mouse, for tooltips and cursors.
    Control* hoveredControl() const { return hovered_; }
    double hoverSinceMs() const { return hoverSince_; }
    Form* windowAt(int x, int y) const;
    Control* controlAt(Form& form, int x, int y) const;
    // The edges of a sizable window's border under a point, for resizing
    // (and the cursor that shows it); 0 elsewhere.
    enum Edge { EdgeLeft = 1, EdgeTop = 2, EdgeRight = 4, EdgeBottom = 8 };
    int sizingEdgesAt(int x, int y) const;

    // ----- handlers and errors
    // Runs an event handler of a window: keeps the window alive to the end of
    // the handler, and turns an error nobody took into the error box and an
    // orderly end.
    void dispatch(Form* form, const std::function<void()>& handler);
    void unhandledError(const RuntimeError& error);
    void end(int exitCode);
    bool ended() const { return ended_; }
    int exitCode() const { return exitCode_; }

    // ----- message boxes
    void messageBox(const std::string& text, int style, const std::string& title);
    // Tests and the headless run answer message boxes at once: each is recorded.
    void setMessageResponder(std::function<void(const MessageRecord&)> responder);
    const std::vector<MessageRecord>& messages() const { return messages_; }

    // ----- random numbers
    void randomize();
    float rnd();
    void setRandomSource(std::function<float()> source) { randomSource_ = std::move(source); }

    // ----- display modes (our own display: a virtual screen of the mode's size)
    const std::vector<DisplayMode>& displayModes() const { return modes_; }
    const DisplayMode& displayMode() const { return mode_; }
    const DisplayMode& desktopMode() const { return desktop_; }
    bool changeDisplayMode(int width, int height);
    // Every change asked for, taken or not (tests read it).
    const std::vector<DisplayMode>& displayRequests() const { return displayRequests_; }
    void restoreDesktopMode();

    // ----- the program
    std::string appPath;            // the program's folder, no trailing separator
    std::string title;              // the program's title, as the program names itself
    // Tells one run of the program from another (each runtime is one run).
    std::uint64_t runId() const { return runId_; }
    std::uint64_t nextSequence() { return ++sequence_; }
    std::uintptr_t nextHandle() { return ++handles_; }
    // A control with this window handle on any loaded window (picture boxes, windows).
    Control* findByHandle(std::uintptr_t handle) const;

private:
    void runTimers();
    void pollInput();
    void step();
    Control* hitTest(const Control& container, int x, int y) const;
    static PixelRect screenRect(const Form& form);
    void dragWindow(int x, int y);
    void clickControl(Control& control);

    std::unique_ptr<Backend> backend_;
    std::unique_ptr<MovieHost> movieHost_;
    std::unordered_map<std::type_index, std::shared_ptr<Form>> windows_;
    std::vector<std::shared_ptr<Form>> ownWindows_;  // message boxes
    std::vector<Form*> zOrder_;
    std::vector<Form*> modal_;
    std::vector<Timer*> timers_;
    bool timersDirty_ = false;
    std::int64_t quantum_ = 0;
    bool ended_ = false;
    int exitCode_ = 0;
    std::function<void(const MessageRecord&)> responder_;
    std::vector<MessageRecord> messages_;
    std::function<float()> randomSource_;
    std::uint32_t randomState_ = 0x50000;
    std::vector<DisplayMode> modes_;
    DisplayMode mode_;
    DisplayMode desktop_;
    std::vector<DisplayMode> displayRequests_;
    std::uint64_t runId_;
    std::uint64_t sequence_ = 0;
    std::uintptr_t handles_ = 0x100;
    int mouseX_ = -1, mouseY_ = -1;
    Control* pressed_ = nullptr;      // the control the mouse went down on
    Form* closing_ = nullptr;         // the window whose close button the mouse went down on
    // A window moved by its title bar (no edges) or resized by its border.
    struct WindowDrag {
        Form* form = nullptr;
        int edges = 0;
        int startX = 0, startY = 0;
        PixelRect start;
    } drag_;
    Control* hovered_ = nullptr;
    double hoverSince_ = 0;
    int cascade_ = 0;
};

// A value a window keeps for itself outside its instance (a counter, a page
// number): it survives the window's unload and lasts for the run; each run
// starts it afresh from T{}.
template <class T>
class RunValue {
public:
    T& get() {
        std::uint64_t run = Runtime::current().runId();
        if (run != run_) {
            run_ = run;
            value_ = T{};
        }
        return value_;
    }

private:
    std::uint64_t run_ = 0;
    T value_{};
};

// ----- the toolkit's free functions, as the game's code calls them

template <class F>
F& window() { return Runtime::current().window<F>(); }
void Unload(Form& form);
// A modal message box; the next statement runs once the player closes it.
// No title: the program's title.
void MsgBox(const std::string& text, int style = vbOKOnly, const std::string& title = "");
void Randomize();
float Rnd();
// Closes every window and ends the program at once.
[[noreturn]] void End();
std::string AppPath();

struct Screen {
    static float Width();
    static float Height();
    static float TwipsPerPixelX() { return kTwipsPerPixel; }
    static float TwipsPerPixelY() { return kTwipsPerPixel; }
};

// The cursor position in screen pixels.
struct PointApi {
    std::int32_t x = 0;
    std::int32_t y = 0;
};
// Fills the point and returns non-zero; on failure returns 0 and leaves it.
int GetCursorPos(PointApi& point);

}  // namespace forms
