#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/message_box.h"
#include "state/pic.h"
#include "support/headless_fixture.h"
#include "support/render.h"
#include "support/showcase.h"

using namespace forms;
using render::countColor;
using render::countOther;
using render::rgbAt;

namespace {

class PainterTest : public HeadlessTest {
protected:
    PainterTest() {
        fonts::installTextMeasure();
        rt().changeDisplayMode(1024, 768);
    }
    showcase::Showcase& shown() {
        auto& form = window<showcase::Showcase>();
        form.Show();
        return form;
    }
    // A control's place on the screen.
    static PixelRect onScreen(const Control& control) {
        PixelRect r = control.clientRect();
        return {r.x + control.form()->clientScreenX(), r.y + control.form()->clientScreenY(), r.w, r.h};
    }
    static PixelRect innerOnScreen(const Control& control) {
        PixelRect r = control.innerRect();
        return {r.x + control.form()->clientScreenX(), r.y + control.form()->clientScreenY(), r.w, r.h};
    }
};

TEST_F(PainterTest, EveryKindOfControlInItsPlace) {
    auto& form = shown();
    Image screen = renderScreen(rt());
    render::savePng(screen, render::outputPath("painter/every_kind"));

    // The title bar starts in the active caption colour.
    EXPECT_EQ(rgbAt(screen, 4, 4), sys::ActiveCaption);

    // An opaque label fills its place and writes its caption in its colour.
    const PixelRect banner = onScreen(form.Banner);
    EXPECT_EQ(rgbAt(screen, banner.x, banner.y), rgb(255, 255, 0));
    EXPECT_EQ(rgbAt(screen, banner.x + banner.w - 1, banner.y + banner.h - 1), rgb(255, 255, 0));
    EXPECT_EQ(rgbAt(screen, banner.x - 1, banner.y), sys::ButtonFace);
    EXPECT_GT(countColor(screen, banner, rgb(255, 0, 0)), 50);

    // A stretched picture covers its control exactly; an unstretched one keeps its size.
    const PixelRect stretched = onScreen(form.Stretched);
    EXPECT_EQ(rgbAt(screen, stretched.x, stretched.y), rgb(128, 0, 0));
    EXPECT_EQ(rgbAt(screen, stretched.x + stretched.w - 1, stretched.y + stretched.h - 1), rgb(0, 0, 128));
    EXPECT_EQ(countColor(screen, stretched, rgb(128, 0, 0)), 50 * 50);
    EXPECT_EQ(rgbAt(screen, stretched.x + stretched.w, stretched.y), sys::ButtonFace);
    EXPECT_EQ(rgbAt(screen, stretched.x, stretched.y + stretched.h), sys::ButtonFace);
    const PixelRect natural = onScreen(form.Natural);
    EXPECT_EQ(countColor(screen, natural, rgb(128, 0, 0)) + countColor(screen, natural, rgb(0, 0, 128)), 20 * 10);

    // The dotted border: three pixels on, three off, round the corner.
    const PixelRect dot = onScreen(form.Dot);
    const Color white = rgb(255, 255, 255);
    for (int x = 0; x < 12; ++x)
        EXPECT_EQ(rgbAt(screen, dot.x + x, dot.y) == white, x % 6 < 3) << "x " << x;
    EXPECT_EQ(countColor(screen, onScreen(form.Solid), white), 2 * (50 + 40) - 4);

    // A hidden control leaves no trace.
    EXPECT_EQ(countColor(screen, onScreen(form.Hidden), rgb(0, 255, 255)), 0);

    // Children show only inside their container's inner area, under the movie.
    const PixelRect inner = innerOnScreen(form.Picture1);
    const PixelRect inside = onScreen(form.Inside).intersect(inner);
    const int movieWhite = 15 * 20;
    EXPECT_EQ(countColor(screen, inside, rgb(255, 0, 255)), inside.w * inside.h);
    EXPECT_EQ(countColor(screen, onScreen(form.Inside), rgb(255, 0, 255)), inside.w * inside.h);
    EXPECT_EQ(countColor(screen, {inner.x + 130, inner.y + 10, 30, 20}, white), movieWhite);

    // Only the current page of the tabs shows its controls.
    const PixelRect onPage = onScreen(form.OnLastPage);
    EXPECT_GT(countOther(screen, onPage, rgb(0, 0, 0)), 20) << "\"Магия\" on black";
    form.Tabs.Tab = 0;
    EXPECT_LT(countColor(renderScreen(rt()), onPage, rgb(0, 0, 0)), onPage.w * onPage.h / 4);
}

TEST_F(PainterTest, TheSamePixelsEveryRunAndNoTextureMadeTwice) {
    auto& form = shown();
    SoftwareScreen screen(1024, 768);
    screen.painter().paintScreen(rt());
    const Image first = screen.pixels();
    const auto made = screen.painter().textures().made();
    screen.painter().paintScreen(rt());
    EXPECT_EQ(screen.painter().textures().made(), made) << "an unchanged window makes no texture";
    EXPECT_EQ(screen.pixels().pixels, first.pixels);
    EXPECT_EQ(renderScreen(rt()).pixels, first.pixels);

    form.Wrapped.Caption = "Деньги :";
    form.Natural.Picture = showcase::halves(4, 4, 0xFF00FF00u, 0xFF00FF00u);
    screen.painter().paintScreen(rt());
    EXPECT_EQ(screen.painter().textures().made(), made + 2) << "one new caption, one new picture";
}

TEST_F(PainterTest, ShortcutsLeaveEveryPixelAsItWas) {
    auto& form = shown();
    EXPECT_EQ(render::paintedScreen(rt(), true).pixels, render::paintedScreen(rt(), false).pixels);
    // The banner's caption came already blended onto its yellow: asking for
    // that texture makes none.
    SoftwareScreen screen(1024, 768);
    screen.painter().paintScreen(rt());
    TextureCache& textures = screen.painter().textures();
    const auto made = textures.made();
    EXPECT_TRUE(textures.text(form.Banner.Caption, form.Banner.Font, form.Banner.ForeColor, onScreen(form.Banner).w,
                              form.Banner.Alignment, form.Banner.BackColor)
                    .opaque);
    EXPECT_EQ(textures.made(), made);
    // With a tooltip showing over it.
    const PixelRect region = onScreen(form.RegionTip);
    headless->clock = 1000;
    rt().mouseMove(region.x + 10, region.y + 10);
    headless->clock = 1500;
    ASSERT_EQ(shownTooltip(rt()), &form.RegionTip);
    EXPECT_EQ(render::paintedScreen(rt(), true).pixels, render::paintedScreen(rt(), false).pixels);
}

TEST_F(PainterTest, TheTooltipShowsAfterTheMouseRestsOnItsControl) {
    auto& form = shown();
    const PixelRect region = onScreen(form.RegionTip);
    const int x = region.x + 10, y = region.y + 10;
    const PixelRect tip{x, y + 20, 60, 14};
    headless->clock = 1000;
    rt().mouseMove(x, y);
    headless->clock = 1400;
    EXPECT_EQ(shownTooltip(rt()), nullptr);
    EXPECT_EQ(countColor(renderScreen(rt()), tip, sys::InfoBackground), 0);
    headless->clock = 1500;
    EXPECT_EQ(shownTooltip(rt()), &form.RegionTip);
    Image screen = renderScreen(rt());
    render::savePng(screen, render::outputPath("painter/tooltip"));
    EXPECT_GT(countColor(screen, tip, sys::InfoBackground), 200);
    EXPECT_GT(countOther(screen, tip, sys::InfoBackground), 40) << "the text \"Лес Смерти\"";

    // Moving on to a control without a tooltip takes it away.
    rt().mouseMove(onScreen(form.Banner).x + 5, onScreen(form.Banner).y + 5);
    headless->clock = 3000;
    EXPECT_EQ(shownTooltip(rt()), nullptr);
}

// Big captions on a window's own colour, over and under other controls,
// on plain and painted containers, and on buttons whose captions reach
// their edges: what the text lies on is one colour only in some of them.
struct Layered : Form {
    Shape Under;
    Line Across;
    Label OverShape, OverLine, UnderButton, OnPlainBox, OnPicture, Opaque;
    PictureBox Plain, Painted;
    CommandButton Focused, Pressed, Disabled, Pictured, Cover;
    Layered() {
        BorderStyle = WindowBorder::None;
        StartUpPosition = StartPosition::Manual;
        BackColor = rgb(0, 0, 96);
        setClientSize(showcase::px(600), showcase::px(200));
        const FontSpec big{"Papyrus", 15.75f, true, true};
        auto text = [&](Label& label, const char* name, Control& container, int x, int y) {
            place(label, name, container, showcase::px(x), showcase::px(y), showcase::px(140), showcase::px(40));
            label.Caption = "ЖЖЖЖЖЖЖЖЖЖ";
            label.Font = big;
            label.ForeColor = rgb(255, 255, 0);
            label.BackStyle = BackMode::Transparent;
        };
        // Graphical controls paint first, in the order they were made.
        place(Under, "Under", *this, showcase::px(10), showcase::px(10), showcase::px(60), showcase::px(30));
        Under.FillStyle = 0;
        Under.FillColor = rgb(0, 160, 0);
        text(OverShape, "OverShape", *this, 10, 10);
        text(UnderButton, "UnderButton", *this, 310, 10);
        text(Opaque, "Opaque", *this, 460, 10);
        Opaque.BackStyle = BackMode::Opaque;
        Opaque.BackColor = rgb(96, 0, 0);
        // The line's rectangle lies apart from the label it crosses.
        placeLine(Across, "Across", *this, showcase::px(160), showcase::px(25), showcase::px(300), showcase::px(25));
        Across.BorderColor = rgb(255, 0, 0);
        Across.BorderWidth = 3;
        text(OverLine, "OverLine", *this, 160, 10);
        place(Cover, "Cover", *this, showcase::px(380), showcase::px(20), showcase::px(40), showcase::px(40));
        place(Plain, "Plain", *this, showcase::px(10), showcase::px(60), showcase::px(150), showcase::px(50));
        Plain.BackColor = rgb(0, 64, 64);
        text(OnPlainBox, "OnPlainBox", Plain, 0, 0);
        place(Painted, "Painted", *this, showcase::px(170), showcase::px(60), showcase::px(150), showcase::px(50));
        Painted.Picture = showcase::halves(150, 50, 0xFF404000u, 0xFF004040u);
        text(OnPicture, "OnPicture", Painted, 0, 0);
        int x = 10;
        for (CommandButton* button : {&Focused, &Pressed, &Disabled, &Pictured}) {
            place(*button, "Button", *this, showcase::px(x), showcase::px(130), showcase::px(50), showcase::px(40));
            button->Caption = "ЖЖЖЖЖЖ ЖЖЖЖЖЖ";
            button->Font = big;
            x += 60;
        }
        Pressed.pressed = true;
        Disabled.Enabled = false;
        Pictured.Graphical = true;
        Pictured.Picture = showcase::halves(40, 30, 0xFF008000u, 0xFF00C000u);
        ActiveControl = &Focused;
    }
};

TEST_F(PainterTest, TextBlendedBeforehandLeavesEveryPixelAsItWas) {
    auto& form = window<Layered>();
    form.Show();
    const Image shown = render::paintedScreen(rt(), false);
    render::savePng(shown, render::outputPath("painter/layered"));
    EXPECT_EQ(render::paintedScreen(rt(), true).pixels, shown.pixels);
    // Each case again with nothing else changed, where a fault could hide
    // behind another.
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"the shape's green in another place", [&] { form.Under.Left = showcase::px(40); }},
        {"the line lower", [&] { form.Across.Y1 = form.Across.Y2 = showcase::px(35); }},
        {"the focus on another button", [&] { form.ActiveControl = &form.Pressed; }},
        {"the buttons another colour", [&] {
             for (CommandButton* button : {&form.Focused, &form.Pressed, &form.Disabled, &form.Pictured})
                 button->BackColor = rgb(0, 0, 0);
         }},
        {"the window another colour", [&] { form.BackColor = rgb(200, 200, 200); }},
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_EQ(render::paintedScreen(rt(), true).pixels, render::paintedScreen(rt(), false).pixels) << c.name;
    }
}

// A window of labels at odd twips, each in a colour of its own.
struct Odd : Form {
    Label A, B, C;
    Odd() {
        BorderStyle = WindowBorder::None;
        StartUpPosition = StartPosition::Manual;
        setClientSize(1500, 600);
        Left = 22;
        Top = 7;
        int n = 0;
        for (Label* label : {&A, &B, &C}) {
            place(*label, "L", *this, 37.0f + 112.5f * float(n), 22.5f + 7.0f * float(n), 112.5f, 67.0f);
            label->BackColor = rgb(40 * ++n, 0, 0);
        }
    }
};

TEST_F(PainterTest, WhatIsPaintedWhereIsWhatTheMouseFindsThere) {
    auto& form = window<Odd>();
    form.Show();
    Image screen = renderScreen(rt());
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 110; ++x) {
            const Control* found = rt().controlAt(form, x, y);
            const Label* painted = nullptr;
            for (const Label* label : {&form.A, &form.B, &form.C})
                if (rgbAt(screen, x, y) == label->BackColor) painted = label;
            if (found == &form) found = nullptr;
            EXPECT_EQ(found, painted) << x << ", " << y;
        }
    }
}

// Twips to pixels: to the nearest, halves away from zero, whole twips and
// fractions alike (whole ones take a shorter road to the same answer).
TEST(Twips, RoundToTheNearestPixelHalvesAwayFromZero) {
    for (int t = -100000; t <= 100000; ++t)
        ASSERT_EQ(toPixels(float(t)), std::lround(double(t) / 15.0)) << t;
    for (float t : {16777215.0f, -16777215.0f, 16777216.0f, -16777216.0f, 3.0e9f, -3.0e9f})
        EXPECT_EQ(toPixels(t), std::lround(double(t) / 15.0)) << t;
    for (float t : {7.5f, -7.5f, 22.5f, -22.5f, 7.49f, -7.49f, 0.25f, 1e-30f})
        EXPECT_EQ(toPixels(t), std::lround(double(t) / 15.0)) << t;
}

// A centred label narrower than its text, on a small window.
struct Centred : Form {
    Label Text;
    Centred() {
        BorderStyle = WindowBorder::None;
        StartUpPosition = StartPosition::Manual;
        BackColor = rgb(0, 0, 0);
        setClientSize(3000, 2700);
        place(Text, "Text", *this, 300, 150, 2400, 2400);
        Text.Caption = "Beta Version FOR      torvask-example-site";
        Text.Font = FontSpec{"Papyrus", 15.75f, true, true};
        Text.Alignment = TextAlign::Center;
        Text.BackColor = rgb(0, 0, 96);
        Text.ForeColor = rgb(255, 0, 0);
    }
};

TEST_F(PainterTest, ACentredLabelCentresEachOfItsLinesInsideIt) {
    auto& form = window<Centred>();
    const Image image = renderWindow(form);
    render::savePng(image, render::outputPath("painter/centred_label"));
    const PixelRect label = form.Text.clientRect();
    const int lineHeight = fonts::lineHeight(form.Text.Font);
    const auto lines = fonts::wrap(form.Text.Caption, form.Text.Font, label.w);
    // The address is wider than the label: it is broken where it stops fitting.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.back().find(' '), std::string::npos);
    EXPECT_EQ(lines[lines.size() - 2] + lines.back(), "torvask-example-site");
    for (std::size_t line = 0; line < lines.size(); ++line) {
        // The inked columns across the middle of the line's row of text, clear
        // of the lines above and below.
        int left = image.width, right = -1;
        const int top = label.y + int(line) * lineHeight;
        for (int y = top + lineHeight / 3; y < top + 2 * lineHeight / 3; ++y)
            for (int x = 0; x < image.width; ++x)
                if ((rgbAt(image, x, y) >> 16) > 128) left = std::min(left, x), right = std::max(right, x);
        SCOPED_TRACE("line " + lines[line]);
        ASSERT_GE(right, left) << "the line shows";
        EXPECT_GE(left, label.x);
        EXPECT_LT(right, label.x + label.w);
        EXPECT_LE(std::abs((left - label.x) - (label.x + label.w - 1 - right)), 4) << "as far from both edges";
    }
}

TEST_F(PainterTest, TheErrorBoxShowsItsTextIconAndButton) {
    MessageBoxForm box({"Run-time error '53':\n\nFile not found", vbCritical, "Torvask"}, 1024, 768);
    Image image = renderWindow(box);
    render::savePng(image, render::outputPath("painter/error_box"));
    const PixelRect icon = box.IconImage.clientRect();
    const int x = box.clientScreenX() - toPixels(box.Left), y = box.clientScreenY() - toPixels(box.Top);
    EXPECT_EQ(rgbAt(image, x + icon.x + 8, y + icon.y + 16), rgb(224, 0, 0));
    EXPECT_EQ(rgbAt(image, x + icon.x + 16, y + icon.y + 16), rgb(255, 255, 255)) << "the cross";
    PixelRect text = box.Text.clientRect();
    EXPECT_GT(countOther(image, {x + text.x, y + text.y, text.w, text.h}, sys::ButtonFace), 100);
    PixelRect ok = box.OK.clientRect();
    EXPECT_GT(countOther(image, {x + ok.x + 4, y + ok.y + 4, ok.w - 8, ok.h - 8}, sys::ButtonFace), 10);
}

TEST_F(PainterTest, HeroParameters) {
    auto& hero = window<torvask::pic>();
    hero.Show();
    // Its captions lie on its plain grey and come blended onto it beforehand.
    EXPECT_EQ(render::paintedScreen(rt(), true).pixels, render::paintedScreen(rt(), false).pixels);
    Image image = renderWindow(hero);
    render::savePng(image, render::outputPath("painter/pic"));
    const int x = hero.clientScreenX() - toPixels(hero.Left), y = hero.clientScreenY() - toPixels(hero.Top);
    // Each value writes its digits inside its label.
    const std::vector<Label*> values{&hero.lech, &hero.chvX, &hero.hp, &hero.lvl};
    auto ink = [&](const Image& from, const Label& label) {
        PixelRect r = label.clientRect();
        return countOther(from, {x + r.x, y + r.y, r.w, r.h}, sys::ButtonFace);
    };
    std::vector<int> withDigits;
    for (Label* value : values) withDigits.push_back(ink(image, *value));
    for (Label* value : values) value->Caption.clear();
    Image blank = renderWindow(hero);
    for (std::size_t i = 0; i < values.size(); ++i) EXPECT_GT(withDigits[i] - ink(blank, *values[i]), 10) << values[i]->name();
    // "Щит волн" fits its 49 pixels in the layout's font: nothing of it wraps out of sight.
    EXPECT_EQ(fonts::wrap(hero.Label4.Caption, hero.Label4.Font, hero.Label4.clientRect().w).size(), 1u);
}

}  // namespace
