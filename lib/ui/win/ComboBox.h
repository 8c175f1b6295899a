#pragma once

#include "CustomCombo.h"

namespace ui::win {

// The combo box class descriptions name.
class TComboBox : public TCustomCombo {
    UI_DECLARE_CLASS()
public:
    using TCustomCombo::TCustomCombo;
};

}  // namespace ui::win
