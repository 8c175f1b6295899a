/*
 * Holds the class definition macro for TForm, which adds no behaviour to TCustomForm.
 */
#include "Form.h"

namespace ui::win {

UI_DEFINE_CLASS_NOT_CREATED_BY_NAME(TForm, TCustomForm)

}  // namespace ui::win
