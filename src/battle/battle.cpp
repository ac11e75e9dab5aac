#include "battle/battle.h"

#include "art/battle_pictures.h"
#include "art/battle_window.h"
#include "map/form1.h"
#include "platform/numtext.h"
#include "state/display_mode.h"
#include "state/entry_points.h"
#include "state/pic.h"
#include "state/pic1.h"
#include "town/form3.h"
#include "world/painted_places.h"

namespace torvask {

using namespace forms;

namespace {

constexpr Color kRed = rgb(255, 0, 0);
constexpr FontSpec kBold{"MS Sans Serif", 8.25f, true};

constexpr const char* kCostTip = "Расход MP на использование данной аттаки - ";
constexpr const char* kKillLine = "Критический удар - противник повержен";

// Experience: 15 a monster level, 100 to a level; 5 upgrade points on top of
// the new level.
constexpr double kExperiencePerMonsterLevel = 15;
constexpr double kExperiencePerLevel = 100;
constexpr double kPointsOverLevel = 5;
// Where a beaten hero stands again on the map: below the town's wall, in
// line with its gate.
constexpr float kDefeatLeft = 2230, kDefeatTop = 3240;
// The monster's fireball starts just below the monster; the hero's ball just
// above the hero.
constexpr float kFireballTop = 2640, kBallTop = 6960;

// The red labels on the panel: "LIVES" over the health numbers, the levels,
// and the keys under the spell slots.
const LabelStyle kLives{.BackStyle = BackMode::Transparent, .ForeColor = kRed, .Font = kBold};
const LabelStyle kHealth{.Alignment = TextAlign::Center, .BackStyle = BackMode::Transparent, .ForeColor = kRed};
const LabelStyle kLevel{.Alignment = TextAlign::Center, .BackStyle = BackMode::Transparent, .ForeColor = kRed, .Font = kBold};
const LabelStyle kKey{.Alignment = TextAlign::RightJustify, .BackStyle = BackMode::Transparent, .ForeColor = kRed,
                      .Font = {"MS Sans Serif", 9.75f, true}};

void redFrame(Shape& shape) { shape.BorderColor = kRed; }

void stretched(ImageBox& image, const Picture& picture) {
    image.Stretch = true;
    image.Picture = picture;
}

void bar(CaptionBar& bar, const char* text, Color color) {
    bar.value = 100;
    bar.Text = text;
    bar.BarColor = color;
    bar.Font = FontSpec{"Tahoma", 8.25f};
}

}  // namespace

BATTLE::BATTLE() {
    Caption = "Бой";
    BorderStyle = WindowBorder::None;
    StartUpPosition = StartPosition::CenterScreen;
    BackColor = rgb(0, 0, 0);
    KeyPreview = true;
    setClientSize(15510, 11655);

    // On the window; Picture1 is first in the tab order, so it holds the
    // focus when the battle opens.
    place(Picture1, "Picture1", *this, -120, 0, 15980, 11793).Picture = art::battleBackground();
    place(Label5, "Label5", *this, 2880, 11400, 255, 255).Caption = "2";
    Label5.Font = kBold;
    Label5.ForeColor = rgb(0, 255, 0);
    place(att1, "att1", 10, false).Tick = [this] { att1_Timer(); };
    place(att2, "att2", 10, false).Tick = [this] { att2_Timer(); };
    place(att3, "att3", 10, false).Tick = [this] { att3_Timer(); };
    place(att4, "att4", 10, false).Tick = [this] { att4_Timer(); };
    place(fireMOB, "fireMOB", 1, false).Tick = [this] { fireMOB_Timer(); };
    place(Timer2, "Timer2", 10, false).Tick = [this] { Timer2_Timer(); };
    place(Timer3, "Timer3", 1).Tick = [this] { Timer3_Timer(); };
    place(Timer4, "Timer4", 1).Tick = [this] { Timer4_Timer(); };
    place(Timer1, "Timer1", 1);

    // Inside Picture1, placed from the back to the front (the layout's
    // front-to-back list read upwards): a later control lies over an earlier one.
    // The panel along the bottom and the controls over it stand where
    // world/painted_places.h says: the panel is painted for them.
    namespace at = battle_places;
    stretched(place(Image2, "Image2", Picture1, at::Image2), art::battlePanel());
    styleLabel(place(Label1, "Label1", Picture1, at::Label1), "LIVES", kLives);
    styleLabel(place(Label3, "Label3", Picture1, at::Label3), "100", kHealth);
    styleLabel(place(Label2, "Label2", Picture1, at::Label2), "LIVES", kLives);
    styleLabel(place(Label4, "Label4", Picture1, at::Label4), "100", kHealth);
    stretched(place(Image1, "Image1", Picture1, 7920, 7920, 615, 855), art::heroBattlePicture());
    stretched(place(Picture2, "Picture2", Picture1, 2520, 10680, 855, 855), art::healIcon());
    stretched(place(Image3, "Image3", Picture1, 3480, 10680, 855, 825), art::electricBallIcon());
    stretched(place(Image4, "Image4", Picture1, 4440, 10680, 885, 915), art::energyBallIcon());
    for (auto [shape, name, where] : {std::tuple{&Shape1, "Shape1", at::Shape1}, std::tuple{&Shape2, "Shape2", at::Shape2},
                                      std::tuple{&Shape3, "Shape3", at::Shape3}})
        redFrame(place(*shape, name, Picture1, where));
    place(Shape4, "Shape4", Picture1, at::Shape4).BorderColor = rgb(0, 0, 255);
    Shape4.Visible.init(false);
    stretched(place(Image5, "Image5", Picture1, 7920, 2160, 735, 975), art::battleMonster());
    stretched(place(Image6, "Image6", Picture1, 8160, 2520, 225, 225), art::monsterFireball());
    Image6.Visible.init(false);
    stretched(place(Image7, "Image7", Picture1, at::Image7), art::monsterPortrait());
    redFrame(place(Shape5, "Shape5", Picture1, 14520, 9840, 975, 975));
    Shape5.BorderWidth = 3;
    Shape5.Visible.init(false);
    stretched(place(fireY, "fireY", Picture1, 7680, 7080, 1125, 720), art::electricBall());
    fireY.Visible.init(false);
    stretched(place(Image8, "Image8", Picture1, 5400, 10680, 930, 915), art::waveShieldIcon());
    redFrame(place(Shape6, "Shape6", Picture1, at::Shape6));
    place(sh, "sh", Picture1, 1080, 2400, 615, 255).Caption = "0";
    sh.Visible.init(false);
    styleLabel(place(Label6, "Label6", Picture1, 600, 9840, 495, 375), "30",
               {.Alignment = TextAlign::Center, .BackStyle = BackMode::Transparent, .ForeColor = rgb(0, 0, 128),
                .Font = {"MS Sans Serif", 13.5f, true}});
    Label6.Visible.init(false);
    place(xod, "xod", Picture1, 1080, 2760, 615, 255).Caption = "0";
    xod.Visible.init(false);
    stretched(place(Image9, "Image9", Picture1, 6480, 10680, 930, 915), art::waveShieldIcon());
    redFrame(place(Shape7, "Shape7", Picture1, at::Shape7));
    for (auto [key, name, left, caption] :
         {std::tuple{&Label7, "Label7", 3000.0f, "F1"}, std::tuple{&Label8, "Label8", 4080.0f, "F2"},
          std::tuple{&Label9, "Label9", 5040.0f, "F3"}, std::tuple{&Label10, "Label10", 6120.0f, "F4"},
          std::tuple{&Label11, "Label11", 7080.0f, "F5"}})
        styleLabel(place(*key, name, Picture1, left, 11280, 255, 255), caption, kKey);
    styleLabel(place(moblvl, "moblvl", Picture1, at::moblvl), "3", kLevel);
    styleLabel(place(lvl, "lvl", Picture1, at::lvl), "0", kLevel);
    bar(place(mp, "mp", Picture1, 0, 240, 2655, 255), "MP ", rgb(0, 0, 255));
    place(List1, "List1", Picture1, at::List1);
    List1.ForeColor = kRed;
    List1.BackColor = rgb(0, 0, 0);
    bar(place(hp, "hp", Picture1, 0, 0, 2655, 255), "HP ", kRed);
    place(Command1, "Command1", Picture1, 2640, 0, 855, 495).Caption = "Пропуск хода";
    place(Command2, "Command2", Picture1, 3480, 0, 855, 495).Caption = "Бежать с поля боя";
    place(Command3, "Command3", Picture1, 4320, 0, 615, 495).Caption = "Command3";

    Picture2.Click = [this] { Picture2_Click(); };
    Image3.Click = [this] { Image3_Click(); };
    Image4.Click = [this] { Image4_Click(); };
    Image8.Click = [this] { Image8_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
}

// ----- set-up

void BATTLE::Form_Load() {
    pic& record = window<pic>();
    FormWindowHook(*this);
    Picture2.ToolTipText = kCostTip + record.lech.Caption;
    Image3.ToolTipText = kCostTip + record.els.Caption;
    Image4.ToolTipText = kCostTip + record.ens.Caption;
    Image8.ToolTipText = kCostTip + record.chv.Caption;
    hp.value = toSingle(record.hp.Caption);
    mp.value = toSingle(record.mp.Caption);
    Label3.Caption = record.hp.Caption;
    Picture2.Picture = window<pic1>().a1.Picture;
    log("Бой начался...");
    Shape5.Visible = false;
    Timer3.Enabled = true;
    lvl.Caption = record.lvl.Caption;
    // The monster: one of levels 1 to the hero's, its health from the hero's
    // level alone.
    Randomize();
    moblvl.Caption = str(wholePart(toDouble(lvl.Caption) * double(Rnd()) + 1));
    Label4.Caption = str(toDouble(lvl.Caption) + 90);
}

void BATTLE::log(const std::string& line) {
    List1.AddItem(line);
    List1.ListIndex = List1.ListIndex + 1;
}

void BATTLE::endBattle() {
    Timer3.Enabled = false;
    Unload(*this);
}

// ----- the turn engine

void BATTLE::Timer3_Timer() {
    pic& record = window<pic>();
    hp.value = toSingle(Label3.Caption);

    // Victory, taken before the monster could strike back.
    if (toDouble(Label4.Caption) <= 0) {
        log(kKillLine);
        Label4.Caption = "0";
        Shape5.Visible = true;
        Randomize();
        double gained = wholePart(toDouble(moblvl.Caption) * kExperiencePerMonsterLevel + double(Rnd()) +
                                  toDouble(record.GetSP.Caption));
        record.SP.Caption = str(toDouble(record.SP.Caption) + gained);
        // One level at most a victory, however much experience it brings.
        if (toDouble(record.SP.Caption) >= kExperiencePerLevel) {
            record.SP.Caption = str(toDouble(record.SP.Caption) - kExperiencePerLevel);
            record.lvl.Caption = str(toDouble(record.lvl.Caption) + 1);
            MsgBox("Ваш уровень повышен и равен " + record.lvl.Caption +
                       " .Теперь вы можете идти в замок и распределить ваши умения",
                   vbInformation, "УРОВЕНЬ ПОВЫШЕН");
            // Once the notice is closed, the shop's upgrade points rise
            // (creating the shop, hidden, if it was never opened).
            Label& points = window<Form3>().lvl;
            points.Caption = str(toDouble(points.Caption) + toDouble(record.lvl.Caption) + kPointsOverLevel);
        }
        endBattle();
        return;
    }

    // The monster's turn, once the hero has acted.
    if (toDouble(Label4.Caption) > 0 && toDouble(xod.Caption) == 1) {
        Randomize();
        double blow = wholePart(toDouble(moblvl.Caption) + double(Rnd()) * 20);
        log("Вам нанесли урон " + str(blow));
        // The hero's health as it stood before this blow decides a defeat.
        if (hp.value <= 0) {
            Timer3.Enabled = false;
            Form1& map = window<Form1>();
            map.P1.Left = kDefeatLeft;
            map.P1.Top = kDefeatTop;
            if (toDouble(record.lvl.Caption) != 0) {
                record.lvl.Caption = str(toDouble(record.lvl.Caption) - 1);
            } else {
                record.lvl.Caption = "0";
                record.SP.Caption = "0";
            }
            Unload(*this);
            return;
        }
        hp.value = float(double(hp.value) - blow);
        Image6.Visible = true;
        Image6.Top = kFireballTop;
        fireMOB.Enabled = true;
        Label3.Caption = str(toDouble(Label3.Caption) - blow);
        // The shield takes the whole blow, however few points it has left,
        // and the hero regains mana for it, with no cap.
        if (Label6.Visible && toDouble(Label6.Caption) > 0) {
            log("Защита была активирована и аттака была неудачной");
            if (toSingle(record.mp.Caption) > mp.value) mp.value = mp.value + toSingle(record.mpRES.Caption);
            Label3.Caption = str(toDouble(Label3.Caption) + blow);
            Label6.Caption = str(toDouble(Label6.Caption) - blow);
        }
        if (Label6.Visible && toDouble(Label6.Caption) <= 0) {
            Shape4.Visible = false;
            Label6.Visible = false;
        }
        xod.Caption = "0";
    }
}

void BATTLE::Timer4_Timer() {
    float maximum = toSingle(window<pic>().hp.Caption);
    if (maximum < hp.value) hp.value = maximum;
}

// ----- the hero's actions

// What tells the four spells apart. Each runs the same steps in the same
// order: the turn engine switched on while the monster lives, the checks,
// the mana, the effect with its projectile and animation, the log, the turn
// handed over, and for the balls the kill test.
struct BATTLE::Spell {
    enum Effect { Heal, Damage, Shield };
    Label pic::*cost;
    Label pic::*strength;
    Effect effect;
    Timer BATTLE::*animation;
    ImageBox pic1::*ball;  // the picture the hero's ball flies with, for the balls
};

namespace {
using Spell = BATTLE::Spell;
const Spell kHeal{&pic::lech, &pic::lechX, Spell::Heal, &BATTLE::att1, nullptr};
const Spell kElectricBall{&pic::els, &pic::elsX, Spell::Damage, &BATTLE::att2, &pic1::fireY};
const Spell kEnergyBall{&pic::ens, &pic::ensX, Spell::Damage, &BATTLE::att3, &pic1::fireY2};
const Spell kWaveShield{&pic::chv, &pic::chvX, Spell::Shield, &BATTLE::att4, nullptr};
}  // namespace

void BATTLE::cast(const Spell& spell) {
    pic& record = window<pic>();
    if (toDouble(Label4.Caption) > 0) Timer3.Enabled = true;

    // The hero's turn and mana enough; the balls and the shield also need a
    // monster whose health is not 0, the heal does not.
    const float cost = toSingle((record.*spell.cost).Caption);
    bool allowed = toDouble(xod.Caption) == 0 && cost <= mp.value;
    if (spell.effect != Spell::Heal) allowed = allowed && toDouble(Label4.Caption) != 0;
    if (!allowed) return;

    // Mana regenerates when below the maximum, with no cap; the heal tests
    // that after paying, the others before.
    auto regenerate = [&] {
        if (mp.value < toSingle(record.mp.Caption)) mp.value = mp.value + toSingle(record.mpRES.Caption);
    };
    if (spell.effect == Spell::Heal) {
        mp.value = mp.value - cost;
        regenerate();
    } else {
        regenerate();
        mp.value = mp.value - cost;
    }

    const double amount = toDouble((record.*spell.strength).Caption) + toDouble(record.matk.Caption);
    switch (spell.effect) {
        case Spell::Heal:
            (this->*spell.animation).Enabled = true;
            Label3.Caption = str(toDouble(Label3.Caption) + amount);
            log("Вы восстановили здоровье +" + str(amount));
            xod.Caption = "1";
            break;
        case Spell::Damage:
            fireY.Picture = (window<pic1>().*spell.ball).Picture;
            fireY.Top = kBallTop;
            fireY.Visible = true;
            (this->*spell.animation).Enabled = true;
            Label4.Caption = str(toDouble(Label4.Caption) - amount);
            log("Вы нанесли урон - " + str(amount));
            xod.Caption = "1";
            // Below 0 the spell itself marks the kill; at exactly 0 the
            // turn engine's victory does.
            if (toDouble(Label4.Caption) < 0) {
                log(kKillLine);
                Label4.Caption = "0";
                Shape5.Visible = true;
            }
            break;
        case Spell::Shield:
            Shape4.Visible = true;
            Label6.Visible = true;
            (this->*spell.animation).Enabled = true;
            log("Защита активирована...");
            // A new shield replaces what is left of the old one.
            Label6.Caption = (record.*spell.strength).Caption;
            xod.Caption = "1";
            break;
    }
}

void BATTLE::Picture2_Click() { cast(kHeal); }
void BATTLE::Image3_Click() { cast(kElectricBall); }
void BATTLE::Image4_Click() { cast(kEnergyBall); }
void BATTLE::Image8_Click() { cast(kWaveShield); }

// Skip turn: at any time, with no checks; the mana rises by one step, up to
// the maximum.
void BATTLE::Command1_Click() {
    pic& record = window<pic>();
    xod.Caption = "1";
    mp.value = mp.value + toSingle(record.mpRES.Caption);
    if (mp.value >= toSingle(record.mp.Caption)) mp.value = toSingle(record.mp.Caption);
}

// ----- keys and the side buttons

void BATTLE::Form_KeyDown(int& KeyCode, int Shift) {
    if (KeyCode == 32) Command1_Click();
}

// Keys act when released. Shift, Ctrl and Alt change nothing.
void BATTLE::Form_KeyUp(int& KeyCode, int Shift) {
    constexpr int Esc = 27, F1 = 112, F4 = 115, F5 = 116, F12 = 123;
    if (KeyCode == Esc) {
        endBattle();
        return;
    }
    switch (KeyCode) {
        case F1: Picture2_Click(); break;
        case F1 + 1: Image3_Click(); break;
        case F1 + 2: Image4_Click(); break;
        case F4: Image8_Click(); break;
        default:
            // F5 to F12 only show their names, "f5" to "f12".
            if (KeyCode >= F5 && KeyCode <= F12) MsgBox("f" + std::to_string(KeyCode - F1 + 1));
    }
}

// The hero window over the running battle; its "Закрыть" brings the battle back.
void BATTLE::Command2_Click() { window<pic>().Show(); }

void BATTLE::Command3_Click() { endBattle(); }

// ----- how the rest of the game opens the battle

void showBattle() { window<BATTLE>().Show(); }

void setBattleVisible() { window<BATTLE>().Visible = true; }

void showBattleWithTurns() {
    window<BATTLE>().Visible = true;
    window<BATTLE>().Timer3.Enabled = true;
}

}  // namespace torvask
