#pragma once
// The town: a full-screen picture of the humans' town inside a thin frame,
// opened by the town gate on the map. The market opens the castle shop, the
// exit puts the hero back on the map a little below the gate. The monsters'
// guild, the mages' guild and the castle are drawn and named and do nothing.
// The town keeps no state: each visit builds it afresh, the exit unloads it.
#include "platform/form.h"

namespace torvask {

class City : public forms::Form {
public:
    City();

    void Form_Load() override;
    void Image6_Click();  // the market: opens the shop
    void Image5_Click();  // the exit: back to the map

    forms::ImageBox Image1;  // the town, under everything else
    forms::ImageBox Image6;  // the market
    forms::PictureBox Picture4;
    forms::Label Label4;
    forms::ImageBox Image5;  // the exit
    forms::PictureBox Picture3;
    forms::Label Label3;
    forms::ImageBox Image4;  // the monsters' guild
    forms::PictureBox Picture2;
    forms::Label Label2;
    forms::ImageBox Image3;  // the mages' guild
    forms::PictureBox Picture1;
    forms::Label Label1;
    forms::ImageBox Image2;  // the castle
    forms::PictureBox LABKA;
    forms::Label Label5;
};

}  // namespace torvask
