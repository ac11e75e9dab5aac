#pragma once
// Display settings: enumerate the display's modes by index and change the
// mode by a record whose field mask says which fields count. Our display is
// the runtime's virtual screen, scaled onto the real one, so the player's
// desktop mode is never touched.
#include <cstdint>

namespace forms {

// The display-settings record, from the device name through the display
// frequency: 124 bytes.
struct DEVMODEA {
    char dmDeviceName[32];
    std::uint16_t dmSpecVersion;
    std::uint16_t dmDriverVersion;
    std::uint16_t dmSize;
    std::uint16_t dmDriverExtra;
    std::uint32_t dmFields;
    std::uint8_t dmDeviceFields[16];  // printer or position fields; the display leaves them alone
    std::int16_t dmColor;
    std::int16_t dmDuplex;
    std::int16_t dmYResolution;
    std::int16_t dmTTOption;
    std::int16_t dmCollate;
    char dmFormName[32];
    std::uint16_t dmLogPixels;
    std::uint32_t dmBitsPerPel;
    std::uint32_t dmPelsWidth;
    std::uint32_t dmPelsHeight;
    std::uint32_t dmDisplayFlags;
    std::uint32_t dmDisplayFrequency;
};
static_assert(sizeof(DEVMODEA) == 124, "the display-settings record is 124 bytes");

constexpr std::uint32_t DM_BITSPERPEL = 0x00040000;
constexpr std::uint32_t DM_PELSWIDTH = 0x00080000;
constexpr std::uint32_t DM_PELSHEIGHT = 0x00100000;
constexpr std::uint32_t DM_DISPLAYFREQUENCY = 0x00400000;

constexpr std::int32_t DISP_CHANGE_SUCCESSFUL = 0;
constexpr std::int32_t DISP_CHANGE_BADMODE = -2;

// Fills the record with mode number modeIndex of the display and returns
// non-zero; returns 0, leaving the record alone, past the last mode. Only the
// current display is known: a device name other than null gives 0.
std::int32_t EnumDisplaySettingsA(const char* deviceName, std::int32_t modeIndex, DEVMODEA* record);
// Switches the display to the width and height the field mask marks, keeping
// depth and refresh; flags 0 changes it at once without storing it as the
// default. A mode the display does not offer gives DISP_CHANGE_BADMODE.
std::int32_t ChangeDisplaySettingsA(DEVMODEA* record, std::uint32_t flags);

}  // namespace forms
