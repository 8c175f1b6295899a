#pragma once
// Turns the text of a stored description into its syntax tree.

#include <string>
#include <string_view>

#include "DescriptionLimits.h"
#include "DescriptionNode.h"

namespace ui::core {

// Parses a whole description; throws EReadError {resource, pos, componentPath, property} on any fault.
// Errors name the top component by topPath when one is given: the instance's
// path (Form1.Frame21) when a frame's description is read for an instance.
TObjectNode ParseDescription(std::string_view text, const std::string& resourceName,
                             const TDescriptionLimits& limits = {}, std::string topPath = {});

}  // namespace ui::core
