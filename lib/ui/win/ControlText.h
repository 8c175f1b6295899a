#pragma once
// A control's text (a form's caption, a combo box's edit text). It is the
// window's, as WM_SETTEXT and GetWindowText have it for every window, so that
// what the user types or the system sets is what Get answers; it is kept
// here while there is no window.

#include <string>

#include "KeptWindowState.h"

namespace ui::win {

class TControlText : public TKeptWindowState {
public:
    explicit TControlText(TWinControl& control) : TKeptWindowState(control) {}

    std::string Get() const;
    void Set(const std::string& text);

private:
    void GiveToWindow() override;
    void TakeFromWindow() override;
    void Apply() const;

    std::string kept_;
};

}  // namespace ui::win
