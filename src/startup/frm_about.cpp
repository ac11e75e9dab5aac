#include "startup/frm_about.h"

#include <cmath>

#include "state/display_mode.h"
#include "state/entry_points.h"

namespace torvask {

using namespace forms;

forms::RunValue<int> frmAbout::CreditsPage;

namespace {

struct CreditsText {
    const char* upper;
    const char* lower;
};

// Each text keeps its blanks: they place the words within the sliding labels.
constexpr CreditsText kTitle{"Информация о проекте", "--------------               "};
constexpr CreditsText kPages[] = {
    {"                  Автор проекта", "Torvask           "},
    {"                  Материалы", "взяты из игр: Torvask"},
    {"   Автор меню и др.", "тоже я (:           "},
};

// A pass ends when the upper line has gone past 1500 or the lower one past
// -2000; the next pass starts from -270 and 725.
constexpr float kUpperEnd = 1500, kLowerEnd = -2000;
constexpr float kUpperStart = -270, kLowerStart = 725;

}  // namespace

frmAbout::frmAbout() {
    Caption = "About";
    BorderStyle = WindowBorder::FixedSingle;
    StartUpPosition = StartPosition::WindowsDefault;
    BackColor = sys::MenuText;
    setClientSize(7020, 3855);

    // The two lines of the credits; their captions come with the load.
    styleLabel(place(Label1, "Label1", *this, -3600, 600, 4905, 345), "",
               {.Alignment = TextAlign::Center, .BackStyle = BackMode::Transparent, .ForeColor = rgb(128, 255, 255),
                .Font = {"Arial", 13.5f, true}});
    styleLabel(place(Label2, "Label2", *this, 5160, 1920, 7005, 435), "",
               {.Alignment = TextAlign::Center, .BackStyle = BackMode::Transparent, .ForeColor = rgb(255, 0, 0),
                .Font = {"Tahoma", 18, true}});
    place(Command1, "Command1", *this, 5880, 3600, 1095, 255).Caption = "Close";
    Command1.Click = [this] { Command1_Click(); };
    place(Timer1, "Timer1", 35).Tick = [this] { Timer1_Timer(); };
}

void frmAbout::Form_Load() {
    FormWindowHook(*this);
    Label1.Caption = kTitle.upper;
    Label2.Caption = kTitle.lower;
}

void frmAbout::Timer1_Timer() {
    int& page = CreditsPage.get();
    if (page >= 1 && page <= 3) {
        Label1.Caption = kPages[page - 1].upper;
        Label2.Caption = kPages[page - 1].lower;
        if (page == 3) page = 0;
    }
    // Each line moves a tenth of the gap between them, at least one twip.
    float LabelGap = std::fabs(Label2.Left - Label1.Left);
    float SlideStep = LabelGap * 0.1f;
    if (SlideStep < 1) SlideStep = 1;
    Label1.Left = Label1.Left + SlideStep;
    Label2.Left = Label2.Left - SlideStep;
    if (Label1.Left > kUpperEnd || Label2.Left < kLowerEnd) {
        page = page + 1;
        Label1.Left = kUpperStart;
        Label2.Left = kLowerStart;
    }
}

void showAbout() { window<frmAbout>().Show(); }

void frmAbout::Command1_Click() {
    Timer1.Enabled = false;
    Unload(*this);
}

}  // namespace torvask
