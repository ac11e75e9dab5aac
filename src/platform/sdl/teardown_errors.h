#pragma once
// Xlib hears of a failed request only when it next reads from the server,
// and ends the process (status 1) on any error no handler takes. SDL's event
// wait wakes itself by sending an event to the game's window over a second
// connection of its own, and the server may take that request only after it
// took the window's destruction from the first connection: the error then
// surfaces as SDL closes its connections, after the game ended well. So from
// the window's teardown on, a BadWindow naming it is ignored; every other
// error goes to the handler that was in place.
//
// SDL puts back the handler it found when it started as it quits, before it
// closes its connections: this one is in place before SDL starts, and SDL's
// own goes on top of it for the run.
struct SDL_Window;

namespace forms {

class TeardownErrors {
public:
    TeardownErrors();
    // Puts back the handler it replaced.
    ~TeardownErrors();
    TeardownErrors(const TeardownErrors&) = delete;
    TeardownErrors& operator=(const TeardownErrors&) = delete;

    // The window is about to be destroyed: a BadWindow naming it is ignored
    // from now on (nothing for a window on another system than X).
    void tearingDown(SDL_Window* window);
    void tearingDown(unsigned long xWindow);

private:
    bool installed_ = false;
};

}  // namespace forms
