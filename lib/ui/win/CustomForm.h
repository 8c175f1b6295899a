#pragma once
// A top-level window built from its class's stored description. It fires
// OnCreate once the whole tree is loaded, OnShow before each hidden-to-visible
// transition is drawn, OnActivate when the focus enters it from no form or
// another form of the application, and OnPaint for each paint.
// Its members are defined by job: the window's lifetime, its messages and
// events, and its stored values in CustomForm.cpp; its client size (a
// TDpiClientSize) and the scale that follows its monitor's DPI in
// CustomFormSize.cpp; the control that gets the focus back when it is
// activated again in CustomFormFocus.cpp. Its caption is its text
// (TWinControl); the Tab key moves the focus in its tab order (TabKey.h).

#include <string>

#include "Color.h"
#include "DpiClientSize.h"
#include "NotifyEvent.h"
#include "WinControl.h"

namespace ui::core {
class TReader;
}  // namespace ui::core

namespace ui::win {

class TCustomForm : public TWinControl {
    UI_DECLARE_CLASS()
public:
    explicit TCustomForm(core::TComponent* owner);
    ~TCustomForm() override;

    // Loads the description of the form's class through `reader`, creates the
    // (hidden) window scaled to its monitor, then fires OnCreate.
    void Create(const core::TReader& reader);
    // The same with the library's classes and the executable's descriptions.
    void Create();
    // Creates the (hidden) window and fires OnCreate: after Create has
    // loaded the description, or for a form built in code.
    void CreateNew();

    TColor Color() const { return color_; }
    SIZE ClientSize() const override;
    void SetClientSize(int width, int height);

    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

    core::TNotifyEvent OnCreate;
    core::TNotifyEvent OnShow;
    core::TNotifyEvent OnActivate;
    core::TNotifyEvent OnPaint;

    void ReadProperty(std::string_view name, const core::TPropertyNode& property, core::TReadContext& context) override;

protected:
    // The main form ends the application; any other form hides. For the
    // form's own handlers, and the window's close button.
    void Close();

    std::string_view TextProperty() const override { return "Caption"; }
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void BoundsChanged() override;
    void VisibleChanged() override;

private:
    // The window's styles, which its size for a client area depends on.
    static constexpr DWORD FormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    static constexpr DWORD FormExStyle = WS_EX_CONTROLPARENT;

    void ShowAtDpi(int dpi);
    // The size of the window whose client area has the client size, at the form's DPI.
    SIZE WindowSize() const;
    void ResizeToClient();
    void DpiChanged(int dpi, const RECT& suggested);
    void RememberFocus();
    void FocusActiveControl();

    TDpiClientSize clientSize_;
    TColor color_ = clBtnFace;
    HWND activeControl_ = nullptr;  // the focus when the form was last deactivated
};

}  // namespace ui::win
