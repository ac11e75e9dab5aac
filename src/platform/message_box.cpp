#include "platform/message_box.h"

#include <algorithm>
#include <sstream>

namespace forms {

namespace {
TextMeasure g_measure = nullptr;

int countCodepoints(const std::string& text) {
    return int(std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}
}  // namespace

void setTextMeasure(TextMeasure measure) { g_measure = measure; }

int measureText(const std::string& text, const FontSpec& font) {
    if (g_measure) return g_measure(text, font);
    return int(float(countCodepoints(text)) * font.Size * 0.75f);
}

MessageBoxForm::MessageBoxForm(const MessageRecord& record, int screenWidth, int screenHeight)
    : iconStyle(record.style & (vbInformation | vbCritical)) {
    Caption = record.title;
    BorderStyle = WindowBorder::FixedSingle;
    StartUpPosition = StartPosition::CenterScreen;
    KeyPreview = true;

    // The box grows with its text: the widest line, and a line height per line.
    int textWidth = 0, lines = 0;
    std::istringstream stream(record.text);
    for (std::string line; std::getline(stream, line); ++lines)
        textWidth = std::max(textWidth, measureText(line, Text.Font));
    lines = std::max(lines, 1);
    const int iconSpace = iconStyle ? 52 : 12;
    const int lineHeight = 13;
    int clientWidth = std::clamp(iconSpace + textWidth + 24, 180, screenWidth - 40);
    int textHeight = std::max(lines * lineHeight, iconStyle ? 32 : 0);
    int clientHeight = 12 + textHeight + 16 + 23 + 12;
    setClientSize(float(clientWidth) * kTwipsPerPixel, float(clientHeight) * kTwipsPerPixel);
    (void)screenHeight;

    place(Text, "Text", *this, float(iconSpace) * kTwipsPerPixel, 12 * kTwipsPerPixel,
          float(clientWidth - iconSpace - 12) * kTwipsPerPixel, float(textHeight) * kTwipsPerPixel);
    Text.Caption = record.text;
    Text.BackStyle = BackMode::Transparent;
    Text.WordWrap = true;
    place(OK, "OK", *this, float(clientWidth - 75) / 2 * kTwipsPerPixel,
          float(clientHeight - 12 - 23) * kTwipsPerPixel, 75 * kTwipsPerPixel, 23 * kTwipsPerPixel);
    OK.Caption = "OK";
    OK.Click = [this] { close(); };
    ActiveControl = &OK;
}

void MessageBoxForm::Form_KeyDown(int& KeyCode, int Shift) {
    if (KeyCode == 13 || KeyCode == 27) {
        KeyCode = 0;
        close();
    }
}

void MessageBoxForm::close() {
    closed = true;
    Hide();
}

}  // namespace forms
