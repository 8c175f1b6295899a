#include "ControlText.h"

#include "Utf16.h"
#include "WinControl.h"

namespace ui::win {

std::string TControlText::Get() const {
    const HWND window = Control().WindowHandle();
    if (window == nullptr) return kept_;
    std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
    text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size())));
    return Narrow(text);
}

void TControlText::Set(const std::string& text) {
    kept_ = text;
    if (Control().HandleAllocated()) Apply();
}

// A new window has no text; one made with a name would not show it in every
// class (a combo box's edit part).
void TControlText::GiveToWindow() {
    if (!kept_.empty()) Apply();
}

void TControlText::TakeFromWindow() { kept_ = Get(); }

void TControlText::Apply() const { SetWindowTextW(Control().WindowHandle(), Widen(kept_).c_str()); }

}  // namespace ui::win
