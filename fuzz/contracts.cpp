/*
 * Checks contracts of the picture loader and the movie commands against arbitrary bytes, each
 * check returning the empty text when every contract holds and otherwise a line naming the first
 * one broken. checkPicture puts the bytes in a memory file and loads them as a picture.
 * checkCommands runs each line of the bytes as a command, with $CLIP standing for a small clip.
 * checkClip opens the bytes as a clip and plays it into a 64 x 48 rectangle. The two movie checks
 * install a Host through HostScope before any command, so waits only move a fake clock and every
 * shown frame is tested.
 */
#include "fuzz/contracts.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string_view>

extern "C" {
#include <libavutil/log.h>
}

#include "assets/intro_movie.h"
#include "platform/errors.h"
#include "platform/image.h"
#include "platform/mci.h"

namespace fuzz {

namespace {

using namespace forms;

// A file in memory holding the bytes under test, reached as /proc/self/fd/N
// like any file on disk.
class MemoryFile {
public:
    // memfd_create gives -1 on failure, and write then returns the empty text; MFD_CLOEXEC keeps
    // the descriptor out of any program started by exec.
    explicit MemoryFile(const char* name) : fd_(memfd_create(name, MFD_CLOEXEC)) {}
    // Replaces what it holds; returns its path, or the empty text on failure.
    std::string write(const std::uint8_t* data, std::size_t size) {
        // Truncating first keeps a shorter input from ending in the tail of the one before it.
        if (fd_ < 0 || ftruncate(fd_, 0) != 0) return "";
        for (std::size_t done = 0; done < size;) {
            // pwrite may write less than asked, so the loop goes on from where it stopped; a
            // result of zero ends it as a failure, since it would never advance.
            ssize_t n = pwrite(fd_, data + done, size - done, off_t(done));
            if (n <= 0) return "";
            done += std::size_t(n);
        }
        return "/proc/self/fd/" + std::to_string(fd_);
    }

private:
    int fd_;
};

// The only window windowExists accepts, and the parent number checkClip's open command names.
constexpr std::uintptr_t kWindow = 4242;

// One picture box, a clock that a wait simply moves, and what went wrong
// with the frames shown in it.
struct Host : MovieHost {
    double clock = 0;
    int frames = 0;
    int expectW = 0, expectH = 0;  // the put rectangle's size, when known
    std::string broken;

    bool windowExists(std::uintptr_t hwnd) override { return hwnd == kWindow; }
    void showMovieFrame(std::uintptr_t hwnd, int x, int y, int w, int h, const Picture& frame) override {
        ++frames;
        if (hwnd != kWindow) broken = "a frame shown in another window";
        // A frame must already be scaled to its rectangle when it is handed over.
        if (frame.width() != w || frame.height() != h) broken = "a frame of another size than its rectangle";
        // expectW stays zero until checkClip sets it after its put, so frames shown before then
        // are not tested against a rectangle.
        if (expectW && (x != 0 || y != 0 || w != expectW || h != expectH)) broken = "a frame outside the put rectangle";
    }
    void clearMovieFrame(std::uintptr_t) override {}
    double nowMs() override { return clock; }
    // Taking the maximum means a wait for an earlier time never turns the clock back; the clock
    // ends as the total time the plays would have waited.
    void waitUntil(double ms) override { clock = std::max(clock, ms); }
};

// Installs the host for one check; its clips go with it.
struct HostScope {
    Host host;
    HostScope() {
        // Damaged clips are expected here, so the library's log output is silenced.
        av_log_set_level(AV_LOG_QUIET);  // damaged clips are the point, not news
        setMovieHost(&host);
    }
    // Uninstalling in the destructor keeps the player from holding a pointer to a Host that is
    // gone.
    ~HostScope() { setMovieHost(nullptr); }
};

bool hasText(std::uint32_t code) {
    char text[256];
    // Every code, success included, must map to a non-empty text.
    return mciGetErrorStringA(code, text, sizeof text) && text[0] != '\0';
}

bool oneOf(std::uint32_t code, std::initializer_list<std::uint32_t> codes) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// The short path of a clip of five 16 x 16 frames at 10 a second. The file is
// gone once its short path is made; the kept descriptor still reads it.
const std::string& smallClip() {
    // Made once per process; every later checkCommands call reuses the same path.
    static const std::string path = [] {
        const std::string file = (std::filesystem::temp_directory_path() /
                                  ("torvask-fuzz-clip-" + std::to_string(::getpid()) + ".avi"))
                                     .string();
        // Five frames at 10 a second make half a second of clip; each frame's red rises by 50,
        // from 0 to 200.
        writeAviClip(file, 16, 16, 10, 5, [](int i) { return Image(16, 16, 0xFF000000u | rgb(50 * i, 90, 0)); });
        char buffer[260];
        std::uint32_t n = GetShortPathNameA(file.c_str(), buffer, sizeof buffer);
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        // The length is capped at the buffer's size, so a reported length past it reads no
        // further.
        return std::string(buffer, std::min<std::size_t>(n, sizeof buffer));
    }();
    return path;
}

std::string replaceAll(std::string text, std::string_view what, const std::string& with) {
    // The search resumes after the inserted text, so a replacement that itself contains what is
    // never replaced again.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

}  // namespace

std::string checkPicture(const std::uint8_t* data, std::size_t size) {
    // One memory file for every call; each write replaces what it held.
    static MemoryFile file("picture");
    const std::string path = file.write(data, size);
    if (path.empty()) return "the bytes could not be put in a file";
    try {
        const Picture picture = LoadPicture(path);
        const auto w = std::uint64_t(picture.width()), h = std::uint64_t(picture.height());
        if (w < 1 || h < 1 || w > 16384 || h > 16384)
            return "a picture of " + std::to_string(w) + " x " + std::to_string(h);
        if (picture.image().pixels.size() != w * h) return "pixels that do not fill the picture";
        // A cap of 8192 x 4096, that is 33,554,432 pixels, whatever the two sides are.
        if (w * h > 8192 * 4096) return "more pixels than any picture may hold";
        // One bit a pixel, or a run of 255 pixels in two bytes, at the most.
        if (w * h > 128 * std::uint64_t(size)) return "more pixels than the file can hold";
        for (std::uint32_t p : picture.image().pixels)
            if (p >> 24 != 0xFF) return "a pixel that is not opaque";
        return "";
    } catch (const RuntimeError& e) {
        // The only accepted failure is the invalid-picture error naming exactly this path; any
        // other runtime error is reported with its number and text.
        if (e.number() == err::InvalidPicture && e.text() == "Invalid picture: '" + path + "'") return "";
        return "error " + std::to_string(e.number()) + ": " + e.text();
    } catch (const std::exception& e) {
        return std::string("an exception past the loader: ") + e.what();
    }
}

std::string checkCommands(const std::uint8_t* data, std::size_t size) {
    const std::string& clip = smallClip();
    HostScope scope;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Running while start equals the size means input without a final newline still runs its last
    // line, and empty input runs one empty command.
    for (std::size_t start = 0; start <= text.size();) {
        // When no newline is left, find gives npos and the minimum turns it into the text's end.
        std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string command = replaceAll(std::string(text.substr(start, end - start)), "$CLIP", clip);
        start = end + 1;
        // Filled beforehand, so the check below catches both a command that writes text and one
        // that leaves the buffer untouched.
        char answer[16] = "garbage";
        const double before = scope.host.clock;
        const std::uint32_t code = mciSendStringA(command.c_str(), answer, sizeof answer, 0);
        if (!hasText(code)) return "\"" + command + "\" answered " + std::to_string(code) + ", a code without a text";
        if (answer[0] != '\0') return "\"" + command + "\" wrote an answer";
        // The clip is half a second long.
        if (scope.host.clock - before > 1000) return "\"" + command + "\" waited " + std::to_string(scope.host.clock - before) + " ms";
        if (!scope.host.broken.empty()) return "\"" + command + "\": " + scope.host.broken;
    }
    return "";
}

std::string checkClip(const std::uint8_t* data, std::size_t size) {
    static MemoryFile file("clip");
    const std::string path = file.write(data, size);
    if (path.empty()) return "the bytes could not be put in a file";
    char shortPath[260];
    const std::uint32_t n = GetShortPathNameA(path.c_str(), shortPath, sizeof shortPath);
    if (n == 0 || n >= sizeof shortPath) return "no short path for the clip";

    HostScope scope;
    Host& host = scope.host;
    auto send = [](const std::string& command) { return mciSendStringA(command.c_str(), nullptr, 0, 0); };
    const std::uint32_t open =
        send("Open " + std::string(shortPath, n) + " type AVIVideo alias AVIFile parent 4242 style 1073741824");
    // A refused open passes only with one of the four codes that bad bytes can explain.
    if (open != mci::Ok)
        return oneOf(open, {mci::NotAvi, mci::NoVideoStream, mci::UnsupportedCodec, mci::DamagedClip})
                   ? ""
                   : "open answered " + std::to_string(open);
    if (std::uint32_t put = send("put AVIFile window at 0 0 64 48")) return "put answered " + std::to_string(put);
    // Set only after the put, so the rectangle is expected of the frames shown during the play.
    host.expectW = 64;
    host.expectH = 48;
    const std::uint32_t play = send("Play AVIFile wait");
    // A clip found damaged in mid-play may stop with DamagedClip.
    if (play != mci::Ok && play != mci::DamagedClip) return "play answered " + std::to_string(play);
    if (!host.broken.empty()) return host.broken;
    // At most 10 s of waiting per frame shown, plus one: with 3 frames shown, up to 40,000 ms
    // passes.
    if (host.clock > 10000.0 * (host.frames + 1))
        return "the play waited " + std::to_string(host.clock) + " ms for " + std::to_string(host.frames) + " frames";
    if (std::uint32_t close = send("Close AVIFile")) return "close answered " + std::to_string(close);
    if (!host.openClips.empty()) return "a clip left open after its close";
    return "";
}

}  // namespace fuzz
