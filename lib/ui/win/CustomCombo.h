#pragma once
// The system's combo box. It records the windows of its parts when its own
// window is created: the edit part for the styles that have one, and the
// list part for the simple style, whose list is always shown.

#include "ControlStrings.h"
#include "WinControl.h"

namespace ui::win {

enum class TComboBoxStyle { csDropDown, csSimple, csDropDownList };

class TCustomCombo : public TWinControl {
    UI_DECLARE_CLASS()
public:
    explicit TCustomCombo(core::TComponent* owner);

    core::TStrings& Items() { return items_; }
    void SetStyle(TComboBoxStyle style);

    HWND EditHandle() const { return FEditHandle; }
    HWND ListHandle() const { return FListHandle; }

    // True while the combo box's own window, its edit part or its list holds the focus.
    bool Focused() const override;

    void ReadProperty(std::string_view name, const core::TPropertyNode& property, core::TReadContext& context) override;

protected:
    std::string_view TextProperty() const override { return "Text"; }
    int WindowHeight() const override;
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void HandleDestroyed() override;
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    HWND FEditHandle = nullptr;  // null while there is no window, and for csDropDownList
    HWND FListHandle = nullptr;  // recorded for csSimple only

private:
    TControlStrings items_{*this, TControlStrings::ComboBoxMessages};
    TComboBoxStyle style_ = TComboBoxStyle::csDropDown;
};

}  // namespace ui::win
