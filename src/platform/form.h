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

// Thin: a fixed one-pixel frame with no title bar, as a fixed-single window
// without caption and window buttons shows.
enum class WindowBorder { None = 0, FixedSingle = 1, Sizable = 2, Thin = 6 };
enum class StartPosition { Manual = 0, CenterScreen = 2, WindowsDefault = 3 };

// Thickness in pixels of a window's border and title bar, as the painter
// draws them and as hit tests measure them.
struct FrameMetrics {
    int border = 0;
    int title = 0;
};
FrameMetrics frameMetrics(WindowBorder border);
// The close button at the right end of a window's title bar, in the same
// pixels as the window's outer rectangle; empty for a window without a title bar.
PixelRect closeBox(const PixelRect& outer, WindowBorder border);

// Why a window is asked to close (the second argument of Form_QueryUnload).
constexpr int vbFormControlMenu = 0;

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
    // The same, shown from another window: while both are visible it stays
    // in front of its owner, even when the owner comes to the front again.
    // Unloading the owner leaves it where it is.
    void Show(Form& owner);
    // The window it was last shown from, while that window is loaded.
    Form* owner() const;
    void Hide() { Visible = false; }
    // The control that has the keyboard focus, if any.
    Control* ActiveControl = nullptr;
    void SetFocus(Control& control);

    virtual void Form_Load() {}
    // A close request from the system (the title bar's close button, Alt+F4):
    // setting Cancel keeps the window loaded; left at 0, the window unloads.
    virtual void Form_QueryUnload(int& Cancel, int UnloadMode) {}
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
    template <class C>
    C& place(C& control, const char* name, Control& container, const TwipsRect& where) {
        return place(control, name, container, where.left, where.top, where.width, where.height);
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
    std::weak_ptr<Form> owner_;
};

}  // namespace forms
