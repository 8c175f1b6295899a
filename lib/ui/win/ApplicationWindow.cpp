// TApplication's hidden window, and which window owns each form's.
#include "Application.h"

#include "OSError.h"
#include "Utf16.h"
#include "WindowClass.h"

namespace ui::win {
namespace {

constexpr wchar_t ApplicationWindowClass[] = L"TApplication";

}  // namespace

// Made on the first call and kept. The style depends on neverActivates_, so InitializeForm adjusts
// a window that already exists.
HWND TApplication::Handle() {
    if (handle_ != nullptr) return handle_;
    RegisterWindowClass(ApplicationWindowClass, DefWindowProcW, true);
    // Never visible and never on the taskbar: a tool window.
    const DWORD exStyle = WS_EX_TOOLWINDOW | (neverActivates_ ? WS_EX_NOACTIVATE : 0);
    handle_ = CreateWindowExW(exStyle, ApplicationWindowClass, Widen(Title()).c_str(),
                              WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX, 0, 0, 0, 0,
                              nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (handle_ == nullptr) throw EOSError("CreateWindowEx for the application window");
    return handle_;
}

std::string TApplication::Title() const {
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    // For C:\Tools\Demo.exe this gives Demo. With no separator, npos + 1 wraps to 0 and the whole
    // name is kept; with no dot, rfind gives npos and nothing is cut.
    std::wstring name(path, length);
    name = name.substr(name.find_last_of(L"\\/") + 1);
    return Narrow(name.substr(0, name.rfind(L'.')));
}

bool TApplication::OwnsTaskbarButton(const TCustomForm& form) const { return MainFormOnTaskBar && mainForm_ == &form; }

HWND TApplication::OwnerWindowFor(const TCustomForm& form) {
    if (OwnsTaskbarButton(form)) return nullptr;
    // Until the main form has a window, other forms fall through to the application window, which
    // Handle creates if needed.
    if (MainFormOnTaskBar && mainForm_ != nullptr && mainForm_->HandleAllocated()) return mainForm_->Handle();
    return Handle();
}

}  // namespace ui::win
