// The whole game, headless, from the start-up window to its end, over and
// over in one process, with random keys, mouse moves and clicks delivered as
// a device delivers them (also while a movie or a message box holds the
// game). After every tick the game's rules must hold; every run must end in
// order; resident memory must not grow from one run to the next.
//
// TORVASK_SOAK_TICKS and TORVASK_SOAK_SEED change the length and the input.
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "map/form1.h"
#include "platform/errors.h"
#include "platform/headless/headless_backend.h"
#include "platform/message_box.h"
#include "platform/numtext.h"
#include "platform/runtime.h"
#include "startup/frm_about.h"
#include "startup/loading.h"
#include "startup/main_menu.h"
#include "startup/start.h"
#include "state/pic.h"
#include "town/city.h"
#include "town/form3.h"

using namespace forms;
using namespace torvask;

namespace {

long envNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text ? std::strtol(text, nullptr, 10) : fallback;
}

double residentMegabytes() {
    malloc_trim(0);  // what the allocator keeps for later is not growth
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return double(resident) * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

bool isNumber(const std::string& text) {
    return resumeNext([&] { toDouble(text); });
}

// The captions that held a number when a window was first seen must hold one
// ever after: the game keeps its numbers there.
class NumericCaptions {
public:
    void check(Runtime& runtime, std::vector<std::string>& faults) {
        for (Form* form : runtime.loadedWindows()) {
            auto [it, first] = numeric_.try_emplace(form);
            for (Control* control : form->allControls()) {
                const std::string* caption = captionOf(*control);
                if (!caption) continue;
                if (first && isNumber(*caption)) it->second.insert(control);
                else if (!first && it->second.count(control) && !isNumber(*caption))
                    faults.push_back(form->Caption + "." + control->name() + " holds \"" + *caption + "\"");
            }
        }
        // A window unloaded and created again is a new one.
        for (auto it = numeric_.begin(); it != numeric_.end();) {
            bool loaded = false;
            for (Form* form : runtime.loadedWindows()) loaded = loaded || form == it->first;
            it = loaded ? std::next(it) : numeric_.erase(it);
        }
    }

private:
    static const std::string* captionOf(Control& control) {
        if (control.kind() == ControlKind::Label) return &static_cast<Label&>(control).Caption;
        if (control.kind() == ControlKind::CommandButton) return &static_cast<CommandButton&>(control).Caption;
        return nullptr;
    }
    std::map<Form*, std::set<Control*>> numeric_;
};

// The rules of the game that must hold after every tick.
void checkRules(Runtime& runtime, NumericCaptions& captions, std::vector<std::string>& faults) {
    const bool start = runtime.isLoaded<Start>(), menu = runtime.isLoaded<MainMenu>(),
               loading = runtime.isLoaded<Loading>(), map = runtime.isLoaded<Form1>();
    // The start-up window, the menu and the loading screen each unload the one before.
    if (start && (menu || loading || map)) faults.push_back("the start-up window outlived the intro");
    if (menu && (loading || map)) faults.push_back("the menu outlived its choice");
    if (loading && map && runtime.window<Form1>().Visible) faults.push_back("the loading screen outlived the map's showing");
    if (map) {
        // The hero stands on the walking grid (Left 30, Top 40 modulo 50) and inside the map.
        const PictureBox& hero = runtime.window<Form1>().P1;
        const float left = hero.Left, top = hero.Top;
        if (std::fmod(left, 50.0f) != 30 || std::fmod(top, 50.0f) != 40 || left < 230 || left > 40530 || top < 190 ||
            top > 45840)
            faults.push_back("the hero stands at " + str(left) + ", " + str(top));
    }
    // The town's exit unloads it: a town is on the screen or gone, and only over the map.
    if (runtime.isLoaded<City>() && (!runtime.window<City>().Visible || !map))
        faults.push_back("a town left behind");
    // A battle ends by unloading its window: one is on the screen, over the map, or none is.
    if (runtime.isLoaded<BATTLE>() && (!runtime.window<BATTLE>().Visible || !map))
        faults.push_back("a battle left behind");
    // A defeat at level 0 clears the experience instead of lowering the level.
    if (runtime.isLoaded<pic>()) {
        const pic& hero = runtime.window<pic>();
        for (const Label* number : {&hero.lvl, &hero.SP})
            if (isNumber(number->Caption) && toDouble(number->Caption) < 0)
                faults.push_back("the hero's " + number->name() + " at " + number->Caption);
    }
    // Upgrade points are spent only while there are enough of them.
    if (runtime.isLoaded<Form3>()) {
        const std::string& points = runtime.window<Form3>().lvl.Caption;
        if (isNumber(points) && toDouble(points) < 0) faults.push_back("upgrade points at " + points);
    }
    captions.check(runtime, faults);
}

// Random input: keys held for a while and released (arrows, F1 to F12,
// Space, Esc, Enter, a few letters), mouse moves and clicks anywhere.
class RandomPlayer {
public:
    explicit RandomPlayer(unsigned seed) : random_(seed) {}

    void play(Runtime& runtime, HeadlessBackend& device, std::vector<InputEvent>& out) {
        // Keys: one goes down now and then, and comes up after a while.
        if (chance(0.04)) {
            static const std::vector<int> keys = {37, 38, 39, 40, 37, 38, 39, 40, 112, 113, 114, 115, 116, 117,
                                                  118, 119, 120, 121, 122, 123, 32, 27, 13, 65, 81, 88};
            const int key = keys[pick(keys.size())];
            out.push_back({InputEvent::KeyDown, key});
            held_.push_back({key, 1 + int(pick(200))});
        }
        for (auto it = held_.begin(); it != held_.end();) {
            if (--it->ticksLeft > 0) {
                if (chance(0.1)) out.push_back({InputEvent::KeyDown, it->key});  // the key repeats
                ++it;
            } else {
                out.push_back({InputEvent::KeyUp, it->key});
                it = held_.erase(it);
            }
        }
        // The mouse wanders, rests in the edge bands at times, and clicks.
        if (chance(0.1)) {
            const bool edge = chance(0.3);
            device.cursorX = edge ? (chance(0.5) ? int(pick(20)) : 1004 + int(pick(20))) : int(pick(1024));
            device.cursorY = int(pick(768));
            out.push_back({InputEvent::MouseMove, 0, 0, device.cursorX, device.cursorY});
        }
        if (chance(0.01)) {
            // Half the clicks go where something takes them, the rest anywhere.
            if (chance(0.5)) aim(runtime, device);
            out.push_back({InputEvent::MouseDown, 0, 0, device.cursorX, device.cursorY});
            out.push_back({InputEvent::MouseUp, 0, 0, device.cursorX, device.cursorY});
        }
    }

    // How many ticks a run may last before the player closes the game.
    long runLength() { return 3000 + long(pick(30000)); }

private:
    // Puts the mouse on the middle of a shown control of the front window that takes clicks.
    void aim(Runtime& runtime, HeadlessBackend& device) {
        Form* form = runtime.activeWindow();
        if (!form) return;
        std::vector<Control*> targets;
        for (Control* control : form->allControls())
            if (control->takesClicks() && control->Visible && control->Enabled) targets.push_back(control);
        if (targets.empty()) return;
        const PixelRect r = targets[pick(targets.size())]->clientRect();
        device.cursorX = form->clientScreenX() + r.x + r.w / 2;
        device.cursorY = form->clientScreenY() + r.y + r.h / 2;
    }

    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random_) < p; }
    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }

    struct Held {
        int key;
        int ticksLeft;
    };
    std::mt19937 random_;
    std::vector<Held> held_;
};

TEST(Soak, TheWholeGameUnderRandomInputKeepsItsRulesEndsInOrderAndDoesNotGrow) {
    const long totalTicks = envNumber("TORVASK_SOAK_TICKS", 100000);
    const auto seed = unsigned(envNumber("TORVASK_SOAK_SEED", 20261217));
    RandomPlayer player(seed);
    long ticks = 0, mapTicks = 0;
    std::map<std::string, long> frontTicks;  // by the caption of the window in front
    int runs = 0;
    // Each window's design pictures are painted when it is first shown and
    // kept for later runs; so memory is compared from the end of the run that
    // reached half the ticks, when every window has long been seen.
    double baselineMb = 0, firstMapMb = 0, startMb = residentMegabytes();
    int baselineRun = 0;

    while (ticks < totalTicks) {
        ++runs;
        SCOPED_TRACE("run " + std::to_string(runs) + ", seed " + std::to_string(seed));
        auto backend = std::make_unique<HeadlessBackend>();
        HeadlessBackend& device = *backend;
        device.person = true;  // message boxes wait for the player's input
        const long length = std::min(player.runLength(), totalTicks - ticks);
        std::vector<std::string> faults;
        std::vector<std::string> errorBoxes;
        {
            Runtime runtime(std::move(backend));
            runtime.appPath = TORVASK_GAME_DIR;
            NumericCaptions captions;
            std::int64_t checked = -1;
            bool closeNow = false;
            device.device = [&](double, std::vector<InputEvent>& out) {
                if (runtime.quantum() == checked) return;
                checked = runtime.quantum();
                checkRules(runtime, captions, faults);
                if (runtime.isLoaded<Form1>() && runtime.window<Form1>().Visible) ++mapTicks;
                if (Form* front = runtime.activeWindow()) ++frontTicks[front->Caption];
                for (Form* form : runtime.zOrder())
                    if (auto* box = dynamic_cast<MessageBoxForm*>(form); box && box->iconStyle == vbCritical)
                        errorBoxes.push_back(box->Text.Caption);
                if (closeNow || checked >= length || !faults.empty())
                    out.push_back({InputEvent::Quit});
                else
                    player.play(runtime, device, out);
            };
            runtime.dispatch(nullptr, [] { window<Start>(); });
            while (!runtime.ended()) {
                runtime.advance(1);
                // Between ticks no message box may be left on the screen.
                for (Form* form : runtime.zOrder())
                    if (dynamic_cast<MessageBoxForm*>(form)) faults.push_back("a message box left after its wait");
                closeNow = closeNow || !faults.empty();
            }
            ticks += runtime.quantum();
            EXPECT_EQ(runtime.exitCode(), 0);
            EXPECT_EQ(runtime.displayMode(), runtime.desktopMode()) << "the display is left in the game's mode";
        }
        for (const std::string& fault : faults) ADD_FAILURE() << fault;
        for (const std::string& text : errorBoxes) ADD_FAILURE() << "error box: " << text;
        if (!faults.empty() || !errorBoxes.empty()) break;
        if (firstMapMb == 0 && mapTicks > 0) firstMapMb = residentMegabytes();
        if (!baselineRun && ticks >= totalTicks / 2) {
            baselineRun = runs;
            baselineMb = residentMegabytes();
        }
    }
    const double lastRunMb = residentMegabytes();
    std::printf("soak: %d runs, %ld ticks (%ld on the map); resident memory %.1f MB at the start, %.1f MB after the "
                "first run on the map, %.1f MB after run %d (half the ticks), %.1f MB after the last\n",
                runs, ticks, mapTicks, startMb, firstMapMb, baselineMb, baselineRun, lastRunMb);
    for (const auto& [caption, count] : frontTicks) std::printf("  %ld ticks with \"%s\" in front\n", count, caption.c_str());
    EXPECT_GE(runs, 2);
    EXPECT_GT(mapTicks, 0) << "no run reached the map";
#if !defined(__SANITIZE_ADDRESS__)
    // The sanitizer's allocator keeps freed memory on purpose; elsewhere a run
    // leaves nothing behind that the next one adds to.
    if (baselineRun && baselineRun < runs) {
        EXPECT_LE(lastRunMb, baselineMb + 8.0);
    }
#endif
}

}  // namespace
