#include "Form.h"

namespace ui::win {

UI_DEFINE_ABSTRACT_CLASS(TForm, TCustomForm)

}  // namespace ui::win
