#pragma once
// The store window, never shown: the ten monsters' respawn countdowns and the
// pictures the battle copies into its own controls.
#include "platform/form.h"

namespace torvask {

class pic1 : public forms::Form {
public:
    pic1();
    void Form_Load() override;

    // Respawn countdown of map monster N: "0" while it stands on the map.
    forms::Label m1, m2, m3, m4, m5, m6, m7, m8, m9, m10;
    forms::Label state;
    forms::PictureBox a1;   // heal icon
    forms::PictureBox Pic2; // copy of the battle's background
    forms::ImageBox fireY;  // electric ball
    forms::ImageBox fireY2; // energy ball
    forms::ImageBox Image1; // the hero's battle picture

    // The countdown label of monster 1 to 10.
    forms::Label& countdown(int monster);
};

}  // namespace torvask
