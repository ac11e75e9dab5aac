#pragma once
// Runtime errors: a number and a text, as the game's error box shows them.
#include <functional>
#include <stdexcept>
#include <string>

namespace forms {

namespace err {
constexpr int TypeMismatch = 13;
constexpr int FileNotFound = 53;
constexpr int PathFileAccess = 75;
constexpr int InvalidPicture = 481;
}  // namespace err

class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int number, const std::string& text) : std::runtime_error(text), number_(number) {}
    int number() const { return number_; }
    std::string text() const { return what(); }

private:
    int number_;
};

// Thrown by End(): unwinds whatever handler is running, and the dispatcher
// that called it ends the program. Not an error.
struct ProgramEnd {
    int exitCode = 0;
};

// "On Error Resume Next" for a single statement: runs it and swallows a
// runtime error it raises. Returns false when the statement failed.
inline bool resumeNext(const std::function<void()>& statement) {
    try {
        statement();
        return true;
    } catch (const RuntimeError&) {
        return false;
    }
}

}  // namespace forms
