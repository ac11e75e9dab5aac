#pragma once
// The multimedia command strings and the short-path call, as the start-up
// window uses them to play the intro clip inside its picture box:
//
//   "Open <file> type AVIVideo alias <name> parent <hwnd> style <number>"
//   "put <name> window at <x> <y> <w> <h>"
//   "Play <name> wait"
//   "Close <name>"
//
// Keywords are case-insensitive, so are clip names; tokens are separated by
// blanks and cannot be quoted, which is why the file goes through
// GetShortPathNameA first. Clips are decoded with FFmpeg and their frames
// handed to the MovieHost, which shows them in the parent window.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/image.h"

namespace forms {

struct OpenClip;

class MovieHost {
public:
    virtual ~MovieHost() = default;
    // True when a window with this handle exists (a picture box's window handle).
    virtual bool windowExists(std::uintptr_t hwnd) = 0;
    // Shows one frame in that window's inner area at x, y, w x h pixels (relative to the
    // inner area), until the next frame or clearMovieFrame. A clip plays through one
    // frame buffer drawn in place: each frame is a new picture of the same pixels.
    virtual void showMovieFrame(std::uintptr_t hwnd, int x, int y, int w, int h, const Picture& frame) = 0;
    virtual void clearMovieFrame(std::uintptr_t hwnd) = 0;
    // The runtime's clock in ms, and its modal wait: keeps other timers ticking and the
    // screen painted until the clock reaches `ms` (headless: the clock just jumps there).
    virtual double nowMs() = 0;
    virtual void waitUntil(double ms) = 0;

    // The clips opened in this host's windows, by lower-case name. They are
    // the host's: whatever way its runtime ends, they close with it, and a
    // later runtime starts with none.
    std::map<std::string, std::shared_ptr<OpenClip>> openClips;
};

// The host that open, play and close talk to; null (the start) means no window exists.
void setMovieHost(MovieHost* host);

// The codes mciSendStringA returns; mciGetErrorStringA has a Russian text for each.
namespace mci {
constexpr std::uint32_t Ok = 0;
constexpr std::uint32_t UnknownCommand = 301;    // not open, put, play or close
constexpr std::uint32_t MissingParameter = 302;  // a word or number the command needs is absent
constexpr std::uint32_t BadParameter = 303;      // an unknown word, or a number that is not one or out of range
constexpr std::uint32_t UnknownAlias = 304;      // no open clip has that name
constexpr std::uint32_t AliasInUse = 305;        // open with a name another clip already has
constexpr std::uint32_t NoParentWindow = 306;    // the parent window does not exist (or no longer)
constexpr std::uint32_t UnknownDeviceType = 307; // a type other than AVIVideo
constexpr std::uint32_t FileNotFound = 308;      // missing, not a regular file, not readable, or none named
                                                 // ("Open  type ..." after a failed short-path call)
constexpr std::uint32_t NotAvi = 309;            // the file is not an AVI container
constexpr std::uint32_t NoVideoStream = 310;     // an AVI without a video stream
constexpr std::uint32_t UnsupportedCodec = 311;  // the video stream's codec cannot be decoded
constexpr std::uint32_t DamagedClip = 312;       // a frame fails to decode, or the clip ends early
constexpr std::uint32_t ClipBusy = 313;          // play while the same clip is already playing
constexpr std::uint32_t NoVideoLibrary = 314;    // FFmpeg's libraries cannot be loaded
}  // namespace mci

// Runs one command. The return buffer, when given, receives the empty text
// (none of these commands answers with text); the callback window is not used.
// "play" always runs to the clip's end before it returns, with "wait" or
// without; a play of a clip that has already reached its end returns at once.
// A clip closed while it plays (by a timer during the wait) stops at once.
std::uint32_t mciSendStringA(const char* command, char* returnString, std::uint32_t returnLength,
                             std::uintptr_t callbackWindow);

// Writes the text of an error code, NUL-terminated and cut to fit the buffer
// (never inside a character); false for a code that has no text.
bool mciGetErrorStringA(std::uint32_t error, char* buffer, std::uint32_t length);

// For an existing file or folder: "/proc/self/fd/N", a descriptor opened
// read-only and kept for the run (one per path, reopened when the path has
// come to name another file), so the result has neither blanks nor quotes
// and fits a command string. Returns the length written without the NUL;
// when the buffer is too small, the length it needs with the NUL, and
// writes nothing; for a missing path, 0.
std::uint32_t GetShortPathNameA(const char* longPath, char* shortPath, std::uint32_t length);

}  // namespace forms
