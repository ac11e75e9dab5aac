#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "assets/intro_movie.h"
#include "platform/ffmpeg_ptr.h"
#include "platform/mci.h"

namespace fs = std::filesystem;
using namespace forms;

namespace {

constexpr std::uintptr_t kPictureBox = 4242;

// Stands in for the forms runtime: one picture box, a clock that a wait
// simply moves, and a record of every frame shown.
struct FakeHost : MovieHost {
    struct Shown {
        double at;
        std::uintptr_t hwnd;
        int x, y, w, h;
        Picture frame;          // a copy of its pixels as they were shown
        const Image* buffer;    // where the layer keeps them
    };
    std::set<std::uintptr_t> windows{kPictureBox};
    double clock = 1000;
    std::vector<Shown> shown;
    std::vector<std::uintptr_t> cleared;
    std::function<void()> duringWait;  // what another timer does while the clip plays

    bool windowExists(std::uintptr_t hwnd) override { return windows.count(hwnd) > 0; }
    void showMovieFrame(std::uintptr_t hwnd, int x, int y, int w, int h, const Picture& frame) override {
        // The layer draws each frame into the same buffer: kept, it is copied.
        shown.push_back({clock, hwnd, x, y, w, h, Picture(Image(frame.image())), frame.get()});
    }
    void clearMovieFrame(std::uintptr_t hwnd) override { cleared.push_back(hwnd); }
    double nowMs() override { return clock; }
    void waitUntil(double ms) override {
        if (duringWait) duringWait();
        clock = std::max(clock, ms);
    }
};

// The five colours of the test clip, one solid frame each.
const std::vector<Color> kFrameColours = {rgb(220, 30, 30), rgb(30, 220, 30), rgb(30, 30, 220), rgb(240, 240, 240),
                                          rgb(10, 10, 10)};

std::string shortPath(const fs::path& path) {
    char buffer[260];
    std::uint32_t n = GetShortPathNameA(path.c_str(), buffer, sizeof buffer);
    return std::string(buffer, std::min<std::uint32_t>(n, sizeof buffer));
}

std::string openCommand(const std::string& file, std::uintptr_t parent = kPictureBox) {
    return "Open " + file + " type AVIVideo alias AVIFile parent " + std::to_string(parent) + " style 1073741824";
}

std::uint32_t send(const std::string& command) { return mciSendStringA(command.c_str(), nullptr, 0, 0); }

std::vector<char> bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeBytes(const fs::path& path, const std::vector<char>& bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

// An AVI with one silent audio stream and no video.
void writeAudioOnlyAvi(const fs::path& path) {
    const auto library = holdFfmpeg();  // what the packet is freed through
    ASSERT_TRUE(library);
    AVFormatContext* format = nullptr;
    ASSERT_GE(avformat_alloc_output_context2(&format, nullptr, "avi", path.c_str()), 0);
    AVStream* stream = avformat_new_stream(format, nullptr);
    stream->codecpar->codec_type = AVMEDIA_TYPE_AUDIO;
    stream->codecpar->codec_id = AV_CODEC_ID_PCM_S16LE;
    stream->codecpar->sample_rate = 8000;
    stream->codecpar->ch_layout = AV_CHANNEL_LAYOUT_MONO;
    stream->codecpar->bits_per_coded_sample = 16;
    stream->codecpar->block_align = 2;
    ASSERT_GE(avio_open(&format->pb, path.c_str(), AVIO_FLAG_WRITE), 0);
    ASSERT_GE(avformat_write_header(format, nullptr), 0);
    PacketPtr packet(av_packet_alloc());
    for (int i = 0; i < 4; ++i) {
        ASSERT_GE(av_new_packet(packet.get(), 1600), 0);
        std::memset(packet->data, 0, 1600);
        packet->pts = packet->dts = i * 800;
        packet->duration = 800;
        packet->stream_index = 0;
        ASSERT_GE(av_interleaved_write_frame(format, packet.get()), 0);
    }
    av_write_trailer(format);
    avio_closep(&format->pb);
    avformat_free_context(format);
}

class Mci : public ::testing::Test {
protected:
    void SetUp() override {
        // Blanks and command words in the folder's name, as a player's folder may have.
        dir_ = fs::temp_directory_path() /
               ("torvask mci " + std::to_string(::getpid()) + " " +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + " alias AVIFile type");
        fs::create_directories(dir_);
        setMovieHost(&host_);
    }
    void TearDown() override {
        for (const char* alias : {"AVIFile", "Second"}) send(std::string("close ") + alias);
        setMovieHost(nullptr);
        fs::remove_all(dir_);
    }

    // Five frames at 10 a second, 32 x 32: noise on the upper half, so that
    // each frame has data worth damaging, and one solid colour on the lower.
    fs::path writeTestClip(const std::string& name = "clip.avi") {
        fs::path path = dir_ / name;
        EXPECT_TRUE(writeAviClip(path, 32, 32, 10, int(kFrameColours.size()), [](int i) {
            Image image(32, 32, 0xFF000000u | kFrameColours[std::size_t(i)]);
            std::uint32_t noise = std::uint32_t(i + 1);
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 32; ++x) image.set(x, y, 0xFF000000u | ((noise = noise * 1664525u + 1013904223u) >> 8));
            return image;
        }));
        return path;
    }

    // The start-up window's sequence; the first failing code, closing the clip if it was open.
    std::uint32_t playAsTheGameDoes(const fs::path& path) {
        std::uint32_t rc = send(openCommand(shortPath(path)));
        if (rc) return rc;
        for (const char* command : {"put AVIFile window at 0 0 721 593", "Play AVIFile wait", "Close AVIFile"})
            if ((rc = send(command))) {
                send("Close AVIFile");
                return rc;
            }
        return 0;
    }

    fs::path dir_;
    FakeHost host_;
};

// The colour channel distance between a shown pixel and what was painted.
int colourDistance(std::uint32_t shown, Color painted) {
    int d = 0;
    for (int shift : {0, 8, 16}) d = std::max(d, std::abs(int(shown >> shift & 0xFF) - int(painted >> shift & 0xFF)));
    return d;
}

TEST_F(Mci, PlaysEveryFrameAtItsTimeInThePutRectangleAndReturnsAtTheEnd) {
    fs::path clip = writeTestClip();
    ASSERT_EQ(send(openCommand(shortPath(clip))), mci::Ok);
    EXPECT_TRUE(host_.shown.empty());
    ASSERT_EQ(send("put AVIFile window at 0 0 720.5 593"), mci::Ok);
    const double start = host_.clock;
    ASSERT_EQ(send("Play AVIFile wait"), mci::Ok);

    ASSERT_EQ(host_.shown.size(), kFrameColours.size());
    for (std::size_t i = 0; i < host_.shown.size(); ++i) {
        const FakeHost::Shown& s = host_.shown[i];
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(s.at, start + 100.0 * double(i));
        EXPECT_EQ(s.hwnd, kPictureBox);
        EXPECT_EQ(std::vector<int>({s.x, s.y, s.w, s.h}), std::vector<int>({0, 0, 721, 593}));
        ASSERT_EQ(s.frame.width(), 721);
        ASSERT_EQ(s.frame.height(), 593);
        std::uint32_t lower = s.frame.image().at(360, 444);
        EXPECT_EQ(lower >> 24, 0xFFu);
        EXPECT_LE(colourDistance(lower, kFrameColours[i]), 24);
    }
    EXPECT_EQ(host_.shown.front().buffer, host_.shown.back().buffer) << "one frame buffer, drawn in place";
    EXPECT_DOUBLE_EQ(host_.clock, start + 500.0);  // the last frame's time is over too
    EXPECT_TRUE(host_.cleared.empty());             // the last frame stays until the close

    EXPECT_EQ(send("Play AVIFile wait"), mci::Ok);  // at its end: nothing more to show
    EXPECT_EQ(host_.shown.size(), kFrameColours.size());
    ASSERT_EQ(send("Close AVIFile"), mci::Ok);
    EXPECT_EQ(host_.cleared, std::vector<std::uintptr_t>{kPictureBox});
    EXPECT_EQ(send("Play AVIFile wait"), mci::UnknownAlias);
}

// The game plays one clip, the intro: FFmpeg and the libraries it draws in
// are loaded while a clip is open and closed with the last one, and a clip
// opened after that loads them again.
TEST_F(Mci, TheVideoLibrariesAreLoadedOnlyWhileAClipIsOpen) {
    fs::path clip = writeTestClip();
    EXPECT_EQ(ffmpeg(), nullptr);
    for (const char* alias : {"AVIFile", "Second"}) {
        ASSERT_EQ(send("open " + shortPath(clip) + " parent 4242 alias " + alias), mci::Ok);
        EXPECT_NE(ffmpeg(), nullptr);
    }
    ASSERT_EQ(send("Close AVIFile"), mci::Ok);
    EXPECT_NE(ffmpeg(), nullptr) << "another clip is still open";
    ASSERT_EQ(send("Close Second"), mci::Ok);
    EXPECT_EQ(ffmpeg(), nullptr);

    ASSERT_EQ(send(openCommand(shortPath(clip))), mci::Ok);
    ASSERT_EQ(send("Play AVIFile wait"), mci::Ok);
    EXPECT_EQ(host_.shown.size(), kFrameColours.size());
    ASSERT_EQ(send("Close AVIFile"), mci::Ok);
    EXPECT_EQ(ffmpeg(), nullptr);
}

TEST_F(Mci, WithoutPutFramesKeepTheClipsOwnSizeAtTheCorner) {
    fs::path clip = writeTestClip();
    ASSERT_EQ(send("open " + shortPath(clip) + " parent 4242 alias AVIFile"), mci::Ok);
    ASSERT_EQ(send("play avifile"), mci::Ok);
    ASSERT_FALSE(host_.shown.empty());
    const FakeHost::Shown& s = host_.shown.front();
    EXPECT_EQ(std::vector<int>({s.x, s.y, s.w, s.h, s.frame.width(), s.frame.height()}),
              std::vector<int>({0, 0, 32, 32, 32, 32}));
}

TEST_F(Mci, CommandsAnswerWithTheirCodes) {
    const std::string clip = shortPath(writeTestClip());
    ASSERT_EQ(send(openCommand(clip)), mci::Ok);
    const struct {
        std::string command;
        std::uint32_t code;
    } cases[] = {
        {"", mci::UnknownCommand},
        {"   ", mci::UnknownCommand},
        {"stop AVIFile", mci::UnknownCommand},
        {"open", mci::MissingParameter},
        {"open " + clip + " type AVIVideo alias Second", mci::MissingParameter},
        {"open " + clip + " alias Second parent", mci::MissingParameter},
        {"open " + clip + " type WaveAudio alias Second parent 4242", mci::UnknownDeviceType},
        {"open " + clip + " alias Second parent 42x", mci::BadParameter},
        {"open " + clip + " alias Second parent 4242 style -1", mci::BadParameter},
        {"open " + clip + " alias Second parent 4242 shareable", mci::BadParameter},
        {"open " + clip + " alias aviFILE parent 4242", mci::AliasInUse},
        {"open " + clip + " alias Second parent 999", mci::NoParentWindow},
        {"open /no/such/folder/IntroGame.avi alias Second parent 4242", mci::FileNotFound},
        {"put AVIFile", mci::MissingParameter},
        {"put AVIFile window at 0 0 721", mci::MissingParameter},
        {"put AVIFile window at 0 0 721 593 9", mci::BadParameter},
        {"put AVIFile frame at 0 0 721 593", mci::BadParameter},
        {"put AVIFile window at 0 0 abc 593", mci::BadParameter},
        {"put AVIFile window at 0 0 0 593", mci::BadParameter},
        {"put AVIFile window at 0 0 -5 593", mci::BadParameter},
        {"put AVIFile window at 0 0 1e9 593", mci::BadParameter},
        {"put AVIFile window at 0 0 nan 593", mci::BadParameter},
        {"put Second window at 0 0 721 593", mci::UnknownAlias},
        {"play Second wait", mci::UnknownAlias},
        {"play", mci::MissingParameter},
        {"play AVIFile slowly", mci::BadParameter},
        {"close", mci::MissingParameter},
        {"close Second", mci::UnknownAlias},
        {"close AVIFile now", mci::BadParameter},
        {"PUT avifile WINDOW AT -3 7 720.5 593", mci::Ok},
        {"open " + clip + " parent 4242 style 1073741824 alias Second type avivideo", mci::Ok},
        {"close second", mci::Ok},
    };
    for (const auto& c : cases) EXPECT_EQ(send(c.command), c.code) << '"' << c.command << '"';
    EXPECT_TRUE(host_.shown.empty());
}

TEST_F(Mci, TheReturnBufferGetsTheEmptyText) {
    char answer[8] = "garbage";
    EXPECT_EQ(mciSendStringA("close AVIFile", answer, sizeof answer, 0), mci::UnknownAlias);
    EXPECT_STREQ(answer, "");
}

TEST_F(Mci, BrokenFilesEndWithAnErrorCode) {
    fs::path good = writeTestClip();
    const std::vector<char> bytes = bytesOf(good);
    // The frames lie between the "movi" mark and the index at the end.
    const std::string marker = "movi";
    const std::size_t frames = std::size_t(std::search(bytes.begin(), bytes.end(), marker.begin(), marker.end()) - bytes.begin());
    ASSERT_LT(frames + 2000, bytes.size());
    const std::size_t framesSize = bytes.size() - frames;
    const fs::path truncated = dir_ / "truncated.avi", cutBetweenFrames = dir_ / "two frames.avi", header = dir_ / "header only.avi",
                   corrupt = dir_ / "corrupt.avi", empty = dir_ / "empty.avi", text = dir_ / "notes.avi",
                   audio = dir_ / "audio.avi", folder = dir_ / "folder.avi";
    writeBytes(truncated, {bytes.begin(), bytes.begin() + std::ptrdiff_t(frames + framesSize / 2)});
    // Cut just before the third frame's chunk: what is left reads cleanly.
    auto chunk = bytes.begin() + std::ptrdiff_t(frames);
    const std::string frameChunk = "00dc";
    for (int i = 0; i < 3; ++i) chunk = std::search(chunk + 1, bytes.end(), frameChunk.begin(), frameChunk.end());
    writeBytes(cutBetweenFrames, {bytes.begin(), chunk});
    writeBytes(header, {bytes.begin(), bytes.begin() + 100});
    std::vector<char> scrambled = bytes;
    for (std::size_t i = frames + framesSize / 3; i < frames + framesSize * 2 / 3; ++i) scrambled[i] = char(i * 131 + 7);
    writeBytes(corrupt, scrambled);
    writeBytes(empty, {});
    std::ofstream(text) << "RIFF? no, just a note about the intro\n";
    writeAudioOnlyAvi(audio);
    fs::create_directories(folder);

    const struct {
        fs::path path;
        std::uint32_t code;
    } cases[] = {
        {dir_ / "missing.avi", mci::FileNotFound}, {folder, mci::FileNotFound},       {empty, mci::NotAvi},
        {text, mci::NotAvi},                       {header, mci::NotAvi},             {audio, mci::NoVideoStream},
        {truncated, mci::DamagedClip},             {cutBetweenFrames, mci::DamagedClip}, {corrupt, mci::DamagedClip},
    };
    for (const auto& c : cases) {
        host_.shown.clear();
        EXPECT_EQ(playAsTheGameDoes(c.path), c.code) << c.path.filename();
        EXPECT_LT(host_.shown.size(), kFrameColours.size()) << c.path.filename();
    }
    EXPECT_EQ(playAsTheGameDoes(good), mci::Ok);  // nothing of the failures stays behind
}

// A recorder writes an empty chunk where it dropped a frame, and the header
// counts it: the picture before holds for the empty slot's time, and the
// clip ends at the length its header gives, empty slots at its end included.
TEST_F(Mci, EmptyFrameSlotsHoldThePictureBeforeThemAndTheClipPlaysToItsStatedEnd) {
    // Four slots at 10 a second: a picture, a dropped frame, a picture, a dropped frame.
    const fs::path clip = dir_ / "dropped frames.avi";
    ASSERT_TRUE(writeAviClip(clip.string(), 32, 32, 10, 4, [](int i) -> std::optional<Image> {
        if (i % 2) return std::nullopt;
        return Image(32, 32, 0xFF000000u | kFrameColours[std::size_t(i)]);
    }));
    const double start = host_.clock;
    EXPECT_EQ(playAsTheGameDoes(clip), mci::Ok);
    ASSERT_EQ(host_.shown.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(host_.shown[i].at, start + 200.0 * double(i));
        EXPECT_LE(colourDistance(host_.shown[i].frame.image().at(360, 300), kFrameColours[2 * i]), 24);
    }
    EXPECT_DOUBLE_EQ(host_.clock - start, 400.0);
}

// One word of the stream header changed: the frames fall due hours or years
// apart, or long after the length the header gives. The play must neither
// wait for them nor show them.
TEST_F(Mci, AClipWhoseFrameTimesAreImplausibleIsDamagedAndNotWaitedFor) {
    // Three seconds: 30 frames at 10 a second.
    const fs::path good = dir_ / "three seconds.avi";
    ASSERT_TRUE(writeAviClip(good.string(), 16, 16, 10, 30, [](int i) { return Image(16, 16, 0xFF000000u | rgb(i * 8, 0, 0)); }));
    const std::vector<char> bytes = bytesOf(good);
    const std::string strh = "strh";
    const auto header = std::search(bytes.begin(), bytes.end(), strh.begin(), strh.end());
    ASSERT_NE(header, bytes.end());
    const std::size_t fields = std::size_t(header - bytes.begin()) + 8;
    // Offsets in the stream header: the time scale (the rate is 10) and the length in frames.
    constexpr std::size_t kScale = 20, kLength = 32;
    const struct {
        const char* name;
        std::size_t field;
        std::uint32_t value;
    } cases[] = {
        {"a frame every 10000 s", kScale, 100000},
        {"a frame every 13 years", kScale, 0xFFFFFFFFu},
        {"a frame every 11 s", kScale, 110},
        {"one frame long", kLength, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<char> damaged = bytes;
        for (int i = 0; i < 4; ++i) damaged[fields + c.field + std::size_t(i)] = char(c.value >> (8 * i) & 0xFF);
        const fs::path path = dir_ / (std::string(c.name) + ".avi");
        writeBytes(path, damaged);
        host_.shown.clear();
        const double start = host_.clock;
        EXPECT_EQ(playAsTheGameDoes(path), mci::DamagedClip);
        EXPECT_LT(host_.shown.size(), 30u);
        EXPECT_LE(host_.clock - start, 11000.0) << "waited for a frame that was never due";
    }
    // At a tenth of its speed the clip is slow, not damaged: 3 s of frames become 30.
    std::vector<char> slow = bytes;
    slow[fields + kScale] = 10;
    writeBytes(dir_ / "slow.avi", slow);
    host_.shown.clear();
    const double start = host_.clock;
    EXPECT_EQ(playAsTheGameDoes(dir_ / "slow.avi"), mci::Ok);
    EXPECT_EQ(host_.shown.size(), 30u);
    EXPECT_DOUBLE_EQ(host_.clock - start, 30000.0);
}

// The header says 8 x 8 (or 16384 wide) while the frames inside are 16 x 16:
// frames of another size than the clip's own are damage. A few bytes of
// frame data may otherwise unpack into frames of hundreds of megabytes.
TEST_F(Mci, FramesOfAnotherSizeThanTheHeaderGivesAreDamage) {
    const std::vector<char> bytes = bytesOf(writeTestClip());
    const std::string strf = "strf";
    const auto format = std::search(bytes.begin(), bytes.end(), strf.begin(), strf.end());
    ASSERT_NE(format, bytes.end());
    // The stream format's picture header: its width, then its height.
    const std::size_t width = std::size_t(format - bytes.begin()) + 8 + 4, height = width + 4;
    const struct {
        const char* name;
        std::uint32_t w, h;
    } cases[] = {{"eight square", 8, 8}, {"wider than any screen", 16385, 16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<char> damaged = bytes;
        for (int i = 0; i < 4; ++i) {
            damaged[width + std::size_t(i)] = char(c.w >> (8 * i) & 0xFF);
            damaged[height + std::size_t(i)] = char(c.h >> (8 * i) & 0xFF);
        }
        const fs::path path = dir_ / (std::string(c.name) + ".avi");
        writeBytes(path, damaged);
        host_.shown.clear();
        EXPECT_EQ(playAsTheGameDoes(path), mci::DamagedClip);
        EXPECT_TRUE(host_.shown.empty());
    }
}

TEST_F(Mci, AFailedOpenLeavesTheNameFree) {
    fs::path clip = writeTestClip();
    EXPECT_EQ(send(openCommand(shortPath(clip), 999)), mci::NoParentWindow);
    EXPECT_EQ(send("close AVIFile"), mci::UnknownAlias);
    EXPECT_EQ(send(openCommand(shortPath(clip))), mci::Ok);
}

TEST_F(Mci, ATimerThatClosesTheClipDuringThePlayWaitStopsIt) {
    fs::path clip = writeTestClip();
    ASSERT_EQ(send(openCommand(shortPath(clip))), mci::Ok);
    std::vector<std::uint32_t> nested;
    host_.duringWait = [&] {
        if (host_.shown.size() == 1) nested.push_back(send("play AVIFile wait"));
        if (host_.shown.size() == 2) nested.push_back(send("close AVIFile"));
    };
    EXPECT_EQ(send("Play AVIFile wait"), mci::Ok);
    EXPECT_EQ(nested, std::vector<std::uint32_t>({mci::ClipBusy, mci::Ok}));
    EXPECT_EQ(host_.shown.size(), 2u);
    EXPECT_EQ(host_.cleared, std::vector<std::uintptr_t>{kPictureBox});
}

TEST_F(Mci, APictureBoxThatGoesAwayDuringThePlayEndsIt) {
    fs::path clip = writeTestClip();
    ASSERT_EQ(send(openCommand(shortPath(clip))), mci::Ok);
    host_.duringWait = [&] {
        if (host_.shown.size() == 2) host_.windows.clear();
    };
    EXPECT_EQ(send("Play AVIFile wait"), mci::NoParentWindow);
    EXPECT_EQ(host_.shown.size(), 2u);
    EXPECT_EQ(send("Play AVIFile wait"), mci::NoParentWindow);
}

TEST_F(Mci, ShortPathOfAFolderWithBlanksPlays) {
    fs::path clip = writeTestClip("IntroGame alias Second \"parent\" 1.avi");
    std::string path = shortPath(clip);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.find_first_of(" \t\"'"), std::string::npos) << path;
    EXPECT_EQ(bytesOf(path), bytesOf(clip));
    EXPECT_EQ(playAsTheGameDoes(clip), mci::Ok);
    EXPECT_EQ(host_.shown.size(), kFrameColours.size());

    // A new file at the same path is the one the short path opens next time.
    writeBytes(clip, {'n', 'e', 'w'});
    EXPECT_EQ(bytesOf(shortPath(clip)), std::vector<char>({'n', 'e', 'w'}));
}

TEST_F(Mci, ShortPathBufferRules) {
    fs::path clip = writeTestClip();
    const std::string expected = shortPath(clip);
    const std::uint32_t n = std::uint32_t(expected.size());
    EXPECT_EQ(GetShortPathNameA(clip.c_str(), nullptr, 0), n + 1);

    std::vector<char> small(n, 'x');
    EXPECT_EQ(GetShortPathNameA(clip.c_str(), small.data(), n), n + 1);
    EXPECT_EQ(small, std::vector<char>(n, 'x'));  // nothing written

    std::vector<char> exact(n + 1, 'x');
    EXPECT_EQ(GetShortPathNameA(clip.c_str(), exact.data(), n + 1), n);
    EXPECT_STREQ(exact.data(), expected.c_str());

    char buffer[260] = "untouched";
    EXPECT_EQ(GetShortPathNameA((dir_ / "missing.avi").c_str(), buffer, sizeof buffer), 0u);
    EXPECT_EQ(GetShortPathNameA("", buffer, sizeof buffer), 0u);
    EXPECT_STREQ(buffer, "untouched");
}

TEST(MciErrorText, EveryCodeHasATextThatFitsTheGamesBuffer) {
    for (std::uint32_t code = 0; code < 1000; ++code) {
        char buffer[256];
        bool known = mciGetErrorStringA(code, buffer, sizeof buffer);
        bool expected = code == 0 || (code >= mci::UnknownCommand && code <= mci::NoVideoLibrary);
        ASSERT_EQ(known, expected) << code;
        if (!known) continue;
        std::size_t length = std::strlen(buffer);
        EXPECT_GT(length, 10u) << code;
        EXPECT_LT(length, 255u) << code;  // whole, not cut to fit
    }
    EXPECT_FALSE(mciGetErrorStringA(mci::DamagedClip, nullptr, 256));
}

TEST(MciErrorText, ACutTextEndsBeforeACharacterNotInsideOne) {
    char whole[256];
    ASSERT_TRUE(mciGetErrorStringA(mci::NotAvi, whole, sizeof whole));
    ASSERT_STREQ(whole, "Файл не является клипом AVI.");
    for (std::uint32_t length : {1u, 2u, 8u, 9u}) {
        char cut[16];
        std::memset(cut, 'x', sizeof cut);
        ASSERT_TRUE(mciGetErrorStringA(mci::NotAvi, cut, length));
        std::size_t n = std::strlen(cut);
        EXPECT_LT(n, length);
        EXPECT_EQ(std::string(cut), std::string(whole, n));
        EXPECT_NE(static_cast<unsigned char>(whole[n]) & 0xC0, 0x80) << length;  // the next byte starts a character
        EXPECT_GE(n + 2, std::size_t(length - 1));                               // and nothing more was cut
    }
}

TEST(IntroMovie, IsASixSecondClipThatTheDeviceOpensAndIsTheSameEveryTime) {
    const fs::path dir = fs::temp_directory_path() / ("torvask intro " + std::to_string(::getpid()));
    fs::create_directories(dir);
    ASSERT_TRUE(writeIntroMovie((dir / "IntroGame.avi").string()));
    ASSERT_TRUE(writeIntroMovie((dir / "again.avi").string()));
    EXPECT_EQ(bytesOf(dir / "IntroGame.avi"), bytesOf(dir / "again.avi"));

    FakeHost host;
    setMovieHost(&host);
    ASSERT_EQ(send(openCommand(shortPath(dir / "IntroGame.avi"))), mci::Ok);
    ASSERT_EQ(send("put AVIFile window at 0 0 160 120"), mci::Ok);  // small: the host keeps every frame
    ASSERT_EQ(send("Play AVIFile wait"), mci::Ok);
    EXPECT_EQ(send("Close AVIFile"), mci::Ok);
    setMovieHost(nullptr);
    fs::remove_all(dir);

    ASSERT_EQ(host.shown.size(), 120u);
    EXPECT_DOUBLE_EQ(host.shown[1].at - host.shown[0].at, 50.0);
    EXPECT_DOUBLE_EQ(host.clock - 1000.0, 6000.0);
    // Out of black into the dusk: the sky just above the hills glows red.
    const std::uint32_t first = host.shown.front().frame.image().at(10, 76);
    const std::uint32_t last = host.shown.back().frame.image().at(10, 76);
    EXPECT_LE(colourDistance(first, rgb(0, 0, 0)), 4);
    EXPECT_GT(last >> 16 & 0xFF, 100u);
    EXPECT_GT(last >> 16 & 0xFF, last & 0xFF);
}

}  // namespace
