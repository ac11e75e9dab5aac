/*
 * Builds a holding window that is never shown. It has ten countdown labels m1 to m10, all starting
 * at "0", a state label and the battle pictures: the heal icon, the background, two hidden spell
 * balls and the hero. countdown() maps a monster number to its label.
 */
#include "state/pic1.h"

#include "art/battle_pictures.h"
#include "state/display_mode.h"

namespace torvask {

using namespace forms;

pic1::pic1() {
    Caption = "Form2";
    BorderStyle = WindowBorder::Sizable;
    setClientSize(11460, 11175);

    Label* countdowns[] = {&m1, &m2, &m3, &m4, &m5, &m6, &m7, &m8, &m9, &m10};
    const char* names[] = {"m1", "m2", "m3", "m4", "m5", "m6", "m7", "m8", "m9", "m10"};
    // Label n goes at top 360 + 360 * n, so m1 is at 360 and m10 at 3600, each 360 twips apart.
    for (int n = 0; n < 10; ++n) {
        place(*countdowns[n], names[n], *this, 2400, float(360 + 360 * n), 855, 255);
        countdowns[n]->Caption = "0";
    }
    place(state, "state", *this, 3000, 8040, 855, 375).Caption = "0";
    place(a1, "a1", *this, 4200, 6120, 735, 735).Picture = art::healIcon();
    place(Pic2, "Pic2", *this, 4200, 2160, 3615, 3855).Picture = art::battleBackground();
    place(fireY, "fireY", *this, 240, 2160, 1125, 720);
    fireY.Stretch = true;
    fireY.Picture = art::electricBall();
    // Both balls start hidden and stretch to fill their 1125 x 720 box.
    fireY.Visible.init(false);
    place(fireY2, "fireY2", *this, 240, 3000, 1125, 720);
    fireY2.Stretch = true;
    fireY2.Picture = art::energyBall();
    fireY2.Visible.init(false);
    place(Image1, "Image1", *this, 720, 1200, 615, 855);
    Image1.Stretch = true;
    Image1.Picture = art::heroBattlePicture();
}

void pic1::Form_Load() { FormWindowHook(*this); }

Label& pic1::countdown(int monster) {
    // The monster must be 1 to 10: 1 gives m1 and 10 gives m10.
    Label* countdowns[] = {&m1, &m2, &m3, &m4, &m5, &m6, &m7, &m8, &m9, &m10};
    return *countdowns[monster - 1];
}

}  // namespace torvask
