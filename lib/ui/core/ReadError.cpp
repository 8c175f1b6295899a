/*
 * Builds the full text of a read error, leaving out the position, component and property parts
 * when they are unset.
 */
#include "ReadError.h"

namespace ui::core {
namespace {

std::string Format(const TReadErrorLocation& at, const std::string& message) {
    std::string text = "Error reading " + at.resource;
    if (at.pos.line > 0)
        text += " at line " + std::to_string(at.pos.line) + ", column " + std::to_string(at.pos.column);
    if (!at.componentPath.empty()) text += ", component " + at.componentPath;
    if (!at.property.empty()) text += ", property " + at.property;
    return text + ": " + message;
}

}  // namespace

// The base is initialised first, so Format reads location before it is moved into the member.
EReadError::EReadError(TReadErrorLocation location, const std::string& message)
    : std::runtime_error(Format(location, message)), location_(std::move(location)), message_(message) {}

}  // namespace ui::core
