/*
 * Adapts the runtime to the movie layer. Frames are stored in the movie field of the picture box
 * that has the handle, and waits go to the runtime's modal wait. windowExists accepts any control,
 * but frames sent to a control that is not a picture box are dropped.
 */
#include "platform/movie_host.h"

#include "platform/runtime.h"

namespace forms {

namespace {

class RuntimeMovieHost : public MovieHost {
public:
    explicit RuntimeMovieHost(Runtime& runtime) : runtime_(runtime) {}

    bool windowExists(std::uintptr_t hwnd) override { return runtime_.findByHandle(hwnd) != nullptr; }

    void showMovieFrame(std::uintptr_t hwnd, int x, int y, int w, int h, const Picture& frame) override {
        if (PictureBox* box = pictureBox(hwnd)) {
            box->movie = {frame, x, y, w, h};
        }
    }

    void clearMovieFrame(std::uintptr_t hwnd) override {
        if (PictureBox* box = pictureBox(hwnd)) {
            // Resetting to an empty movie removes the last frame shown.
            box->movie = {};
        }
    }

    double nowMs() override { return runtime_.backend().nowMs(); }
    void waitUntil(double ms) override { runtime_.modalWaitUntil(ms); }

private:
    PictureBox* pictureBox(std::uintptr_t hwnd) {
        Control* control = runtime_.findByHandle(hwnd);
        return control && control->kind() == ControlKind::PictureBox ? static_cast<PictureBox*>(control) : nullptr;
    }
    Runtime& runtime_;
};

}  // namespace

std::unique_ptr<MovieHost> makeMovieHost(Runtime& runtime) { return std::make_unique<RuntimeMovieHost>(runtime); }

}  // namespace forms
