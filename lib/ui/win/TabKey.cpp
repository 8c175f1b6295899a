#include "TabKey.h"

#include "CustomForm.h"

namespace ui::win {

bool SelectNextOnTab(const MSG& message) {
    const bool plainTab = message.message == WM_KEYDOWN && message.wParam == VK_TAB && GetKeyState(VK_CONTROL) >= 0 &&
                          GetKeyState(VK_MENU) >= 0;
    if (!plainTab) return false;
    TCustomForm* form = core::ClassCast<TCustomForm>(TWinControl::FromHandle(GetAncestor(message.hwnd, GA_ROOT)));
    if (form == nullptr) return false;
    form->SelectNext(GetKeyState(VK_SHIFT) < 0);
    return true;
}

}  // namespace ui::win
