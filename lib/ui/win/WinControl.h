#pragma once
// A control with a window of its own. It owns that window: it creates it
// when first needed, re-creates it on demand and destroys it with itself.
// Every message passes through WndProc; no C++ exception leaves it, since
// the system's frames between DispatchMessage and us cannot be unwound.
// What a parent window is told about a child of its own (WM_COMMAND,
// WM_NOTIFY, WM_CTLCOLOR*) goes on to that child's NotificationFromParent.
// A pointer in a message's parameters is read only from a sent message: the
// thread's message loops discard such a message posted (PostedMessageFilter.h).
// What its window holds, it keeps while there is no window: its text (a
// TControlText) and a subclass's own (TKeptWindowState).
// Its members are defined by job: the window's lifetime in WinControl.cpp,
// the window procedure and subclassing in WinControlWindowProc.cpp, the
// notifications' hand-over in WinControlNotifications.cpp, the alignment
// layout in WinControlAlign.cpp and what a description may store in it in
// WinControlReading.cpp. Siblings' windows keep their tab order in their
// z-order (TabOrder.h).

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "Control.h"
#include "ControlText.h"
#include "CreateParams.h"

namespace ui::win {

class TWinControl : public TControl {
    UI_DECLARE_CLASS()
public:
    explicit TWinControl(core::TComponent* owner);
    ~TWinControl() override;

    bool HandleAllocated() const { return handle_ != nullptr; }
    // The control's window, created (with its parents') if it does not exist yet.
    HWND Handle();
    // The control's window, or null while it has none: never creates one.
    HWND WindowHandle() const { return handle_; }
    void HandleNeeded();
    // Destroys and re-creates the window, keeping the control's state and
    // giving the new window the focus if the old one had it.
    void RecreateWnd();

    // Whether this control holds the keyboard focus of the calling thread.
    // Const, so that asking can never create the window.
    virtual bool Focused() const;
    void SetFocus();

    // The window's text, kept while there is no window and across a re-creation.
    std::string Text() const { return text_.Get(); }
    void SetText(const std::string& text) { text_.Set(text); }

    // Shows or hides the window as Visible and the parent's HidesChild say;
    // for a parent that starts or stops hiding this control.
    void UpdateShowing();

    const std::vector<TControl*>& Controls() const { return controls_; }
    // Places the aligned children in the client area, in insertion order.
    void AlignControls();
    virtual SIZE ClientSize() const;

    void ScaleTo(const TScale& scale) override;
    void InsertChild(core::TComponent& child, const core::TObjectNode& node,
                     const core::TReadContext& context) override;
    void ReadProperty(std::string_view name, const core::TPropertyNode& property, core::TReadContext& context) override;

    static TWinControl* FromHandle(HWND window);

    // The window class's own procedure (the system control's, or DefWindowProc),
    // past this control's handling: also for messages no control class handles.
    LRESULT DefaultHandler(UINT message, WPARAM wParam, LPARAM lParam);

protected:
    void SetTabStop(bool tabStop) { tabStop_ = tabStop; }
    // The name a description stores the text under ("Caption", "Text"); none
    // for a control whose text a description does not set.
    virtual std::string_view TextProperty() const { return {}; }

    // The height the window is given when made and on each resize: the
    // control's own, unless the window's class reads more into it.
    virtual int WindowHeight() const { return Height(); }
    virtual void CreateParams(TCreateParams& params);
    virtual void CreateWnd();
    // The window and its children's windows exist.
    virtual void HandleCreated() {}
    // The window is gone, whoever destroyed it.
    virtual void HandleDestroyed() {}
    virtual void ChildHandleCreated(TWinControl& child) { (void)child; }
    // Whether this control keeps a child's window hidden, Visible or not.
    virtual bool HidesChild(const TWinControl& child) const {
        (void)child;
        return false;
    }
    virtual void ControlRemoved(TControl& control) { (void)control; }
    virtual LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam);
    // A notification the parent window received about this control, so that
    // the control's class handles its own; by default the parent's window
    // class handles it, as if it had never been passed on.
    virtual LRESULT NotificationFromParent(UINT message, WPARAM wParam, LPARAM lParam);
    // A WM_CTLCOLOR* answer: the background the default handling chose, the
    // text in the control's font colour.
    LRESULT InFontColor(WPARAM dc, LRESULT background) const;

    void BoundsChanged() override;
    void VisibleChanged() override;
    void FontChanged() override;

private:
    friend class TControl;
    friend class TKeptWindowState;
    void InsertControl(TControl& control);
    void RemoveControl(TControl& control);
    bool Showing() const;
    void CreateHandle();
    void DestroyHandle();
    void Attach(HWND window, WNDPROC defaultProc);
    void Subclass(HWND window);  // a window of a system class
    void Detach();
    // The child of this control that a notification to its window is about, or null.
    TWinControl* NotifyingChild(UINT message, LPARAM lParam) const;
    void ApplyFont();
    void TrackWindowBounds();
    static LRESULT CALLBACK StaticWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

    HWND handle_ = nullptr;
    WNDPROC defaultProc_ = nullptr;
    bool subclassed_ = false;
    bool creatingChildren_ = false;
    bool tabStop_ = false;
    std::vector<TKeptWindowState*> keptStates_;  // before text_, which is one
    TControlText text_{*this};
    std::vector<TControl*> controls_;
};

}  // namespace ui::win
