/*
 * Answers the display-settings calls from the runtime's list of modes and its current mode.
 * Enumeration copies one listed mode into a zeroed record. A change reads only the width and
 * height the field mask marks, takes the rest from the mode in use, and asks the runtime to
 * switch.
 */
#include "platform/display.h"

#include <cstring>

#include "platform/runtime.h"

namespace forms {

std::int32_t EnumDisplaySettingsA(const char* deviceName, std::int32_t modeIndex, DEVMODEA* record) {
    if (deviceName != nullptr || record == nullptr || modeIndex < 0) return 0;
    const auto& modes = Runtime::current().displayModes();
    if (std::size_t(modeIndex) >= modes.size()) return 0;
    const DisplayMode& mode = modes[std::size_t(modeIndex)];
    // Zeroing first leaves every field this call does not set, such as the form name and device
    // fields, at 0.
    std::memset(record, 0, sizeof *record);
    std::strncpy(record->dmDeviceName, "DISPLAY", sizeof record->dmDeviceName - 1);
    record->dmSize = sizeof(DEVMODEA);
    record->dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT | DM_DISPLAYFREQUENCY;
    record->dmBitsPerPel = std::uint32_t(mode.bitsPerPixel);
    record->dmPelsWidth = std::uint32_t(mode.width);
    record->dmPelsHeight = std::uint32_t(mode.height);
    record->dmDisplayFrequency = std::uint32_t(mode.frequency);
    return 1;
}

std::int32_t ChangeDisplaySettingsA(DEVMODEA* record, std::uint32_t flags) {
    Runtime& runtime = Runtime::current();
    // A null record returns to the desktop mode and always reports success.
    if (record == nullptr) {
        runtime.restoreDesktopMode();
        return DISP_CHANGE_SUCCESSFUL;
    }
    const DisplayMode& now = runtime.displayMode();
    int width = (record->dmFields & DM_PELSWIDTH) ? int(record->dmPelsWidth) : now.width;
    int height = (record->dmFields & DM_PELSHEIGHT) ? int(record->dmPelsHeight) : now.height;
    (void)flags;
    return runtime.changeDisplayMode(width, height) ? DISP_CHANGE_SUCCESSFUL : DISP_CHANGE_BADMODE;
}

}  // namespace forms
