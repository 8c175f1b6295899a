#pragma once
// How the program shows an error to the user: a message box titled with the
// program's name, for a handled error and for one that nothing caught alike.

#include <windows.h>

#include <string_view>

namespace ui::win {

// `modality`: 0 for a box owned by `owner`, or MB_TASKMODAL with no owner.
void ShowErrorBox(HWND owner, std::string_view text, UINT modality);

}  // namespace ui::win
