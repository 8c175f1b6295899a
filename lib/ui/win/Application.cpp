/*
 * Manages the application object's life and its record of the main form and the form last focused.
 * Both are plain pointers, which FormDestroyed clears so that neither outlives its form.
 */
#include "Application.h"

#include <commctrl.h>

#include "OSError.h"
#include "PostedMessageFilter.h"

namespace ui::win {

TApplication Application;

UI_DEFINE_CLASS_NOT_CREATED_BY_NAME(TApplication, core::TComponent)

TApplication::TApplication() : core::TComponent(nullptr) { SetName("Application"); }

TApplication::~TApplication() {
    // Forms first: their windows may be owned by the application window.
    while (!Components().empty()) delete Components().back();
    if (handle_ != nullptr) DestroyWindow(handle_);
}

void TApplication::Initialize() {
    DiscardForgedPostedMessages();
    const INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_COOL_CLASSES};
    if (!InitCommonControlsEx(&controls)) throw EOSError("InitCommonControlsEx");
}

void TApplication::InitializeForm(TCustomForm& form) {
    if (mainForm_ == nullptr) {
        // Recorded before Create, so that OwnerWindowFor already knows the main form while Create
        // runs.
        mainForm_ = &form;
        neverActivates_ = MainFormOnTaskBar;
        // An application window made earlier got its style before there was this main form; bring
        // it in line with what Handle would now choose.
        if (handle_ != nullptr) {
            const LONG exStyle = GetWindowLongW(handle_, GWL_EXSTYLE);
            SetWindowLongW(handle_, GWL_EXSTYLE,
                           neverActivates_ ? exStyle | WS_EX_NOACTIVATE : exStyle & ~WS_EX_NOACTIVATE);
        }
    }
    form.Create();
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
