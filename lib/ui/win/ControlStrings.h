#pragma once
// The lines of a list box or a combo box: kept by the control's window while
// it exists, and here while it does not (TKeptWindowState).

#include <windows.h>

#include <vector>

#include "KeptWindowState.h"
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

private:
    // The lines while the control has no window.
    class TKeptLines : public TKeptWindowState {
    public:
        explicit TKeptLines(TControlStrings& strings) : TKeptWindowState(strings.control_), strings_(strings) {}

        std::vector<std::string> lines;

    private:
        void GiveToWindow() override;
        void TakeFromWindow() override;

        TControlStrings& strings_;
    };

    TWinControl& control_;
    const TMessages& messages_;
    TKeptLines kept_{*this};
};

}  // namespace ui::win
