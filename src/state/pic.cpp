/*
 * Builds the hero-parameters window. Frame1 holds a table of spell names, mana costs and numbers,
 * and the res frame holds money, HP, MP, SP and level. Stored values, walking sprites and
 * portraits sit outside the inner area. The captions set here are the record's starting values,
 * which other windows read and overwrite as text. Closing through the system only hides the
 * window. "Закрыть" hides it and brings the battle back, and "->" adds ten to SP.
 */
#include "state/pic.h"

#include "art/hero.h"
#include "platform/numtext.h"
#include "state/display_mode.h"
#include "state/entry_points.h"

namespace torvask {

using namespace forms;

namespace {
// Labels of the record other than plain ones: on the frame's ground, or
// centred in a column.
const LabelStyle kOnFrame{.BackStyle = BackMode::Transparent};
// Used for the column headings and for both value columns.
const LabelStyle kCentred{.Alignment = TextAlign::Center, .BackStyle = BackMode::Transparent};
}  // namespace

pic::pic() {
    Caption = "Параметры героя";
    BorderStyle = WindowBorder::Sizable;
    StartUpPosition = StartPosition::WindowsDefault;
    setClientSize(4665, 6090);

    place(Frame1, "Frame1", *this, 120, 0, 4455, 3615).Caption = "Панель лвл скилов";
    place(Shape1, "Shape1", Frame1, 120, 240, 4095, 3255);
    // The two vertical rules at 1560 and 2520 split the table into three columns: names from 240,
    // mana costs at 1560 (975 wide) and numbers at 2520 (1695 wide).
    placeLine(Line7, "Line7", Frame1, 1560, 240, 1560, 3480);
    placeLine(Line11, "Line11", Frame1, 2520, 240, 2520, 3480);
    struct Rule { Line& line; const char* name; float y; };
    // The rows are 240 apart from 480 to 2400. There is no rule at 2640, because Label12 at 2400
    // is 375 tall and reaches 2775, so the next rule is at 2880.
    for (const Rule& rule : {Rule{Line8, "Line8", 480}, Rule{Line1, "Line1", 720}, Rule{Line2, "Line2", 960},
                             Rule{Line3, "Line3", 1200}, Rule{Line4, "Line4", 1440}, Rule{Line5, "Line5", 1680},
                             Rule{Line6, "Line6", 1920}, Rule{Line9, "Line9", 2160}, Rule{Line10, "Line10", 2400},
                             Rule{Line12, "Line12", 2880}})
        placeLine(rule.line, rule.name, Frame1, 120, rule.y, 4200, rule.y);

    styleLabel(place(Label11, "Label11", Frame1, 1560, 240, 975, 255), "MP требует", kCentred);
    styleLabel(place(Label21, "Label21", Frame1, 2520, 240, 1695, 255), "Характеристики", kCentred);

    struct Row { Label& label; const char* name; float top; float width; const char* text; };
    // Each name's top matches a rule; only the width varies with the text.
    for (const Row& row : {Row{Label1, "Label1", 480, 735, "Лечение"}, Row{Label2, "Label2", 720, 1095, "Электр шар"},
                           Row{Label3, "Label3", 960, 1095, "Энерг шар"}, Row{Label4, "Label4", 1200, 735, "Щит волн"},
                           Row{Label5, "Label5", 1440, 735, "Аттака М"}, Row{Label6, "Label6", 1680, 855, "Защита М"},
                           Row{Label7, "Label7", 1920, 735, "Добыча $"}})
        place(row.label, row.name, Frame1, 240, row.top, row.width, 255).Caption = row.text;
    struct TallRow { Label& label; const char* name; float top; float height; const char* text; };
    // These names are taller than one row so that their longer text fits; Label15 is the 615-high
    // last row.
    for (const TallRow& row : {TallRow{Label13, "Label13", 2160, 255, "Восстанов. MP"},
                               TallRow{Label12, "Label12", 2400, 375, "Реген % при побеге"},
                               TallRow{Label15, "Label15", 2880, 615, "Количество получаемого опыта :"}})
        styleLabel(place(row.label, row.name, Frame1, 240, row.top, 1215, row.height), row.text, kOnFrame);

    // The record's values: mana costs, then strengths and numbers.
    struct Value { Label& label; const char* name; float top; const char* initial; };
    // Only the first four rows, 480 to 1200, have a mana cost; from 1440 down a row has a number
    // only.
    for (const Value& value : {Value{lech, "lech", 480, "90"}, Value{els, "els", 720, "50"},
                               Value{ens, "ens", 960, "70"}, Value{chv, "chv", 1200, "90"}})
        styleLabel(place(value.label, value.name, Frame1, 1560, value.top, 975, 255), value.initial, kCentred);
    // The number column covers every row, including the tall ones at 2160, 2400 and 2880.
    for (const Value& value :
         {Value{lechX, "lechX", 480, "5"}, Value{elsX, "elsX", 720, "5"}, Value{ensX, "ensX", 960, "5"},
          Value{chvX, "chvX", 1200, "30"}, Value{matk, "matk", 1440, "5"}, Value{mdef, "mdef", 1680, "5"},
          Value{money, "money", 1920, "30"}, Value{mpRES, "mpRES", 2160, "30"}, Value{dregen, "dregen", 2400, "1"},
          Value{GetSP, "GetSP", 2880, "20"}})
        styleLabel(place(value.label, value.name, Frame1, 2520, value.top, 1695, 255), value.initial, kCentred);

    // The res frame starts at 3600, just below Frame1 (0 + 3615).
    place(res, "res", *this, 120, 3600, 4455, 1695).Caption = "Параметры героя";
    place(Label8, "Label8", res, 120, 360, 735, 255).Caption = "Деньги :";
    for (const Value& name : {Value{Label9, "Label9", 600, "HP :"}, Value{Label10, "Label10", 840, "MP :"},
                              Value{Label19, "Label19", 1080, "SP :"}, Value{Label20, "Label20", 1320, "LVL :"}})
        place(name.label, name.name, res, 120, name.top, 735, 255).Caption = name.initial;
    for (const Value& value : {Value{hp, "hp", 600, "100"}, Value{mp, "mp", 840, "100"}, Value{SP, "SP", 1080, "0"},
                               Value{lvl, "lvl", 1320, "1"}})
        place(value.label, value.name, res, 840, value.top, 1095, 255).Caption = value.initial;
    // The "->" button sits on the SP row (top 1080) and overlaps the right part of the SP value
    // label.
    place(Command2, "Command2", res, 1320, 1080, 375, 255).Caption = "->";
    Command2.Click = [this] { Command2_Click(); };
    place(Command1, "Command1", *this, 1440, 5400, 1695, 375).Caption = "Закрыть";
    Command1.Click = [this] { Command1_Click(); };

    // Beyond the inner area: seen only when the player enlarges the window.
    place(ras1, "ras1", *this, 7080, 2040, 615, 255).Caption = "1280";
    // SaveScreenMode overwrites both captions, putting the width with a "\r\n\r\n" prefix into
    // ras1 and the height into ras2. RestoreScreenMode reads them back as numbers. The captions
    // set here remain only if SaveScreenMode never ran.
    place(ras2, "ras2", *this, 7920, 2040, 735, 255).Caption = "1024";
    place(state, "state", *this, 13320, 1320, 975, 255).Caption = "0";
    // The monster figures are kept as captions, like the rest of the record.
    place(monsterpower, "monsterpower", *this, 13200, 2520, 1335, 255).Caption = "5";
    place(monsterprotect, "monsterprotect", *this, 13200, 2880, 1335, 255).Caption = "100";
    place(monsterhealth, "monsterhealth", *this, 13200, 3240, 1335, 255).Caption = "100";

    // The walking pictures: frame 1 in the upper row, frame 2 below.
    using art::Facing;
    struct Sprite { PictureBox& box; const char* name; float left; float top; Facing facing; int frame; };
    // The four directions lie 480 twips apart, with frame 2 in a row 600 twips below frame 1.
    for (const Sprite& sprite : {Sprite{u1, "u1", 9960, 1320, Facing::Up, 1}, Sprite{d1, "d1", 10440, 1320, Facing::Down, 1},
                                 Sprite{l1, "l1", 10920, 1320, Facing::Left, 1}, Sprite{r1, "r1", 11400, 1320, Facing::Right, 1},
                                 Sprite{u2, "u2", 9960, 1920, Facing::Up, 2}, Sprite{d2, "d2", 10440, 1920, Facing::Down, 2},
                                 Sprite{l2, "l2", 10920, 1920, Facing::Left, 2}, Sprite{r2, "r2", 11400, 1920, Facing::Right, 2}}) {
        place(sprite.box, sprite.name, *this, sprite.left, sprite.top, 375, 495);
        sprite.box.Picture = art::heroSprite(sprite.facing, sprite.frame);
    }
    // After the loop, r2 alone is enlarged from 375 x 495 to 440 x 580.
    r2.Width = 440;
    r2.Height = 580;

    struct Portrait { PictureBox& box; const char* name; float left; float width; float height; };
    for (const Portrait& portrait :
         {Portrait{md1, "md1", 9480, 735, 615}, Portrait{md2, "md2", 10200, 855, 735},
          Portrait{md3, "md3", 10920, 855, 735}, Portrait{md4, "md4", 11760, 855, 735},
          Portrait{md5, "md5", 12600, 735, 615}})
        place(portrait.box, portrait.name, *this, portrait.left, 3720, portrait.width, portrait.height);
    int n = 0;
    // The pre-increment numbers the portraits 1 to 5 in the order md1 to md5.
    for (PictureBox* portrait : {&md1, &md2, &md3, &md4, &md5}) portrait->Picture = art::heroPortrait(++n);
}

void pic::Form_Load() { FormWindowHook(*this); }

void pic::Form_QueryUnload(int& Cancel, int UnloadMode) {
    // UnloadMode is not read, so every unload request becomes a hide and the record's captions
    // survive.
    Cancel = 1;
    Visible = false;
}

void pic::Command1_Click() {
    // The window hides first, then the battle is made visible.
    Hide();
    setBattleVisible();
}

// SP is read as a number, 10 is added and the result is written back as text; for example, 0
// becomes 10.
void pic::Command2_Click() { SP.Caption = str(toDouble(SP.Caption) + 10); }

}  // namespace torvask
