#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "art/paint.h"
#include "art/spell_frames.h"
#include "battle/battle_fixture.h"
#include "platform/painter.h"
#include "support/render.h"

using namespace forms;
using namespace torvask;

namespace {

// What the hero's place showed, and from which tick on.
using Shown = std::vector<std::pair<int, std::string>>;

class Animations : public BattleTest {
protected:
    // What the hero's place shows: "hero" for his own picture (the very one
    // the store window holds) or a frame file, as "Lech/3".
    std::string onHero() {
        const Picture& picture = battle().Image1.Picture.get();
        if (picture == window<pic1>().Image1.Picture.get()) return "hero";
        for (const auto& [name, frame] : frames())
            if (frame.image().pixels == picture.image().pixels) return name;
        return "something else";
    }

    // Runs the clock for `quanta` ticks (each one tick of every battle timer)
    // and notes each tick after which the hero shows a picture newly set.
    Shown run(int quanta) {
        Shown shown;
        for (int q = 1; q <= quanta && battleOpen(); ++q) {
            const Picture before = battle().Image1.Picture.get();
            tick();
            if (battleOpen() && !(battle().Image1.Picture.get() == before)) shown.emplace_back(q, onHero());
        }
        return shown;
    }

    // Casts with the hero's turn and feeds the monster's answer a blow of its
    // level, so the turn comes back on the next tick.
    void cast(void (BATTLE::*spell)()) {
        BATTLE& b = battle();
        ASSERT_EQ(b.xod.Caption, "0");
        (b.*spell)();
        ASSERT_EQ(b.xod.Caption, "1") << "the spell was refused";
        draws.push_back(0);
    }

private:
    // Every frame file as the program folder holds it.
    static const std::map<std::string, Picture>& frames() {
        static const std::map<std::string, Picture> all = [] {
            std::map<std::string, Picture> loaded;
            for (const art::SpellFrameFiles& files : art::kSpellFrameFiles)
                for (int n = 1; n <= files.count; ++n) {
                    const std::string name = std::string(files.folder) + "/" + std::to_string(n);
                    loaded[name] = LoadPicture(std::string(TORVASK_GAME_DIR) + "/animation/" + name + ".bmp");
                }
            return loaded;
        }();
        return all;
    }
};

struct Schedule {
    const char* spell;
    void (BATTLE::*cast)();
    Timer BATTLE::*timer;
    RunValue<int>* counter;
    Shown shown;  // tick of the animation, then what the hero shows from it on
};

TEST_F(Animations, EachSpellShowsItsFramesOnItsTicksAndEndsWithTheHerosOwnPicture) {
    const Schedule schedules[] = {
        {"heal", &BATTLE::Picture2_Click, &BATTLE::att1, &BATTLE::Att1Tick,
         {{1, "Lech/1"}, {5, "Lech/2"}, {10, "Lech/3"}, {15, "Lech/4"}, {20, "Lech/5"}, {25, "Lech/6"},
          {30, "Lech/7"}, {35, "Lech/8"}, {40, "Lech/7"}, {45, "Lech/6"}, {50, "Lech/5"}, {55, "Lech/4"},
          {60, "Lech/3"}, {65, "Lech/2"}, {70, "Lech/1"}, {75, "hero"}}},
        // A ball's last frame stays until the ball reaches the monster.
        {"electric ball", &BATTLE::Image3_Click, &BATTLE::att2, &BATTLE::Att2Tick,
         {{1, "Energy/1"}, {5, "Energy/2"}, {10, "Energy/3"}, {41, "hero"}}},
        {"energy ball", &BATTLE::Image4_Click, &BATTLE::att3, &BATTLE::Att3Tick,
         {{1, "Electr/1"}, {5, "Electr/2"}, {10, "Electr/3"}, {15, "Electr/4"}, {41, "hero"}}},
        {"wave shield", &BATTLE::Image8_Click, &BATTLE::att4, &BATTLE::Att4Tick,
         {{1, "Prot/1"}, {5, "Prot/2"}, {10, "Prot/3"}, {15, "Prot/4"}, {20, "hero"}}},
    };
    for (const Schedule& s : schedules) {
        SCOPED_TRACE(s.spell);
        BATTLE& b = open();
        cast(s.cast);
        EXPECT_EQ(run(100), s.shown);
        EXPECT_FALSE((b.*s.timer).Enabled);
        EXPECT_EQ(s.counter->get(), 0);

        // Cast again, it plays again from its first frame.
        b.mp.value = 100;
        cast(s.cast);
        EXPECT_EQ(run(1), (Shown{{1, s.shown[0].second}}));
        rt().dispatch(&b, b.Command3.Click);
    }
}

TEST_F(Animations, BallsRiseFromAboveTheHeroToTheMonsterAndTheMonstersFireballFallsOnTheHero) {
    const std::pair<void (BATTLE::*)(), ImageBox pic1::*> balls[] = {{&BATTLE::Image3_Click, &pic1::fireY},
                                                                    {&BATTLE::Image4_Click, &pic1::fireY2}};
    for (const auto& [spell, picture] : balls) {
        BATTLE& b = open();
        cast(spell);
        EXPECT_TRUE(b.fireY.Visible);
        EXPECT_EQ(b.fireY.Top, 6960.0f);
        EXPECT_EQ(b.fireY.Picture.get(), (window<pic1>().*picture).Picture.get());
        for (int k = 1; k <= 40; ++k) {
            tick();
            ASSERT_TRUE(b.fireY.Visible) << k;
            ASSERT_EQ(b.fireY.Top, 6960.0f - 100 * float(k));
        }
        tick();
        EXPECT_FALSE(b.fireY.Visible);
        EXPECT_EQ(b.fireY.Top, 2860.0f);
        EXPECT_EQ(b.fireY.Left, 7680.0f);
        EXPECT_FALSE(b.att2.Enabled || b.att3.Enabled);
        rt().dispatch(&b, b.Command3.Click);
    }

    // The monster's answer drops its fireball from 2640, 100 twips a tick,
    // until its 51st tick; an answer in its fall starts it over.
    BATTLE& b = open();
    b.Command1_Click();
    draws.push_back(0);
    tick();
    ASSERT_TRUE(b.fireMOB.Enabled);
    for (int k = 1; k <= 10; ++k) tick();
    EXPECT_EQ(b.Image6.Top, 3640.0f);
    b.Command1_Click();
    draws.push_back(0);
    tick();
    EXPECT_EQ(b.Image6.Top, 2640.0f);
    for (int k = 1; k <= 50; ++k) {
        tick();
        ASSERT_TRUE(b.Image6.Visible) << k;
        ASSERT_EQ(b.Image6.Top, 2640.0f + 100 * float(k));
    }
    tick();
    EXPECT_FALSE(b.Image6.Visible);
    EXPECT_EQ(b.Image6.Top, 7740.0f);
    EXPECT_EQ(b.Image6.Left, 8160.0f);
    EXPECT_FALSE(b.fireMOB.Enabled);
}

TEST_F(Animations, ABallCastAgainInFlightStartsOverWhileItsFramesGoOnFromItsCount) {
    BATTLE& b = open();
    cast(&BATTLE::Image3_Click);
    EXPECT_EQ(run(15).back(), (std::pair<int, std::string>{10, "Energy/3"}));
    cast(&BATTLE::Image3_Click);
    EXPECT_EQ(b.fireY.Top, 6960.0f);
    // 40 moves back up, no frame again, and the end at the count of 56.
    EXPECT_EQ(run(40), Shown{});
    EXPECT_TRUE(b.fireY.Visible);
    EXPECT_EQ(BATTLE::Att2Tick.get(), 55);
    EXPECT_EQ(run(1), (Shown{{1, "hero"}}));
    EXPECT_FALSE(b.fireY.Visible);
    EXPECT_EQ(b.fireY.Top, 2860.0f);
    EXPECT_EQ(BATTLE::Att2Tick.get(), 0);
}

TEST_F(Animations, TwoBallsInFlightMoveTheOneBallTwiceATickAndBothStopAtTheMonster) {
    BATTLE& b = open();
    cast(&BATTLE::Image3_Click);
    run(5);
    b.mp.value = 100;
    cast(&BATTLE::Image4_Click);  // the one ball, back at the start with the energy ball's picture
    EXPECT_EQ(b.fireY.Picture.get(), window<pic1>().fireY2.Picture.get());
    tick();
    EXPECT_EQ(b.fireY.Top, 6760.0f);
    // Both timers load frames; on the tick both do, the energy ball's comes last.
    const Shown shown = run(30);
    EXPECT_EQ(shown, (Shown{{4, "Electr/2"}, {9, "Electr/3"}, {14, "Electr/4"}, {20, "hero"}}));
    // On the 21st tick the electric ball sees it at 2960, stops it and moves
    // it on; the energy ball, counting 21, finds it past the line too.
    EXPECT_FALSE(b.fireY.Visible);
    EXPECT_EQ(b.fireY.Top, 2760.0f);
    EXPECT_FALSE(b.att2.Enabled || b.att3.Enabled);
    EXPECT_EQ(BATTLE::Att2Tick.get() + BATTLE::Att3Tick.get(), 0);
}

TEST_F(Animations, ABallThatIsAlreadyPastTheLineGoesOnUntilItsOwnCountReaches20) {
    // The state the other ball leaves behind: the ball hidden past the line
    // while this timer has counted only 3. It shows its frames still ahead.
    BATTLE& b = open();
    b.fireY.Top = 2860;
    BATTLE::Att3Tick.get() = 3;
    b.att3.Enabled = true;
    const Shown shown = run(17);
    EXPECT_EQ(shown, (Shown{{2, "Electr/2"}, {7, "Electr/3"}, {12, "Electr/4"}, {17, "hero"}}));
    EXPECT_FALSE(b.att3.Enabled);
    EXPECT_EQ(b.fireY.Top, 2860.0f - 1700);
}

TEST_F(Animations, HealAndShieldTogetherTakeTurnsOnTheHero) {
    BATTLE& b = open();
    cast(&BATTLE::Picture2_Click);
    run(3);
    b.mp.value = 100;
    cast(&BATTLE::Image8_Click);
    // The shield's end puts the hero back while the heal goes on; its next
    // frame replaces him again.
    EXPECT_EQ(run(80), (Shown{{1, "Prot/1"},  {2, "Lech/2"},  {5, "Prot/2"},  {7, "Lech/3"},  {10, "Prot/3"},
                              {12, "Lech/4"}, {15, "Prot/4"}, {17, "Lech/5"}, {20, "hero"},   {22, "Lech/6"},
                              {27, "Lech/7"}, {32, "Lech/8"}, {37, "Lech/7"}, {42, "Lech/6"}, {47, "Lech/5"},
                              {52, "Lech/4"}, {57, "Lech/3"}, {62, "Lech/2"}, {67, "Lech/1"}, {72, "hero"}}));
}

TEST_F(Animations, TheMonstersFireballHangsWhileItsHealthReadsZeroUntilTheBattleCloses) {
    BATTLE& b = open();
    b.Command1_Click();
    draws.push_back(0);
    run(6);
    ASSERT_EQ(b.Image6.Top, 3140.0f);
    b.Label4.Caption = "10";
    b.Image3_Click();  // the killing blow: 10
    ASSERT_EQ(b.Label4.Caption, "0");
    for (int k = 0; k < 5; ++k) rt().dispatch(&b, b.fireMOB.Tick);
    EXPECT_EQ(b.Image6.Top, 3140.0f);
    EXPECT_TRUE(b.Image6.Visible);
    EXPECT_TRUE(b.fireMOB.Enabled);

    // The turn engine's victory closes the window on its next tick.
    draws.push_back(0);
    tick();
    EXPECT_FALSE(battleOpen());
}

TEST_F(Animations, ACountLeftByAClosedBattleCarriesIntoTheNextWhichOpensAsDesigned) {
    BATTLE& first = open();
    cast(&BATTLE::Image3_Click);
    run(12);
    rt().dispatch(&first, first.Command3.Click);
    ASSERT_FALSE(battleOpen());

    BATTLE& b = open();
    for (const Timer* timer : {&b.att1, &b.att2, &b.att3, &b.att4, &b.fireMOB, &b.Timer2}) EXPECT_FALSE(timer->Enabled);
    EXPECT_EQ(onHero(), "hero");
    EXPECT_FALSE(b.fireY.Visible);
    EXPECT_FALSE(b.Image6.Visible);
    EXPECT_EQ(BATTLE::Att2Tick.get(), 12);

    // From the count of 12 no frame lies ahead, yet the ball flies its whole
    // course; its end sets the count back, so the next cast is complete.
    cast(&BATTLE::Image3_Click);
    EXPECT_EQ(run(40), Shown{});
    EXPECT_TRUE(b.fireY.Visible);
    run(1);
    EXPECT_FALSE(b.fireY.Visible);
    EXPECT_EQ(onHero(), "hero");
    EXPECT_EQ(b.fireY.Top, 2860.0f);
    EXPECT_EQ(BATTLE::Att2Tick.get(), 0);
    cast(&BATTLE::Image3_Click);
    EXPECT_EQ(run(41), (Shown{{1, "Energy/1"}, {5, "Energy/2"}, {10, "Energy/3"}, {41, "hero"}}));
}

TEST_F(Animations, AMissingFrameEndsTheGameAtItsTickNamingTheFile) {
    // A program folder whose heal lacks its third frame.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("torvask-frames-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "animation/Lech");
    for (const char* file : {"1.bmp", "2.bmp"})
        std::filesystem::copy_file(std::string(TORVASK_GAME_DIR) + "/animation/Lech/" + file, folder / "animation/Lech" / file,
                                   std::filesystem::copy_options::overwrite_existing);
    rt().appPath = folder.string();

    open();
    cast(&BATTLE::Picture2_Click);
    EXPECT_EQ(run(9), (Shown{{1, "Lech/1"}, {5, "Lech/2"}}));
    EXPECT_FALSE(rt().ended());
    tick();
    EXPECT_TRUE(rt().ended());
    ASSERT_EQ(rt().messages().size(), 1u);
    EXPECT_NE(rt().messages()[0].text.find("'53'"), std::string::npos);
    EXPECT_NE(rt().messages()[0].text.find(folder.string() + "/animation/Lech/3.bmp"), std::string::npos);
    std::filesystem::remove_all(folder);
}

TEST_F(Animations, TheNeverStartedTimer2WouldStepTheShieldFramesBorderThenPutTheBackgroundBack) {
    BATTLE& b = open();
    b.Picture1.Picture = Picture{};
    b.Timer2.Enabled = true;
    for (int style = 2; style <= 6; ++style) {
        tick();
        EXPECT_EQ(b.Shape4.BorderStyle, style);
    }
    EXPECT_TRUE(b.Picture1.Picture.get().empty());
    tick();
    EXPECT_EQ(b.Picture1.Picture.get(), window<pic1>().Pic2.Picture.get());
    EXPECT_FALSE(b.Timer2.Enabled);
}

TEST_F(Animations, MidFlightTheBallShowsBetweenTheFightersAndTheHeroCastsOnScreen) {
    rt().changeDisplayMode(1024, 768);
    BATTLE& b = open();
    cast(&BATTLE::Image3_Click);
    run(20);  // the ball at 4960, the hero in his third spark frame
    const Image screen = renderScreen(rt());
    render::savePng(screen, render::outputPath("battle-mid-flight"));

    auto onScreen = [&](const Control& control) {
        PixelRect r = control.clientRect();
        r.x += b.clientScreenX(), r.y += b.clientScreenY();
        return r;
    };
    // How many pixels of an image's place show its picture stretched.
    auto showing = [&](const ImageBox& image) {
        const PixelRect r = onScreen(image);
        const Image& picture = image.Picture.get().image();
        int same = 0;
        for (int y = 0; y < r.h; ++y)
            for (int x = 0; x < r.w; ++x)
                same += render::rgbAt(screen, r.x + x, r.y + y) ==
                        (picture.at((2 * x + 1) * picture.width / (2 * r.w), (2 * y + 1) * picture.height / (2 * r.h)) & 0xFFFFFFu);
        return same;
    };
    const PixelRect ball = onScreen(b.fireY), hero = onScreen(b.Image1), monster = onScreen(b.Image5);
    EXPECT_GT(ball.y, monster.y + monster.h);
    EXPECT_LT(ball.y + ball.h, hero.y);
    EXPECT_GT(showing(b.fireY), ball.w * ball.h * 9 / 10);
    // The ball's white core.
    EXPECT_EQ(render::rgbAt(screen, ball.x + 37, ball.y + 24), art::pal::White & 0xFFFFFFu);
    ASSERT_EQ(onHero(), "Energy/3");
    EXPECT_GT(showing(b.Image1), hero.w * hero.h * 9 / 10);
}

}  // namespace
