#include "Strings.h"

namespace ui::core {

UI_DEFINE_ABSTRACT_CLASS(TStrings, TPersistent)

}  // namespace ui::core
