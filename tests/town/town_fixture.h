#pragma once
// The map window as the loading screen leaves it, on the headless runtime,
// with the town and the shop reached the way the game reaches them.
#include "map/form1.h"
#include "platform/numtext.h"
#include "state/pic.h"
#include "support/headless_fixture.h"
#include "town/city.h"
#include "town/form3.h"

class TownTest : public HeadlessTest {
protected:
    TownTest() {
        map.Picture4.Left = 120;
        map.Picture4.Top = 120;
        map.Show();
    }

    // Clicks the middle of a control, as the player does.
    void clickOn(const forms::Control& control) {
        const forms::PixelRect r = control.clientRect();
        const forms::Form& form = *control.form();
        rt().click(form.clientScreenX() + r.x + r.w / 2, form.clientScreenY() + r.y + r.h / 2);
    }
    // The window in front, the one that gets the keys.
    forms::Form* front() { return rt().activeWindow(); }

    double number(const std::string& caption) { return forms::toDouble(caption); }

    torvask::Form1& map = forms::window<torvask::Form1>();
    torvask::pic& hero = forms::window<torvask::pic>();
};
