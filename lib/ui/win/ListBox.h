/*
 * Presents the system list box as a control whose lines are reached through a string list, which
 * the stored description can also fill.
 */
#pragma once
// The system's list box, unsorted, with its lines in Items.

#include "ControlStrings.h"
#include "WinControl.h"

namespace ui::win {

class TListBox : public TWinControl {
    UI_DECLARE_CLASS()
public:
    explicit TListBox(core::TComponent* owner);

    core::TStrings& Items() { return items_; }
    void ReadProperty(std::string_view name, const core::TPropertyNode& property, core::TReadContext& context) override;

protected:
    void CreateParams(TCreateParams& params) override;
    LRESULT NotificationFromParent(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // Takes *this while the list box is still being constructed, when its TWinControl base is
    // already complete.
    TControlStrings items_{*this, TControlStrings::ListBoxMessages};
};

}  // namespace ui::win
