#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "art/map_pictures.h"
#include "assets/intro_movie.h"
#include "platform/mci.h"
#include "startup/main_menu.h"
#include "startup/start.h"
#include "state/pic.h"
#include "support/headless_fixture.h"
#include "support/layout_check.h"

using namespace forms;
using namespace torvask;

namespace {

// Records what the intro sends; the command whose text starts with failOn fails.
struct Recorder {
    static inline std::vector<std::string> sent;
    static inline std::string failOn;
    static inline std::string shortPath = "/short/IntroGame.avi";

    static std::uint32_t send(const char* command, char*, std::uint32_t, std::uintptr_t) {
        sent.emplace_back(command);
        return !failOn.empty() && std::string(command).rfind(failOn, 0) == 0 ? 308 : 0;
    }
    static bool error(std::uint32_t code, char* buffer, std::uint32_t length) {
        std::string text = "ошибка " + std::to_string(code);
        std::strncpy(buffer, text.c_str(), length);  // NUL after the text, blanks beyond
        return true;
    }
    static std::uint32_t shorten(const char*, char* buffer, std::uint32_t length) {
        if (shortPath.empty()) return 0;
        std::strncpy(buffer, shortPath.c_str(), length);
        return std::uint32_t(shortPath.size());
    }
};

class StartTest : public HeadlessTest {
protected:
    void SetUp() override {
        saved_ = Start::multimedia;
        Recorder::sent.clear();
        Recorder::failOn.clear();
        Recorder::shortPath = "/short/IntroGame.avi";
    }
    void TearDown() override { Start::multimedia = saved_; }
    void record() { Start::multimedia = {Recorder::send, Recorder::error, Recorder::shorten}; }

    MultimediaApi saved_{};
};

TEST_F(StartTest, LoadShowsTheWindowSavesTheDesktopAndSwitchesToTheGameMode) {
    record();
    Start& start = window<Start>();
    EXPECT_TRUE(start.Visible);
    ASSERT_TRUE(rt().isLoaded<pic>());
    EXPECT_EQ(window<pic>().ras1.Caption, "\r\n\r\n 1280");
    EXPECT_EQ(rt().displayMode().width, 1024);
    EXPECT_EQ(rt().displayMode().height, 768);
    // Centred on the 1280 x 1024 desktop when it showed itself, it stays
    // centred when the screen becomes the game's.
    EXPECT_EQ(start.Left, 0.0f);
    EXPECT_EQ(start.Top, 0.0f);
    expectSoundLayout(start, {"Label3", "Label1"});
    EXPECT_EQ(start.Icon, art::icon()) << "the game's shared icon, as the map's";
}

TEST_F(StartTest, FirstTickSendsTheExactCommandsThenOpensTheMenuOnce) {
    record();
    Start& start = window<Start>();
    std::string parent = std::to_string(start.Picture1.hWnd());
    tick();
    EXPECT_EQ(Recorder::sent,
              (std::vector<std::string>{
                  "Open /short/IntroGame.avi type AVIVideo alias AVIFile parent " + parent + " style 1073741824",
                  "put AVIFile window at 0 0 717 589", "Play AVIFile wait", "Close AVIFile"}));
    EXPECT_FALSE(rt().isLoaded<Start>());
    ASSERT_TRUE(rt().isLoaded<MainMenu>());
    EXPECT_TRUE(window<MainMenu>().Visible);
    tick(5);
    EXPECT_EQ(Recorder::sent.size(), 4u) << "the clip plays on the first tick only";
}

struct FailureCase {
    const char* failingCommand;
    std::size_t commandsSent;  // the failing one and, after open, one more close
    friend void PrintTo(const FailureCase& failure, std::ostream* out) { *out << failure.failingCommand; }
};

class StartFailureTest : public StartTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(StartFailureTest, AFailureRaises999WithTheLayersTextClosingAnOpenClipFirst) {
    record();
    Recorder::failOn = GetParam().failingCommand;
    Start& start = window<Start>();
    std::string file = "/x/IntroGame.avi";
    try {
        start.PlayAVIPictureBox(file, start.Picture1);
        FAIL() << "no error raised";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.number(), 999);
        EXPECT_EQ(error.text(), "ошибка 308");
    }
    EXPECT_EQ(file, "/short/IntroGame.avi") << "the file name becomes its short form";
    ASSERT_EQ(Recorder::sent.size(), GetParam().commandsSent);
    bool opened = std::string(GetParam().failingCommand) != "Open";
    EXPECT_EQ(Recorder::sent.back() == "Close AVIFile", opened);
}

INSTANTIATE_TEST_SUITE_P(Commands, StartFailureTest,
                         ::testing::Values(FailureCase{"Open", 1}, FailureCase{"put", 3}, FailureCase{"Play", 4},
                                           FailureCase{"Close", 5}),
                         ::testing::PrintToStringParamName());

TEST_F(StartTest, AMissingFileGivesAnEmptyShortPath) {
    record();
    Recorder::shortPath.clear();
    Recorder::failOn = "Open";  // as the layer answers a command without a file
    Start& start = window<Start>();
    std::string file = "/nowhere/IntroGame.avi";
    EXPECT_THROW(start.PlayAVIPictureBox(file, start.Picture1), RuntimeError);
    EXPECT_EQ(file, "");
    EXPECT_EQ(Recorder::sent.at(0).rfind("Open  type AVIVideo", 0), 0u);
}

// With the real multimedia layer and the clip the build writes.
TEST_F(StartTest, TheIntroClipPlaysToItsEndInsideThePictureBoxThenTheMenuOpens) {
    ASSERT_TRUE(std::filesystem::exists(std::string(TORVASK_GAME_DIR) + "/IntroGame.avi"));
    Start& start = window<Start>();
    int framesSeen = 0;
    Picture lastFrame;
    // Another window's timer watches the picture box while the clip holds the first tick.
    struct Watcher : Form {
        Timer Watch;
        Watcher() { place(Watch, "Watch", 1); }
    };
    Watcher& watcher = window<Watcher>();
    watcher.Watch.Tick = [&] {
        if (rt().isLoaded<Start>() && !(window<Start>().Picture1.movie.frame == lastFrame)) {
            lastFrame = window<Start>().Picture1.movie.frame;
            ++framesSeen;
            EXPECT_EQ(window<Start>().Picture1.movie.w, 717);
            EXPECT_EQ(window<Start>().Picture1.movie.h, 589);
        }
    };
    double started = headless->clock;
    (void)start;
    tick();
    EXPECT_FALSE(rt().ended());
    EXPECT_GT(framesSeen, 20);
    EXPECT_GT(headless->clock - started, 3000.0) << "the clip plays at its own pace";
    EXPECT_TRUE(window<MainMenu>().Visible);
}

TEST_F(StartTest, AMissingClipEndsTheProgramWithError999BeforeTheMenu) {
    rt().appPath = "/nonexistent folder";
    window<Start>();
    tick();
    EXPECT_TRUE(rt().ended());
    EXPECT_FALSE(rt().isLoaded<MainMenu>());
    ASSERT_EQ(rt().messages().size(), 1u);
    EXPECT_NE(rt().messages()[0].text.find("'999'"), std::string::npos);
    EXPECT_EQ(rt().messages()[0].title, "Torvask");
}

// One word of the clip's stream header changed makes its frames due hours
// apart: the intro must not freeze but end the program with the layer's text.
TEST_F(StartTest, AnIntroWhoseTimeScaleIsDamagedEndsWith999InsteadOfHanging) {
    const std::filesystem::path folder = std::filesystem::path(TORVASK_TEST_OUTPUT_DIR) / "damaged intro";
    std::filesystem::create_directories(folder);
    std::ifstream in(std::string(TORVASK_GAME_DIR) + "/IntroGame.avi", std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    const std::size_t scale = bytes.find("strh") + 8 + 20;  // the stream header's time scale
    ASSERT_LT(scale + 4, bytes.size());
    bytes.replace(scale, 4, std::string("\xA0\x86\x01\x00", 4));  // 100000: a frame every 5000 s
    std::ofstream(folder / "IntroGame.avi", std::ios::binary) << bytes;

    rt().appPath = folder.string();
    window<Start>();
    const double started = headless->clock;
    tick();
    EXPECT_TRUE(rt().ended());
    EXPECT_LT(headless->clock - started, 11000.0);
    EXPECT_FALSE(rt().isLoaded<MainMenu>());
    char damaged[256];
    ASSERT_TRUE(mciGetErrorStringA(mci::DamagedClip, damaged, sizeof damaged));
    ASSERT_EQ(rt().messages().size(), 1u);
    EXPECT_EQ(rt().messages()[0].text, std::string("Run-time error '999':\n\n") + damaged);
}

// Times the play command of the real multimedia layer on the headless clock.
struct TimedPlay {
    static inline HeadlessBackend* backend = nullptr;
    static inline double took = -1;
    static std::uint32_t send(const char* command, char* answer, std::uint32_t length, std::uintptr_t callback) {
        const double before = backend->clock;
        const std::uint32_t rc = mciSendStringA(command, answer, length, callback);
        if (std::string(command) == "Play AVIFile wait") took = backend->clock - before;
        return rc;
    }
};

// A clip whose recorder dropped frames (empty chunks in their slots) plays
// for the length its header gives, and the menu follows.
TEST_F(StartTest, AnIntroWithDroppedFramesPlaysItsStatedLengthThenTheMenuOpens) {
    const std::filesystem::path folder = std::filesystem::path(TORVASK_TEST_OUTPUT_DIR) / "intro with dropped frames";
    std::filesystem::create_directories(folder);
    // Four slots at 16 a second, the second and the fourth empty: 250 ms,
    // sixteen whole steps of the headless clock.
    ASSERT_TRUE(writeAviClip((folder / "IntroGame.avi").string(), 32, 32, 16, 4, [](int i) -> std::optional<Image> {
        if (i % 2) return std::nullopt;
        return Image(32, 32, 0xFF000000u | rgb(60 * i, 90, 200));
    }));
    TimedPlay::backend = headless;
    Start::multimedia = {TimedPlay::send, mciGetErrorStringA, GetShortPathNameA};

    rt().appPath = folder.string();
    window<Start>();
    tick();
    EXPECT_TRUE(rt().messages().empty()) << rt().messages().front().text;
    EXPECT_FALSE(rt().ended());
    EXPECT_DOUBLE_EQ(TimedPlay::took, 250.0);
    ASSERT_TRUE(rt().isLoaded<MainMenu>());
    EXPECT_TRUE(window<MainMenu>().Visible);
}

// Closing the game while the intro plays ends the run at once; a later run in
// the same process plays its intro as if none had come before.
TEST(IntroRuns, ClosingTheGameDuringTheIntroLeavesNothingForTheNextRun) {
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        auto backend = std::make_unique<HeadlessBackend>();
        if (run == 0)
            backend->device = [](double nowMs, std::vector<InputEvent>& out) {
                if (nowMs >= 1000) out.push_back({InputEvent::Quit});
            };
        Runtime runtime(std::move(backend));
        runtime.appPath = TORVASK_GAME_DIR;
        runtime.dispatch(nullptr, [] { window<Start>(); });
        runtime.advance(2);
        EXPECT_TRUE(runtime.messages().empty()) << runtime.messages().front().text;
        EXPECT_EQ(runtime.ended(), run == 0);
        EXPECT_EQ(runtime.exitCode(), 0);
        EXPECT_EQ(runtime.isLoaded<MainMenu>(), run == 1);
    }
}

}  // namespace
