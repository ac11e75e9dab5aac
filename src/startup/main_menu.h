#pragma once
// The main menu: "Начать игру" goes through the loading screen to the map,
// "Выход" puts the desktop's display mode back and ends the program.
#include "platform/form.h"

namespace torvask {

class MainMenu : public forms::Form {
public:
    MainMenu();
    void Label1_Click();  // "Начать игру"
    void Label3_Click();  // "Выход"

    forms::PictureBox Picture1;
    forms::Shape Shape1, Shape2, Shape3;
    forms::Label Label1, Label2, Label3;
};

}  // namespace torvask
