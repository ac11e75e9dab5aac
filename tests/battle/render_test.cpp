#include <gtest/gtest.h>

#include "battle/battle_fixture.h"
#include "platform/painter.h"
#include "support/render.h"

using namespace forms;
using namespace torvask;
using render::rgbAt;

namespace {

class BattleRender : public BattleTest {
protected:
    void SetUp() override { rt().changeDisplayMode(1024, 768); }

    // Where a control of the battle lies on the screen.
    PixelRect onScreen(const BATTLE& b, const Control& control) {
        PixelRect r = control.clientRect();
        r.x += b.clientScreenX();
        r.y += b.clientScreenY();
        return r;
    }
    // The share of a stretched picture's place on the screen that shows the picture.
    double shown(const Image& screen, const BATTLE& b, const ImageBox& image) {
        const PixelRect r = onScreen(b, image);
        const Image& picture = image.Picture.get().image();
        int same = 0, seen = 0;
        for (int y = 0; y < r.h; ++y)
            for (int x = 0; x < r.w; ++x) {
                if (!PixelRect{0, 0, screen.width, screen.height}.contains(r.x + x, r.y + y)) continue;
                ++seen;
                same += rgbAt(screen, r.x + x, r.y + y) ==
                        (picture.at((2 * x + 1) * picture.width / (2 * r.w), (2 * y + 1) * picture.height / (2 * r.h)) &
                         0xFFFFFFu);
            }
        return double(same) / double(seen);
    }
};

TEST_F(BattleRender, AtTheStartTheFightersIconsBarsAndLogStandWhereTheLayoutPutsThem) {
    BATTLE& b = open(0);
    Image screen = renderScreen(rt());
    render::savePng(screen, render::outputPath("battle-start"));

    // The monster near the top, the hero below it, the icons in their slots.
    for (const ImageBox* image : {&b.Image5, &b.Image1, &b.Picture2, &b.Image3, &b.Image4, &b.Image8, &b.Image9, &b.Image7}) {
        SCOPED_TRACE(image->name());
        EXPECT_GT(shown(screen, b, *image), 0.9);
    }
    EXPECT_EQ(onScreen(b, b.Image5), (PixelRect{517, 141, 49, 65}));
    EXPECT_LT(onScreen(b, b.Image5).y + 65, onScreen(b, b.Image1).y);

    // The bars: red health and blue mana filled to 100, white beyond nothing.
    const PixelRect health = onScreen(b, b.hp), mana = onScreen(b, b.mp);
    EXPECT_EQ(rgbAt(screen, 4, health.y + 8), rgb(255, 0, 0));
    EXPECT_EQ(rgbAt(screen, health.x + health.w - 3, health.y + 8), rgb(255, 0, 0));
    EXPECT_EQ(rgbAt(screen, 4, mana.y + mana.h - 3), rgb(0, 0, 255));

    // The log: black, its first line selected in the highlight colour.
    const PixelRect logBox = onScreen(b, b.List1);
    EXPECT_GT(render::countColor(screen, {logBox.x + 2, logBox.y + 2, logBox.w - 4, b.List1.lineHeight()},
                                 sys::Highlight), 1000);
    EXPECT_GT(render::countColor(screen, {logBox.x + 2, logBox.y + 2 + b.List1.lineHeight(), logBox.w - 4, 20},
                                 rgb(0, 0, 0)), 5000);

    // The shield is down.
    EXPECT_EQ(render::countColor(screen, onScreen(b, b.Shape4), rgb(0, 0, 255)), 0);
}

TEST_F(BattleRender, AfterAFewTurnsTheBallsFlyTheShieldIsUpAndTheBarsHaveMoved) {
    BATTLE& b = open(0);
    b.Image8_Click();  // the shield: mana 100 - 90 = 10
    engineTick(0.5f);  // a blow of 11, taken by the shield
    b.mp.value = 100;
    b.Image3_Click();  // the electric ball: mana 50, its ball just above the hero
    engineTick(0.5f);  // another blow of 11: the shield has 8 points left
    b.Label3.Caption = "60";
    engineTick();  // the bar takes the health
    Image screen = renderScreen(rt());
    render::savePng(screen, render::outputPath("battle-turns"));

    EXPECT_GT(shown(screen, b, b.fireY), 0.9);
    EXPECT_GT(shown(screen, b, b.Image6), 0.9);
    EXPECT_EQ(onScreen(b, b.Image6).y, 173);

    // The health bar filled to 60 %; the mana bar to 80 %: 50 after the
    // ball, 30 more for the blow the shield took. The bars' last rows lie
    // below their text.
    const PixelRect health = onScreen(b, b.hp), mana = onScreen(b, b.mp);
    const int healthEnd = health.x + 1 + (health.w - 2) * 6 / 10, manaEnd = mana.x + 1 + (mana.w - 2) * 8 / 10;
    const int healthRow = health.y + health.h - 2, manaRow = mana.y + mana.h - 2;
    EXPECT_EQ(rgbAt(screen, healthEnd - 2, healthRow), rgb(255, 0, 0));
    EXPECT_EQ(rgbAt(screen, healthEnd + 2, healthRow), rgb(255, 255, 255));
    EXPECT_EQ(rgbAt(screen, manaEnd - 2, manaRow), rgb(0, 0, 255));
    EXPECT_EQ(rgbAt(screen, manaEnd + 2, manaRow), rgb(255, 255, 255));

    // The newest of the log's five lines selected and scrolled into view.
    EXPECT_EQ(b.List1.ListIndex, b.List1.ListCount() - 1);
    const PixelRect logBox = onScreen(b, b.List1);
    const int newest = logBox.y + 2 + (b.List1.ListIndex - b.List1.TopIndex()) * b.List1.lineHeight();
    EXPECT_GT(render::countColor(screen, {logBox.x + 2, newest, logBox.w - 30, b.List1.lineHeight()}, sys::Highlight),
              1000);
}

TEST_F(BattleRender, TheShieldsFrameAndPointsShowOverTheHerosPortrait) {
    BATTLE& b = open(0);
    b.Image8_Click();
    Image screen = renderScreen(rt());
    render::savePng(screen, render::outputPath("battle-shield"));
    const PixelRect frame = onScreen(b, b.Shape4);
    EXPECT_GT(render::countColor(screen, frame, rgb(0, 0, 255)), 2 * (frame.w + frame.h) - 20);
    EXPECT_GT(render::countColor(screen, onScreen(b, b.Label6), rgb(0, 0, 128)), 20);
}

}  // namespace
