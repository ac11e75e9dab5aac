#include <gtest/gtest.h>

#include "platform/display.h"
#include "support/headless_fixture.h"

using namespace forms;

namespace {

// A window with a timer, a button, a label and a counter that outlives it.
struct Counter : Form {
    static inline int loads = 0;
    static inline int survivingTicks = 0;  // kept outside the instance
    int ticks = 0;
    int clicks = 0;
    std::vector<int> keysDown;
    std::function<void()> onTick;

    Timer Timer1;
    CommandButton Command1;
    Label Label1;
    PictureBox Picture1;
    Label Inner;

    Counter() {
        Caption = "Counter";
        BorderStyle = WindowBorder::None;
        StartUpPosition = StartPosition::Manual;
        setClientSize(15360, 11520);
        place(Timer1, "Timer1", 1);
        Timer1.Tick = [this] {
            ++ticks;
            ++survivingTicks;
            if (onTick) onTick();
        };
        place(Command1, "Command1", *this, 150, 150, 1500, 450);
        Command1.Caption = "OK";
        Command1.Click = [this] { ++clicks; };
        place(Label1, "Label1", *this, 0, 0, 3000, 300);
        Label1.Caption = "design";
        place(Picture1, "Picture1", *this, 3000, 3000, 1500, 1500);
        place(Inner, "Inner", Picture1, 0, 0, 15000, 15000);
    }
    void Form_Load() override { ++loads; }
    void Form_KeyDown(int& KeyCode, int) override { keysDown.push_back(KeyCode); }
};

struct Other : Form {
    Timer Slow;
    int ticks = 0;
    std::vector<std::int64_t> at;
    Other() {
        BorderStyle = WindowBorder::None;
        setClientSize(1500, 1500);
        place(Slow, "Slow", 35);
        Slow.Tick = [this] {
            ++ticks;
            at.push_back(Runtime::current().quantum());
        };
    }
};

class RuntimeTest : public HeadlessTest {
protected:
    void SetUp() override {
        Counter::loads = 0;
        Counter::survivingTicks = 0;
    }
};

TEST_F(RuntimeTest, FirstTouchCreatesTheWindowHiddenAndRunsItsLoadHandlerOnce) {
    Counter& first = window<Counter>();
    EXPECT_EQ(Counter::loads, 1);
    EXPECT_FALSE(first.Visible);
    EXPECT_EQ(&window<Counter>(), &first);
    EXPECT_EQ(Counter::loads, 1);
}

TEST_F(RuntimeTest, UnloadInsideItsOwnHandlerRunsToTheEndAndTheNextTouchIsFresh) {
    Counter& form = window<Counter>();
    form.Label1.Caption = "changed";
    std::string seenAfterUnload;
    form.onTick = [&] {
        Counter& self = window<Counter>();
        Unload(self);
        seenAfterUnload = self.Label1.Caption;  // the instance lives to the handler's end
    };
    tick();
    EXPECT_EQ(seenAfterUnload, "changed");
    EXPECT_FALSE(rt().isLoaded<Counter>());
    EXPECT_EQ(Counter::survivingTicks, 1);
    Counter& fresh = window<Counter>();
    EXPECT_EQ(fresh.Label1.Caption, "design");
    EXPECT_EQ(fresh.ticks, 0);
    EXPECT_EQ(Counter::loads, 2);
    tick(3);
    EXPECT_EQ(Counter::survivingTicks, 4);
}

TEST_F(RuntimeTest, ShortTimersTickOncePerQuantumAndLongerOnesOnTheFirstBoundaryAfter) {
    Counter& fast = window<Counter>();
    Other& slow = window<Other>();  // hidden windows tick too
    std::int64_t start = rt().quantum();
    tick(10);
    EXPECT_EQ(fast.ticks, 10);
    // 35 ms is due after 2.24 quanta: on every third boundary.
    ASSERT_EQ(slow.at.size(), 3u);
    EXPECT_EQ(slow.at[0] - start, 3);
    EXPECT_EQ(slow.at[1] - start, 6);
}

TEST_F(RuntimeTest, ALateTimerFiresOnceNeverInABurst) {
    Counter& form = window<Counter>();
    headless->clock += 40 * Runtime::kQuantumMs;
    tick();
    EXPECT_EQ(form.ticks, 1);
}

TEST_F(RuntimeTest, SwitchingATimerOffAndOnRestartsItsCountdown) {
    Other& slow = window<Other>();
    tick(2);
    slow.Slow.Enabled = false;
    slow.Slow.Enabled = true;
    tick(2);
    EXPECT_EQ(slow.ticks, 0);
    tick(1);
    EXPECT_EQ(slow.ticks, 1);
}

TEST_F(RuntimeTest, TimersDueInTheSameQuantumFireInCreationOrder) {
    std::vector<std::string> order;
    Other& a = window<Other>();
    Counter& b = window<Counter>();
    a.Slow.Interval = 1;
    a.Slow.Tick = [&] { order.push_back("Other"); };
    b.onTick = [&] { order.push_back("Counter"); };
    tick();
    // Counter's timer was created after Other's.
    EXPECT_EQ(order, (std::vector<std::string>{"Other", "Counter"}));
}

TEST_F(RuntimeTest, AWaitingTickHandlerIsNotReenteredWhileOtherTimersGoOn) {
    Counter& waiter = window<Counter>();
    Other& other = window<Other>();
    other.Slow.Interval = 1;
    int depth = 0, deepest = 0;
    waiter.onTick = [&] {
        deepest = std::max(deepest, ++depth);
        if (waiter.ticks == 1) rt().modalWaitUntil(rt().nowMs() + 10 * Runtime::kQuantumMs);
        --depth;
    };
    tick();
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(waiter.ticks, 1);
    EXPECT_EQ(other.ticks, 9) << "quanta 2 to 10 pass while the first tick waits";
}

TEST_F(RuntimeTest, KeysGoToTheFrontWindowPreviewFirstThenSpacePressesTheFocusedButton) {
    Counter& form = window<Counter>();
    form.KeyPreview = true;
    form.Show();
    Other& behind = window<Other>();
    (void)behind;
    ASSERT_EQ(rt().activeWindow(), &form);
    ASSERT_EQ(form.ActiveControl, &form.Command1);
    rt().keyDown(37);
    rt().keyDown(32);
    EXPECT_EQ(form.clicks, 0);
    rt().keyUp(32);
    EXPECT_EQ(form.clicks, 1);
    EXPECT_EQ(form.keysDown, (std::vector<int>{37, 32}));

    behind.Show();
    rt().keyDown(38);
    EXPECT_EQ(form.keysDown.size(), 2u) << "keys reach the active window only";
}

TEST_F(RuntimeTest, ClicksGoToTheTopmostVisibleControlClippedByItsContainer) {
    Counter& form = window<Counter>();
    form.Show();
    int innerClicks = 0;
    form.Inner.Click = [&] { ++innerClicks; };
    rt().click(20, 20);  // on the button (10..110, 10..40 px)
    EXPECT_EQ(form.clicks, 1);
    rt().click(210, 210);  // inside the picture box: the label inside it
    EXPECT_EQ(innerClicks, 1);
    rt().click(400, 400);  // the inner label reaches here, its container does not
    EXPECT_EQ(innerClicks, 1);
    form.Command1.Visible = false;
    rt().click(20, 20);
    EXPECT_EQ(form.clicks, 1);
}

TEST_F(RuntimeTest, AnErrorNoHandlerTakesShowsTheErrorBoxRestoresTheDisplayAndEnds) {
    Counter& form = window<Counter>();
    ASSERT_TRUE(rt().changeDisplayMode(1024, 768));
    int ticksAfter = 0;
    form.onTick = [&] {
        if (form.ticks == 1) throw RuntimeError(13, "Type mismatch");
        ++ticksAfter;
    };
    tick(3);
    ASSERT_TRUE(rt().ended());
    EXPECT_EQ(rt().exitCode(), 1);
    EXPECT_EQ(ticksAfter, 0);
    ASSERT_EQ(rt().messages().size(), 1u);
    EXPECT_EQ(rt().messages()[0].title, "Torvask");
    EXPECT_NE(rt().messages()[0].text.find("13"), std::string::npos);
    EXPECT_NE(rt().messages()[0].text.find("Type mismatch"), std::string::npos);
    EXPECT_EQ(rt().displayMode().width, 1280);
}

TEST_F(RuntimeTest, EndStopsAtOnceWithStatusZero) {
    Counter& form = window<Counter>();
    bool after = false;
    form.onTick = [&] {
        End();
        after = true;
    };
    tick(2);
    EXPECT_TRUE(rt().ended());
    EXPECT_EQ(rt().exitCode(), 0);
    EXPECT_FALSE(after);
    EXPECT_EQ(form.ticks, 1);
}

TEST(MessageBox, IsAModalNestedLoopOtherTimersTickAndInputGoesOnlyToTheBox) {
    // A person answers message boxes: keys are queued input.
    auto backend = std::make_unique<HeadlessBackend>();
    backend->person = true;
    HeadlessBackend* input = backend.get();
    Runtime runtime(std::move(backend));
    Counter& form = window<Counter>();
    form.KeyPreview = true;
    form.Show();
    Other& other = window<Other>();
    other.Slow.Interval = 1;
    bool returned = false;
    form.Command1.Click = [&] {
        MsgBox("Уровень повышен", vbInformation);
        returned = true;
    };
    // While the box is up: a key that must not reach the form, then Enter.
    int othersAtOpen = -1;
    other.Slow.Tick = [&] {
        ++other.ticks;
        if (other.ticks == 3) {
            othersAtOpen = int(runtime.zOrder().size());
            input->queued.push_back({InputEvent::KeyDown, 37});
        }
        if (other.ticks == 6) input->queued.push_back({InputEvent::KeyDown, 13});
    };
    runtime.click(20, 20);
    EXPECT_TRUE(returned);
    EXPECT_GE(other.ticks, 6);
    EXPECT_EQ(othersAtOpen, 2) << "the box stands in front of the form";
    EXPECT_TRUE(form.keysDown.empty());
    EXPECT_EQ(runtime.zOrder().size(), 1u);
}

// Closing the game while a message box waits ends it as an orderly exit:
// the waiting handler goes no further, the box is gone with the windows, and
// the display is the desktop's again.
TEST(MessageBox, ClosingTheGameWhileABoxWaitsEndsInOrder) {
    auto backend = std::make_unique<HeadlessBackend>();
    backend->person = true;
    backend->device = [](double nowMs, std::vector<InputEvent>& out) {
        if (nowMs >= 100) out.push_back({InputEvent::Quit});
    };
    Runtime runtime(std::move(backend));
    ASSERT_TRUE(runtime.changeDisplayMode(1024, 768));
    Counter& form = window<Counter>();
    form.Show();
    bool returned = false;
    form.Command1.Click = [&] {
        MsgBox("Уровень повышен", vbInformation);
        returned = true;
    };
    runtime.click(20, 20);
    EXPECT_FALSE(returned);
    EXPECT_TRUE(runtime.ended());
    EXPECT_EQ(runtime.exitCode(), 0);
    EXPECT_EQ(runtime.activeWindow(), nullptr);
    EXPECT_EQ(runtime.displayMode(), runtime.desktopMode());
}

TEST_F(RuntimeTest, DisplaySettingsEnumerateByIndexAndChangeByFieldMask) {
    DEVMODEA record{};
    std::int32_t count = 0;
    while (EnumDisplaySettingsA(nullptr, count, &record)) ++count;
    EXPECT_EQ(count, 3);
    EXPECT_EQ(record.dmPelsWidth, 800u) << "the failing call leaves the last mode in place";
    EXPECT_EQ(record.dmSize, sizeof(DEVMODEA));

    record.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
    record.dmPelsWidth = 1024;
    record.dmPelsHeight = 768;
    EXPECT_EQ(ChangeDisplaySettingsA(&record, 0), DISP_CHANGE_SUCCESSFUL);
    EXPECT_EQ(Screen::Width(), 15360.0f);
    record.dmPelsWidth = 1000;
    EXPECT_EQ(ChangeDisplaySettingsA(&record, 0), DISP_CHANGE_BADMODE);
    EXPECT_EQ(rt().displayMode().width, 1024);
    EXPECT_EQ(rt().displayRequests().size(), 2u);
}

TEST_F(RuntimeTest, ProgressValuesOutsideTheRangeAreInvalid) {
    ProgressBar bar;
    bar.Value = 100;
    try {
        bar.Value = 101;
        FAIL();
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.number(), 380);
    }
    EXPECT_EQ(bar.Value.get(), 100.0f);
}

// A centred window whose picture box comes first in the tab order, then a
// button and a list.
struct Tabbed : Form {
    PictureBox Picture1;
    CommandButton Command1;
    ListBox List1;
    int clicks = 0;
    Tabbed() {
        BorderStyle = WindowBorder::None;
        StartUpPosition = StartPosition::CenterScreen;
        setClientSize(6000, 4500);  // 400 x 300 pixels
        place(Picture1, "Picture1", *this, 0, 0, 3000, 1500);
        place(Command1, "Command1", *this, 3000, 0, 1500, 450).Caption = "OK";
        Command1.Click = [this] { ++clicks; };
        place(List1, "List1", *this, 0, 3000, 6000, 1500);  // 100 pixels high
    }
};

TEST_F(RuntimeTest, SettingAWindowVisibleTheFirstTimePlacesItAndGivesTheFocusAsShowDoes) {
    rt().changeDisplayMode(1024, 768);
    Tabbed& form = window<Tabbed>();
    form.Visible = true;
    EXPECT_EQ(form.clientScreenX(), 312);
    EXPECT_EQ(form.clientScreenY(), 234);
    EXPECT_EQ(rt().activeWindow(), &form);
    EXPECT_EQ(form.ActiveControl, &form.Picture1) << "the first control in the tab order";

    // Later, hidden and set visible again, it stays where it was moved to.
    form.Left = 0;
    form.Visible = false;
    form.Visible = true;
    EXPECT_EQ(form.clientScreenX(), 0);
}

TEST_F(RuntimeTest, SpacePressesAButtonOnlyOnceAClickHasGivenItTheFocus) {
    Tabbed& form = window<Tabbed>();
    form.Show();
    rt().keyDown(32);
    rt().keyUp(32);
    EXPECT_EQ(form.clicks, 0) << "the picture box holds the focus";
    const int x = form.clientScreenX(), y = form.clientScreenY();
    rt().click(x + 250, y + 10);
    EXPECT_EQ(form.clicks, 1);
    rt().keyDown(32);
    rt().keyUp(32);
    EXPECT_EQ(form.clicks, 2);
    rt().click(x + 10, y + 10);  // the picture box takes the focus back
    rt().keyDown(32);
    rt().keyUp(32);
    EXPECT_EQ(form.clicks, 2);
}

TEST_F(RuntimeTest, AClickOnAListLineSelectsItAndAClickBelowTheLastLineDoesNot) {
    Tabbed& form = window<Tabbed>();
    form.Show();
    for (const char* line : {"one", "two", "three"}) form.List1.AddItem(line);
    const int height = form.List1.lineHeight();
    ASSERT_GE(form.List1.linesShown(), 3);
    const int x = form.clientScreenX() + 50, top = form.clientScreenY() + 200 + ListBox::kEdge;
    rt().click(x, top + height + height / 2);
    EXPECT_EQ(form.List1.ListIndex, 1);
    EXPECT_EQ(form.ActiveControl, &form.List1);
    rt().click(x, top + 3 * height + 1);
    EXPECT_EQ(form.List1.ListIndex, 1);

    // Scrolled to a selection further down, the click counts from the first line shown.
    for (int i = 0; i < 20; ++i) form.List1.AddItem("more");
    form.List1.ListIndex = 22;
    const int first = form.List1.TopIndex();
    ASSERT_GT(first, 0);
    rt().click(x, top + height / 2);
    EXPECT_EQ(form.List1.ListIndex, first);
}

TEST_F(RuntimeTest, AFullListDropsItsOldestLineAndItsSelectionStaysOnItsLine) {
    ListBox list;
    for (int i = 0; i < ListBox::kMaxLines; ++i) list.AddItem(std::to_string(i));
    list.ListIndex = ListBox::kMaxLines - 1;
    // The way the battle's log adds a line and selects it, again and again.
    for (int i = 0; i < 3; ++i) {
        list.AddItem("new " + std::to_string(i));
        list.ListIndex = list.ListIndex + 1;
    }
    EXPECT_EQ(list.ListCount(), ListBox::kMaxLines);
    EXPECT_EQ(list.ListIndex, ListBox::kMaxLines - 1);
    EXPECT_EQ(list.List(list.ListIndex), "new 2");
    EXPECT_EQ(list.List(0), "3");

    list.ListIndex = 0;  // the oldest line selected: it goes, and the selection with it
    list.AddItem("newer");
    EXPECT_EQ(list.ListIndex, -1);
    list.ListIndex = 5;
    list.AddItem("newest");
    EXPECT_EQ(list.ListIndex, 4);
    EXPECT_EQ(list.List(4), "9");
}

}  // namespace

namespace {

struct Sizable : Form {
    Sizable() {
        BorderStyle = WindowBorder::Sizable;
        StartUpPosition = StartPosition::Manual;
        setClientSize(3000, 2250);  // 200 x 150 pixels
        Left = 1500;                // at 100, 100
        Top = 1500;
    }
};

TEST_F(RuntimeTest, ASizableWindowResizesByItsBorderAndMovesByItsTitleBar) {
    Sizable& form = window<Sizable>();
    form.Show();
    // Outer 208 x 176 pixels from (100, 100): border 4, title 18.
    struct Drag {
        int fromX, fromY, toX, toY;
        int left, top, clientWidth, clientHeight;
    };
    const Drag drags[] = {
        {307, 200, 337, 260, 100, 100, 230, 150},  // right edge: wider only
        {200, 275, 180, 295, 100, 100, 230, 170},  // bottom edge: taller only
        {100, 100, 120, 90, 120, 90, 210, 180},    // top-left corner: both edges follow
        {120, 150, 400, 150, 230, 90, 100, 180},   // left edge: no narrower than the frame allows
        {300, 100, 320, 130, 250, 120, 100, 180},  // title bar: moves, keeps its size
    };
    for (const Drag& drag : drags) {
        SCOPED_TRACE(std::to_string(drag.fromX) + ", " + std::to_string(drag.fromY));
        rt().mouseDown(drag.fromX, drag.fromY);
        rt().mouseMove(drag.toX, drag.toY);
        rt().mouseUp(drag.toX, drag.toY);
        EXPECT_EQ(toPixels(form.Left), drag.left);
        EXPECT_EQ(toPixels(form.Top), drag.top);
        EXPECT_EQ(toPixels(form.ScaleWidth), drag.clientWidth);
        EXPECT_EQ(toPixels(form.ScaleHeight), drag.clientHeight);
    }
    // A fixed border only moves by its title bar.
    form.BorderStyle = WindowBorder::FixedSingle;
    EXPECT_EQ(rt().sizingEdgesAt(toPixels(form.Left), toPixels(form.Top) + 50), 0);
}

}  // namespace

namespace {

// Records how long the main loop sleeps.
struct SleepRecorder : HeadlessBackend {
    std::vector<double> waits;
    void waitUntil(double ms) override {
        waits.push_back(ms);
        HeadlessBackend::waitUntil(ms);
    }
};

struct Slow : Form {
    Timer Timer1;
    int ticks = 0;
    Slow() {
        place(Timer1, "Timer1", 100);  // 7 quanta
        Timer1.Tick = [this] {
            if (++ticks == 3) End();
        };
    }
};

TEST(MainLoop, SleepsUntilTheNextTimerIsDueRatherThanEveryQuantum) {
    auto backend = std::make_unique<SleepRecorder>();
    SleepRecorder& recorder = *backend;
    Runtime runtime(std::move(backend));
    window<Slow>();
    EXPECT_EQ(runtime.run(), 0);
    EXPECT_EQ(window<Slow>().ticks, 3);
    // Woken only for the three ticks, seven quanta apart.
    EXPECT_EQ(recorder.waits, (std::vector<double>{7 * Runtime::kQuantumMs, 14 * Runtime::kQuantumMs,
                                                    21 * Runtime::kQuantumMs}));

    // With no timer running the loop still looks in now and then.
    window<Slow>().Timer1.Enabled = false;
    EXPECT_DOUBLE_EQ(runtime.nextTimerMs(), double(runtime.quantum() + 64) * Runtime::kQuantumMs);
}

// A window shown at the start whose timer's first tick, due at once, ends
// the program after noting how often the screen has been shown.
const HeadlessBackend* startBackend = nullptr;
struct ShownAtStart : Form {
    Timer Timer1;
    int presentsAtFirstTick = -1;
    ShownAtStart() {
        place(Timer1, "Timer1", 1);
        Timer1.Tick = [this] {
            presentsAtFirstTick = startBackend->presents;
            End();
        };
    }
};

TEST(MainLoop, ShowsWhatTheStartShowedBeforeTheFirstTick) {
    auto backend = std::make_unique<HeadlessBackend>();
    HeadlessBackend& clock = *backend;
    startBackend = backend.get();
    Runtime runtime(std::move(backend));
    window<ShownAtStart>().Show();
    // Showing the window took longer than a tick, so the tick is due at once.
    clock.clock = 5 * Runtime::kQuantumMs;
    EXPECT_EQ(runtime.run(), 0);
    EXPECT_EQ(window<ShownAtStart>().presentsAtFirstTick, 1);
}

}  // namespace

namespace {

// A titled window that counts the close requests it gets, and may refuse them.
struct Closable : Form {
    int requests = 0;
    bool refuse = false;
    Closable() {
        BorderStyle = WindowBorder::FixedSingle;
        StartUpPosition = StartPosition::Manual;
        setClientSize(3000, 2250);
        Left = 1500;
        Top = 1500;
    }
    void Form_QueryUnload(int& Cancel, int UnloadMode) override {
        ++requests;
        EXPECT_EQ(UnloadMode, vbFormControlMenu);
        if (refuse) {
            Cancel = 1;
            Hide();
        }
    }
};

struct Owned : Form {
    Owned() {
        StartUpPosition = StartPosition::Manual;
        setClientSize(1500, 1500);
    }
};

class WindowsTest : public HeadlessTest {};

TEST_F(WindowsTest, ASystemCloseUnloadsUnlessTheWindowCancelsIt) {
    Closable& form = window<Closable>();
    form.Show();
    const PixelRect close = closeBox({100, 100, toPixels(form.Width), toPixels(form.Height)}, form.BorderStyle);
    ASSERT_FALSE(close.empty());
    rt().click(close.x + 2, close.y + 2);
    EXPECT_FALSE(rt().isLoaded<Closable>());

    Closable& refusing = window<Closable>();
    refusing.refuse = true;
    refusing.Show();
    rt().click(close.x + 2, close.y + 2);  // the close button
    rt().keyDown(115, 4);                  // Alt+F4, though hidden now: nothing
    refusing.Show();
    rt().keyDown(115, 4);
    EXPECT_EQ(refusing.requests, 2);
    EXPECT_TRUE(rt().isLoaded<Closable>());
    EXPECT_FALSE(refusing.Visible);
    // Pressing on the close button and letting go elsewhere closes nothing.
    refusing.Show();
    rt().mouseDown(close.x + 2, close.y + 2);
    rt().mouseUp(close.x - 30, close.y + 2);
    EXPECT_EQ(refusing.requests, 2);
    // A window without a title bar has no close button and takes Alt+F4 as a key.
    Counter& plain = window<Counter>();
    plain.KeyPreview = true;
    plain.Show();
    rt().keyDown(115, 4);
    EXPECT_TRUE(rt().isLoaded<Counter>());
    EXPECT_EQ(plain.keysDown, std::vector<int>{115});
    // A thin frame has no close button either, yet the system closes it on Alt+F4.
    plain.BorderStyle = WindowBorder::Thin;
    rt().keyDown(115, 4);
    EXPECT_FALSE(rt().isLoaded<Counter>());
    EXPECT_TRUE(closeBox({0, 0, 1024, 768}, WindowBorder::None).empty());
    EXPECT_TRUE(closeBox({0, 0, 1024, 768}, WindowBorder::Thin).empty());
    EXPECT_EQ(frameMetrics(WindowBorder::Thin).border, 1);
    EXPECT_EQ(frameMetrics(WindowBorder::Thin).title, 0);
}

TEST_F(WindowsTest, AWindowShownFromAnotherStaysInFrontOfItUntilTheOwnerUnloads) {
    Counter& owner = window<Counter>();
    owner.Show();
    Owned& owned = window<Owned>();
    owned.Show(owner);
    Other& other = window<Other>();
    other.Show();
    EXPECT_EQ(rt().zOrder(), (std::vector<Form*>{&owner, &owned, &other}));
    owner.Show();  // shown again: the owned window comes along, in front
    EXPECT_EQ(rt().zOrder(), (std::vector<Form*>{&other, &owner, &owned}));
    rt().click(5, 5);  // a click on the owner does the same
    EXPECT_EQ(rt().zOrder().back(), &owned);
    owned.Hide();
    owner.Show();
    owned.Show();
    EXPECT_EQ(rt().zOrder().back(), &owned);
    // Gone with its owner is only the link: the window stays where it is.
    Unload(owner);
    EXPECT_EQ(owned.owner(), nullptr);
    other.Show();
    EXPECT_EQ(rt().zOrder(), (std::vector<Form*>{&owned, &other}));
    // A window shown plainly has no owner to follow.
    window<Counter>().Show();
    EXPECT_EQ(rt().zOrder().back(), &window<Counter>());
    // Shown from each other in turn, the last show takes no owner.
    window<Counter>().Show(owned);
    owned.Show(window<Counter>());
    EXPECT_EQ(owned.owner(), nullptr);
    other.Show();
    EXPECT_EQ(rt().zOrder().back(), &other);
}

}  // namespace

