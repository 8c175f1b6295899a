#pragma once
// A top-level window built from its class's stored description. It delivers
// OnCreate once the whole tree is loaded, OnShow before each hidden-to-visible
// transition is drawn, OnActivate when the focus enters it from no form or
// another form of the application, and OnPaint for each paint.
// Its members are defined by job: the window's lifetime and its events in
// CustomForm.cpp, its sizes at the monitor's DPI in CustomFormDpi.cpp,
// restoring and moving the focus in CustomFormFocus.cpp, painting in
// CustomFormPainting.cpp and reading its stored values in
// CustomFormReading.cpp.

#include <string>

#include "Color.h"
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
    // (hidden) window scaled to its monitor, then delivers OnCreate.
    void Create(const core::TReader& reader);
    // The same with the library's classes and the executable's descriptions.
    void Create();
    // Creates the (hidden) window and delivers OnCreate: after Create has
    // loaded the description, or for a form built in code.
    void CreateNew();

    void SetCaption(const std::string& caption);
    TColor Color() const { return color_; }
    SIZE ClientSize() const override;
    void SetClientSize(int width, int height);

    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // The main form ends the application; any other form hides.
    void Close();
    // Moves the focus to the next (or previous) control in tab order.
    void SelectNext(bool backward);

    core::TNotifyEvent OnCreate;
    core::TNotifyEvent OnShow;
    core::TNotifyEvent OnActivate;
    core::TNotifyEvent OnPaint;

    void ScaleTo(const TScale& scale) override;
    void ReadProperty(std::string_view name, const core::TPropertyNode& property, core::TReadContext& context) override;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void BoundsChanged() override;
    void VisibleChanged() override;

private:
    // The window's styles, which its size for a client area depends on.
    static constexpr DWORD FormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    static constexpr DWORD FormExStyle = WS_EX_CONTROLPARENT;

    void Deliver(const core::TNotifyEvent& event);
    void Activated();
    void Deactivated();
    void FocusActiveControl();
    SIZE WindowSizeForClientSize() const;
    void ResizeToClient();
    void DpiChanged(int dpi, const RECT& suggested);
    void Paint();

    std::string caption_;
    TScaledLength clientWidth_{0};
    TScaledLength clientHeight_{0};
    int dpi_ = DesignDpi;  // of the monitor the window is on
    TColor color_ = clBtnFace;
    int pixelsPerInch_ = 96;
    HWND activeControl_ = nullptr;  // the focus when the form was last deactivated
};

}  // namespace ui::win
