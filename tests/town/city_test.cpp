#include <gtest/gtest.h>

#include "startup/frm_about.h"
#include "state/entry_points.h"
#include "support/layout_check.h"
#include "town_fixture.h"

using namespace forms;
using namespace torvask;

namespace {

class CityTest : public TownTest {
protected:
    City& town() { return window<City>(); }
    // The hero below the gate walks up with the arrow held until the town shows.
    City& walkUpIntoTheGate() {
        map.P1.Left = 2230;
        map.P1.Top = 2840;
        rt().keyDown(38);
        int ticks = 0;
        while (!rt().isLoaded<City>() && ticks++ < 64) tick();
        EXPECT_TRUE(rt().isLoaded<City>());
        return town();
    }
};

TEST_F(CityTest, FillsTheScreenInAThinFrameWithoutTitleBar) {
    City& city = town();
    city.Show();
    EXPECT_EQ(toPixels(city.Left), 0);
    EXPECT_EQ(toPixels(city.Top), 0);
    EXPECT_EQ(toPixels(city.Width), 1024);
    EXPECT_EQ(toPixels(city.Height), 768);
    EXPECT_EQ(city.clientScreenX(), 1);
    EXPECT_EQ(city.clientScreenY(), 1);
    EXPECT_EQ(city.Caption, "");
}

TEST_F(CityTest, LayoutIsSoundWithTheTownPictureAndTheExitOverTheEdge) {
    expectSoundLayout(town(), {"Image1", "Image5"});
}

TEST_F(CityTest, OnlyTheMarketAndTheCastleHaveTooltipsAndOnlyTheMarketAndExitDoAnything) {
    City& city = town();
    city.Show();
    const std::pair<const Control*, const char*> places[] = {
        {&city.Image6, "Рынок"}, {&city.Image2, "Замок"}, {&city.Image5, ""}, {&city.Image4, ""}, {&city.Image3, ""},
        {&city.Picture4, ""},   {&city.Label4, ""},     {&city.LABKA, ""},  {&city.Label5, ""},  {&city.Image1, ""},
    };
    for (const auto& [control, tooltip] : places) EXPECT_EQ(control->ToolTipText, tooltip) << control->name();
    for (const Control* idle : std::initializer_list<const Control*>{&city.Image2, &city.Image4, &city.Image3, &city.Label1, &city.Label2, &city.Label5}) {
        clickOn(*idle);
        EXPECT_FALSE(rt().isLoaded<Form3>()) << idle->name();
        EXPECT_TRUE(city.loaded()) << idle->name();
    }
    // No key handling: an arrow released in town leaves the map's key state.
    map.UP1.Caption = "Down";
    rt().keyUp(38);
    EXPECT_EQ(map.UP1.Caption, "Down");
}

TEST_F(CityTest, LeavingPutsTheHero300TwipsLowerReleasesTheKeysStartsTheTimersThenUnloads) {
    City& city = town();
    city.Show();
    map.P1.Top = 45840;  // as low as he walks: no bound stops the step
    map.pl.Top = 777;
    for (Label* key : {&map.UP1, &map.DOWN1, &map.left1, &map.right1}) key->Caption = "Down";
    map.Timer2.Enabled = false;
    // Each timer's switch records what stood when it was written.
    struct Seen {
        std::string timer;
        float top;
        bool keysReleased;
        bool townLoaded;
    };
    std::vector<Seen> seen;
    for (Timer* timer : {&map.TimeGo, &map.Timer1, &map.Timer2, &map.Timer3}) {
        timer->Enabled.onChanged([&, timer](bool on) {
            bool released = true;
            for (Label* key : {&map.UP1, &map.DOWN1, &map.left1, &map.right1}) released = released && key->Caption == "U";
            seen.push_back({timer->name(), map.P1.Top, released, rt().isLoaded<City>()});
            EXPECT_TRUE(on);
        });
    }
    clickOn(city.Image5);
    ASSERT_EQ(seen.size(), 4u);
    const char* order[] = {"TimeGo", "Timer1", "Timer2", "Timer3"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(seen[std::size_t(i)].timer, order[i]);
        EXPECT_EQ(seen[std::size_t(i)].top, 46140.0f);
        EXPECT_TRUE(seen[std::size_t(i)].keysReleased);
        EXPECT_TRUE(seen[std::size_t(i)].townLoaded);
    }
    EXPECT_TRUE(map.Timer2.Enabled);
    EXPECT_EQ(map.pl.Top, 777.0f);
    EXPECT_FALSE(rt().isLoaded<City>());
    EXPECT_EQ(front(), &map);
}

TEST_F(CityTest, TheMarketShowsOneShopKeepsItsStateAndLeavesItOpenOverTheMap) {
    showTown();  // the gate's show
    City& first = town();
    clickOn(first.Image6);
    Form3& shop = window<Form3>();
    EXPECT_TRUE(shop.Visible);
    EXPECT_EQ(front(), &shop);
    shop.Command16_Click();
    shop.Command4_Click();
    shop.SSTab1.Tab = TabWeapons;
    clickOn(shop.Label1);  // "Закрыть"
    EXPECT_FALSE(shop.Visible);
    for (int click = 0; click < 3; ++click) {
        clickOn(first.Image6);
        EXPECT_EQ(&window<Form3>(), &shop);
        EXPECT_EQ(front(), &shop);
    }
    EXPECT_EQ(shop.lvl.Caption, "14");
    EXPECT_EQ(shop.Command16.Caption, "5");
    EXPECT_EQ(shop.PB1.Value, 10.0f);
    EXPECT_EQ(shop.SSTab1.Tab, TabWeapons);

    // Leaving the town leaves the shop open over the map, where it goes on working.
    clickOn(first.Image5);
    EXPECT_FALSE(rt().isLoaded<City>());
    EXPECT_EQ(front(), &shop);
    shop.SSTab1.Tab = TabMagic;
    clickOn(shop.Command4);
    EXPECT_EQ(shop.PB1.Value, 20.0f);
    clickOn(shop.Label1);
    EXPECT_FALSE(shop.Visible);
    EXPECT_EQ(front(), &map);

    // The next visit builds the town afresh.
    showTown();
    EXPECT_TRUE(town().Visible);
    EXPECT_FALSE(shop.Visible);
}

TEST_F(CityTest, HoldingUpIntoTheGateKeepsShowingTheTownYetTheShopStaysInFrontAndSells) {
    City& city = walkUpIntoTheGate();
    EXPECT_EQ(front(), &city);
    rt().keyUp(38);  // the release reaches the town, not the map
    EXPECT_EQ(map.UP1.Caption, "Down");
    clickOn(city.Image6);
    Form3& shop = window<Form3>();
    // The walking timer steps the hero back into the gate, which shows the
    // town again and again; the shop stays in front of it all along.
    int backInTheGate = 0;
    for (int i = 0; i < 100; ++i) {
        tick();
        backInTheGate += map.P1.Top == 2690.0f;
        ASSERT_EQ(front(), &shop) << "tick " << i;
    }
    EXPECT_GT(backInTheGate, 20) << "the hero went on bouncing at the gate";
    clickOn(shop.Command16);
    EXPECT_EQ(shop.lvl.Caption, "14");
    EXPECT_EQ(hero.hp.Caption, "171");
    // The exit writes "U" and the bouncing stops.
    clickOn(shop.Label1);
    clickOn(city.Image5);
    const float after = map.P1.Top;
    tick(10);
    EXPECT_EQ(map.P1.Top, after);
    EXPECT_FALSE(rt().isLoaded<City>());
}

TEST_F(CityTest, AltF4UnloadsTheTownWithoutTheExitsStepsAndTheGateOpensAFreshOne) {
    walkUpIntoTheGate().Label4.Caption = "visited";
    map.left1.Caption = "Down";     // a second arrow held
    map.Timer2.Enabled = false;     // the exit would switch it on
    const float left = map.P1.Left, top = map.P1.Top;

    rt().keyDown(115, 4);
    EXPECT_FALSE(rt().isLoaded<City>());
    EXPECT_EQ(front(), &map);
    EXPECT_EQ(map.P1.Left, left);
    EXPECT_EQ(map.P1.Top, top);
    EXPECT_FALSE(map.Timer2.Enabled);
    const std::pair<Label*, const char*> keys[] = {
        {&map.UP1, "Down"}, {&map.left1, "Down"}, {&map.DOWN1, ""}, {&map.right1, ""}};
    for (const auto& [key, caption] : keys) EXPECT_EQ(key->Caption, caption) << key->name();

    // The arrow still counts as held: the hero walks up into the gate again,
    // which builds the town afresh.
    tick(2);
    ASSERT_TRUE(rt().isLoaded<City>());
    EXPECT_EQ(town().Label4.Caption, "Рынок");
    EXPECT_EQ(front(), &town());
}

TEST_F(CityTest, ShowElsewhereStillBringsAWindowToTheFront) {
    // "About" pressed again brings the about box back in front of the map.
    map.Command1_Click();
    frmAbout& about = window<frmAbout>();
    map.Show();
    EXPECT_EQ(front(), &map);
    map.Command1_Click();
    EXPECT_EQ(front(), &about);
}

}  // namespace
