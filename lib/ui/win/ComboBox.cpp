#include "ComboBox.h"

namespace ui::win {

UI_DEFINE_CLASS(TComboBox, TCustomCombo)

}  // namespace ui::win
