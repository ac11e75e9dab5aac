/*
 * Checks the hero record window, which keeps the hero's stats as label captions and holds the
 * walking pictures and portraits. It also checks the hidden store window and the display-mode
 * functions. SaveScreenMode writes the desktop size into the record's ras1 and ras2 captions,
 * creating the record if it is not loaded. SetGameScreenMode switches to 1024 x 768, and
 * RestoreScreenMode asks for the size read back from those captions, so saving has to come before
 * switching. The DisplayModeTest fixture replaces the runtime so that the new one starts on the
 * chosen desktop.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/numtext.h"
#include "state/display_mode.h"
#include "state/pic.h"
#include "state/pic1.h"
#include "support/headless_fixture.h"
#include "support/layout_check.h"

using namespace forms;
using namespace torvask;

namespace {

class HeroRecordTest : public HeadlessTest {};

TEST_F(HeroRecordTest, StartsWithItsDesignValues) {
    pic& record = window<pic>();
    struct Field { const Label& label; const char* initial; };
    // Every stat is a caption string, so the design values are compared as text.
    for (const Field& field :
         {Field{record.lvl, "1"}, Field{record.SP, "0"}, Field{record.GetSP, "20"}, Field{record.hp, "100"},
          Field{record.mp, "100"}, Field{record.mpRES, "30"}, Field{record.matk, "5"}, Field{record.mdef, "5"},
          Field{record.money, "30"}, Field{record.dregen, "1"}, Field{record.lech, "90"}, Field{record.lechX, "5"},
          Field{record.els, "50"}, Field{record.elsX, "5"}, Field{record.ens, "70"}, Field{record.ensX, "5"},
          Field{record.chv, "90"}, Field{record.chvX, "30"}, Field{record.state, "0"}, Field{record.ras1, "1280"},
          Field{record.ras2, "1024"}, Field{record.monsterhealth, "100"}, Field{record.monsterprotect, "100"},
          Field{record.monsterpower, "5"}}) {
        SCOPED_TRACE(field.label.name());
        EXPECT_EQ(field.label.Caption, field.initial);
    }
    EXPECT_FALSE(record.Visible);
    EXPECT_EQ(record.Caption, "Параметры героя");
}

TEST_F(HeroRecordTest, ArrowButtonAddsTenExperienceWithoutLimit) {
    pic& record = window<pic>();
    // Starting at 95 shows there is no cap at 100: each click adds 10, and the level caption stays
    // 1.
    record.SP.Caption = "95";
    rt().dispatch(&record, record.Command2.Click);
    EXPECT_EQ(record.SP.Caption, "105");
    rt().dispatch(&record, record.Command2.Click);
    EXPECT_EQ(record.SP.Caption, "115");
    EXPECT_EQ(record.lvl.Caption, "1");
}

TEST_F(HeroRecordTest, ACaptionThatIsNotANumberEndsTheProgramThroughTheErrorBox) {
    pic& record = window<pic>();
    // Reading this word as a number fails; the error box quotes '13' and the run ends with code 1.
    record.SP.Caption = "десять";
    rt().dispatch(&record, record.Command2.Click);
    EXPECT_TRUE(rt().ended());
    EXPECT_EQ(rt().exitCode(), 1);
    ASSERT_EQ(rt().messages().size(), 1u);
    EXPECT_NE(rt().messages()[0].text.find("'13'"), std::string::npos);
}

// Closing only hides the window: it stays loaded, so its captions keep their values.
TEST_F(HeroRecordTest, CloseHidesTheWindow) {
    pic& record = window<pic>();
    record.Show();
    record.Command1_Click();
    EXPECT_FALSE(record.Visible);
    EXPECT_TRUE(rt().isLoaded<pic>());
}

TEST_F(HeroRecordTest, LayoutsAreSound) {
    expectSoundLayout(window<pic>(), {"ras1", "ras2", "state", "monsterpower", "monsterprotect", "monsterhealth", "u1",
                                      "u2", "d1", "d2", "l1", "l2", "r1", "r2", "md1", "md2", "md3", "md4", "md5"});
    expectSoundLayout(window<pic1>());
}

TEST_F(HeroRecordTest, HoldsTheEightWalkingPicturesAndFivePortraits) {
    pic& record = window<pic>();
    std::set<const Image*> distinct;
    for (const PictureBox* sprite : {&record.u1, &record.u2, &record.d1, &record.d2, &record.l1, &record.l2, &record.r1,
                                     &record.r2}) {
        SCOPED_TRACE(sprite->name());
        ASSERT_FALSE(sprite->Picture.get().empty());
        EXPECT_EQ(sprite->Picture.get().width(), 25);
        EXPECT_EQ(sprite->Picture.get().height(), 34);
        // Collecting the image pointers proves that each of the eight sprites holds its own
        // picture rather than a shared one.
        distinct.insert(sprite->Picture.get().get());
    }
    EXPECT_EQ(distinct.size(), 8u);
    EXPECT_EQ(record.md1.Picture.get().width(), 53);
    EXPECT_EQ(record.md5.Picture.get().height(), 43);
}

TEST_F(HeroRecordTest, StoreWindowHoldsTenZeroCountdownsAndStaysHidden) {
    pic1& store = window<pic1>();
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(store.countdown(n).Caption, "0");
    // countdown(10) must be the label m10 itself, compared by address.
    EXPECT_EQ(&store.countdown(10), &store.m10);
    EXPECT_FALSE(store.Visible);
    EXPECT_FALSE(store.fireY.Visible);
    EXPECT_TRUE(store.Image1.Stretch);
    struct Stored { const char* name; const Picture& picture; int width, height; };
    for (const Stored& stored : {Stored{"a1", store.a1.Picture, 43, 43}, Stored{"Image1", store.Image1.Picture, 25, 34},
                                 Stored{"fireY", store.fireY.Picture, 75, 48}, Stored{"fireY2", store.fireY2.Picture, 47, 24},
                                 Stored{"Pic2", store.Pic2.Picture, 1734, 949}}) {
        SCOPED_TRACE(stored.name);
        EXPECT_EQ(stored.picture.width(), stored.width);
        EXPECT_EQ(stored.picture.height(), stored.height);
    }
    EXPECT_EQ(store.fireY.Width, 1125.0f) << "a stretched image keeps its design size";
}

// Display mode: the desktop size saved at start-up is what the exit restores.
struct DisplayCase {
    const char* name;
    int desktopWidth, desktopHeight;
    friend void PrintTo(const DisplayCase& display, std::ostream* out) { *out << display.name; }
};

class DisplayModeTest : public HeadlessTest, public ::testing::WithParamInterface<DisplayCase> {
protected:
    // Copies the fixture's backend with the chosen desktop and three modes, then points headless
    // at the copy before the old runtime is destroyed. A new runtime is built on the copy, so the
    // fixture keeps using the backend that the runtime owns.
    DisplayModeTest() {
        headless->desktop = {GetParam().desktopWidth, GetParam().desktopHeight, 32, 60};
        headless->modes = {headless->desktop, {1024, 768, 32, 60}, {800, 600, 32, 60}};
        // A fresh runtime sees the desktop this test sets.
        auto backend = std::make_unique<HeadlessBackend>(*headless);
        headless = backend.get();
        runtime.reset();
        runtime = std::make_unique<Runtime>(std::move(backend));
    }
};

TEST_P(DisplayModeTest, SavesOnceSwitchesAndRestoresTheDesktopSize) {
    const int width = GetParam().desktopWidth, height = GetParam().desktopHeight;
    SaveScreenMode();
    ASSERT_TRUE(rt().isLoaded<pic>()) << "saving creates the hero record";
    pic& record = window<pic>();
    EXPECT_EQ(record.ras1.Caption, "\r\n\r\n " + std::to_string(width));
    EXPECT_EQ(record.ras2.Caption, std::to_string(height));

    SetGameScreenMode();
    EXPECT_EQ(rt().displayMode().width, 1024);
    // If this second save read the screen again, the Wide case would record 1024 x 768; the
    // captions must keep the desktop size.
    SaveScreenMode();  // the map window's load handler saves again: nothing changes
    EXPECT_EQ(record.ras1.Caption, "\r\n\r\n " + std::to_string(width));
    EXPECT_EQ(record.ras2.Caption, std::to_string(height));

    RestoreScreenMode();
    ASSERT_FALSE(rt().displayRequests().empty());
    // The last request must be the saved desktop at 32 bits and 60 Hz.
    EXPECT_EQ(rt().displayRequests().back(), (DisplayMode{width, height, 32, 60}));
    EXPECT_EQ(rt().displayMode().width, width);
}

// One desktop is larger than the game's mode and one equals it, so for that case switching and
// restoring ask for the same size.
INSTANTIATE_TEST_SUITE_P(Desktops, DisplayModeTest,
                         ::testing::Values(DisplayCase{"Wide", 1280, 1024}, DisplayCase{"GameSized", 1024, 768}),
                         ::testing::PrintToStringParamName());

// Without SaveScreenMode the captions keep their design text, 1280 and 1024, and the restore reads
// that.
TEST_F(HeroRecordTest, RestoreWithDesignCaptionsAsksForTheirSize) {
    window<pic>();
    SetGameScreenMode();
    RestoreScreenMode();
    EXPECT_EQ(rt().displayRequests().back().width, 1280);
    EXPECT_EQ(rt().displayRequests().back().height, 1024);
}

// A caption that is not a number makes the restore do nothing: there is no request, the mode stays
// 1024 wide, and unlike the Command2 case there is no error box and no end.
TEST_F(HeroRecordTest, RestoreWithUnreadableCaptionsChangesNothingAndSaysNothing) {
    pic& record = window<pic>();
    SetGameScreenMode();
    std::size_t asked = rt().displayRequests().size();
    record.ras2.Caption = "x";
    RestoreScreenMode();
    EXPECT_EQ(rt().displayRequests().size(), asked);
    EXPECT_EQ(rt().displayMode().width, 1024);
    EXPECT_TRUE(rt().messages().empty());
    EXPECT_FALSE(rt().ended());
}

// 1023.5 rounds to 1024 and 768.5 to 768, each tie going to the even neighbour; the 333 x 333
// request is refused and the mode stays 1024 wide.
TEST_F(HeroRecordTest, SetDisplayModeRoundsTiesToEvenAndIgnoresARefusal) {
    SetDisplayMode(1023.5f, 768.5f);
    EXPECT_EQ(rt().displayRequests().back(), (DisplayMode{1024, 768, 32, 60}));
    SetDisplayMode(333, 333);
    EXPECT_EQ(rt().displayMode().width, 1024);
}

}  // namespace
