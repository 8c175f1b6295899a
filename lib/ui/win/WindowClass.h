#pragma once
// Window classes of our own, registered once per process under their name.

#include <windows.h>

#include <string>

namespace ui::win {

// Registers the class unless it already is. Only a top-level window shows
// its class's icon (MAINICON): loading it for a class of child windows costs
// a small copy of it and the system metrics it takes. Throws EOSError if the
// system refuses.
void RegisterWindowClass(const std::wstring& name, WNDPROC procedure, bool topLevel);

}  // namespace ui::win
