#include "CustomCombo.h"

#include "ReadContext.h"

namespace ui::win {
namespace {

constexpr int DropDownLines = 8;  // the lines a dropped-down list shows

}  // namespace

UI_DEFINE_CLASS_NOT_CREATED_BY_NAME(TCustomCombo, TWinControl)

TCustomCombo::TCustomCombo(core::TComponent* owner) : TWinControl(owner) {
    SetBounds(0, 0, 145, 21);
    SetTabStop(true);
}

void TCustomCombo::SetStyle(TComboBoxStyle style) {
    if (style == style_) return;
    style_ = style;
    RecreateWnd();  // a combo box's style is fixed at creation
}

bool TCustomCombo::Focused() const {
    if (!HandleAllocated()) return false;
    const HWND focus = GetFocus();
    // No focus at all must not match a part that has no window.
    return focus != nullptr && (focus == WindowHandle() || focus == FEditHandle || focus == FListHandle);
}

void TCustomCombo::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    params.UseSystemClass(L"COMBOBOX");
    params.style |= WS_VSCROLL | CBS_AUTOHSCROLL;
    switch (style_) {
        case TComboBoxStyle::csDropDown: params.style |= CBS_DROPDOWN; break;
        case TComboBoxStyle::csSimple: params.style |= CBS_SIMPLE; break;
        case TComboBoxStyle::csDropDownList: params.style |= CBS_DROPDOWNLIST; break;
    }
}

// A drop-down combo box reads its window's height as its box with the room
// of its list below, on a resize too, and then sets the window back to the
// box. Resized to just a height of ours above its box's, it would keep that
// excess as the room: a few pixels after a move to a higher DPI, whose font
// comes first.
int TCustomCombo::WindowHeight() const {
    return style_ == TComboBoxStyle::csSimple ? Height() : Height() * (1 + DropDownLines);
}

void TCustomCombo::CreateWnd() {
    TWinControl::CreateWnd();
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    if (GetComboBoxInfo(Handle(), &info)) {
        if (style_ != TComboBoxStyle::csDropDownList) FEditHandle = info.hwndItem;
        if (style_ == TComboBoxStyle::csSimple) FListHandle = info.hwndList;
    }
}

void TCustomCombo::HandleDestroyed() {
    FEditHandle = nullptr;
    FListHandle = nullptr;
}

LRESULT TCustomCombo::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The edit part asks its own parent, this window, for its colours; the
    // system's combo box passes the question on to ours for the background.
    if (message == WM_CTLCOLOREDIT && FEditHandle != nullptr && reinterpret_cast<HWND>(lParam) == FEditHandle)
        return InFontColor(wParam, DefaultHandler(message, wParam, lParam));
    return TWinControl::WndProc(message, wParam, lParam);
}

void TCustomCombo::ReadProperty(std::string_view name, const core::TPropertyNode& property,
                                core::TReadContext& context) {
    if (name == "Items") {
        items_.Assign(context.StringList(property));
    } else if (name == "Style") {
        SetStyle(context.Choice<TComboBoxStyle>(property, {{"csDropDown", TComboBoxStyle::csDropDown},
                                                           {"csSimple", TComboBoxStyle::csSimple},
                                                           {"csDropDownList", TComboBoxStyle::csDropDownList}}));
    } else {
        TWinControl::ReadProperty(name, property, context);
    }
}

}  // namespace ui::win
