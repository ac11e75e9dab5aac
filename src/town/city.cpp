/*
 * Builds the town window: the town picture and five places on it, each with a black name plate
 * carrying a green caption. Only the market and the exit answer clicks. The market shows the shop
 * window Form3. The exit moves the hero 300 twips down on the map, sets the map's four direction
 * labels to "U", restarts four map timers and unloads the town. showTown is how the map opens it.
 */
#include "town/city.h"

#include "art/map_pictures.h"
#include "art/town_pictures.h"
#include "map/form1.h"
#include "state/display_mode.h"
#include "state/entry_points.h"
#include "town/form3.h"
#include "world/painted_places.h"

namespace torvask {

using namespace forms;

City::City() {
    BorderStyle = WindowBorder::Thin;
    StartUpPosition = StartPosition::CenterScreen;
    setClientSize(15330, 11490);
    Icon = art::icon();

    // The town picture and the five places on it stand where
    // world/painted_places.h says: the picture is painted for them.
    place(Image1, "Image1", *this, town_places::Image1).Stretch = true;
    Image1.Picture.init(art::town());

    // Each place: its picture, then the name plate above it, a picture box
    // that its green-on-black label fills exactly.
    struct Place {
        ImageBox& image;
        const char* imageName;
        TwipsRect where;
        Picture picture;
        const char* tooltip;
        PictureBox& plate;
        const char* plateName;
        float plateLeft, plateTop;
        Label& label;
        const char* labelName;
        const char* caption;
    };
    // The guild and castle pictures get only a picture and a tooltip; no Click is bound to them.
    // The exit and the two guilds have an empty tooltip.
    for (const Place& p : {
             Place{Image6, "Image6", town_places::Image6, art::market(), "Рынок", Picture4, "Picture4", 6120, 8880,
                   Label4, "Label4", "Рынок"},
             Place{Image5, "Image5", town_places::Image5, art::townExit(), "", Picture3, "Picture3", 9960, 10320,
                   Label3, "Label3", "Выход из города"},
             Place{Image4, "Image4", town_places::Image4, art::monstersGuild(), "", Picture2, "Picture2", 2160, 9000,
                   Label2, "Label2", "Гильдия Монстров"},
             Place{Image3, "Image3", town_places::Image3, art::magesGuild(), "", Picture1, "Picture1", 11400, 6480,
                   Label1, "Label1", "Гильдия Магов"},
             Place{Image2, "Image2", town_places::Image2, art::townCastle(), "Замок", LABKA, "LABKA", 1920, 6000,
                   Label5, "Label5", "Гильдия Людей"},
         }) {
        place(p.image, p.imageName, *this, p.where).Picture.init(p.picture);
        p.image.ToolTipText = p.tooltip;
        // The plate and its label are both 1695 x 255, and the label sits at 0,0 inside the plate,
        // so the label covers the plate exactly.
        place(p.plate, p.plateName, *this, p.plateLeft, p.plateTop, 1695, 255).BorderStyle = 0;
        p.plate.BackColor = rgb(0, 0, 0);
        styleLabel(place(p.label, p.labelName, p.plate, 0, 0, 1695, 255), p.caption,
                   {.Alignment = TextAlign::Center, .ForeColor = rgb(0, 255, 0), .BackColor = rgb(0, 0, 0)});
    }
    Image6.Click = [this] { Image6_Click(); };
    Image5.Click = [this] { Image5_Click(); };
}

void City::Form_Load() { FormWindowHook(*this); }

// The town window is passed to Show along with the call.
void City::Image6_Click() { window<Form3>().Show(*this); }

void City::Image5_Click() {
    Form1& map = window<Form1>();
    // For example, a Top of 4200 becomes 4500 before the map's timers run again.
    map.P1.Top = map.P1.Top + 300;
    for (Label* key : {&map.UP1, &map.DOWN1, &map.right1, &map.left1}) key->Caption = "U";
    // The town leaves these four map timers running again.
    for (Timer* timer : {&map.TimeGo, &map.Timer1, &map.Timer2, &map.Timer3}) timer->Enabled = true;
    // The town unloads only after the map's state has been set back.
    Unload(*this);
}

// The zone pass at the town gate.
void showTown() { window<City>().Show(); }

}  // namespace torvask
