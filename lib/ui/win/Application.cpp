#include "Application.h"

#include <commctrl.h>

#include "ErrorReport.h"
#include "OSError.h"
#include "PostedMessageFilter.h"
#include "Utf16.h"
#include "WindowClass.h"

namespace ui::win {
namespace {

constexpr wchar_t ApplicationWindowClass[] = L"TApplication";

}  // namespace

TApplication Application;

UI_DEFINE_ABSTRACT_CLASS(TApplication, core::TComponent)

TApplication::TApplication() : core::TComponent(nullptr) { SetName("Application"); }

TApplication::~TApplication() {
    // Forms first: their windows may be owned by the application window.
    while (!Components().empty()) delete Components().back();
    if (handle_ != nullptr) DestroyWindow(handle_);
}

void TApplication::Initialize() {
    std::set_terminate(&ReportUnhandledError);
    DiscardPostedPointerMessages();
    const INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_COOL_CLASSES};
    if (!InitCommonControlsEx(&controls)) throw EOSError("InitCommonControlsEx");
}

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
    std::wstring name(path, length);
    name = name.substr(name.find_last_of(L"\\/") + 1);
    return Narrow(name.substr(0, name.rfind(L'.')));
}

void TApplication::InitializeForm(TCustomForm& form) {
    if (mainForm_ == nullptr) {
        mainForm_ = &form;
        neverActivates_ = MainFormOnTaskBar;
        if (neverActivates_ && handle_ != nullptr)
            SetWindowLongW(handle_, GWL_EXSTYLE, GetWindowLongW(handle_, GWL_EXSTYLE) | WS_EX_NOACTIVATE);
    }
    form.Create();
}

bool TApplication::OwnsTaskbarButton(const TCustomForm& form) const { return MainFormOnTaskBar && mainForm_ == &form; }

HWND TApplication::OwnerWindowFor(const TCustomForm& form) {
    if (OwnsTaskbarButton(form)) return nullptr;
    if (MainFormOnTaskBar && mainForm_ != nullptr && mainForm_->HandleAllocated()) return mainForm_->Handle();
    return Handle();
}

void TApplication::Run() {
    if (mainForm_ != nullptr) mainForm_->Show();
    MSG message;
    while (!terminated_) {
        // Every program has its application window, but a main form with its
        // own taskbar button does not need it to be shown: it is made once
        // the form is drawn and the queue is empty, off the start-up path.
        if (handle_ == nullptr && !PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE)) Handle();
        const BOOL result = GetMessageW(&message, nullptr, 0, 0);
        if (result == 0 || result == -1) break;
        ProcessMessage(message);
    }
    terminated_ = true;
}

void TApplication::ProcessMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            terminated_ = true;
            break;
        }
        ProcessMessage(message);
    }
}

void TApplication::ProcessMessage(MSG& message) {
    const bool plainTab = message.message == WM_KEYDOWN && message.wParam == VK_TAB && GetKeyState(VK_CONTROL) >= 0 &&
                          GetKeyState(VK_MENU) >= 0;
    if (plainTab) {
        TWinControl* root = TWinControl::FromHandle(GetAncestor(message.hwnd, GA_ROOT));
        if (root != nullptr && root->InheritsFrom(TCustomForm::StaticClass())) {
            static_cast<TCustomForm*>(root)->SelectNext(GetKeyState(VK_SHIFT) < 0);
            return;
        }
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

void TApplication::Terminate() {
    if (terminated_) return;
    terminated_ = true;
    PostQuitMessage(0);
}

bool TApplication::FormActivated(TCustomForm& form) {
    if (focusedForm_ == &form) return false;
    focusedForm_ = &form;
    return true;
}

void TApplication::FormDestroyed(TCustomForm& form) {
    if (mainForm_ == &form) mainForm_ = nullptr;
    if (focusedForm_ == &form) focusedForm_ = nullptr;
}

}  // namespace ui::win
