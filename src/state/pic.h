#pragma once
// The hero-parameters window. Its labels are the hero record: each number is
// a caption, read and written as text by every window that needs it. It also
// holds the hero's eight walking pictures, the walking phase and the saved
// desktop size.
#include "platform/form.h"

namespace torvask {

class pic : public forms::Form {
public:
    pic();
    void Form_Load() override;
    // The record lasts the run: a close through the system only hides the window.
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Command1_Click();  // "Закрыть"
    void Command2_Click();  // "->": ten more experience points

    // The table of spells and numbers.
    forms::Frame Frame1;
    forms::Shape Shape1;
    forms::Line Line7, Line11;
    forms::Line Line8, Line1, Line2, Line3, Line4, Line5, Line6, Line9, Line10, Line12;
    forms::Label Label11, Label21;
    forms::Label Label1, Label2, Label3, Label4, Label5, Label6, Label7;
    forms::Label Label13, Label12, Label15;
    forms::Label lech, els, ens, chv;
    forms::Label lechX, elsX, ensX, chvX, matk, mdef, money, mpRES, dregen, GetSP;
    // The hero's state.
    forms::Frame res;
    forms::Label Label8;
    forms::Label Label9, Label10, Label19, Label20;
    forms::Label hp, mp, SP, lvl;
    forms::CommandButton Command2;
    forms::CommandButton Command1;
    // Beyond the inner area.
    forms::Label ras1, ras2, state;
    forms::Label monsterpower, monsterprotect, monsterhealth;
    forms::PictureBox u1, d1, l1, r1, u2, d2, l2, r2;
    forms::PictureBox md1, md2, md3, md4, md5;
};

}  // namespace torvask
