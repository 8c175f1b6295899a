/*
 * Replaces a list's lines through its own Clear and Add, in order.
 */
#include "Strings.h"

namespace ui::core {

UI_DEFINE_CLASS_NOT_CREATED_BY_NAME(TStrings, TPersistent)

void TStrings::Assign(const std::vector<std::string>& lines) {
    Clear();
    for (const std::string& line : lines) Add(line);
}

}  // namespace ui::core
