// The hand-over of what a parent window is told about a child of its own
// (WM_COMMAND, WM_NOTIFY, WM_CTLCOLOR*) to that child.
#include "WinControl.h"

namespace ui::win {
namespace {

// The child window a notification to its parent is about; null for any other
// message, and for a command from a menu or an accelerator.
HWND NotifyingWindow(UINT message, LPARAM lParam) {
    if (message == WM_COMMAND || (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC))
        return reinterpret_cast<HWND>(lParam);
    if (message == WM_NOTIFY) return reinterpret_cast<const NMHDR*>(lParam)->hwndFrom;
    return nullptr;
}

}  // namespace

// Only the child's own parent passes a notification on: a container such as
// the rebar hands its children's to its parent, which must not do it again.
TWinControl* TWinControl::NotifyingChild(UINT message, LPARAM lParam) const {
    TWinControl* child = FromHandle(NotifyingWindow(message, lParam));
    return child != nullptr && child->Parent() == this ? child : nullptr;
}

LRESULT TWinControl::NotificationFromParent(UINT message, WPARAM wParam, LPARAM lParam) {
    return Parent()->DefaultHandler(message, wParam, lParam);
}

LRESULT TWinControl::InFontColor(WPARAM dc, LRESULT background) const {
    SetTextColor(reinterpret_cast<HDC>(dc), ColorToRGB(EffectiveFont().Color()));
    return background;
}

}  // namespace ui::win
