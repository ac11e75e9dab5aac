/*
 * Builds and lays out the modal message box, and draws its two icons. The constructor sizes the
 * client area from the measured text lines, then places an optional icon, the text label and a
 * centred OK button. Enter, Escape, OK and a close through the system all end in close(), which
 * sets closed and hides the form. Text width comes from the measure the painter installs through
 * setTextMeasure, or from a per-character estimate when none is set.
 */
#include "platform/message_box.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace forms {

namespace {
TextMeasure g_measure = nullptr;

// Counts every byte except UTF-8 continuation bytes (10xxxxxx), so each character counts once
// however many bytes it takes.
int countCodepoints(const std::string& text) {
    return int(std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}
}  // namespace

// Alpha is the share of the 16 samples inside the disc of radius 15.5, so edge pixels fade out.
// The colour mixes the disc colour and white by the share of glyph samples: with all 16 inside and
// 8 on the glyph, blue is (224*8 + 255*8)/16 = 239.
Picture messageIcon(int style) {
    const bool critical = (style & vbCritical) == vbCritical;
    Image image(32, 32, 0);
    auto inGlyph = [&](double x, double y) {
        if (critical) {
            // Two strokes crossing at the centre.
            if (x < 9 || x > 23 || y < 9 || y > 23) return false;
            return std::abs(x - y) < 2.6 || std::abs(x + y - 32) < 2.6;
        }
        const double dx = x - 16, dy = y - 9;
        return dx * dx + dy * dy < 6.5 || (x > 14 && x < 18 && y > 13 && y < 25);
    };
    const Color disc = critical ? rgb(224, 0, 0) : rgb(0, 0, 224);
    // Four by four samples a pixel smooth the edges.
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            int covered = 0, white = 0;
            for (int sy = 0; sy < 4; ++sy) {
                for (int sx = 0; sx < 4; ++sx) {
                    const double px = x + (sx + 0.5) / 4, py = y + (sy + 0.5) / 4;
                    if ((px - 16) * (px - 16) + (py - 16) * (py - 16) > 15.5 * 15.5) continue;
                    ++covered;
                    if (inGlyph(px, py)) ++white;
                }
            }
            if (covered == 0) continue;
            auto channel = [&](int shift) { return (int((disc >> shift) & 0xFF) * (covered - white) + 255 * white) / covered; };
            image.set(x, y, (std::uint32_t(covered * 255 / 16) << 24) | rgb(channel(16), channel(8), channel(0)));
        }
    }
    return Picture(std::move(image));
}

void setTextMeasure(TextMeasure measure) { g_measure = measure; }

int measureText(const std::string& text, const FontSpec& font) {
    if (g_measure) return g_measure(text, font);
    // Estimate without fonts: 10 characters at size 8 give 10 * 8 * 0.75 = 60 pixels.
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
    // Empty text reads as no lines but still gets one line's height.
    lines = std::max(lines, 1);
    const int iconSpace = iconStyle ? 52 : 12;
    const int lineHeight = 13;
    int clientWidth = std::clamp(iconSpace + textWidth + 24, 180, screenWidth - 40);
    // With an icon the text area is at least the icon's 32 pixels tall. Height is margin 12, text,
    // gap 16, button 23 and margin 12: two lines without an icon give 26 + 63 = 89.
    int textHeight = std::max(lines * lineHeight, iconStyle ? 32 : 0);
    int clientHeight = 12 + textHeight + 16 + 23 + 12;
    setClientSize(float(clientWidth) * kTwipsPerPixel, float(clientHeight) * kTwipsPerPixel);
    (void)screenHeight;

    if (iconStyle) {
        // The icons are drawn on the first box that shows one and then shared by every later box.
        static const Picture information = messageIcon(vbInformation), critical = messageIcon(vbCritical);
        place(IconImage, "IconImage", *this, 12 * kTwipsPerPixel, 12 * kTwipsPerPixel);
        IconImage.Picture = (iconStyle & vbCritical) == vbCritical ? critical : information;
    }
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
    // Enter and Escape both act as OK.
    if (KeyCode == 13 || KeyCode == 27) {
        KeyCode = 0;
        close();
    }
}

void MessageBoxForm::Form_QueryUnload(int& Cancel, int UnloadMode) {
    // The unload is cancelled, so the form stays loaded and is only hidden, as with OK.
    Cancel = 1;
    close();
}

void MessageBoxForm::close() {
    closed = true;
    Hide();
}

}  // namespace forms
