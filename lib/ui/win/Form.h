#pragma once
// The form class applications derive their windows from.

#include "CustomForm.h"

namespace ui::win {

class TForm : public TCustomForm {
    UI_DECLARE_CLASS()
public:
    using TCustomForm::TCustomForm;
};

}  // namespace ui::win
