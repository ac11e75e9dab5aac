#pragma once
// The about box: credits in pages of two lines that slide past each other,
// the upper line to the right and the lower one to the left, fast at first,
// creeping where they meet, fast again; then the next page. "Close" stops it.
#include "platform/form.h"
#include "platform/runtime.h"

namespace torvask {

class frmAbout : public forms::Form {
public:
    frmAbout();

    void Form_Load() override;
    void Timer1_Timer();    // one step of the slide, every 35 ms
    void Command1_Click();  // "Close"

    forms::Label Label1;  // upper line
    forms::Label Label2;  // lower line
    forms::CommandButton Command1;
    forms::Timer Timer1;

    // The page the next tick writes: 0 none (the texts in place stay), 1 to 3.
    // It outlives the box: the next "About" goes on from where it stood.
    static forms::RunValue<int> CreditsPage;
};

}  // namespace torvask
