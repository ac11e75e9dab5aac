#include "map/form1.h"

#include "art/map_pictures.h"
#include "platform/errors.h"
#include "platform/numtext.h"
#include "state/display_mode.h"
#include "state/entry_points.h"
#include "state/pic.h"
#include "state/pic1.h"
#include "world/zones.h"

namespace torvask {

using namespace forms;

namespace {

constexpr Color kDarkGrey = rgb(64, 64, 64);
constexpr Color kRed = rgb(255, 0, 0);

// ----- walking

// One row of the walking tick: held key, phase, bound, step, picture and, in
// phase 1, the marker's move on the minimap. Every bound is inclusive.
struct WalkRow {
    Label Form1::*key;
    int phase;
    float Control::*axis;  // Top or Left of P1 (and of the marker)
    bool atLeast;          // the bound is a lower one (else an upper one)
    float bound;
    float step;
    PictureBox pic::*sprite;
    float markerStep;  // 0 in phase 0
};

constexpr float kStep = 50;  // the hero walks 50 twips a tick

// Up before down, down before left, left before right, in both phases. A
// phase-0 step may go right up to Left 40360, a phase-1 step up to 40480.
const WalkRow kWalkRows[] = {
    {&Form1::UP1, 0, &Control::Top, true, 200, -kStep, &pic::u1, 0},
    {&Form1::DOWN1, 0, &Control::Top, false, 45790, kStep, &pic::d1, 0},
    {&Form1::left1, 0, &Control::Left, true, 280, -kStep, &pic::l1, 0},
    {&Form1::right1, 0, &Control::Left, false, 40360, kStep, &pic::r1, 0},
    {&Form1::UP1, 1, &Control::Top, true, 200, -kStep, &pic::u2, -3},
    {&Form1::DOWN1, 1, &Control::Top, false, 45790, kStep, &pic::d2, 3},
    {&Form1::left1, 1, &Control::Left, true, 280, -kStep, &pic::l2, -5.5f},
    {&Form1::right1, 1, &Control::Left, false, 40480, kStep, &pic::r2, 5.5f},
};

// ----- edge scrolling

// Where the map stands at the start, and the furthest it scrolls back to.
constexpr float kMapHome = 120;

// An edge band of the 1024 x 768 screen (cursor bounds in pixels, inclusive)
// and what each of its two steps per tick does to the map and the minimap's
// viewport frame. A band with a positive step (left, top) acts while the
// map's position is at most actsWhile and moves the frame while the position
// is at most frameLimit; one with a negative step (bottom, right) acts while
// the position is at least actsWhile and moves the frame while it is at least
// frameLimit.
struct ScrollBand {
    int xMin, xMax, yMin, yMax;
    float Control::*axis;  // Left or Top of Picture4 and of Shape1
    float step;            // map move per step
    float actsWhile;
    float lowLimit;   // step A moves the map only while it stands above this
    float stopAt;     // ... and else puts it here
    float frameLimit;
    double frameStep;  // worked out in double, stored in single
};

// The right band's frame limit (-29080) and stop (-29140) differ from the
// map's limit (-29040); its frame step is 6.53, not 7.
const ScrollBand kBands[] = {
    {0, 20, 29, 743, &Control::Left, 100, 0, -29040, -29040, kMapHome, -7},            // left
    {20, 909, 0, 25, &Control::Top, 100, 0, -35880, -35880, kMapHome, -5},             // top
    {21, 1004, 748, 767, &Control::Top, -100, -35880, -35880, -35880, -35880, 5},      // bottom
    {1005, 1023, 44, 749, &Control::Left, -100, -29040, -29040, -29140, -29080, 6.53},  // right
};

// ----- the zone pass

constexpr float kPush = 100;  // a wall pushes the hero 100 twips back

struct PushMove {
    float Control::*axis;
    float hero;
    float marker;  // the marker moves on the minimap's scale
};

PushMove pushMove(Push push) {
    switch (push) {
        case Push::Up: return {&Control::Top, -kPush, -3};
        case Push::Down: return {&Control::Top, kPush, 3};
        case Push::Left: return {&Control::Left, -kPush, -5.5f};
        case Push::Right: return {&Control::Left, kPush, 5.5f};
        case Push::None: break;
    }
    return {&Control::Top, 0, 0};
}

}  // namespace

Form1::Form1() {
    Caption = "Карта";
    BorderStyle = WindowBorder::None;
    StartUpPosition = StartPosition::CenterScreen;
    BackColor = rgb(0, 0, 0);
    KeyPreview = true;
    setClientSize(15360, 11520);
    Icon = art::icon();
    MouseIcon = art::cursor();
    MouseHotX = art::CursorHotX;
    MouseHotY = art::CursorHotY;

    // On the window.
    styleLabel(place(Label3, "Label3", *this, 0, 0, 13695, 495), kBannerText,
               {.Alignment = TextAlign::Center, .BackStyle = BackMode::Transparent, .ForeColor = kRed,
                .Font = {"Papyrus", 15.75f, true, true}});
    place(Command1, "Command1", *this, 13680, 0, 855, 375).Caption = "About";
    Command1.Click = [this] { Command1_Click(); };
    place(Command2, "Command2", *this, 14520, 0, 855, 375).Caption = "Выход";
    Command2.Click = [this] { Command2_Click(); };
    // Hidden: the shop and the battle, for trying them out.
    place(Command3, "Command3", *this, 12240, 0, 855, 375).Caption = "Command3";
    Command3.Visible.init(false);
    Command3.Click = [this] { Command3_Click(); };
    place(Command4, "Command4", *this, 240, 120, 735, 255).Caption = "Command4";
    Command4.Visible.init(false);
    Command4.Click = [this] { Command4_Click(); };
    place(Picture1, "Picture1", *this, 240, 720, 12135, 10575).BackColor = kDarkGrey;
    Picture1.BorderStyle = 0;
    struct Piece { ImageBox& image; const char* name; float left, top, width, height; bool stretch; Picture picture; };
    for (const Piece& p : {Piece{Image1, "Image1", -60, 720, 345, 10605, true, art::frameLeft()},
                           Piece{Image2, "Image2", 120, 480, 12405, 300, true, art::frameTop()},
                           Piece{Image3, "Image3", 240, 11280, 12120, 225, true, art::frameBottom()},
                           Piece{Image4, "Image4", 0, 480, 240, 405, false, art::frameCornerTop()},
                           Piece{Image5, "Image5", 0, 11280, 405, 240, true, art::frameCornerBottom()}}) {
        place(p.image, p.name, *this, p.left, p.top, p.width, p.height).Stretch = p.stretch;
        p.image.Picture = p.picture;
    }
    place(Frame1, "Frame1", *this, 12360, 360, 3015, 11175).Caption = "Карта";
    place(TimeGo, "TimeGo", 1).Tick = [this] { TimeGo_Timer(); };
    place(Timer1, "Timer1", 1).Tick = [this] { Timer1_Timer(); };
    place(Timer2, "Timer2", 1).Tick = [this] { Timer2_Timer(); };
    place(Timer3, "Timer3", 1).Tick = [this] { Timer3_Timer(); };

    // The world map; its Left and Top are the scroll position.
    place(Picture4, "Picture4", Picture1, 120, 120, 40999, 46500).BorderStyle = 0;
    Picture4.Picture = art::layoutMap();

    // On the map, in map coordinates.
    place(P1, "P1", Picture4, 1080, 5040, 375, 495).BorderStyle = 0;
    struct Monster { ImageBox& image; const char* name; float left, top, width, height; };
    for (const Monster& m : {Monster{mob1, "mob1", 16080, 9960, 375, 615}, Monster{mob2, "mob2", 17040, 11280, 495, 735},
                             Monster{mob3, "mob3", 19440, 8280, 495, 615}, Monster{mob4, "mob4", 15840, 3600, 375, 495},
                             Monster{mob5, "mob5", 17400, 3960, 495, 495}, Monster{mob6, "mob6", 24120, 2760, 495, 615},
                             Monster{mob7, "mob7", 15720, 22320, 495, 615}, Monster{mob8, "mob8", 15840, 25080, 495, 615},
                             Monster{mob9, "mob9", 36360, 42360, 495, 615},
                             Monster{mob10, "mob10", 37920, 44400, 495, 615}})
        place(m.image, m.name, Picture4, m.left, m.top, m.width, m.height);
    place(Image27, "Image27", Picture4, 240, 240, 3450, 2715).Stretch = true;
    Image27.Picture = art::humansCastle();
    place(LABKA, "LABKA", Picture4, 1560, 1320, 1695, 255).BorderStyle = 0;
    styleLabel(place(Label5, "Label5", LABKA, 0, 0, 1695, 255), "Замок Людей",
               {.Alignment = TextAlign::Center, .ForeColor = rgb(0, 255, 0), .BackColor = rgb(0, 0, 0)});

    // The wall around the map's edge; each image has its bitmap's size.
    struct Wall { ImageBox& image; const char* name; float left, top; };
    struct Run { float width, height; Picture picture; std::initializer_list<Wall> walls; };
    for (const Run& run : {Run{345, 8550, art::wallSide(),  // left side, then right side
                               {{Image9, "Image9", -120, 240}, {Image14, "Image14", -120, 3480},
                                {Image7, "Image7", -120, 9000}, {Image10, "Image10", -120, 17520},
                                {Image8, "Image8", -120, 22560}, {Image12, "Image12", -120, 31080},
                                {Image11, "Image11", -120, 39600}, {Image23, "Image23", 40800, 240},
                                {Image22, "Image22", 40800, 8760}, {Image21, "Image21", 40800, 17280},
                                {Image20, "Image20", 40800, 25800}, {Image17, "Image17", 40800, 34320},
                                {Image18, "Image18", 40800, 42840}}},
                           Run{25530, 330, art::wallEdge(),  // top side, then bottom side
                               {{Image13, "Image13", 240, -120}, {Image15, "Image15", 25680, -120},
                                {Image25, "Image25", 0, 46320}, {Image24, "Image24", 18120, 46320}}},
                           Run{480, 480, art::wallCorner(),  // corners
                               {{ImgTIL3, "ImgTIL3", -240, -240}, {Image16, "Image16", 40800, -240},
                                {Image26, "Image26", -240, 46320}, {Image19, "Image19", 40800, 46320}}}})
        for (const Wall& w : run.walls) {
            place(w.image, w.name, Picture4, w.left, w.top, run.width, run.height);
            w.image.Picture = run.picture;
        }

    // The panel.
    place(Image6, "Image6", Frame1, 0, 0, 3045, 11115).Stretch = true;
    Image6.Picture = art::panel();
    place(Picture3, "Picture3", Frame1, 120, 240, 2775, 2535).BackColor = kDarkGrey;
    place(Picture6, "Picture6", Picture3, 120, 120, 2415, 2175).BorderStyle = 0;
    Picture6.Picture = art::minimap();
    styleLabel(place(Label1, "Label1", Frame1, 240, 3000, 975, 255), "Label1", {.BackStyle = BackMode::Transparent});
    styleLabel(place(Label2, "Label2", Frame1, 1440, 3000, 1215, 255), "Label2", {.BackStyle = BackMode::Transparent});
    placeLine(Line1, "Line1", Frame1, 0, 2880, 3120, 2880);
    placeLine(Line6, "Line6", Frame1, 0, 5040, 3000, 5040);
    placeLine(Line7, "Line7", Frame1, 0, 6600, 3000, 6600);
    struct KeyState { Label& label; const char* name; float left, top; };
    for (const KeyState& k : {KeyState{left1, "left1", 720, 7680}, KeyState{right1, "right1", 1800, 7680},
                              KeyState{UP1, "UP1", 1320, 7560}, KeyState{DOWN1, "DOWN1", 1320, 7920}}) {
        place(k.label, k.name, Frame1, k.left, k.top, 735, 255);
        k.label.Visible.init(false);
    }

    // On the minimap, in minimap coordinates.
    place(pl, "pl", Picture6, 120, 360, 135, 135);
    pl.BorderColor = kRed;
    pl.FillStyle = 0;
    pl.FillColor = kRed;
    place(Shape1, "Shape1", Picture6, 0, 0, 615, 375);
    struct Region { Label& label; const char* name; float left, top, width, height; const char* tip; };
    for (const Region& r : {Region{Label7, "Label7", 0, 0, 495, 375, "Замок Людей"},
                            Region{Label10, "Label10", 2040, 0, 375, 495, "Лес Смерти"},
                            Region{Label11, "Label11", 960, 960, 135, 255, "Мост Сражения"},
                            Region{Label12, "Label12", 0, 960, 975, 255, "Река Дракона"},
                            Region{Label13, "Label13", 1920, 1800, 495, 375, "Замок Монстров"},
                            Region{Label14, "Label14", 1080, 960, 1335, 255, "Река Дракона"}}) {
        place(r.label, r.name, Picture6, r.left, r.top, r.width, r.height).ToolTipText = r.tip;
        r.label.BackStyle = BackMode::Transparent;
    }
}

ImageBox& Form1::mob(int monster) {
    ImageBox* monsters[] = {&mob1, &mob2, &mob3, &mob4, &mob5, &mob6, &mob7, &mob8, &mob9, &mob10};
    return *monsters[monster - 1];
}

void Form1::Form_Load() {
    SaveScreenMode();
    SetGameScreenMode();
    FormWindowHook(*this);
}

// The key handlers only note which arrows are held; the walking timer moves
// the hero. Any other key changes nothing.
Label* Form1::keyState(int KeyCode) {
    switch (KeyCode) {
        case 37: return &left1;
        case 39: return &right1;
        case 38: return &UP1;
        case 40: return &DOWN1;
    }
    return nullptr;
}

void Form1::Form_KeyDown(int& KeyCode, int Shift) {
    if (Label* key = keyState(KeyCode)) key->Caption = "Down";
}

void Form1::Form_KeyUp(int& KeyCode, int Shift) {
    if (Label* key = keyState(KeyCode)) key->Caption = "Up";
}

void Form1::Command1_Click() { showAbout(); }

void Form1::Command2_Click() {
    RestoreScreenMode();
    End();
}

void Form1::Command3_Click() { showShop(); }

void Form1::Command4_Click() { showBattleWithTurns(); }

void Form1::TimeGo_Timer() {
    // Respawn: every countdown goes down first, then each monster whose
    // countdown has run out stands on the map again.
    pic1& store = window<pic1>();
    for (int n = 1; n <= 10; ++n) {
        double left = toDouble(store.countdown(n).Caption);
        if (left != 0) store.countdown(n).Caption = str(left - 1);
    }
    for (int n = 1; n <= 10; ++n)
        if (toDouble(store.countdown(n).Caption) <= 0) mob(n).Visible = true;

    // Walking: at most one step of 50 twips. A phase-0 step ends the tick; a
    // phase-1 step lets the later rows be tested, which then fail on the
    // phase. Errors in this half are ignored statement by statement: a row
    // whose test fails is not taken, and a failing step of a row taken leaves
    // its other steps to run.
    pic& record = window<pic>();
    for (const WalkRow& row : kWalkRows) {
        bool taken = false;
        resumeNext([&] {
            const float at = P1.*row.axis;
            bool held = (this->*row.key).Caption == "Down";
            bool inPhase = toDouble(record.state.Caption) == row.phase;
            bool inBounds = row.atLeast ? at >= row.bound : at <= row.bound;
            taken = held && inPhase && inBounds;
        });
        if (!taken) continue;
        resumeNext([&] { P1.*row.axis = P1.*row.axis + row.step; });
        resumeNext([&] { P1.Picture = (record.*row.sprite).Picture; });
        if (row.phase == 0) {
            resumeNext([&] { record.state.Caption = "1"; });
            return;
        }
        resumeNext([&] { record.state.Caption = "0"; });
        resumeNext([&] { pl.*row.axis = pl.*row.axis + row.markerStep; });
    }
}

void Form1::Timer1_Timer() {
    GetCursorPos(CursorPoint);  // unread: the last position stays
    CursorX = float(CursorPoint.x);
    CursorY = float(CursorPoint.y);

    Label1.Caption = str(P1.Left);
    Label2.Caption = str(P1.Top);

    for (const ScrollBand& band : kBands) {
        float& map = Picture4.*band.axis;
        float& frame = Shape1.*band.axis;
        bool forward = band.step > 0;
        bool inBand = CursorX >= float(band.xMin) && CursorX <= float(band.xMax) && CursorY >= float(band.yMin) &&
                      CursorY <= float(band.yMax);
        if (!inBand || !(forward ? map <= band.actsWhile : map >= band.actsWhile)) continue;
        auto step = [&](bool moves, float stop) {
            if (!moves) {
                map = stop;
                return;
            }
            map = map + band.step;
            if (forward ? map <= band.frameLimit : map >= band.frameLimit) frame = float(double(frame) + band.frameStep);
        };
        step(map > band.lowLimit, band.stopAt);  // A: the lower limit
        step(map < kMapHome, kMapHome);          // B: the upper limit
    }
}

void Form1::Timer2_Timer() {
    // Dotted, dash-dot, dash-dot-dot, one style a tick.
    BorderPhase = BorderPhase + 1;
    if (BorderPhase == 1) Shape1.BorderStyle = 3;
    if (BorderPhase == 2) Shape1.BorderStyle = 4;
    if (BorderPhase == 3) {
        Shape1.BorderStyle = 5;
        BorderPhase = 0;
    }
}

void Form1::Timer3_Timer() {
    // Every zone reads the hero's place afresh, so a push made by one zone is
    // seen by all later zones of the same pass; no zone ends the pass.
    for (const Zone& zone : mapZones()) {
        if (!zone.holds(P1.Left, P1.Top)) continue;
        PushMove push = pushMove(zone.push);
        switch (zone.kind) {
            case ZoneKind::Barrier:
                P1.*push.axis = P1.*push.axis + push.hero;
                pl.*push.axis = pl.*push.axis + push.marker;
                break;
            case ZoneKind::TownGate:
                P1.*push.axis = P1.*push.axis + push.hero;
                showTown();
                pl.*push.axis = pl.*push.axis + push.marker;
                break;
            case ZoneKind::Encounter: {
                ImageBox& monster = mob(zone.monster);
                if (!monster.Visible) break;
                Timer* timers[] = {&TimeGo, &Timer1, &Timer2, &Timer3};
                for (Timer* timer : timers) timer->Enabled = false;
                showBattle();
                monster.Visible = false;
                for (Timer* timer : timers) timer->Enabled = true;
                for (Label* key : {&left1, &right1, &UP1, &DOWN1}) key->Caption = "Up";
                window<pic1>().countdown(zone.monster).Caption = "10000";
                break;
            }
        }
    }
}

// The town and the battle open through their own entry points.
void Form1::showTown() { ::torvask::showTown(); }
void Form1::showBattle() { ::torvask::showBattle(); }

}  // namespace torvask
