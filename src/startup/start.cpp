/*
 * Start-up window: Form_Load shows it, saves the desktop size and switches to the game's mode. The
 * first tick of a 1 ms timer then plays the intro clip, unloads the window and shows the main
 * menu. The clip goes through the multimedia function table: first the short path, then open under
 * the alias AVIFile, size the clip to the picture box, play with wait, and close. Any failing
 * command turns into error 999 carrying the multimedia layer's text.
 */
#include "startup/start.h"

#include <algorithm>

#include "art/map_pictures.h"
#include "platform/errors.h"
#include "platform/mci.h"
#include "platform/numtext.h"
#include "platform/runtime.h"
#include "startup/main_menu.h"
#include "state/display_mode.h"

namespace torvask {

using namespace forms;

RunValue<int> Start::IntroTick;
MultimediaApi Start::multimedia{mciSendStringA, mciGetErrorStringA, GetShortPathNameA};

namespace {
const LabelStyle kTitle{.Alignment = TextAlign::Center, .BackStyle = BackMode::Transparent, .ForeColor = rgb(255, 0, 0),
                        .Font = {"Palace Script MT", 72, false, true, 204}};
}  // namespace

Start::Start() {
    Caption = "Torvask Movie";
    BorderStyle = WindowBorder::None;
    StartUpPosition = StartPosition::CenterScreen;
    BackColor = rgb(0, 0, 0);
    setClientSize(15360, 11520);
    Icon = art::icon();

    place(Timer1, "Timer1", 1);
    Timer1.Tick = [this] { Timer1_Timer(); };
    place(Picture1, "Picture1", *this, 2400, 960, 10815, 8895).BackColor = sys::MenuText;
    styleLabel(place(Label3, "Label3", *this, 2400, -120, 10815, 1335), "Intro Movie", kTitle);
    styleLabel(place(Label2, "Label2", *this, 2400, 9960, 10815, 1335), "Torvask", kTitle);
    place(Label1, "Label1", *this, 720, 11520, 975, 255).Caption = "0";
    Label1.Visible.init(false);
}

void Start::Form_Load() {
    Show();
    // Saving comes before switching, so the saved size is the desktop's and not the game's.
    SaveScreenMode();
    SetGameScreenMode();
    FormWindowHook(*this);
}

void Start::Timer1_Timer() {
    int& tick = IntroTick.get();
    ++tick;
    // Only the first tick acts. The clip plays to its end inside this call, and the window is then
    // unloaded.
    if (tick != 1) return;
    std::string movie = AppPath() + "/IntroGame.avi";
    PlayAVIPictureBox(movie, Picture1);
    Unload(*this);
    window<MainMenu>().Show();
}

void Start::PlayAVIPictureBox(std::string& fileName, PictureBox& window) {
    char shortPath[260] = {};
    std::uint32_t length = multimedia.getShortPathName(fileName.c_str(), shortPath, sizeof shortPath);
    // The min keeps the copy inside the buffer, even when the returned length is larger than the
    // buffer.
    fileName.assign(shortPath, std::min<std::size_t>(length, sizeof shortPath));

    bool open = false;
    std::uint32_t failure = 0;
    // Each command stores its code in failure, so the error text fetched later belongs to the
    // command that failed.
    auto send = [&](const std::string& command) {
        failure = multimedia.sendString(command.c_str(), nullptr, 0, 0);
        return failure == 0;
    };
    // The clip opens inside the picture box's window, under the alias that every later command
    // uses.
    bool played = send("Open " + fileName + " type AVIVideo alias AVIFile parent " +
                       std::to_string(window.hWnd()) + " style " + std::to_string(1073741824));
    if (played) {
        open = true;
        // The commands take pixels, so the box's twips are divided by twips per pixel. For
        // example, 1500 twips at 15 twips per pixel gives 100.
        float width = window.ScaleWidth() / Screen::TwipsPerPixelX();
        float height = window.ScaleHeight() / Screen::TwipsPerPixelY();
        // The && chain stops at the first failing command, so Close is skipped on a failure and
        // done below instead.
        played = send("put AVIFile window at 0 0 " + str(width) + " " + str(height)) && send("Play AVIFile wait") &&
                 send("Close AVIFile");
    }
    if (played) return;

    std::string text(256, ' ');
    multimedia.getErrorString(failure, text.data(), std::uint32_t(text.size()));
    // Cuts the text at its first NUL. If there is none, find gives npos and the min keeps all 256
    // characters.
    text.resize(std::min(text.find('\0'), text.size()));
    // The device is closed only if Open had succeeded.
    if (open) multimedia.sendString("Close AVIFile", nullptr, 0, 0);
    throw RuntimeError(999, text);
}

}  // namespace torvask
