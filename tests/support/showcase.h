/*
 * Builds one fixed window for pictures and benchmarks: its constructor sizes the client area to
 * 1000 x 720 pixels and places each control with place or placeLine. Most controls sit on the
 * form; Inside, InFrame and the two tab labels sit inside Picture1, Frame1 and Tabs. Every picture
 * is made in code by halves, so no image files are read. Positions are written in pixels and
 * scaled by px.
 */
#pragma once
// A window with a control of every kind, in the colours and styles the game's
// windows use, for render tests and the painter's benchmark.
#include "platform/form.h"

namespace showcase {

using namespace forms;

// A picture of w x h pixels: left half one colour, right half the other.
inline Picture halves(int w, int h, std::uint32_t left, std::uint32_t right) {
    // For odd widths the right half gets the extra column: w 5 gives columns 0 to 1 left and 2 to
    // 4 right.
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.set(x, y, x < w / 2 ? left : right);
    return Picture(std::move(image));
}

// Scales a pixel count by kTwipsPerPixel so the layout below reads in pixels.
constexpr float px(int pixels) { return float(pixels) * kTwipsPerPixel; }

struct Showcase : Form {
    Label Banner, Wrapped, Hidden, RegionTip;
    CommandButton Command1, Command2, Command3, Command4;
    ImageBox Natural, Stretched;
    PictureBox Picture1;
    Label Inside;
    Shape Solid, Dash, Dot, DashDot, DashDotDot, InsideSolid, Filled, Oval, Rounded;
    Line Rule, Slant;
    Frame Frame1;
    Label InFrame;
    ListBox List1;
    TabStrip Tabs;
    Label OnFirstPage, OnLastPage;
    ProgressBar Across, Upright;
    CaptionBar Health, Mana;
    Timer Timer1;

    Showcase() {
        Caption = "Витрина";
        BorderStyle = WindowBorder::Sizable;
        StartUpPosition = StartPosition::Manual;
        setClientSize(px(1000), px(720));
        // A 32 x 32 icon split into two colours.
        Icon = halves(32, 32, 0xFF0000C0u, 0xFFC0C000u);

        place(Banner, "Banner", *this, px(10), px(10), px(300), px(30));
        Banner.Caption = "Замок Людей";
        Banner.Alignment = TextAlign::Center;
        Banner.ForeColor = rgb(255, 0, 0);
        Banner.BackColor = rgb(255, 255, 0);
        Banner.Font = {"Papyrus", 15.75f, true, true};

        place(Wrapped, "Wrapped", *this, px(10), px(50), px(120), px(60));
        Wrapped.Caption = "Количество получаемого опыта :";
        Wrapped.BackStyle = BackMode::Transparent;

        place(Hidden, "Hidden", *this, px(140), px(50), px(60), px(30));
        Hidden.BackColor = rgb(0, 255, 255);
        Hidden.Caption = "Hidden";
        // Stays placed but hidden, with a background colour set so any stray drawing would show.
        Hidden.Visible.init(false);

        place(RegionTip, "RegionTip", *this, px(210), px(50), px(100), px(40));
        RegionTip.BackStyle = BackMode::Transparent;
        // No caption and a transparent background: the label carries only its tooltip.
        RegionTip.ToolTipText = "Лес Смерти";

        // place returns the control, so a caption can be set on the same line.
        place(Command1, "Command1", *this, px(10), px(120), px(110), px(25)).Caption = "Закрыть";
        // A long caption on a narrow 57 x 33 button, which also starts pressed.
        place(Command2, "Command2", *this, px(130), px(120), px(57), px(33)).Caption = "Бежать с поля боя";
        Command2.pressed = true;
        place(Command3, "Command3", *this, px(200), px(120), px(33), px(33));
        Command3.Graphical = true;
        Command3.Picture = halves(16, 16, 0xFF008000u, 0xFF00C000u);
        place(Command4, "Command4", *this, px(240), px(120), px(70), px(25)).Caption = "Command4";
        Command4.Enabled = false;

        // Natural and Stretched hold the same 20 x 10 picture in the same width; only Stretch
        // differs between them.
        place(Natural, "Natural", *this, px(10), px(170), px(100), px(40));
        Natural.Picture = halves(20, 10, 0xFF800000u, 0xFF000080u);
        place(Stretched, "Stretched", *this, px(10), px(220), px(100), px(50));
        Stretched.Stretch = true;
        Stretched.Picture = halves(20, 10, 0xFF800000u, 0xFF000080u);

        place(Picture1, "Picture1", *this, px(130), px(170), px(180), px(100));
        Picture1.BackColor = rgb(64, 64, 64);
        Picture1.Picture = halves(40, 20, 0xFF00FF00u, 0xFF008000u);
        // Placed inside Picture1 at 100, 60 and sized 200 x 200, reaching well past Picture1's 180
        // x 100.
        place(Inside, "Inside", Picture1, px(100), px(60), px(200), px(200));
        Inside.BackColor = rgb(255, 0, 255);
        Picture1.movie = {halves(30, 20, 0xFFFFFFFFu, 0xFF000000u), 130, 10, 30, 20};

        // One row of six shapes 60 pixels apart, x from 10 to 310 at y 290, border styles 1 to 6,
        // all with white borders.
        struct Border { Shape& shape; const char* name; int style; int left; };
        for (const Border& b : {Border{Solid, "Solid", 1, 10}, Border{Dash, "Dash", 2, 70}, Border{Dot, "Dot", 3, 130},
                                Border{DashDot, "DashDot", 4, 190}, Border{DashDotDot, "DashDotDot", 5, 250},
                                Border{InsideSolid, "InsideSolid", 6, 310}}) {
            place(b.shape, b.name, *this, px(b.left), px(290), px(50), px(40));
            b.shape.BorderStyle = b.style;
            b.shape.BorderColor = rgb(255, 255, 255);
        }
        // Carries the row on at 370, with a 2-wide red border on an opaque green fill.
        place(Filled, "Filled", *this, px(370), px(290), px(50), px(40));
        Filled.BackStyle = BackMode::Opaque;
        Filled.BackColor = rgb(0, 255, 0);
        Filled.BorderColor = rgb(255, 0, 0);
        Filled.BorderWidth = 2;
        place(Oval, "Oval", *this, px(430), px(290), px(60), px(40));
        Oval.ShapeType = Shape::Oval;
        Oval.FillStyle = 0;
        Oval.FillColor = rgb(0, 0, 255);
        // Sits above Oval in the same column, at 430.
        place(Rounded, "Rounded", *this, px(430), px(230), px(60), px(50));
        Rounded.ShapeType = Shape::RoundedRectangle;
        Rounded.BackStyle = BackMode::Opaque;
        Rounded.BackColor = rgb(255, 255, 255);
        Rounded.BorderColor = rgb(255, 0, 0);

        // Rule runs level at y 345; Slant falls 30 pixels over its 480 pixels of run.
        placeLine(Rule, "Rule", *this, px(10), px(345), px(490), px(345));
        Rule.BorderColor = rgb(255, 255, 255);
        placeLine(Slant, "Slant", *this, px(10), px(350), px(490), px(380));
        Slant.BorderColor = rgb(255, 255, 0);

        place(Frame1, "Frame1", *this, px(330), px(10), px(170), px(100)).Caption = "Параметры героя";
        // Coordinates are relative to Frame1.
        place(InFrame, "InFrame", Frame1, px(10), px(25), px(150), px(20)).Caption = "LVL :";

        place(List1, "List1", *this, px(10), px(400), px(300), px(54));
        List1.ForeColor = rgb(255, 0, 0);
        List1.BackColor = rgb(0, 0, 0);
        for (const char* line : {"Бой начался...", "Вы нанесли 12 урона", "Монстр нанёс 5 урона", "Ход монстра",
                                 "Вы получили 30 опыта"})
            List1.AddItem(line);
        // Selects the fifth and last of the five items.
        List1.ListIndex = 4;

        place(Tabs, "Tabs", *this, px(520), px(10), px(313), px(297));
        Tabs.TabCaptions = {"Восстановление", "Оружие", "Одежда", "Магия"};
        // Selects the fourth and last caption; the two labels below share one position, on page 0
        // and page 3.
        Tabs.Tab = 3;
        place(OnFirstPage, "OnFirstPage", Tabs, px(10), px(40), px(100), px(20)).Caption = "first page";
        OnFirstPage.TabPage = 0;
        place(OnLastPage, "OnLastPage", Tabs, px(10), px(40), px(100), px(20)).Caption = "Магия";
        OnLastPage.TabPage = 3;
        OnLastPage.BackColor = rgb(0, 0, 0);
        OnLastPage.ForeColor = rgb(0, 255, 0);

        place(Across, "Across", *this, px(520), px(320), px(209), px(17));
        Across.Value = 60;
        // Tall and narrow, 33 x 201, with Vertical set.
        place(Upright, "Upright", *this, px(740), px(320), px(33), px(201));
        Upright.Vertical = true;
        Upright.Value = 40;

        place(Health, "Health", *this, px(520), px(350), px(177), px(17));
        Health.Text = "HP ";
        Health.value = 70;
        Health.Font = {"Tahoma", 8.25f};
        place(Mana, "Mana", *this, px(520), px(370), px(177), px(17));
        Mana.Text = "MP ";
        Mana.value = 130;
        Mana.BarColor = rgb(0, 0, 255);
        Mana.Font = {"Tahoma", 8.25f};

        place(Timer1, "Timer1", 0, false);
    }
};

}  // namespace showcase
