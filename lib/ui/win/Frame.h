#pragma once
// A reusable group of controls with a description of its own. A form embeds
// it as an inline instance: the frame's description first, then the
// instance's values over it.

#include "WinControl.h"

namespace ui::win {

class TFrame : public TWinControl {
    UI_DECLARE_CLASS()
public:
    explicit TFrame(core::TComponent* owner);

protected:
    void CreateParams(TCreateParams& params) override;
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

}  // namespace ui::win
