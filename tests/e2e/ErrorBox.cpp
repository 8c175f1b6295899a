/*
 * Finds a thread's visible dialog and returns its message text, or a placeholder when the dialog
 * has no such control.
 */
#include "ErrorBox.h"

#include "ThreadWindows.h"
#include "WindowQueries.h"

namespace e2e {

std::optional<std::wstring> ErrorBoxText(DWORD threadId) {
    const HWND box = WindowOfThread(threadId, L"#32770");
    if (box == nullptr || !IsWindowVisible(box)) return std::nullopt;
    const HWND text = GetDlgItem(box, MessageTextId);
    return text != nullptr ? tools::TextOf(text) : L"(a box without a message text)";
}

}  // namespace e2e
