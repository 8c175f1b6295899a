// TApplication's message loop.
#include "Application.h"

#include "TabKey.h"

namespace ui::win {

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
    if (SelectNextOnTab(message)) return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

void TApplication::Terminate() {
    if (terminated_) return;
    terminated_ = true;
    // An open menu, such as an edit's context menu, runs a message loop of
    // its own that WM_QUIT does not end: close it, so that the quit reaches
    // ours at once.
    EndMenu();
    PostQuitMessage(0);
}

}  // namespace ui::win
