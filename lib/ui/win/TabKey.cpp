#include "TabKey.h"

#include "CustomForm.h"

namespace ui::win {

bool SelectNextOnTab(const MSG& message) {
    // GetKeyState is negative while a key is down, so Tab with Ctrl or Alt is left to the normal
    // dispatch.
    const bool plainTab = message.message == WM_KEYDOWN && message.wParam == VK_TAB && GetKeyState(VK_CONTROL) >= 0 &&
                          GetKeyState(VK_MENU) >= 0;
    if (!plainTab) return false;
    const HWND form = GetAncestor(message.hwnd, GA_ROOT);
    if (core::ClassCast<TCustomForm>(TWinControl::FromHandle(form)) == nullptr) return false;
    // With no next control the focus stays, yet the key still counts as handled.
    if (const HWND next = GetNextDlgTabItem(form, GetFocus(), GetKeyState(VK_SHIFT) < 0)) ::SetFocus(next);
    return true;
}

}  // namespace ui::win
