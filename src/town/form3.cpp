/*
 * Builds the castle shop once, laying out its controls from two tables. kUpgrades lays out the
 * twelve panels of the "Магия" list and routes each price button to buy, and kItems places the
 * hidden item pictures of two other tabs. The two arrow buttons move the list Picture10 inside
 * Picture9 by 600 twips between 0 and -6240 and step the indicator PB1 by 10. A purchase reads the
 * price from its button's caption and the points from lvl. It then raises a field of the pic
 * window's hero record, spends the points and raises that button's price.
 */
#include "town/form3.h"

#include "art/battle_pictures.h"
#include "art/map_pictures.h"
#include "art/town_pictures.h"
#include "platform/numtext.h"
#include "platform/runtime.h"
#include "state/display_mode.h"
#include "state/entry_points.h"
#include "state/pic.h"

namespace torvask {

using namespace forms;

namespace {

// Font name, point size and bold flag, shared by the backdrop caption and the panel titles.
const FontSpec kBold975{"MS Sans Serif", 9.75f, true};
// Captions on the backdrop, and the white titles and descriptions of the
// list's panels.
const LabelStyle kOnBackdrop{.BackStyle = BackMode::Transparent, .Font = kBold975};
// The panels are filled with sys::Highlight, so their text uses the matching HighlightText colour.
const LabelStyle kPanelTitle{.Alignment = TextAlign::Center, .BackStyle = BackMode::Transparent,
                             .ForeColor = sys::HighlightText, .Font = kBold975};
const LabelStyle kPanelText{.Alignment = TextAlign::Center, .BackStyle = BackMode::Transparent,
                            .ForeColor = sys::HighlightText};

// The list's first panel stands 120 twips down, each next one 840 lower.
constexpr float kPanelTop = 120, kPanelPitch = 840;
// The list moves between these two places, 600 twips a click.
constexpr float kListStart = 0, kListEnd = -6240, kScrollStep = 600;

// How a panel of the list is laid out inside it: the icon's size, the
// title's width, the description's left edge and width, and whether the
// price button belongs to the panel rather than the list (at the same place).
struct PanelLayout {
    // The icon sits at the panel's top-left corner; kSquareIcon makes it 840 by 840 instead of 855
    // by 735.
    float iconWidth, iconHeight;
    // Titles start at 840: a width of 3015 reaches the panel's right edge at 3855, and
    // kShortTitle's 2775 stops at 3615.
    float titleWidth;
    // The description starts 240 twips down; kPanel's 960 + 2775 ends at 3735, while kShortTitle's
    // 840 + 3015 fills the panel to 3855.
    float textLeft, textWidth;
    // A panel-owned button sits at 3360, 480 in a panel whose left edge is 120, so it lands where
    // the list-owned button at 3480, top + 480 would.
    bool priceOnPanel;
};
// The layouts differ only in the fields named here; kPriceOnPanel equals kPanel except for the
// button's owner.
constexpr PanelLayout kPanel{855, 735, 3015, 960, 2775, false};
constexpr PanelLayout kWideText{855, 735, 3015, 840, 2775, false};
constexpr PanelLayout kSquareIcon{840, 840, 3015, 960, 2775, false};
constexpr PanelLayout kShortTitle{855, 735, 2775, 840, 3015, false};
constexpr PanelLayout kPriceOnPanel{855, 735, 3015, 960, 2775, true};

// One upgrade of the list: its panel with icon, title and description, its
// price button with its handler, and what a purchase raises in the hero record.
struct Upgrade {
    // Member pointers let one static table address the controls of whichever Form3 the constructor
    // and buy run on.
    PictureBox Form3::*panel;
    // Each name string is the control's name, handed to place with the control.
    const char* panelName;
    ImageBox Form3::*icon;
    const char* iconName;
    // Called once per panel in the constructor to get the icon's picture.
    Picture (*picture)();
    Label Form3::*title;
    const char* titleName;
    const char* titleText;
    Label Form3::*description;
    const char* descriptionName;
    const char* descriptionText;
    CommandButton Form3::*price;
    const char* priceName;
    // Bound into the button's Click in the constructor; each handler only calls buy with this
    // entry's position.
    void (Form3::*priceClick)();
    PanelLayout layout;
    // The purchase: the field rises by the hero's level + k; a spell's mana
    // cost rises by the new price.
    Label pic::*field;
    // Added on top of the hero's level: 1 for most entries, 70 for Max HP and 30 for Max MP.
    double k;
    // Set only for the four spells (lech, els, ens, chv); null means the purchase changes no mana
    // cost.
    Label pic::*cost;
};

// Entry n - 1 is upgrade n, the n-th panel from the top; Command6 to Command17 buy entries 1 to 12
// in that order.
const Upgrade kUpgrades[] = {
    {&Form3::Picture11, "Picture11", &Form3::Image4, "Image4", art::healIcon, &Form3::Label2, "Label2", "Лечение",
     &Form3::Label3, "Label3", "Увеличится количество восстанавливаемых жизней", &Form3::Command6, "Command6",
     &Form3::Command6_Click, kWideText, &pic::lechX, 1, &pic::lech},
    {&Form3::Picture12, "Picture12", &Form3::Image5, "Image5", art::electricBallIcon, &Form3::Label5, "Label5",
     "Электрический шар", &Form3::Label4, "Label4", "Увеличивает аттака этим видом магии", &Form3::Command7,
     "Command7", &Form3::Command7_Click, kPanel, &pic::elsX, 1, &pic::els},
    {&Form3::Picture14, "Picture14", &Form3::Image6, "Image6", art::energyBallIcon, &Form3::Label6, "Label6",
     "Энергетический шар", &Form3::Label7, "Label7", "Увеличивает аттаку этим видом магии", &Form3::Command8,
     "Command8", &Form3::Command8_Click, kPanel, &pic::ensX, 1, &pic::ens},
    {&Form3::Picture16, "Picture16", &Form3::Image7, "Image7", art::waveShieldIcon, &Form3::Label8, "Label8",
     "Щит волн", &Form3::Label9, "Label9", "Увеличивает количество едениц защиты брони.", &Form3::Command9,
     "Command9", &Form3::Command9_Click, kPanel, &pic::chvX, 1, &pic::chv},
    {&Form3::Picture18, "Picture18", &Form3::Image1, "Image1", art::magicAttackIcon, &Form3::Label11, "Label11",
     "Аттака магией", &Form3::Label10, "Label10", "Аттака любым видом магии увеличивается", &Form3::Command10,
     "Command10", &Form3::Command10_Click, kSquareIcon, &pic::matk, 1, nullptr},
    {&Form3::Picture20, "Picture20", &Form3::Image2, "Image2", art::magicDefenceIcon, &Form3::Label13, "Label13",
     "Защита от магии", &Form3::Label12, "Label12", "Защита от урона, наносимые магией увеличивается",
     &Form3::Command11, "Command11", &Form3::Command11_Click, kPanel, &pic::mdef, 1, nullptr},
    {&Form3::Picture19, "Picture19", &Form3::Image3, "Image3", art::goldIcon, &Form3::Label14, "Label14", "Золото",
     &Form3::Label15, "Label15", "Увеличивается количество золота, получаемое с каждой победой", &Form3::Command12,
     "Command12", &Form3::Command12_Click, kWideText, &pic::money, 1, nullptr},
    {&Form3::Picture15, "Picture15", &Form3::Image9, "Image9", art::manaRestoreIcon, &Form3::Label20, "Label20",
     "Восстановление Маны", &Form3::Label19, "Label19", "Увеличивается количество восстанавливаемой маны",
     &Form3::Command13, "Command13", &Form3::Command13_Click, kPanel, &pic::mpRES, 1, nullptr},
    {&Form3::Picture13, "Picture13", &Form3::Image8, "Image8", art::escapeIcon, &Form3::Label17, "Label17",
     "Регенирация при побеге", &Form3::Label18, "Label18", "Уменьшает количество забираемого опыта при побеге",
     &Form3::Command14, "Command14", &Form3::Command14_Click, kShortTitle, &pic::dregen, 1, nullptr},
    {&Form3::Picture17, "Picture17", &Form3::Image10, "Image10", art::experienceIcon, &Form3::Label22, "Label22",
     "Получаемый опыт", &Form3::Label21, "Label21", "Увеличит количество получаемого опыта", &Form3::Command15,
     "Command15", &Form3::Command15_Click, kPanel, &pic::GetSP, 1, nullptr},
    {&Form3::Picture21, "Picture21", &Form3::Image11, "Image11", art::maxHpIcon, &Form3::Label23, "Label23", "Max HP",
     &Form3::Label24, "Label24", "Увеличится максимальное количество здоровья", &Form3::Command16, "Command16",
     &Form3::Command16_Click, kPriceOnPanel, &pic::hp, 70, nullptr},
    {&Form3::Picture22, "Picture22", &Form3::Image12, "Image12", art::maxMpIcon, &Form3::Label26, "Label26", "Max MP",
     &Form3::Label25, "Label25", "Увеличивается максимальное количество маны", &Form3::Command17, "Command17",
     &Form3::Command17_Click, kPanel, &pic::mp, 30, nullptr},
};

// The hidden item pictures of the tabs "Оружие" and "Одежда".
struct Item {
    // Pointer to the item's PictureBox, placed on SSTab1 at left, top and width with a fixed
    // height of 975.
    PictureBox Form3::*box;
    const char* name;
    // A ShopTab value, so the item shows only on "Оружие" or "Одежда" once made visible.
    int tab;
    float left, top, width;
    Picture (*picture)();
    const char* tooltip;
};

// Weapons sit in one row at top 360 and clothes at top 420, each new item 1080 twips right of the
// last.
const Item kItems[] = {
    {&Form3::Picture4, "Picture4", TabWeapons, 120, 360, 975, art::warTrident, "Трезубец война.Ущерб увеличен на 30%"},
    {&Form3::Picture7, "Picture7", TabWeapons, 1200, 360, 1215, art::poseidonTrident,
     "Трезубец Посейдона.Защита магии 90%.Аттака + 90"},
    {&Form3::Picture1, "Picture1", TabClothes, 120, 420, 975, art::warriorCuirass,
     "Кираса воина.Защищает вашего героя на 50%"},
    {&Form3::Picture2, "Picture2", TabClothes, 1200, 420, 975, art::lichCrown, "Корона Лича.Отражение магии 50%"},
    {&Form3::Picture3, "Picture3", TabClothes, 2280, 420, 975, art::warriorCloak, "Плащ воина.Отражение 50% ударов."},
    {&Form3::Picture5, "Picture5", TabClothes, 3360, 420, 975, art::lightningRing,
     "Кольцо молний.Ответный удар молнией + при ударе ущерб увеличен на 10%"},
};

}  // namespace

// Builds every control once; the shop is never rebuilt, so what is set here is the starting state
// of the whole run.
Form3::Form3() {
    Caption = "Лавка";
    BorderStyle = WindowBorder::Sizable;
    StartUpPosition = StartPosition::CenterScreen;
    setClientSize(6180, 7455);
    Icon = art::icon();

    // The backdrop, with the points and the close label on it.
    place(Picture6, "Picture6", *this, 0, 0, 6255, 7455).BackColor = rgb(0, 0, 0);
    // The backdrop is black until its picture is drawn; the points and the close label stand on
    // the picture.
    Picture6.Picture.init(art::shopBackdrop());
    styleLabel(place(Label16, "Label16", Picture6, 720, 840, 2895, 255), "Количество улучшений :", kOnBackdrop);
    // The hero starts with 15 points; buy reads them back from this caption and writes the balance
    // into it.
    styleLabel(place(lvl, "lvl", Picture6, 3480, 840, 1935, 255), "15",
               {.Alignment = TextAlign::Center, .BackStyle = BackMode::Transparent,
                .Font = {"MS Sans Serif", 8.25f, true}});
    // The green filled shape is the button face behind "Закрыть": the label lies 240 twips right
    // and 120 down inside it.
    place(Shape1, "Shape1", Picture6, 3720, 6000, 1455, 495);
    Shape1.FillStyle = 0;
    Shape1.FillColor = rgb(0, 255, 0);
    styleLabel(place(Label1, "Label1", Picture6, 3960, 6120, 975, 255), "Закрыть", kOnBackdrop);
    // Closing through the label hides the shop, just as Form_QueryUnload does for a close through
    // the system.
    Label1.Click = [this] { Label1_Click(); };

    // The tabs sit below the points line, inside the backdrop.
    place(SSTab1, "SSTab1", *this, 720, 1320, 4695, 4455);
    SSTab1.TabCaptions = {"Восстановление", "Оружие", "Одежда", "Магия"};
    // The shop opens on "Магия", the only tab with visible controls.
    SSTab1.Tab = TabMagic;
    SSTab1.TabHeight = 480;
    SSTab1.Font.Size = 7;  // the four captions fit their tabs

    // "Восстановление": three buttons nothing shows.
    struct Hidden { CommandButton& button; const char* name; float top; const char* caption; };
    // The three buttons stand 600 twips apart; none has a Click handler.
    for (const Hidden& h : {Hidden{Command1, "Command1", 420, "Восстановить здоровье"},
                            Hidden{Command2, "Command2", 1020, "Восстановить броню"},
                            Hidden{Command3, "Command3", 1620, "Восстановить силу"}}) {
        place(h.button, h.name, SSTab1, 120, h.top, 2055, 495).Caption = h.caption;
        h.button.TabPage = TabRestore;
        h.button.Visible.init(false);
    }
    // "Оружие" and "Одежда": the item pictures, hidden as well.
    for (const Item& item : kItems) {
        // The item's own width is used, so the 1215-wide Poseidon trident is the widest.
        PictureBox& box = place(this->*item.box, item.name, SSTab1, item.left, item.top, item.width, 975);
        // The pictures are painted here even though the boxes start hidden.
        box.Picture.init(item.picture());
        box.ToolTipText = item.tooltip;
        box.TabPage = item.tab;
        box.Visible.init(false);
    }
    // Only the Poseidon trident's box gets a black background, set after the loop has placed it.
    Picture7.BackColor = rgb(0, 0, 0);

    // "Магия": the list in its viewport, the scroll buttons and the indicator.
    place(Picture8, "Picture8", SSTab1, 0, 480, 4695, 4095).BackColor = rgb(0, 0, 0);
    Picture8.BorderStyle = 0;
    Picture8.TabPage = TabMagic;
    // Picture9 is 4215 wide, leaving the right strip from 4200 for the arrows and the indicator.
    place(Picture9, "Picture9", Picture8, 0, 0, 4215, 4095).BorderStyle = 0;
    // The list is 10335 tall and Picture9 4095, so at kListEnd (-6240) the list's bottom edge
    // meets the viewport's; the shop opens showing the last panels.
    place(Picture10, "Picture10", Picture9, 0, kListEnd, 4215, 10335).BackColor = rgb(64, 64, 64);
    Picture10.BorderStyle = 0;
    Picture10.Picture.init(art::listCorner());
    // Panel tops run 120, 960, 1800 and so on; panel 12 stands at 120 + 840 × 11 = 9360 and ends
    // at 10095, inside the list's 10335.
    for (int n = 1; n <= 12; ++n) {
        const Upgrade& u = kUpgrades[n - 1];
        const float top = kPanelTop + kPanelPitch * float(n - 1);
        PictureBox& panel = place(this->*u.panel, u.panelName, Picture10, 120, top, 3855, 735);
        panel.BorderStyle = 0;
        panel.BackColor = sys::Highlight;
        const PanelLayout& at = u.layout;
        ImageBox& icon = place(this->*u.icon, u.iconName, panel, 0, 0, at.iconWidth, at.iconHeight);
        icon.Stretch = true;
        icon.Picture.init(u.picture());
        styleLabel(place(this->*u.title, u.titleName, panel, 840, 0, at.titleWidth, 255), u.titleText, kPanelTitle);
        styleLabel(place(this->*u.description, u.descriptionName, panel, at.textLeft, 240, at.textWidth, 495),
                   u.descriptionText, kPanelText)
            .WordWrap = true;
        // The price button sits in the panel's lower right corner.
        CommandButton& price = at.priceOnPanel ? place(this->*u.price, u.priceName, panel, 3360, 480, 495, 255)
                                               : place(this->*u.price, u.priceName, Picture10, 3480, top + 480, 495, 255);
        // Every price starts at 1; buy reads the price only from this caption and raises it after
        // each purchase.
        price.Caption = "1";
        // The member-function pointer is copied into the lambda, so the handler calls the entry's
        // own ClickN on this shop.
        price.Click = [this, click = u.priceClick] { (this->*click)(); };
    }
    // The up arrow, the vertical indicator and the down arrow are stacked in the strip right of
    // Picture9.
    place(Command5, "Command5", Picture8, 4200, 0, 495, 495).Picture = art::arrowUp();
    Command5.Graphical = true;
    Command5.Click = [this] { Command5_Click(); };
    place(PB1, "PB1", Picture8, 4200, 480, 495, 3015).Vertical = true;
    place(Command4, "Command4", Picture8, 4200, 3480, 495, 495).Picture = art::arrowDown();
    Command4.Graphical = true;
    Command4.Click = [this] { Command4_Click(); };
}

void Form3::Form_Load() { FormWindowHook(*this); }

void Form3::Form_QueryUnload(int& Cancel, int UnloadMode) {
    // The shop holds the points and prices for the whole run: a close
    // through the system hides it, as "Закрыть" does.
    Cancel = 1;
    Visible = false;
}

void Form3::Label1_Click() { Visible = false; }

// Moves the list down by 600 to show earlier panels; from -240 the step gives 360, and any Top of
// 100 or more snaps to 0. The indicator only drops while it is above 0.
void Form3::Command5_Click() {
    if (PB1.Value > 0) PB1.Value = PB1.Value - 10;
    Picture10.Top = Picture10.Top + kScrollStep;
    if (Picture10.Top >= 100) Picture10.Top = kListStart;
    if (Picture10.Top <= kListEnd) Picture10.Top = kListEnd;
}

// Moves the list up by 600; from -6000 the step gives -6600, which is clamped to -6240. From 0 the
// list reaches its end after 11 clicks, and the indicator only rises while it is below 100.
void Form3::Command4_Click() {
    if (PB1.Value < 100) PB1.Value = PB1.Value + 10;
    Picture10.Top = Picture10.Top - kScrollStep;
    if (Picture10.Top >= 100) Picture10.Top = kListStart;
    if (Picture10.Top <= kListEnd) Picture10.Top = kListEnd;
}

// upgrade must be 1 to 12; it indexes the table directly.
CommandButton& Form3::priceButton(int upgrade) { return this->*kUpgrades[upgrade - 1].price; }

// Example: price 1, 15 points, hero level 3 and field 10 with k 1. The field becomes 3 + 10 + 1 =
// 14, the points 14 and the price 5, and a spell's cost rises by 5.
void Form3::buy(int upgrade) {
    const Upgrade& u = kUpgrades[upgrade - 1];
    CommandButton& price = this->*u.price;
    // The hero record is the pic window; its lvl is the hero's level, not the shop's points label
    // of the same name.
    pic& hero = window<pic>();
    const double p = wholePart(toDouble(price.Caption));
    const double a = wholePart(toDouble(lvl.Caption));
    // a and b are both the whole part of the points.
    const double b = wholePart(toDouble(lvl.Caption));
    // A purchase needs points above 0 and a price no higher than the points; otherwise nothing
    // changes.
    if (!(a > 0 && p <= b)) return;
    Label& field = hero.*u.field;
    field.Caption = str(toDouble(hero.lvl.Caption) + (toDouble(field.Caption) + u.k));
    // The points are reduced by the old price before the caption is raised below.
    lvl.Caption = str(toDouble(lvl.Caption) - toDouble(price.Caption));
    Randomize();
    const double r = Rnd();
    // The price is whole and r below 1: the new price is the old one + 4.
    const double q = wholePart(toDouble(price.Caption) + r + 4);
    price.Caption = str(q);
    // The mana cost rises by the new price q, not the price just paid.
    if (u.cost) (hero.*u.cost).Caption = str(toDouble((hero.*u.cost).Caption) + q);
}

// Each price button's handler buys the upgrade at its place in kUpgrades.
void Form3::Command6_Click() { buy(1); }
void Form3::Command7_Click() { buy(2); }
void Form3::Command8_Click() { buy(3); }
void Form3::Command9_Click() { buy(4); }
void Form3::Command10_Click() { buy(5); }
void Form3::Command11_Click() { buy(6); }
void Form3::Command12_Click() { buy(7); }
void Form3::Command13_Click() { buy(8); }
void Form3::Command14_Click() { buy(9); }
void Form3::Command15_Click() { buy(10); }
void Form3::Command16_Click() { buy(11); }
void Form3::Command17_Click() { buy(12); }

// The map's hidden shop button.
void showShop() { window<Form3>().Visible = true; }

}  // namespace torvask
