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
    int iconStyle = 0;  // vbInformation or vbCritical draws that icon left of the text
    bool closed = false;

    void Form_KeyDown(int& KeyCode, int Shift) override;

private:
    void close();
};

// How wide a line of text is in pixels in the default font; the painter
// installs the real measure, the estimate serves without fonts.
using TextMeasure = int (*)(const std::string& text, const FontSpec& font);
void setTextMeasure(TextMeasure measure);
int measureText(const std::string& text, const FontSpec& font);

}  // namespace forms
