/*
 * Decides whether the combo box has the focus from the window handles it holds, and ties the
 * frame's two controls to their names.
 */
#include "Unit2.h"

UI_DEFINE_CLASS(TComboBox, ui::win::TComboBox)

bool TComboBox::Focused() const {
    if (!HandleAllocated()) return false;
    const HWND focus = GetFocus();
    // A part without a window has a null handle, which would otherwise equal a null focus.
    if (focus == nullptr) return false;
    if (focus == FEditHandle) return true;
    if (focus == FListHandle) return true;
    if (focus == WindowHandle()) return true;
    return false;
}

UI_DEFINE_CLASS(TFrame2, ui::win::TFrame)

TFrame2::TFrame2(ui::core::TComponent* Owner) : ui::win::TFrame(Owner) {}

void TFrame2::DeclareMembers(ui::core::TMemberTable& members) {
    members.Field("CoolBar1", CoolBar1);
    members.Field("ComboBox1", ComboBox1);
    ui::win::TFrame::DeclareMembers(members);
}
