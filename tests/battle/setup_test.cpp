/*
 * Checks what a battle window is given when it is created: captions and bar values copied from the
 * hero's record, the monster's level and health, the first log line, the cost tool tips, the
 * window's size and position, its timers and its controls' paint order. Each open() queues exactly
 * one draw, and the monster's level is the only thing that takes it, as the empty draws after the
 * first test's open() show. Costs and maxima are read from the record at creation, so later
 * changes to the record reach only a battle created after them.
 */
#include <gtest/gtest.h>

#include "battle/battle_fixture.h"
#include "support/layout_check.h"

using namespace forms;
using namespace torvask;

namespace {

class BattleSetUp : public BattleTest {};

TEST_F(BattleSetUp, AtTheHerosDesignValues) {
    // With hero level 1 the monster's level is 1 even at a draw of 0.99, and its health is 91.
    BATTLE& b = open(0.99f);
    EXPECT_EQ(b.Label3.Caption, "100");
    EXPECT_EQ(b.hp.value, 100.0f);
    EXPECT_EQ(b.mp.value, 100.0f);
    EXPECT_EQ(b.lvl.Caption, "1");
    EXPECT_EQ(b.moblvl.Caption, "1");
    EXPECT_EQ(b.Label4.Caption, "91");
    EXPECT_EQ(log(b), (std::vector<std::string>{"Бой начался..."}));
    EXPECT_EQ(b.List1.ListIndex, 0);
    EXPECT_EQ(b.xod.Caption, "0");
    EXPECT_FALSE(b.Shape5.Visible);
    // The hero's portrait Picture2 shares the same picture object as pic1's a1, not a copy of its
    // pixels.
    EXPECT_EQ(b.Picture2.Picture.get().get(), window<pic1>().a1.Picture.get().get());
    EXPECT_TRUE(draws.empty()) << "one draw for the monster's level";

    const std::string tip = "Расход MP на использование данной аттаки - ";
    EXPECT_EQ(b.Picture2.ToolTipText, tip + "90");
    EXPECT_EQ(b.Image3.ToolTipText, tip + "50");
    EXPECT_EQ(b.Image4.ToolTipText, tip + "70");
    EXPECT_EQ(b.Image8.ToolTipText, tip + "90");
}

TEST_F(BattleSetUp, TheMonsterComesFromTheHerosLevelAndOneDraw) {
    struct Case { const char* level; float r; const char* monsterLevel; const char* monsterHealth; };
    // Monster health is 90 plus the hero's level (0 gives 90, 12 gives 102); the monster's level
    // matches int(r × level) + 1, so 0.6 × 5 = 3 gives 4, 0.5 × 12 = 6 gives 7, and level 0 still
    // yields 1.
    for (const Case& c : {Case{"0", 0.99f, "1", "90"}, Case{"1", 0.0f, "1", "91"}, Case{"5", 0.0f, "1", "95"},
                          Case{"5", 0.6f, "4", "95"}, Case{"5", 0.9999f, "5", "95"}, Case{"12", 0.5f, "7", "102"}}) {
        SCOPED_TRACE(std::string("level ") + c.level + ", r " + std::to_string(c.r));
        record.lvl.Caption = c.level;
        BATTLE& b = open(c.r);
        EXPECT_EQ(b.lvl.Caption, c.level);
        EXPECT_EQ(b.moblvl.Caption, c.monsterLevel);
        EXPECT_EQ(b.Label4.Caption, c.monsterHealth);
        Unload(b);
    }
}

TEST_F(BattleSetUp, TakesTheMaximaAndCostsOfTheRecordAsTheyStandWhenTheWindowIsCreated) {
    // Health 171 goes to both Label3 and the health bar, and mana 130 to the mana bar.
    record.hp.Caption = "171";
    record.mp.Caption = "130";
    BATTLE& b = open();
    EXPECT_EQ(b.Label3.Caption, "171");
    EXPECT_EQ(b.hp.value, 171.0f);
    EXPECT_EQ(b.mp.value, 130.0f);

    // Changing els leaves the open battle's tip at 50; only a battle created after the change
    // reads 54, so the cost is read once, at creation.
    record.els.Caption = "54";  // bought in the shop meanwhile
    EXPECT_EQ(b.Image3.ToolTipText, "Расход MP на использование данной аттаки - 50");
    Unload(b);
    EXPECT_EQ(open().Image3.ToolTipText, "Расход MP на использование данной аттаки - 54");
}

TEST_F(BattleSetUp, TheWindowAndItsTimers) {
    rt().changeDisplayMode(1024, 768);
    BATTLE& b = open();
    EXPECT_EQ(b.Caption, "Бой");
    EXPECT_EQ(b.BorderStyle, WindowBorder::None);
    EXPECT_TRUE(b.KeyPreview);
    // 1034 x 777 pixels, centred: about 5 pixels over each edge of the screen.
    EXPECT_EQ(b.clientRect(), (PixelRect{0, 0, 1034, 777}));
    EXPECT_EQ(b.clientScreenX(), -5);
    EXPECT_EQ(b.clientScreenY(), -5);
    EXPECT_EQ(rt().activeWindow(), &b);
    EXPECT_EQ(b.ActiveControl, &b.Picture1) << "Space must not press a button by accident";

    // The four att animation timers, fireMOB and Timer2 wait to be started, while Timer3 (the turn
    // engine), Timer4 and Timer1 run from the start.
    struct Design { const Timer& timer; int interval; bool on; };
    for (const Design& d : {Design{b.att1, 10, false}, Design{b.att2, 10, false}, Design{b.att3, 10, false},
                            Design{b.att4, 10, false}, Design{b.fireMOB, 1, false}, Design{b.Timer2, 10, false},
                            Design{b.Timer3, 1, true}, Design{b.Timer4, 1, true}, Design{b.Timer1, 1, true}}) {
        SCOPED_TRACE(d.timer.name());
        EXPECT_EQ(d.timer.Interval.get(), d.interval);
        EXPECT_EQ(d.timer.Enabled.get(), d.on);
    }
    // Timer1 is enabled but has no Tick handler, so its ticks do nothing.
    EXPECT_FALSE(b.Timer1.Tick) << "Timer1 has no handler";
}

TEST_F(BattleSetUp, TheLayoutIsSoundAndStackedFrontToBackAsDesigned) {
    BATTLE& b = open();
    expectSoundLayout(b, {"Picture1"});  // it reaches past the window on every side
    std::vector<std::string> frontToBack;
    // paintOrder gives Picture1's children back to front; walking it in reverse gives the
    // front-to-back list, so Command3 is painted last and Image2 first.
    std::vector<Control*> order = paintOrder(b.Picture1);
    for (auto it = order.rbegin(); it != order.rend(); ++it) frontToBack.push_back((*it)->name());
    EXPECT_EQ(frontToBack,
              (std::vector<std::string>{"Command3", "Command2", "Command1", "hp", "List1", "mp", "lvl", "moblvl",
                                        "Label11", "Label10", "Label9", "Label8", "Label7", "Shape7", "Image9", "xod",
                                        "Label6", "sh", "Shape6", "Image8", "fireY", "Shape5", "Image7", "Image6",
                                        "Image5", "Shape4", "Shape3", "Shape2", "Shape1", "Image4", "Image3",
                                        "Picture2", "Image1", "Label4", "Label2", "Label3", "Label1", "Image2"}));
}

}  // namespace
