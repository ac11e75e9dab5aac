#include "state/display_mode.h"

#include <cstdint>

#include "platform/display.h"
#include "platform/errors.h"
#include "platform/numtext.h"
#include "platform/runtime.h"
#include "state/pic.h"

namespace torvask {

using namespace forms;

void SetDisplayMode(float width, float height) {
    DEVMODEA record{};
    // The record ends up holding the last mode the display reports; the
    // failing call past it leaves the record alone.
    for (std::int32_t index = 0; EnumDisplaySettingsA(nullptr, index, &record) != 0; ++index) {
    }
    record.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
    record.dmPelsWidth = std::uint32_t(roundHalfEven(width));
    record.dmPelsHeight = std::uint32_t(roundHalfEven(height));
    ChangeDisplaySettingsA(&record, 0);  // a refused mode is ignored
}

void SaveScreenMode() {
    // The desktop's size is taken once a run, before the first switch; a
    // later call keeps it, so the exit always restores what the player had.
    static RunValue<bool> saved;
    if (saved.get()) return;
    saved.get() = true;

    auto width = std::int16_t(std::int32_t(roundHalfEven(Screen::Width())) /
                              std::int32_t(roundHalfEven(Screen::TwipsPerPixelX())));
    auto height = std::int16_t(std::int32_t(roundHalfEven(Screen::Height())) /
                               std::int32_t(roundHalfEven(Screen::TwipsPerPixelY())));
    pic& record = window<pic>();
    record.ras1.Caption = "\r\n\r\n" + strWithBlank(width);
    record.ras2.Caption = str(wholePart(toDouble(strWithBlank(height))));
}

void SetGameScreenMode() { SetDisplayMode(1024, 768); }

void RestoreScreenMode() {
    resumeNext([] {
        pic& record = window<pic>();
        SetDisplayMode(toSingle(record.ras1.Caption), toSingle(record.ras2.Caption));
    });
}

void FormWindowHook(std::uintptr_t& hWnd, bool& flag) {}

void FormWindowHook(const Form& form) {
    std::uintptr_t handle = form.hWnd();
    bool flag = true;
    FormWindowHook(handle, flag);
}

}  // namespace torvask
