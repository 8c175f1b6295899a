#pragma once
// Turns the text of a stored description into its syntax tree.

#include <string>
#include <string_view>

#include "DescriptionLimits.h"
#include "DescriptionNode.h"

namespace ui::core {

// Parses a whole description; throws EReadError {resource, pos, componentPath, property} on any fault.
TObjectNode ParseDescription(std::string_view text, const std::string& resourceName,
                             const TDescriptionLimits& limits = {});

}  // namespace ui::core
