#pragma once
// The Tab key in the message loop: a plain Tab or Shift+Tab moves the focus
// to the next (or previous) control in the form's tab order before
// TranslateMessage, so the tab order is the library's and does not depend on
// dialog messages.

#include <windows.h>

namespace ui::win {

// True when `message` was a plain Tab or Shift+Tab key in a form of ours,
// which has moved the focus on: the message is then done with.
bool SelectNextOnTab(const MSG& message);

}  // namespace ui::win
