#pragma once
// The loading screen: counts its ticks from 1 to 98 and at fixed ticks fills
// the map window's pictures from the program folder, then opens the map.
#include "platform/form.h"
#include "platform/runtime.h"

namespace torvask {

class Loading : public forms::Form {
public:
    Loading();
    void Form_Load() override;
    void Timer1_Timer();

    forms::Timer Timer1;
    forms::ProgressBar PB;
    forms::Label Label1;
    forms::Label Label2;
    forms::Label Label3;

    // Ticks this run; the schedule acts on fixed counts.
    static forms::RunValue<int> LoadStep;
};

}  // namespace torvask
