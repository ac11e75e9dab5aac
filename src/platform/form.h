#pragma once
// A window. Each game window is a subclass whose controls are members, placed
// in its constructor with their design values, and whose event handlers are
// methods. There is one instance of each window class at a time: window<F>()
// creates it on first touch and runs Form_Load before returning it.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/control.h"

namespace forms {

enum class WindowBorder { None = 0, FixedSingle = 1, Sizable = 2 };
enum class StartPosition { Manual = 0, CenterScreen = 2, WindowsDefault = 3 };

// Thickness in pixels of a window's border and title bar, as the painter
// draws them and as hit tests measure them.
struct FrameMetrics {
    int border = 0;
    int title = 0;
};
FrameMetrics frameMetrics(WindowBorder border);

class Form : public Control, public std::enable_shared_from_this<Form> {
public:
    Form();
    ~Form() override;

    std::string Caption;
    WindowBorder BorderStyle = WindowBorder::Sizable;
    StartPosition StartUpPosition = StartPosition::WindowsDefault;
    Color BackColor = sys::ButtonFace;
    bool KeyPreview = false;
    forms::Picture Icon;
    // A custom mouse pointer and its hot spot in pixels; empty for the arrow.
    forms::Picture MouseIcon;
    int MouseHotX = 0, MouseHotY = 0;

    // Client area in twips; Left, Top, Width and Height are the outer window's.
    float ScaleWidth = 0, ScaleHeight = 0;
    void setClientSize(float widthTwips, float heightTwips);
    // Client area's top-left corner on the screen, in pixels.
    int clientScreenX() const;
    int clientScreenY() const;

    std::uintptr_t hWnd() const { return hwnd_; }
    bool loaded() const { return loaded_; }

    // Shows the window in front, modeless; the caller goes on at once.
    // Setting Visible to true does the same.
    void Show();
    void Hide() { Visible = false; }
    // The control that has the keyboard focus, if any.
    Control* ActiveControl = nullptr;
    void SetFocus(Control& control);

    virtual void Form_Load() {}
    virtual void Form_KeyDown(int& KeyCode, int Shift) {}
    virtual void Form_KeyUp(int& KeyCode, int Shift) {}

    // Every control of the window in creation order (the window itself excluded).
    const std::vector<Control*>& allControls() const { return all_; }

protected:
    // Places a control in its container with its design position and size,
    // and names it as the layout does.
    template <class C>
    C& place(C& control, const char* name, Control& container, float left = 0, float top = 0,
             float width = 0, float height = 0) {
        attach(control, name, container);
        control.Left = left;
        control.Top = top;
        control.Width = width;
        control.Height = height;
        return control;
    }
    // Places a timer with its interval and switch.
    Timer& place(Timer& timer, const char* name, int interval, bool enabled = true);
    // Places a line from (x1, y1) to (x2, y2).
    Line& placeLine(Line& line, const char* name, Control& container, float x1, float y1, float x2, float y2);

private:
    friend class Runtime;
    void attach(Control& control, const char* name, Control& container);
    // Places the window and gives the focus, on its first show.
    void firstShow();
    std::uintptr_t hwnd_;
    bool loaded_ = true;
    bool everShown_ = false;
    std::vector<Control*> all_;
};

}  // namespace forms
