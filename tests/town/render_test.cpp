#include <gtest/gtest.h>

#include <algorithm>

#include "art/paint.h"
#include "support/render.h"
#include "town_fixture.h"

using namespace forms;
using namespace torvask;
using render::countColor;
using render::rgbAt;

namespace {

constexpr Color kGreen = rgb(0, 255, 0), kBlack = rgb(0, 0, 0);

class TownRender : public TownTest {};

TEST_F(TownRender, TheTownFillsTheScreenInsideAOnePixelFrameWithItsPlacesAndGreenPlates) {
    City& city = window<City>();
    city.Show();
    const Image screen = renderScreen(rt());
    render::savePng(screen, render::outputPath("town"));
    // The black one-pixel frame round the 1022 x 766 client area, no title bar.
    EXPECT_EQ(countColor(screen, {0, 0, 1024, 1}, sys::WindowFrame), 1024);
    EXPECT_EQ(countColor(screen, {0, 767, 1024, 1}, sys::WindowFrame), 1024);
    EXPECT_EQ(countColor(screen, {0, 0, 1, 768}, sys::WindowFrame), 768);
    EXPECT_EQ(countColor(screen, {1023, 0, 1, 768}, sys::WindowFrame), 768);
    // Each place's picture at its natural size where its control stands,
    // under the name plates, which lie above the pictures.
    const PictureBox* plates[] = {&city.Picture4, &city.Picture3, &city.Picture2, &city.Picture1, &city.LABKA};
    for (const ImageBox* place : {&city.Image6, &city.Image5, &city.Image4, &city.Image3, &city.Image2}) {
        SCOPED_TRACE(place->name());
        const PixelRect r = place->clientRect();
        const Image& picture = place->Picture.get().image();
        int differing = 0, compared = 0;
        for (int y = 0; y < std::min(picture.height, 766 - r.y); ++y)
            for (int x = 0; x < picture.width; ++x) {
                if (std::any_of(std::begin(plates), std::end(plates), [&](const PictureBox* plate) { return plate->clientRect().contains(r.x + x, r.y + y); }))
                    continue;
                ++compared;
                differing += rgbAt(screen, 1 + r.x + x, 1 + r.y + y) != (picture.at(x, y) & 0xFFFFFFu);
            }
        EXPECT_GT(compared, picture.width * picture.height * 3 / 4);
        EXPECT_EQ(differing, 0);
    }
    // The plates: black, with green text, and nothing else.
    for (const PictureBox* plate : plates) {
        SCOPED_TRACE(plate->name());
        const PixelRect r = plate->clientRect();
        const PixelRect onScreen{1 + r.x, 1 + r.y, r.w, r.h};
        const int black = countColor(screen, onScreen, kBlack);
        EXPECT_GT(r.w * r.h - black, 40) << "the name in green";
        EXPECT_GT(black, r.w * r.h / 2);
        for (int y = onScreen.y; y < onScreen.y + onScreen.h; ++y)
            for (int x = onScreen.x; x < onScreen.x + onScreen.w; ++x) {
                const Color c = rgbAt(screen, x, y);
                EXPECT_TRUE((c & 0xFF00FFu) == 0) << "only shades of green on black at " << x << ", " << y;
            }
    }
}

class ShopRender : public TownTest {
protected:
    Form3& shop = window<Form3>();
    ShopRender() { shop.Show(); }

    // The shop's client area on the screen.
    PixelRect onScreen(const Control& control) {
        const PixelRect r = control.clientRect();
        return {shop.clientScreenX() + r.x, shop.clientScreenY() + r.y, r.w, r.h};
    }
    int highlightIn(const Image& screen, const Control& control) { return countColor(screen, onScreen(control), sys::Highlight); }
};

TEST_F(ShopRender, OnMagicTheListShowsItsLastPanelsAtTheEndAndItsFirstAtTheStart) {
    const Image atEnd = renderScreen(rt());
    render::savePng(atEnd, render::outputPath("shop-magic-end"));
    // The viewport's 273 pixels show the lower part of panel 8 and panels 9 to 12.
    const PixelRect viewport = onScreen(shop.Picture9);
    EXPECT_EQ(viewport.h, 273);
    auto shows = [&](const Image& screen, const Control& panel) {
        return countColor(screen, viewport.intersect(onScreen(panel)), sys::Highlight) > 0;
    };
    for (const Control* panel : {&shop.Picture15, &shop.Picture13, &shop.Picture17, &shop.Picture21, &shop.Picture22})
        EXPECT_TRUE(shows(atEnd, *panel)) << panel->name();
    for (const Control* panel : {&shop.Picture11, &shop.Picture12, &shop.Picture14, &shop.Picture19})
        EXPECT_FALSE(shows(atEnd, *panel)) << panel->name();
    // The points, the empty indicator and the green frame of "Закрыть".
    EXPECT_GT(render::countOther(atEnd, onScreen(shop.lvl), rgbAt(atEnd, onScreen(shop.lvl).x, onScreen(shop.lvl).y)), 10);
    EXPECT_EQ(countColor(atEnd, onScreen(shop.PB1), sys::Highlight), 0);
    EXPECT_GT(countColor(atEnd, onScreen(shop.Shape1), kGreen), 1000);

    for (int click = 0; click < 11; ++click) shop.Command5_Click();
    const Image atStart = renderScreen(rt());
    render::savePng(atStart, render::outputPath("shop-magic-start"));
    for (const Control* panel : {&shop.Picture11, &shop.Picture12, &shop.Picture14, &shop.Picture16, &shop.Picture18})
        EXPECT_TRUE(shows(atStart, *panel)) << panel->name();
    for (const Control* panel : {&shop.Picture20, &shop.Picture15, &shop.Picture22}) EXPECT_FALSE(shows(atStart, *panel)) << panel->name();
    // The heal icon stretched over the first panel's left end: its green cross.
    EXPECT_GT(countColor(atStart, onScreen(shop.Image4), art::pal::Heal & 0xFFFFFFu), 100);
}

TEST_F(ShopRender, AnotherTabShowsAnEmptyPage) {
    // The player clicks the tab "Одежда", third of four across the tab control.
    const PixelRect tabs = onScreen(shop.SSTab1);
    rt().click(tabs.x + tabs.w * 5 / 8, tabs.y + 10);
    ASSERT_EQ(shop.SSTab1.Tab, TabClothes);
    const Image screen = renderScreen(rt());
    render::savePng(screen, render::outputPath("shop-clothes"));
    // Below the tabs the page is one plain face colour: no list, no items.
    const PixelRect page{tabs.x + 3, tabs.y + 35, tabs.w - 6, tabs.h - 38};
    EXPECT_EQ(countColor(screen, page, sys::ButtonFace), page.w * page.h);
}

}  // namespace
