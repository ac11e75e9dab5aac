/*
 * Tests the shop window Form3 and the bonus window Form2 on the headless runtime, through the
 * TownTest fixture. They cover the shop's creation on first touch, its design caption, size and
 * layout, the hidden controls on the other tabs, the scroll buttons that move Picture10 and PB1,
 * and the twelve price buttons that spend points in Form3.lvl to raise fields of the hero record
 * pic. They also cover closing through the system. Windows are reached through window<T>(), which
 * hands back the one instance and loads it hidden on first use. Table rows run in a loop, with
 * SCOPED_TRACE naming each row in failures.
 */
#include <gtest/gtest.h>

#include "support/layout_check.h"
#include "state/entry_points.h"
#include "town/form2.h"
#include "town_fixture.h"

using namespace forms;
using namespace torvask;

namespace {

class ShopTest : public TownTest {
protected:
    // Every call returns the same instance, which the first test checks by address after the shop
    // is opened from the town.
    Form3& shop() { return window<Form3>(); }
};

TEST_F(ShopTest, TheFirstTouchOfThePointsCreatesItHiddenAtItsDesignValues) {
    // A level-up before the shop was ever opened: the battle raises the points.
    Label& points = window<Form3>().lvl;
    Form3& created = shop();
    EXPECT_FALSE(created.Visible);
    EXPECT_EQ(points.Caption, "15");
    // Adds 2 + 5 to the design "15", giving "22", the caption the test expects once the town opens
    // the shop.
    points.Caption = str(toDouble(points.Caption) + 2 + 5);
    // All twelve price buttons start at "1"; the purchase tests rely on this when they check that
    // only the bought price moves.
    for (int n = 1; n <= 12; ++n) EXPECT_EQ(created.priceButton(n).Caption, "1") << n;
    // -6240 is the lower bound that the scrolling cases clamp Picture10.Top to.
    EXPECT_EQ(created.Picture10.Top, -6240.0f);
    EXPECT_EQ(created.PB1.Value, 0.0f);
    EXPECT_EQ(created.SSTab1.Tab, TabMagic);
    // The first opening shows what the level-up left.
    showTown();
    // Image6 in the town is the way the game opens the shop.
    clickOn(window<City>().Image6);
    EXPECT_EQ(&shop(), &created);
    EXPECT_TRUE(created.Visible);
    EXPECT_EQ(created.lvl.Caption, "22");
}

TEST_F(ShopTest, IsACentredSizableWindowOfItsDesignSize) {
    Form3& form = shop();
    form.Show();
    EXPECT_EQ(form.Caption, "Лавка");
    EXPECT_EQ(form.BorderStyle, WindowBorder::Sizable);
    EXPECT_EQ(toPixels(form.ScaleWidth), 412);
    EXPECT_EQ(toPixels(form.ScaleHeight), 497);
    // Twice the left offset plus the width equals 1024 only when the window is centred across that
    // width; the tolerance of 1 absorbs halving an odd pixel count. The next line does the same
    // for the height against 768.
    EXPECT_NEAR(toPixels(form.Left) * 2 + toPixels(form.Width), 1024, 1);
    EXPECT_NEAR(toPixels(form.Top) * 2 + toPixels(form.Height), 768, 1);
    EXPECT_EQ(form.SSTab1.TabCaptions, (std::vector<std::string>{"Восстановление", "Оружие", "Одежда", "Магия"}));
}

TEST_F(ShopTest, LayoutIsSound) {
    // The backdrop is wider than the window, the page deeper than the tab
    // control, the list moves above its viewport and the fifth icon is
    // taller than its panel, all as laid out.
    expectSoundLayout(shop(), {"Picture6", "Picture8", "Picture10", "Image1"});
}

TEST_F(ShopTest, TheOtherTabsHoldOnlyHiddenControlsWhoseTooltipsNeverShow) {
    Form3& form = shop();
    form.Show();
    const Control* hidden[] = {&form.Command1, &form.Command2, &form.Command3, &form.Picture4,
                               &form.Picture7, &form.Picture1, &form.Picture2, &form.Picture3, &form.Picture5};
    // TabMagic is left out: the listed controls are checked only on the other three tabs.
    for (int tab : {TabRestore, TabWeapons, TabClothes}) {
        form.SSTab1.Tab = tab;
        for (const Control* control : hidden) {
            EXPECT_FALSE(control->Visible);
            // A click on the middle of a hidden control must not make it the hovered control, so
            // its tooltip can never appear even though the text is set (checked at the end).
            clickOn(*control);
            EXPECT_NE(rt().hoveredControl(), control) << control->name();
        }
    }
    EXPECT_EQ(form.Picture7.ToolTipText, "Трезубец Посейдона.Защита магии 90%.Аттака + 90");
}

// ----- scrolling

TEST_F(ShopTest, ScrollingMovesTheList600AClickWithinItsEndsAndTheIndicatorByTen) {
    // One scroll scenario: the list's Top and the indicator's Value before, a string of clicks,
    // and both values expected after.
    struct Case {
        const char* name;
        float startTop, startValue;
        const char* clicks;  // d: down (Command4), u: up (Command5)
        float top, value;
    };
    // Top moves 600 per click and is clamped to [-6240, 0]; PB1 moves 10 per click and is clamped
    // to [0, 100]. For "dddu" from -6240, three downs keep Top at -6240 while PB1 climbs to 30,
    // then one up lifts Top to -5640 and drops PB1 to 20.
    const Case cases[] = {
        {"down at the start: the indicator rises, the list stays at its end", -6240, 0, "d", -6240, 10},
        {"up at the start: the indicator stays empty", -6240, 0, "u", -5640, 0},
        {"ten ups: 360 clamps to the start", -6240, 0, "uuuuuuuuuu", -240, 0},
        {"eleven ups cross the list", -6240, 0, "uuuuuuuuuuu", 0, 0},
        {"up at the start of the list stays there", 0, 0, "u", 0, 0},
        {"eleven downs from the start cross the list back", 0, 0, "ddddddddddd", -6240, 100},
        {"ten downs fill the indicator", 0, 0, "dddddddddd", -6000, 100},
        {"the indicator stops at 100", -6240, 100, "d", -6240, 100},
        {"and at 0 going up", 0, 10, "uu", 0, 0},
        {"the indicator only counts clicks", -6240, 0, "dddu", -5640, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The shop is never unloaded between cases, so each case sets both start values itself.
        Form3& form = shop();
        form.Show();
        form.Picture10.Top = c.startTop;
        form.PB1.Value = c.startValue;
        // Walks the click string up to its terminating null, mapping 'd' to Command4 and anything
        // else to Command5.
        for (const char* click = c.clicks; *click; ++click) clickOn(*click == 'd' ? form.Command4 : form.Command5);
        EXPECT_EQ(form.Picture10.Top, c.top);
        EXPECT_EQ(form.PB1.Value, c.value);
    }
}

// ----- purchases

// A purchase as one row: the hero's level, the points and the price before,
// the button, and the field and cost expected after.
struct Purchase {
    const char* name;
    const char* level;
    const char* points;
    const char* price;
    // The price button's index, 1 to 12, as passed to priceButton.
    int upgrade;
    // Pointer to the pic label that the purchase raises, applied to the hero record with .*.
    Label pic::*field;
    const char* fieldAfter;
    const char* pointsAfter;
    const char* priceAfter;
    // Optional second pic label, the spell's cost, checked only when not null.
    Label pic::*cost;
    const char* costAfter;
};

// Refused rows show the design values: hp and mp at "100", lechX at "5", lech at "90". Max HP adds
// 70 plus the level, so level 1 gives 171, level 3 gives 173 and level 0 gives 170; Max MP adds 30
// plus the level. Each purchase takes the price from the points and adds 4 to the price: 15 - 1 =
// 14 and 1 + 4 = 5. Heal's cost rises by the new price: 90 + 5 = 95.
TEST_F(ShopTest, PurchasesRaiseTheFieldByLevelPlusStepTakeThePriceAndRaiseItByFour) {
    const Purchase purchases[] = {
        {"Max HP fresh at level 1", "1", "15", "1", 11, &pic::hp, "171", "14", "5", nullptr, nullptr},
        {"heal: the spell's cost rises by the new price", "1", "15", "1", 1, &pic::lechX, "7", "14", "5", &pic::lech, "95"},
        {"electric ball", "1", "15", "1", 2, &pic::elsX, "7", "14", "5", &pic::els, "55"},
        {"energy ball", "1", "15", "1", 3, &pic::ensX, "7", "14", "5", &pic::ens, "75"},
        {"wave shield, second purchase", "1", "15", "5", 4, &pic::chvX, "32", "10", "9", &pic::chv, "99"},
        {"magic attack", "1", "15", "1", 5, &pic::matk, "7", "14", "5", nullptr, nullptr},
        {"magic defence", "1", "15", "1", 6, &pic::mdef, "7", "14", "5", nullptr, nullptr},
        {"gold", "1", "15", "1", 7, &pic::money, "32", "14", "5", nullptr, nullptr},
        {"mana restoration", "1", "15", "1", 8, &pic::mpRES, "32", "14", "5", nullptr, nullptr},
        {"regeneration on escape", "1", "15", "1", 9, &pic::dregen, "3", "14", "5", nullptr, nullptr},
        {"experience", "1", "15", "1", 10, &pic::GetSP, "22", "14", "5", nullptr, nullptr},
        {"Max MP", "1", "15", "1", 12, &pic::mp, "131", "14", "5", nullptr, nullptr},
        {"Max HP at level 3 adds 73", "3", "15", "1", 11, &pic::hp, "173", "14", "5", nullptr, nullptr},
        {"Max MP at level 3 adds 33", "3", "15", "1", 12, &pic::mp, "133", "14", "5", nullptr, nullptr},
        {"at level 0 the step alone", "0", "15", "1", 11, &pic::hp, "170", "14", "5", nullptr, nullptr},
        {"exactly the price leaves 0", "1", "9", "9", 11, &pic::hp, "171", "0", "13", nullptr, nullptr},
        {"no points: refused", "1", "0", "1", 11, &pic::hp, "100", "0", "1", nullptr, nullptr},
        {"fewer points than the price: refused", "1", "4", "5", 1, &pic::lechX, "5", "4", "5", &pic::lech, "90"},
        {"below zero points: refused", "1", "-3", "1", 12, &pic::mp, "100", "-3", "1", nullptr, nullptr},
    };
    // The draw changes nothing: from 0 to just below 1.
    for (float draw : {0.0f, 0.5f, 0.99999994f}) {
        for (const Purchase& p : purchases) {
            SCOPED_TRACE(std::string(p.name) + ", draw " + std::to_string(draw));
            // A fresh shop and hero record for each row.
            if (rt().isLoaded<Form3>()) Unload(shop());
            if (rt().isLoaded<pic>()) Unload(window<pic>());
            pic& record = window<pic>();
            Form3& form = shop();
            // Every random draw the click makes returns this fixed value.
            rt().setRandomSource([draw] { return draw; });
            record.lvl.Caption = p.level;
            form.lvl.Caption = p.points;
            form.priceButton(p.upgrade).Caption = p.price;
            // Click() is called on the button directly, so the shop does not need to be shown.
            form.priceButton(p.upgrade).Click();
            EXPECT_EQ((record.*p.field).Caption, p.fieldAfter);
            EXPECT_EQ(form.lvl.Caption, p.pointsAfter);
            EXPECT_EQ(form.priceButton(p.upgrade).Caption, p.priceAfter);
            if (p.cost) {
                EXPECT_EQ((record.*p.cost).Caption, p.costAfter);
            }
            // Only the bought button's price may change, whether the purchase was accepted or
            // refused.
            for (int other = 1; other <= 12; ++other) {
                if (other != p.upgrade) {
                    EXPECT_EQ(form.priceButton(other).Caption, "1") << "price " << other;
                }
            }
            // A refused purchase is silent: no message is raised for any row.
            EXPECT_TRUE(rt().messages().empty());
        }
    }
}

// Fifteen points buy each of the twelve upgrades once at 1, leaving 15 - 12 = 3. Every price is
// then 5, so each second purchase is refused.
TEST_F(ShopTest, TheWorkedExampleAndTwelveFirstPurchasesLeaveThree) {
    Form3& form = shop();
    form.Show();
    form.Command16_Click();  // "Max HP"
    EXPECT_EQ(hero.hp.Caption, "171");
    EXPECT_EQ(form.lvl.Caption, "14");
    form.Command6_Click();  // "Лечение"
    EXPECT_EQ(hero.lechX.Caption, "7");
    EXPECT_EQ(form.lvl.Caption, "13");
    EXPECT_EQ(form.Command6.Caption, "5");
    EXPECT_EQ(hero.lech.Caption, "95");
    // The ten remaining handlers; with Command16 and Command6 they make twelve purchases.
    for (void (Form3::*click)() : {&Form3::Command7_Click, &Form3::Command8_Click, &Form3::Command9_Click,
                                   &Form3::Command10_Click, &Form3::Command11_Click, &Form3::Command12_Click,
                                   &Form3::Command13_Click, &Form3::Command14_Click, &Form3::Command15_Click,
                                   &Form3::Command17_Click})
        (form.*click)();
    EXPECT_EQ(form.lvl.Caption, "3");
    // Too few for any second purchase at 5.
    for (int n = 1; n <= 12; ++n) {
        EXPECT_EQ(form.priceButton(n).Caption, "5");
        form.priceButton(n).Click();
    }
    EXPECT_EQ(form.lvl.Caption, "3");
    // The refused second Max HP purchase left the hero's hp at its first-purchase value.
    EXPECT_EQ(hero.hp.Caption, "171");
}

// ----- closing

TEST_F(ShopTest, CloseThroughTheSystemOnlyHidesTheShopAndTheHeroWindowKeepingTheirValues) {
    Form3& form = shop();
    form.Show();
    // A Max HP purchase (points 14, price 5) and one scroll down (PB1 at 10) give values to check
    // after the window is reopened.
    form.Command16_Click();
    form.Command4_Click();
    // The close button at the right end of the title bar.
    const PixelRect outer{toPixels(form.Left), toPixels(form.Top), toPixels(form.Width), toPixels(form.Height)};
    // closeBox derives the title bar's close button from the outer window rectangle and the border
    // style.
    const PixelRect close = closeBox(outer, form.BorderStyle);
    rt().click(close.x + close.w / 2, close.y + close.h / 2);
    // The system close only hides the shop: it stays loaded, so reopening at 219 shows the same
    // object with its values.
    EXPECT_TRUE(rt().isLoaded<Form3>());
    EXPECT_FALSE(form.Visible);
    // Alt+F4 does the same.
    form.Show();
    rt().keyDown(115, 4);
    EXPECT_FALSE(form.Visible);
    form.Show();
    EXPECT_EQ(&shop(), &form);
    EXPECT_EQ(form.lvl.Caption, "14");
    EXPECT_EQ(form.Command16.Caption, "5");
    EXPECT_EQ(form.PB1.Value, 10.0f);

    pic& record = window<pic>();
    record.Show();
    record.hp.Caption = "171";
    // The same key sent to the hero window hides it too, keeping its edited hp.
    rt().keyDown(115, 4);
    EXPECT_TRUE(rt().isLoaded<pic>());
    EXPECT_FALSE(record.Visible);
    EXPECT_EQ(record.hp.Caption, "171");

    // Closing the game's own window is still the orderly exit.
    rt().handle({InputEvent::Quit});
    // The quit event ends the runtime with exit code 0.
    EXPECT_TRUE(rt().ended());
    EXPECT_EQ(rt().exitCode(), 0);
}

TEST_F(ShopTest, TheMapsHiddenButtonSetsTheShopVisible) {
    // The map's Command3 is never visible, yet calling its handler directly shows the shop.
    EXPECT_FALSE(map.Command3.Visible);
    map.Command3_Click();
    EXPECT_TRUE(shop().Visible);
}

class BonusWindowTest : public TownTest {};

TEST_F(BonusWindowTest, IsGreenWithItsCaptionNothingOpensItAndCloseBonusFormUnloadsIt) {
    showTown();
    clickOn(window<City>().Image6);
    // Opening the shop and then clicking Image5 in the town still leaves Form2 unloaded; the
    // window<Form2>() call below is what loads it.
    clickOn(window<City>().Image5);
    EXPECT_FALSE(rt().isLoaded<Form2>());
    Form2& bonus = window<Form2>();
    EXPECT_EQ(bonus.Caption, "Ваш уровень повышен. Выбор бонусов.");
    EXPECT_EQ(bonus.BorderStyle, WindowBorder::FixedSingle);
    EXPECT_EQ(toPixels(bonus.ScaleWidth), 511);
    EXPECT_EQ(toPixels(bonus.ScaleHeight), 360);
    EXPECT_EQ(bonus.BackColor, rgb(0, 192, 0));
    EXPECT_TRUE(bonus.allControls().empty());
    EXPECT_FALSE(bonus.Visible);
    // CloseBonusForm unloads the window rather than hiding it.
    bonus.CloseBonusForm();
    EXPECT_FALSE(rt().isLoaded<Form2>());
}

}  // namespace
