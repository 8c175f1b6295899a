#pragma once
// The lines of a list box or a combo box: kept by the control's window while
// it exists, and here while it does not (before creation, across a re-creation).

#include <windows.h>

#include <vector>

#include "Strings.h"

namespace ui::win {

class TWinControl;

class TControlStrings : public core::TStrings {
    UI_DECLARE_CLASS()
public:
    // The window class's messages for the same operations (LB_* or CB_*).
    struct TMessages {
        UINT add;
        UINT count;
        UINT textLength;
        UINT text;
        UINT reset;
    };
    static const TMessages ListBoxMessages;
    static const TMessages ComboBoxMessages;

    TControlStrings(TWinControl& control, const TMessages& messages) : control_(control), messages_(messages) {}

    int Add(const std::string& line) override;
    int Count() const override;
    std::string Get(int index) const override;
    void Clear() override;

    // Window lifetime: hand the kept lines to a new window, take them back from a dying one.
    void WindowCreated();
    void WindowDestroying();

private:
    TWinControl& control_;
    const TMessages& messages_;
    std::vector<std::string> kept_;
};

}  // namespace ui::win
