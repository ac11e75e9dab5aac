#pragma once
// The castle shop "Лавка": the hero's upgrade points and, on the tab
// "Магия", a scrolled list of twelve upgrades with a price button each. The
// other three tabs hold only hidden controls. The shop is built once and
// never unloaded by the game: its points, prices, list position, indicator
// and tab last the run. "Закрыть", and any close through the system, only
// hide it.
#include "platform/form.h"

namespace torvask {

class Form3 : public forms::Form {
public:
    Form3();

    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Label1_Click();    // "Закрыть"
    void Command5_Click();  // up
    void Command4_Click();  // down
    // The twelve purchases, one per price button.
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();
    void Command10_Click();
    void Command11_Click();
    void Command12_Click();
    void Command13_Click();
    void Command14_Click();
    void Command15_Click();
    void Command16_Click();
    void Command17_Click();

    // The price button of upgrade 1 to 12, in the list's order.
    forms::CommandButton& priceButton(int upgrade);

    // The backdrop with the points and the close label.
    forms::PictureBox Picture6;
    forms::Label Label16;
    forms::Label lvl;  // the upgrade points
    forms::Shape Shape1;
    forms::Label Label1;

    forms::TabStrip SSTab1;
    // "Восстановление"
    forms::CommandButton Command1, Command2, Command3;
    // "Оружие"
    forms::PictureBox Picture4, Picture7;
    // "Одежда"
    forms::PictureBox Picture1, Picture2, Picture3, Picture5;
    // "Магия": the viewport and the list, the two scroll buttons and the indicator.
    forms::PictureBox Picture8, Picture9, Picture10;
    forms::CommandButton Command5;
    forms::ProgressBar PB1;
    forms::CommandButton Command4;

    // The twelve panels of the list, each with its icon, title and
    // description, and the price buttons.
    forms::PictureBox Picture11, Picture12, Picture14, Picture16, Picture18, Picture20;
    forms::PictureBox Picture19, Picture15, Picture13, Picture17, Picture21, Picture22;
    forms::ImageBox Image4, Image5, Image6, Image7, Image1, Image2, Image3, Image9, Image8, Image10, Image11, Image12;
    forms::Label Label2, Label5, Label6, Label8, Label11, Label13, Label14, Label20, Label17, Label22, Label23, Label26;
    forms::Label Label3, Label4, Label7, Label9, Label10, Label12, Label15, Label19, Label18, Label21, Label24, Label25;
    forms::CommandButton Command6, Command7, Command8, Command9, Command10, Command11;
    forms::CommandButton Command12, Command13, Command14, Command15, Command16, Command17;

private:
    // One purchase: upgrade n of the list (1 to 12).
    void buy(int upgrade);
};

// The tabs of SSTab1, left to right.
enum ShopTab { TabRestore = 0, TabWeapons = 1, TabClothes = 2, TabMagic = 3 };

}  // namespace torvask
