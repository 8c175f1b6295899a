// The text a control's window shows. The window keeps it while it exists, so
// that what the user types or the system sets is what Text answers.
#include "WinControl.h"

#include "Utf16.h"

namespace ui::win {

std::string TWinControl::Text() const {
    if (handle_ == nullptr) return text_;
    std::wstring text(GetWindowTextLengthW(handle_) + 1, L'\0');
    text.resize(GetWindowTextW(handle_, text.data(), static_cast<int>(text.size())));
    return Narrow(text);
}

void TWinControl::SetText(const std::string& text) {
    text_ = text;
    ApplyText();
}

// The one place that gives the window its text: on a change, and when the window is made.
void TWinControl::ApplyText() {
    if (handle_ != nullptr) SetWindowTextW(handle_, Widen(text_).c_str());
}

}  // namespace ui::win
