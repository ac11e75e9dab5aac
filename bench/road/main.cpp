// The game's road with no video, painted frame by frame as the real window
// paints it: the intro, the menu, the loading screen, the map with a walk and
// the about box, a battle with a spell cast, the town and its shop. Run in a process of its own by the benchmarks, which read
// its peak resident memory; it exits with the game's status.
#include <functional>
#include <memory>

#include "battle/battle.h"
#include "map/form1.h"
#include "platform/damage.h"
#include "platform/headless/headless_backend.h"
#include "platform/runtime.h"
#include "startup/frm_about.h"
#include "startup/main_menu.h"
#include "startup/start.h"
#include "state/entry_points.h"
#include "state/program.h"
#include "town/city.h"
#include "town/form3.h"

namespace {

// No video, but every frame painted where it changed, as the real window
// paints it (the intro's frames too, which show inside the play's wait).
class PaintingBackend : public forms::HeadlessBackend {
public:
    void present(forms::Runtime& runtime) override { screen_.paint(runtime); }

private:
    forms::DamagePaintedScreen screen_;
};

class Road {
public:
    Road() : runtime_(std::make_unique<PaintingBackend>()) {
        runtime_.appPath = TORVASK_GAME_DIR;
        runtime_.title = torvask::kProgramTitle;
    }

    int run() {
        runtime_.dispatch(nullptr, [] { forms::window<torvask::Start>(); });
        until([&] { return runtime_.isLoaded<torvask::MainMenu>(); }, 64 * 20);
        runtime_.dispatch(nullptr, [] { forms::window<torvask::MainMenu>().Label1_Click(); });
        until([&] { return runtime_.isLoaded<torvask::Form1>() && forms::window<torvask::Form1>().Visible; }, 64 * 5);
        torvask::Form1& map = forms::window<torvask::Form1>();
        map.right1.Caption = "Down";
        ticks(64);
        map.right1.Caption = "Up";
        map.DOWN1.Caption = "Down";
        ticks(64);
        map.DOWN1.Caption = "Up";
        using forms::window;
        act(&map, [] { torvask::showAbout(); }, 64 * 3);
        act(nullptr, [] { window<torvask::frmAbout>().Command1_Click(); }, 64);
        // A battle: an electric ball cast and flying, then the battle left.
        act(&map, [] { torvask::showBattle(); }, 64);
        act(nullptr, [] { window<torvask::BATTLE>().Image3_Click(); }, 64 * 2);
        act(nullptr, [] { window<torvask::BATTLE>().Command3_Click(); }, 64);
        // The town, its shop opened and closed, and back to the map.
        act(&map, [] { torvask::showTown(); }, 64);
        act(nullptr, [] { window<torvask::City>().Image6_Click(); }, 64);
        act(nullptr, [] { window<torvask::Form3>().Label1_Click(); }, 64);
        act(nullptr, [] { window<torvask::City>().Image5_Click(); }, 64);
        return runtime_.ended() ? runtime_.exitCode() : 0;
    }

private:
    // One tick, then the frame the real window would paint.
    void ticks(int count) {
        for (int i = 0; i < count && !runtime_.ended(); ++i) {
            runtime_.advance(1);
            runtime_.backend().present(runtime_);
        }
    }
    // A handler run as the window's own, then the ticks that follow.
    void act(forms::Form* form, const std::function<void()>& handler, int count) {
        runtime_.dispatch(form, handler);
        ticks(count);
    }
    template <class Done>
    void until(Done done, int most) {
        for (int i = 0; i < most && !done() && !runtime_.ended(); ++i) ticks(1);
    }

    forms::Runtime runtime_;
};

}  // namespace

int main() { return Road().run(); }
