#include "ListBox.h"

#include "ReadContext.h"

namespace ui::win {

UI_DEFINE_CLASS(TListBox, TWinControl)

TListBox::TListBox(core::TComponent* owner) : TWinControl(owner) {
    SetBounds(0, 0, 121, 97);
    SetTabStop(true);
}

void TListBox::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    params.UseSystemClass(L"LISTBOX");
    params.style |= WS_VSCROLL | LBS_NOTIFY | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT;
    params.exStyle |= WS_EX_CLIENTEDGE;
}

LRESULT TListBox::NotificationFromParent(UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = TWinControl::NotificationFromParent(message, wParam, lParam);
    return message == WM_CTLCOLORLISTBOX ? InFontColor(wParam, result) : result;
}

void TListBox::ReadProperty(std::string_view name, const core::TPropertyNode& property, core::TReadContext& context) {
    if (name == "Items") {
        items_.Assign(context.StringList(property));
    } else if (name == "ItemHeight") {
        // Checked only: an owner-drawn list box would draw its items this
        // high; a standard one, as this is, takes their height from its font.
        context.Integer(property, 1, 255);
    } else {
        TWinControl::ReadProperty(name, property, context);
    }
}

}  // namespace ui::win
