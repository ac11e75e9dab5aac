/*
 * Builds the bonus window as a fixed-size green window, centred on screen with the game icon, and
 * unloads it when asked.
 */
#include "town/form2.h"

#include "art/map_pictures.h"
#include "platform/runtime.h"

namespace torvask {

using namespace forms;

Form2::Form2() {
    Caption = "Ваш уровень повышен. Выбор бонусов.";
    BorderStyle = WindowBorder::FixedSingle;
    StartUpPosition = StartPosition::CenterScreen;
    BackColor = rgb(0, 192, 0);
    setClientSize(7665, 5400);
    Icon = art::icon();
}

void Form2::CloseBonusForm() { Unload(*this); }

}  // namespace torvask
