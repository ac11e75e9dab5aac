/*
 * Runs the loading screen off a 1 ms timer: each tick adds one to LoadStep and fills the map
 * window on fixed steps. Step 1 creates the map and moves this screen to the corner. Steps 5, 10
 * and 15 set the map picture's place, the hero's first picture and the map image. The ten monster
 * ticks load the monsters, and step 98 shows the map and unloads this screen.
 */
#include "startup/loading.h"

#include <array>
#include <string>

#include "map/form1.h"
#include "platform/errors.h"
#include "platform/runtime.h"
#include "state/display_mode.h"
#include "state/pic.h"

namespace torvask {

using namespace forms;

namespace {
// The ticks on which monster 1 to 10 gets its picture and tooltip.
constexpr std::array<int, 10> kMonsterTicks{20, 25, 30, 40, 55, 60, 70, 75, 90, 98};
// Equal to the tenth monster tick, so monster 10 gets its picture in the same tick, before the
// finishing block below shows the map.
constexpr int kLastTick = 98;

// Red captions centred on the black, each in its own font.
LabelStyle red(FontSpec font) {
    return {.Alignment = TextAlign::Center, .BackStyle = BackMode::Transparent, .ForeColor = rgb(255, 0, 0),
            .Font = std::move(font)};
}
}  // namespace

Loading::Loading() {
    BorderStyle = WindowBorder::None;
    StartUpPosition = StartPosition::WindowsDefault;
    BackColor = rgb(0, 0, 0);
    setClientSize(15360, 11520);

    // The interval is 1 ms, so the whole schedule takes 98 ticks.
    place(Timer1, "Timer1", 1);
    Timer1.Tick = [this] { Timer1_Timer(); };
    place(PB, "PB", *this, 6840, 8760, 3135, 255);
    styleLabel(place(Label1, "Label1", *this, 3240, 6600, 10935, 1815), "Loading...",
               red({"Palace Script MT", 72, true, true, 204}));
    styleLabel(place(Label2, "Label2", *this, 5760, 9360, 4935, 375), "Загружаются текстуры...", red({}));
    styleLabel(place(Label3, "Label3", *this, 0, 0, 15375, 5415), Form1::kBannerText,
               red({"Papyrus", 80.25f, true, true, 204}));
}

void Loading::Form_Load() { FormWindowHook(*this); }

RunValue<int> Loading::LoadStep;

void Loading::Timer1_Timer() {
    int& LoadStep = Loading::LoadStep.get();
    ++LoadStep;
    if (LoadStep == 1) {
        // The first touch creates the map window hidden and starts its timers.
        window<Form1>().Picture4.Left = 120;
        // Puts the loading screen at the screen's top-left corner.
        Top = 0;
        Left = 0;
    }
    if (LoadStep == 5) window<Form1>().Picture4.Top = 120;
    if (LoadStep == 10) window<Form1>().P1.Picture = window<pic>().d1.Picture;
    if (LoadStep == 15) window<Form1>().Picture4.Picture = LoadPicture(AppPath() + "/Images/map.bmp");
    // Only the monster whose tick matches acts. For example, LoadStep 40 is the fourth entry, so
    // monster 4 is loaded.
    for (int n = 1; n <= 10; ++n) {
        if (LoadStep != kMonsterTicks[std::size_t(n - 1)]) continue;
        ImageBox& monster = window<Form1>().mob(n);
        monster.Picture = LoadPicture(AppPath() + "/Images/mob1.bmp");
        monster.ToolTipText = "mob" + std::to_string(n);
    }
    // The timer is stopped before the map is shown and this window unloaded, so no tick goes past
    // 98.
    if (LoadStep == kLastTick) {
        Timer1.Enabled = false;
        window<Form1>().Show();
        Unload(*this);
    }
    // The progress bar is set only when loaded() holds, so the unload on step 98 leaves it
    // untouched.
    if (loaded()) resumeNext([&] { PB.Value = float(LoadStep); });
}

}  // namespace torvask
