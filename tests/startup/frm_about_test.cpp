/*
 * Drives the about window's credits by calling its timer handler directly and checking where the
 * two caption lines sit and what they say. Each tick moves the upper line right and the lower line
 * left by a tenth of their gap. When they pass set bounds, both are set back to -270 and 725 and
 * the static counter frmAbout::CreditsPage advances; the new page's text is written on the tick
 * after that. The counter outlives a closed window but not the runtime, so tests that reopen the
 * window depend on how many ticks ran before closing.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/fonts.h"
#include "platform/painter.h"
#include "startup/frm_about.h"
#include "support/render.h"
#include "support/headless_fixture.h"
#include "support/layout_check.h"

using namespace forms;
using torvask::frmAbout;

namespace {

// The title's two lines as loaded; the trailing blanks belong to the lower caption and every
// comparison with these is exact.
const std::string kTitleUpper = "Информация о проекте";
const std::string kTitleLower = "--------------               ";

class AboutBox : public HeadlessTest {
protected:
    frmAbout& open() {
        frmAbout& about = window<frmAbout>();
        about.Show();
        return about;
    }
    // Ticks until the next page change, when both lines are set back;
    // returns how many ticks it took.
    int ticksToPageChange(frmAbout& about) {
        // Counting from 1 makes the result the number of handler calls, including the one that set
        // the lines back; -1 means no set-back came within 999 ticks.
        for (int n = 1; n < 1000; ++n) {
            about.Timer1_Timer();
            if (about.Label1.Left == -270 && about.Label2.Left == 725) return n;
        }
        return -1;
    }
    // Dispatching through the runtime runs the click as an event, so the window really unloads, as
    // the reopening tests rely on.
    void close(frmAbout& about) { rt().dispatch(&about, about.Command1.Click); }
};

// Both lines begin outside the client area, so the layout check exempts them by name.
TEST_F(AboutBox, LoadsWithTheTitleAndItsLinesOutsideTheWindow) {
    frmAbout& about = open();
    EXPECT_EQ(about.Caption, "About");
    EXPECT_EQ(about.ScaleWidth, 7020);
    EXPECT_EQ(about.ScaleHeight, 3855);
    EXPECT_EQ(about.Label1.Caption, kTitleUpper);
    EXPECT_EQ(about.Label2.Caption, kTitleLower);
    EXPECT_EQ(about.Timer1.Interval, 35);
    EXPECT_EQ(about.ActiveControl, &about.Command1);
    expectSoundLayout(about, {"Label1", "Label2"});
}

TEST_F(AboutBox, SlideStepsAreATenthOfTheGapInSinglePrecision) {
    frmAbout& about = open();
    about.Timer1_Timer();
    // The upper line loads at -3600, and -3600 + 876 = -2724 means a gap of 8760, which puts the
    // lower line at 4284 + 876 = 5160 before this tick.
    EXPECT_EQ(about.Label1.Left, -2724);
    EXPECT_EQ(about.Label2.Left, 4284);

    struct Case { float upper, lower, wantUpper, wantLower; };
    // Traced for the first case: the gap 725 - (-270) = 995 gives a step of 99.5, which is exact
    // in float.
    for (const Case& c : {Case{-270, 725, -170.5f, 625.5f},  // the first tick of a page
                          Case{100, 109, 101, 108},          // a gap below 10: one twip
                          Case{300, 300, 301, 299}}) {       // no gap at all: still one twip
        about.Label1.Left = c.upper;
        about.Label2.Left = c.lower;
        about.Timer1_Timer();
        EXPECT_EQ(about.Label1.Left, c.wantUpper);
        EXPECT_EQ(about.Label2.Left, c.wantLower);
    }
}

// The first set-back takes 68 ticks because the lines start from their wider load positions; later
// pages start from -270 and 725 and take 61.
TEST_F(AboutBox, PagesChangeOnTick68ThenEvery61AndRun123) {
    frmAbout& about = open();
    EXPECT_EQ(ticksToPageChange(about), 68);
    EXPECT_EQ(frmAbout::CreditsPage.get(), 1);
    EXPECT_EQ(about.Label1.Caption, kTitleUpper) << "the new page is written on the next tick";
    about.Timer1_Timer();
    EXPECT_EQ(about.Label1.Caption, "                  Автор проекта");
    EXPECT_EQ(about.Label2.Caption, "Torvask           ");
    EXPECT_EQ(ticksToPageChange(about), 60) << "61 with the tick above";

    // Each entry is the upper caption at a set-back, which is the page written on the tick after
    // the previous one, so the list shows the cycle 1, 2, 3, 1 with the title never returning.
    std::vector<std::string> shown{about.Label1.Caption};
    for (int pass = 0; pass < 3; ++pass) {
        EXPECT_EQ(ticksToPageChange(about), 61);
        shown.push_back(about.Label1.Caption);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"                  Автор проекта", "                  Материалы",
                                               "   Автор меню и др.", "                  Автор проекта"}));
}

TEST_F(AboutBox, EveryPageFitsItsLinesUncut) {
    frmAbout& about = open();
    auto fits = [](const Label& line) {
        // A line fits when wrapping it at the label's client width yields a single line.
        return fonts::wrap(line.Caption, line.Font, line.clientRect().w).size() == 1;
    };
    EXPECT_TRUE(fits(about.Label1) && fits(about.Label2)) << "title";
    for (int page = 1; page <= 3; ++page) {
        // Setting the counter and ticking once writes that page straight away, without waiting for
        // a set-back.
        frmAbout::CreditsPage.get() = page;
        about.Timer1_Timer();
        EXPECT_TRUE(fits(about.Label1)) << about.Label1.Caption;
        EXPECT_TRUE(fits(about.Label2)) << about.Label2.Caption;
        if (page == 2) {
            // rfind from position 0 tests for a prefix: the lower line of page 2 must begin with
            // this text.
            EXPECT_EQ(about.Label2.Caption.rfind("взяты из игр: ", 0), 0u);
        }
    }
}

TEST_F(AboutBox, PageChangeTestsAreStrict) {
    frmAbout& about = open();
    // A gap of 5 is below 10, so each line moves one twip; the upper line lands exactly on 1500
    // and the page must not change until the next tick takes it past.
    about.Label1.Left = 1499;
    about.Label2.Left = 1504;
    about.Timer1_Timer();
    EXPECT_EQ(about.Label1.Left, 1500);
    EXPECT_EQ(frmAbout::CreditsPage.get(), 0);
    about.Timer1_Timer();
    EXPECT_EQ(frmAbout::CreditsPage.get(), 1);

    // The upper line goes from -2005 to -2004 and the lower from -1999 to -2000; landing exactly
    // on -2000 must leave the page at 1.
    about.Label1.Left = -2005;
    about.Label2.Left = -1999;
    about.Timer1_Timer();
    EXPECT_EQ(about.Label2.Left, -2000);
    EXPECT_EQ(frmAbout::CreditsPage.get(), 1);
}

TEST_F(AboutBox, ClosedDuringPageTwoItGoesOnFromThereWhenOpenedAgain) {
    frmAbout& about = open();
    ticksToPageChange(about);
    ticksToPageChange(about);
    // Two set-backs leave the counter at 2 with page 2 not yet written.
    ASSERT_EQ(frmAbout::CreditsPage.get(), 2);
    close(about);
    EXPECT_FALSE(rt().isLoaded<frmAbout>());

    frmAbout& again = open();
    EXPECT_EQ(again.Label1.Caption, kTitleUpper);
    // A reopened window loads the title at its start position whatever the counter holds; only the
    // first tick shows where the cycle resumes.
    EXPECT_EQ(again.Label1.Left, -3600);
    again.Timer1_Timer();
    EXPECT_EQ(again.Label1.Caption, "                  Материалы");
    EXPECT_EQ(again.Label2.Caption, "взяты из игр: Torvask");
    ticksToPageChange(again);
    again.Timer1_Timer();
    EXPECT_EQ(again.Label2.Caption, "тоже я (:           ");
}

TEST_F(AboutBox, ClosedDuringTheTitleOrPageThreeItStartsOverAtPageOne) {
    frmAbout& about = open();
    for (int i = 0; i < 3; ++i) ticksToPageChange(about);
    about.Timer1_Timer();  // writes page 3, back to 0
    ASSERT_EQ(frmAbout::CreditsPage.get(), 0);
    close(about);
    frmAbout& again = open();
    // A counter of 0 behaves as a fresh start: the full 68 ticks, then page 1.
    EXPECT_EQ(ticksToPageChange(again), 68);
    EXPECT_EQ(again.Label1.Caption, kTitleUpper);
    again.Timer1_Timer();
    EXPECT_EQ(again.Label1.Caption, "                  Автор проекта");
}

TEST_F(AboutBox, RunsOnItsOwn35MsTimerUntilClosed) {
    frmAbout& about = open();
    tick(3);  // 35 ms is due on every third quantum
    EXPECT_EQ(about.Label1.Left, -2724);
    rt().keyDown(32);
    rt().keyUp(32);  // keys go to "Close", the only control with focus
    EXPECT_FALSE(rt().isLoaded<frmAbout>());
}

TEST_F(AboutBox, DrawsTheUpperLineCyanAndTheLowerLineRedOnBlack) {
    frmAbout& about = open();
    // Twenty ticks move the lines in from outside the window before it is rendered.
    for (int i = 0; i < 20; ++i) about.Timer1_Timer();
    Image image = renderWindow(about);
    render::savePng(image, render::outputPath("about-box"));
    // The client area starts below the title bar and inside the border.
    int x0 = about.clientScreenX() - toPixels(about.Left), y0 = about.clientScreenY() - toPixels(about.Top);
    auto count = [&](const PixelRect& r, Color color) { return render::countColor(image, r, color); };
    // Each band is 468 pixels wide, the 7020-twip client width at 15 twips a pixel, and must hold
    // its own line's colour and none of the other's.
    EXPECT_GT(count({x0, y0 + 40, 468, 23}, rgb(128, 255, 255)), 50);
    EXPECT_EQ(count({x0, y0 + 40, 468, 23}, rgb(255, 0, 0)), 0);
    EXPECT_GT(count({x0, y0 + 128, 468, 29}, rgb(255, 0, 0)), 50);
    EXPECT_EQ(count({x0, y0 + 128, 468, 29}, rgb(128, 255, 255)), 0);
    // A point between the two bands must read as 0, the black background.
    EXPECT_EQ(render::rgbAt(image, x0 + 5, y0 + 100), 0u);
}

TEST_F(AboutBox, ThePageLastsForTheRunAndTheNextRunStartsWithTheTitle) {
    frmAbout::CreditsPage.get() = 2;
    // The old runtime is destroyed before the new one is built; the new run must see the counter
    // at 0 even though it was set to 2.
    runtime.reset();
    runtime = std::make_unique<Runtime>(std::make_unique<HeadlessBackend>());
    EXPECT_EQ(frmAbout::CreditsPage.get(), 0);
}

}  // namespace
