#pragma once
// The start-up window: saves the desktop's size, switches the display to the
// game's mode, plays the intro movie in its picture box, then opens the menu.
#include <cstdint>
#include <string>

#include "platform/form.h"
#include "platform/runtime.h"

namespace torvask {

// The multimedia calls the intro uses; tests put recorders in their place.
struct MultimediaApi {
    std::uint32_t (*sendString)(const char* command, char* returnString, std::uint32_t returnLength,
                                std::uintptr_t callbackWindow);
    bool (*getErrorString)(std::uint32_t error, char* buffer, std::uint32_t length);
    std::uint32_t (*getShortPathName)(const char* longPath, char* shortPath, std::uint32_t length);
};

class Start : public forms::Form {
public:
    Start();
    void Form_Load() override;
    void Timer1_Timer();
    // Plays a clip inside the picture box and returns when it has ended;
    // fileName becomes its short form. Any failure raises error 999 with the
    // multimedia layer's text.
    void PlayAVIPictureBox(std::string& fileName, forms::PictureBox& window);

    forms::Timer Timer1;
    forms::PictureBox Picture1;
    forms::Label Label3;
    forms::Label Label2;
    forms::Label Label1;

    // Ticks of Timer1 this run; the clip plays on the first.
    static forms::RunValue<int> IntroTick;
    static MultimediaApi multimedia;
};

}  // namespace torvask
