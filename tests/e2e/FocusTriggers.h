#pragma once
// The requests the program with triggers (ProgramWithTriggers.cpp) answers:
// registered messages, the same numbers in every process of the session.
// Header-only, since the variant program links none of the tests' code.

#include <windows.h>

namespace e2e {

struct FocusTriggers {
    // A form's answer once it has done what was asked; 0 comes back from a
    // window that does not know the request.
    static constexpr LRESULT Done = 1;

    UINT updateBands = RegisterWindowMessageW(L"CoolFocus.Test.UpdateBands");
    UINT recreateComboBox = RegisterWindowMessageW(L"CoolFocus.Test.RecreateComboBox");
    UINT makeDropDownList = RegisterWindowMessageW(L"CoolFocus.Test.MakeDropDownList");
};

}  // namespace e2e
