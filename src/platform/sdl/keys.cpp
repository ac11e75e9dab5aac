/*
 * Turns SDL scancodes into the toolkit's virtual-key codes. Letters, digits and function keys come
 * from arithmetic on runs of scancodes that SDL numbers in order. The keypad depends on Num Lock,
 * and every other key comes from a lookup table. A key with no code gives 0.
 */
#include "platform/sdl/keys.h"

namespace forms {

namespace {

// One table row: a scancode and its code. Both tables are searched in a straight line, first match
// wins.
struct KeyCode {
    SDL_Scancode scancode;
    int code;
};

// Left and right Shift, Ctrl and Alt share one code each, and so do Return and keypad Enter. Each
// scancode appears once, so the order of the rows does not matter.
constexpr KeyCode kKeys[] = {
    {SDL_SCANCODE_BACKSPACE, 8}, {SDL_SCANCODE_TAB, 9}, {SDL_SCANCODE_RETURN, 13}, {SDL_SCANCODE_KP_ENTER, 13},
    {SDL_SCANCODE_LSHIFT, 16}, {SDL_SCANCODE_RSHIFT, 16}, {SDL_SCANCODE_LCTRL, 17}, {SDL_SCANCODE_RCTRL, 17},
    {SDL_SCANCODE_LALT, 18}, {SDL_SCANCODE_RALT, 18}, {SDL_SCANCODE_PAUSE, 19}, {SDL_SCANCODE_CAPSLOCK, 20},
    {SDL_SCANCODE_ESCAPE, 27}, {SDL_SCANCODE_SPACE, 32}, {SDL_SCANCODE_PAGEUP, 33}, {SDL_SCANCODE_PAGEDOWN, 34},
    {SDL_SCANCODE_END, 35}, {SDL_SCANCODE_HOME, 36}, {SDL_SCANCODE_LEFT, 37}, {SDL_SCANCODE_UP, 38},
    {SDL_SCANCODE_RIGHT, 39}, {SDL_SCANCODE_DOWN, 40}, {SDL_SCANCODE_PRINTSCREEN, 44}, {SDL_SCANCODE_INSERT, 45},
    {SDL_SCANCODE_DELETE, 46}, {SDL_SCANCODE_LGUI, 91}, {SDL_SCANCODE_RGUI, 92}, {SDL_SCANCODE_APPLICATION, 93},
    {SDL_SCANCODE_KP_MULTIPLY, 106}, {SDL_SCANCODE_KP_PLUS, 107}, {SDL_SCANCODE_KP_MINUS, 109},
    {SDL_SCANCODE_KP_DIVIDE, 111}, {SDL_SCANCODE_NUMLOCKCLEAR, 144}, {SDL_SCANCODE_SCROLLLOCK, 145},
    {SDL_SCANCODE_SEMICOLON, 186}, {SDL_SCANCODE_EQUALS, 187}, {SDL_SCANCODE_COMMA, 188}, {SDL_SCANCODE_MINUS, 189},
    {SDL_SCANCODE_PERIOD, 190}, {SDL_SCANCODE_SLASH, 191}, {SDL_SCANCODE_GRAVE, 192},
    {SDL_SCANCODE_LEFTBRACKET, 219}, {SDL_SCANCODE_BACKSLASH, 220}, {SDL_SCANCODE_RIGHTBRACKET, 221},
    {SDL_SCANCODE_APOSTROPHE, 222}, {SDL_SCANCODE_NONUSBACKSLASH, 226},
};

// The keypad from 1 to 9, then 0 and the decimal point: with Num Lock the
// digits, without it the cursor keys printed on them.
constexpr KeyCode kKeypadWithoutNumLock[] = {
    {SDL_SCANCODE_KP_1, 35}, {SDL_SCANCODE_KP_2, 40}, {SDL_SCANCODE_KP_3, 34}, {SDL_SCANCODE_KP_4, 37},
    {SDL_SCANCODE_KP_5, 12}, {SDL_SCANCODE_KP_6, 39}, {SDL_SCANCODE_KP_7, 36}, {SDL_SCANCODE_KP_8, 38},
    {SDL_SCANCODE_KP_9, 33}, {SDL_SCANCODE_KP_0, 45}, {SDL_SCANCODE_KP_PERIOD, 46},
};

}  // namespace

int virtualKey(SDL_Scancode scancode, bool numLock) {
    // The letters are in order in SDL: SDL_SCANCODE_C gives 'A' + 2, which is 67.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return 'A' + (scancode - SDL_SCANCODE_A);
    // The digit row runs 1 to 9, then 0.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) return '1' + (scancode - SDL_SCANCODE_1);
    if (scancode == SDL_SCANCODE_0) return '0';
    // F1 to F12 give 112 to 123. SDL numbers F13 onward apart from F12, so they need a second run,
    // which starts at 124 (F24 gives 135).
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) return 112 + (scancode - SDL_SCANCODE_F1);
    if (scancode >= SDL_SCANCODE_F13 && scancode <= SDL_SCANCODE_F24) return 124 + (scancode - SDL_SCANCODE_F13);
    // With Num Lock on, keypad 1 to 9 give 97 to 105, 0 gives 96 and the point gives 110. With it
    // off, the same keys take their cursor codes, and keypad 5 gives 12.
    if (numLock) {
        if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9) return 97 + (scancode - SDL_SCANCODE_KP_1);
        if (scancode == SDL_SCANCODE_KP_0) return 96;
        if (scancode == SDL_SCANCODE_KP_PERIOD) return 110;
    } else {
        for (const KeyCode& key : kKeypadWithoutNumLock)
            if (key.scancode == scancode) return key.code;
    }
    for (const KeyCode& key : kKeys)
        if (key.scancode == scancode) return key.code;
    // pollEvents drops keys that come back 0 here.
    return 0;
}

}  // namespace forms
