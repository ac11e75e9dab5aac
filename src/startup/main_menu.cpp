/*
 * Builds a borderless black menu with a picture and three framed items stacked 600 twips apart.
 * "Загрузить" is hidden and has no handler, so only the first and last items answer clicks.
 * Starting the game hands over to the loading screen. Quitting restores the desktop's display mode
 * before ending the program.
 */
#include "startup/main_menu.h"

#include "art/menu_picture.h"
#include "platform/runtime.h"
#include "startup/loading.h"
#include "state/display_mode.h"

namespace torvask {

using namespace forms;

MainMenu::MainMenu() {
    Caption = "Меню";
    BorderStyle = WindowBorder::None;
    StartUpPosition = StartPosition::CenterScreen;
    BackColor = rgb(0, 0, 0);
    setClientSize(15360, 11520);

    place(Picture1, "Picture1", *this, 600, 840, 14055, 8055).Picture = art::menuPicture();

    // Each item's frame lies under its label: white border on the highlight colour.
    struct Item { Shape& frame; const char* frameName; Label& label; const char* labelName; float top; const char* text; };
    // Each frame and its label share the same rectangle; only the top (9000, 9600, 10200) and the
    // text differ.
    for (const Item& item : {Item{Shape1, "Shape1", Label1, "Label1", 9000, "Начать игру"},
                             Item{Shape2, "Shape2", Label2, "Label2", 9600, "Загрузить"},
                             Item{Shape3, "Shape3", Label3, "Label3", 10200, "Выход"}}) {
        Shape& frame = place(item.frame, item.frameName, *this, 6600, item.top, 3495, 375);
        frame.BorderColor = rgb(255, 255, 255);
        frame.BackStyle = BackMode::Opaque;
        frame.BackColor = sys::Highlight;
        styleLabel(place(item.label, item.labelName, *this, 6600, item.top, 3495, 375), item.text,
                   {.Alignment = TextAlign::Center, .BackStyle = BackMode::Transparent, .ForeColor = rgb(255, 255, 255),
                    .Font = {"MS Sans Serif", 12, true, false, 204}});
    }
    // The middle item stays hidden, and no Click is bound to Label2.
    Label2.Visible.init(false);
    Shape2.Visible.init(false);
    Label1.Click = [this] { Label1_Click(); };
    Label3.Click = [this] { Label3_Click(); };
}

// The menu unloads first; from then on the loading screen's timer drives the start of the game.
void MainMenu::Label1_Click() {
    Unload(*this);
    window<Loading>().Show();
}

void MainMenu::Label3_Click() {
    // Must come before End: otherwise the display would stay in the game's 1024 x 768 mode after
    // the program ends.
    RestoreScreenMode();
    End();
}

}  // namespace torvask
