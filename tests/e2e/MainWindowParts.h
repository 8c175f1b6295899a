#pragma once
// The main window's controls as a tool outside the process finds them: by
// their window classes, down the tree form -> frame -> rebar -> combo box.

#include <gtest/gtest.h>

#include <windows.h>

namespace e2e {

struct MainWindowParts {
    MainWindowParts() = default;  // none found yet
    explicit MainWindowParts(HWND form);

    // Success, or which part is missing.
    testing::AssertionResult AllFound() const;

    HWND list = nullptr;   // LISTBOX
    HWND frame = nullptr;  // TFrame2
    HWND rebar = nullptr;  // ReBarWindow32
    HWND combo = nullptr;  // COMBOBOX
    HWND edit = nullptr;   // the combo box's Edit
};

}  // namespace e2e
