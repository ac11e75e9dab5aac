#pragma once
// The modal message box: a text, an OK button, optionally an icon, a title.
#include "platform/form.h"
#include "platform/runtime.h"

namespace forms {

class MessageBoxForm : public Form {
public:
    MessageBoxForm(const MessageRecord& record, int screenWidth, int screenHeight);

    Label Text;
    CommandButton OK;
    ImageBox IconImage;  // the information or critical icon left of the text
    int iconStyle = 0;   // vbInformation, vbCritical or 0 for none
    bool closed = false;

    void Form_KeyDown(int& KeyCode, int Shift) override;
    // Closed through the system, the box closes as its OK does.
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

private:
    void close();
};

// The 32 x 32 icon of a message box style: a blue disc with a white "i" for
// information, a red one with a white cross for a critical error.
Picture messageIcon(int style);

// How wide a line of text is in pixels in the default font; the painter
// installs the real measure, the estimate serves without fonts.
using TextMeasure = int (*)(const std::string& text, const FontSpec& font);
void setTextMeasure(TextMeasure measure);
int measureText(const std::string& text, const FontSpec& font);

}  // namespace forms
