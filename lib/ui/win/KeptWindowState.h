#pragma once
// Something a control's window holds that the control keeps while it has no
// window (before the window is made, across a re-creation): its text, a
// list's lines. Each is a member of its control and tells the control so
// when it is made; the control gives it to every new window and takes it back
// before every window goes (TWinControl::CreateHandle, DestroyHandle), so a
// class that keeps one writes no code for it.

namespace ui::win {

class TWinControl;

class TKeptWindowState {
public:
    explicit TKeptWindowState(TWinControl& control);
    virtual ~TKeptWindowState();
    TKeptWindowState(const TKeptWindowState&) = delete;
    TKeptWindowState& operator=(const TKeptWindowState&) = delete;

    // The window has been made: give it what is kept.
    virtual void GiveToWindow() = 0;
    // The window is about to go: keep what it holds.
    virtual void TakeFromWindow() = 0;

protected:
    TWinControl& Control() const { return control_; }

private:
    TWinControl& control_;
};

}  // namespace ui::win
