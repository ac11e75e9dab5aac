#pragma once
// The map window on the headless runtime, with the town and the battle
// windows' shows recorded along with what the map looked like at that moment.
#include <string>
#include <vector>

#include "map/form1.h"
#include "platform/image.h"
#include "state/pic.h"
#include "state/pic1.h"
#include "support/headless_fixture.h"

struct MapProbe : torvask::Form1 {
    struct Shown {
        std::string window;
        bool timersOn[4];
        std::vector<bool> monstersVisible;
        float heroLeft, heroTop, markerTop;
    };
    std::vector<Shown> shows;

    void record(const char* window) {
        Shown shown{window, {TimeGo.Enabled, Timer1.Enabled, Timer2.Enabled, Timer3.Enabled}, {}, P1.Left, P1.Top,
                    pl.Top};
        for (int n = 1; n <= 10; ++n) shown.monstersVisible.push_back(mob(n).Visible);
        shows.push_back(shown);
    }
    int count(const std::string& window) const {
        int n = 0;
        for (const Shown& shown : shows) n += shown.window == window;
        return n;
    }

protected:
    void showTown() override { record("City"); }
    void showBattle() override { record("BATTLE"); }
};

class MapTest : public HeadlessTest {
protected:
    MapProbe& map = forms::window<MapProbe>();
    torvask::pic& record = forms::window<torvask::pic>();
    torvask::pic1& store = forms::window<torvask::pic1>();

    void placeHero(float left, float top) {
        map.P1.Left = left;
        map.P1.Top = top;
    }
    // What the loading screen gives the map: its place, the hero's picture,
    // the world and the ten monsters' pictures from the program folder.
    void loadLikeTheLoadingScreen() {
        map.Picture4.Left = 120;
        map.Picture4.Top = 120;
        map.P1.Picture = record.d1.Picture;
        map.Picture4.Picture = forms::LoadPicture(forms::AppPath() + "/Images/map.bmp");
        for (int n = 1; n <= 10; ++n) map.mob(n).Picture = forms::LoadPicture(forms::AppPath() + "/Images/mob1.bmp");
    }
};
