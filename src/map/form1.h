#pragma once
// The map window, the game's main screen: the viewport with the world map,
// the hero and the ten monsters on the left, the minimap panel on the right,
// the banner and the "About" and "Выход" buttons along the top. The map's
// state lives in its controls: the hero's place is P1, the scroll position is
// Picture4, a monster is on the map while its image is visible, the arrow keys
// are the captions of four hidden labels. Four 1 ms timers drive it: walking
// and respawn, edge scrolling, the minimap frame's border and the zone pass.
#include "platform/form.h"
#include "platform/runtime.h"

namespace torvask {

class Form1 : public forms::Form {
public:
    Form1();

    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_KeyUp(int& KeyCode, int Shift) override;
    void Command1_Click();  // "About"
    void Command2_Click();  // "Выход"
    void Command3_Click();  // hidden: the castle shop
    void Command4_Click();  // hidden: the battle with its turn engine on

    void TimeGo_Timer();  // respawn countdowns, then one walking step
    void Timer1_Timer();  // edge scrolling and the coordinate read-out
    void Timer2_Timer();  // the minimap frame's crawling border
    void Timer3_Timer();  // the zone pass: walls, the town gate, encounters

    // The monster image of monster 1 to 10.
    forms::ImageBox& mob(int monster);
    // The notice on the banner and on the loading screen: "Beta Version FOR", six blanks, the team's site.
    static constexpr const char* kBannerText = "Beta Version FOR      torvask.example";

    // On the window.
    forms::Label Label3;  // banner
    forms::CommandButton Command1, Command2, Command3, Command4;
    forms::PictureBox Picture1;  // the viewport
    forms::ImageBox Image1, Image2, Image3, Image4, Image5;  // frame strips and corners
    forms::Frame Frame1;  // the right-hand panel
    forms::Timer TimeGo, Timer1, Timer2, Timer3;

    // The world map inside the viewport, and what stands on it.
    forms::PictureBox Picture4;
    forms::PictureBox P1;  // the hero
    forms::ImageBox mob1, mob2, mob3, mob4, mob5, mob6, mob7, mob8, mob9, mob10;
    forms::ImageBox Image27;  // the humans' castle
    forms::PictureBox LABKA;
    forms::Label Label5;
    // The wall around the map's edge: left, right, top, bottom, corners.
    forms::ImageBox Image9, Image14, Image7, Image10, Image8, Image12, Image11;
    forms::ImageBox Image23, Image22, Image21, Image20, Image17, Image18;
    forms::ImageBox Image13, Image15;
    forms::ImageBox Image25, Image24;
    forms::ImageBox ImgTIL3, Image16, Image26, Image19;

    // The panel.
    forms::ImageBox Image6;  // background
    forms::PictureBox Picture3, Picture6;  // the minimap's holder and the minimap
    forms::Label Label1, Label2;  // the hero's Left and Top
    forms::Line Line1, Line6, Line7;
    forms::Label left1, right1, UP1, DOWN1;  // key states: "Down" while held

    // On the minimap.
    forms::Shape pl;  // the hero's marker
    forms::Shape Shape1;  // the viewport frame
    forms::Label Label7, Label10, Label11, Label12, Label13, Label14;  // region names

    // Kept by the window for edge scrolling and the frame's border.
    forms::PointApi CursorPoint;
    float CursorX = 0, CursorY = 0;
    int BorderPhase = 0;

protected:
    // The key-state label of an arrow key's code, or none.
    forms::Label* keyState(int KeyCode);

    // The windows the zone pass opens: the town at its gate, the battle at an
    // encounter.
    virtual void showTown();
    virtual void showBattle();
};

}  // namespace torvask
