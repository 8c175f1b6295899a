/*
 * Shows an error text in a system message box and returns once the user closes it.
 */
#include "ErrorBox.h"

#include "Application.h"
#include "Utf16.h"

namespace ui::win {

void ShowErrorBox(HWND owner, std::string_view text, UINT modality) {
    MessageBoxW(owner, Widen(text).c_str(), Widen(Application.Title()).c_str(), MB_OK | MB_ICONERROR | modality);
}

}  // namespace ui::win
